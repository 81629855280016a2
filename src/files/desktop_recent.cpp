/*
 * Adds one file to the desktop's recent-files list by rewriting the XML as a stream.
 * addDesktopRecentFile reads the current list, withRecentFile makes the new text in memory, and
 * only a non-empty result is written back. An existing list is read twice: bookmarksOf first
 * checks it and collects addresses and times, then a second pass copies it token by token, leaving
 * out, changing or adding bookmarks on the way. The two passes are tied together by the bookmark's
 * position, so both must count bookmarks through isBookmark.
 */
#include "files/desktop_recent.h"

#include "formats/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMimeDatabase>
#include <QSet>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>

namespace pv {
namespace {

const QString BookmarkNs = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString MimeNs = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
const QString AppName = QStringLiteral("Pixelvane");
// No path of the user's goes into the command: the file comes as %f.
const QString AppExec = QStringLiteral("'pixelvane %f'");

QString stamp(const QDateTime& when) {
    return when.toUTC().toString(Qt::ISODateWithMs);
}

bool isBookmark(const QXmlStreamReader& r) {
    // The empty namespace matters: the list also uses elements from the bookmark namespace, and
    // counting one of those would shift the positions.
    return r.isStartElement() && r.name() == QLatin1String("bookmark") && r.namespaceUri().isEmpty();
}

// Bookmarks by position, with the time they were last touched.
struct Seen {
    QString href;
    QString last;
};

// Lists the bookmarks in file order. Failure is told through error alone; the returned list may
// then be partly filled and must not be used.
QList<Seen> bookmarksOf(const QByteArray& xbel, QString* error) {
    QList<Seen> out;
    QXmlStreamReader r(xbel);
    bool root = false;
    while (!r.atEnd()) {
        r.readNext();
        // The first start element has to be the root; anything but xbel ends the reading at once.
        if (r.isStartElement() && !root) {
            if (r.name() != QLatin1String("xbel")) {
                *error = QStringLiteral("it is not a bookmark file");
                return {};
            }
            root = true;
        } else if (isBookmark(r)) {
            const auto a = r.attributes();
            const QString modified = a.value(QLatin1String("modified")).toString();
            const QString visited = a.value(QLatin1String("visited")).toString();
            // ISO times in UTC sort as text.
            out.append({a.value(QLatin1String("href")).toString(), std::max(modified, visited)});
        }
    }
    // The reader meets malformed XML only as it gets there, so this can be judged only after the
    // loop.
    if (r.hasError()) *error = r.errorString();
    else if (!root) *error = QStringLiteral("it holds no bookmark list");
    return out;
}

void writeApplication(QXmlStreamWriter& w, const QString& when, int count) {
    // Written by namespace rather than by prefix, so the writer uses whichever prefix the list has
    // declared for it.
    w.writeEmptyElement(BookmarkNs, QStringLiteral("application"));
    w.writeAttribute(QStringLiteral("name"), AppName);
    w.writeAttribute(QStringLiteral("exec"), AppExec);
    w.writeAttribute(QStringLiteral("modified"), when);
    w.writeAttribute(QStringLiteral("count"), QString::number(count));
}

void writeNewBookmark(QXmlStreamWriter& w, const QString& href, const RecentEntry& entry) {
    const QString when = stamp(entry.when);
    w.writeStartElement(QStringLiteral("bookmark"));
    w.writeAttribute(QStringLiteral("href"), href);
    w.writeAttribute(QStringLiteral("added"), when);
    w.writeAttribute(QStringLiteral("modified"), when);
    w.writeAttribute(QStringLiteral("visited"), when);
    w.writeStartElement(QStringLiteral("info"));
    w.writeStartElement(QStringLiteral("metadata"));
    w.writeAttribute(QStringLiteral("owner"), QStringLiteral("http://freedesktop.org"));
    w.writeEmptyElement(MimeNs, QStringLiteral("mime-type"));
    w.writeAttribute(QStringLiteral("type"), entry.mimeType);
    w.writeStartElement(BookmarkNs, QStringLiteral("applications"));
    writeApplication(w, when, 1);
    w.writeEndElement(); // applications
    w.writeEndElement(); // metadata
    w.writeEndElement(); // info
    w.writeEndElement(); // bookmark
}

// Skips the element the reader stands on, with everything in it.
void skipElement(QXmlStreamReader& r) {
    // Depth starts at 1 for the element already entered. The matching end tag is consumed too, so
    // the caller never sees it and has to take back its own depth count.
    for (int depth = 1; depth > 0 && !r.atEnd();) {
        r.readNext();
        if (r.isStartElement()) ++depth;
        else if (r.isEndElement()) --depth;
    }
}

} // namespace

QString desktopRecentFilesPath() {
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // cleanPath drops a trailing slash, so /data/ gives /data/recently-used.xbel.
    const QString folder = !data.isEmpty() && QDir::isAbsolutePath(data)
                               ? QDir::cleanPath(data)
                               : QDir::homePath() + QStringLiteral("/.local/share");
    return folder + QStringLiteral("/recently-used.xbel");
}

QByteArray withRecentFile(const QByteArray& xbel, const RecentEntry& entry, QString* error,
                          int cap) {
    // Bookmarks are matched by comparing this encoded text exactly: a space in the path is %20
    // both here and in the list.
    const QString href = QString::fromLatin1(QUrl::fromLocalFile(entry.path).toEncoded());
    const QString when = stamp(entry.when);
    QByteArray out;
    QXmlStreamWriter w(&out);
    if (xbel.trimmed().isEmpty()) {
        // Only a new list is indented by the writer. An existing one brings its own white space
        // along as copied tokens.
        w.setAutoFormatting(true);
        w.writeStartDocument();
        w.writeStartElement(QStringLiteral("xbel"));
        w.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
        w.writeNamespace(BookmarkNs, QStringLiteral("bookmark"));
        w.writeNamespace(MimeNs, QStringLiteral("mime"));
        writeNewBookmark(w, href, entry);
        w.writeEndDocument();
        return out;
    }

    QString why;
    const QList<Seen> seen = bookmarksOf(xbel, &why);
    // Returns before anything is copied, with an empty result that the caller takes as a refusal
    // to write.
    if (!why.isEmpty()) {
        if (error) *error = why;
        return {};
    }
    // Ours counts as the newest; beyond the cap the oldest others go.
    const bool present = std::any_of(seen.begin(), seen.end(),
                                     [&](const Seen& s) { return s.href == href; });
    QList<int> others;
    for (int i = 0; i < seen.size(); ++i)
        if (seen[i].href != href) others << i;
    QSet<int> dropped;
    // One place is kept for our own bookmark, whether it is present already or still to be added.
    // With a cap of 3 and 4 others, room is 2 and the 2 oldest are dropped.
    const qsizetype room = std::max(0, cap - 1);
    if (others.size() > room) {
        // Sorts positions, not bookmarks, since the second pass knows a bookmark only by its
        // position. Bookmarks without either time compare as empty text and go first; equal times
        // keep file order, so the earlier one goes first.
        std::stable_sort(others.begin(), others.end(),
                         [&](int a, int b) { return seen[a].last < seen[b].last; });
        for (qsizetype k = 0; k < others.size() - room; ++k) dropped.insert(others[k]);
    }

    QXmlStreamReader r(xbel);
    // index is the position of the current bookmark, matching seen. depth counts open elements and
    // is 1 directly inside the root.
    int index = -1, depth = 0;
    bool inOurs = false, oursWritten = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) ++depth;
        if (isBookmark(r)) {
            ++index;
            if (dropped.contains(index)) {
                skipElement(r);
                // skipElement has swallowed the end tag, so the increment made for this start tag
                // is undone here.
                --depth;
                continue;
            }
            if (r.attributes().value(QLatin1String("href")) == href) {
                inOurs = true;
                w.writeStartElement(QStringLiteral("bookmark"));
                // The start tag is rebuilt because a copied token cannot have its attributes
                // changed. The two times are left out of the copy and written afresh, as an
                // attribute may occur only once; the rest, such as "added", pass through.
                for (const QXmlStreamAttribute& a : r.attributes()) {
                    const bool touched = a.qualifiedName() == QLatin1String("modified") ||
                                         a.qualifiedName() == QLatin1String("visited");
                    if (!touched) w.writeAttribute(a);
                }
                w.writeAttribute(QStringLiteral("modified"), when);
                w.writeAttribute(QStringLiteral("visited"), when);
                continue;
            }
        }
        if (inOurs && r.isStartElement() && r.namespaceUri() == BookmarkNs &&
            r.name() == QLatin1String("application") &&
            r.attributes().value(QLatin1String("name")) == AppName) {
            const int count = r.attributes().value(QLatin1String("count")).toInt();
            // A missing or unreadable count reads as 0 and becomes 1; a count of 4 becomes 5. The
            // old element is then skipped, since its replacement is already written.
            writeApplication(w, when, std::max(0, count) + 1);
            oursWritten = true;
            skipElement(r);
            --depth;
            continue;
        }
        // Other programs are listed here but we are not: our entry goes in just before the closing
        // tag, which is copied further down.
        if (inOurs && r.isEndElement() && r.namespaceUri() == BookmarkNs &&
            r.name() == QLatin1String("applications") && !oursWritten) {
            writeApplication(w, when, 1);
            oursWritten = true;
        }
        if (inOurs && r.isEndElement() && r.name() == QLatin1String("bookmark") &&
            r.namespaceUri().isEmpty()) {
            if (!oursWritten) {
                // A bookmark without applications: ours in a list of its own.
                w.writeStartElement(QStringLiteral("info"));
                w.writeStartElement(QStringLiteral("metadata"));
                w.writeAttribute(QStringLiteral("owner"), QStringLiteral("http://freedesktop.org"));
                w.writeStartElement(BookmarkNs, QStringLiteral("applications"));
                writeApplication(w, when, 1);
                w.writeEndElement();
                w.writeEndElement();
                w.writeEndElement();
            }
            inOurs = false;
        }
        // depth is lowered only after this test, so 1 at an end tag means the root is closing. The
        // new bookmark thus becomes the last one inside it.
        if (r.isEndElement() && depth == 1 && !present) {
            writeNewBookmark(w, href, entry);
            w.writeCharacters(QStringLiteral("\n"));
        }
        if (r.isEndElement()) --depth;
        // Whatever was not handled above is copied unchanged, including the end tags of elements
        // whose start was rewritten.
        w.writeCurrentToken(r);
    }
    return out;
}

QString addDesktopRecentFile(const QString& path) {
    const QString list = desktopRecentFilesPath();
    QByteArray current;
    QFile file(list);
    // No list yet is no error: current stays empty and withRecentFile starts a new one. A list
    // that exists but cannot be opened must stop here, or it would be taken for an empty one and
    // replaced.
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot read %1: %2").arg(list, file.errorString());
        current = file.readAll();
        file.close();
    }
    const RecentEntry entry{QFileInfo(path).absoluteFilePath(),
                            QMimeDatabase().mimeTypeForFile(path).name(),
                            QDateTime::currentDateTimeUtc()};
    QString error;
    const QByteArray updated = withRecentFile(current, entry, &error);
    // A successful result holds at least the root and our bookmark, so empty can only mean
    // failure.
    if (updated.isEmpty()) return QStringLiteral("%1 is left alone: %2").arg(list, error);
    if (!QDir().mkpath(QFileInfo(list).path()))
        return QStringLiteral("cannot create the folder %1").arg(QFileInfo(list).path());
    // Asked before writing, as afterwards the file exists in either case. Permissions are narrowed
    // only on a list made here.
    const bool created = !file.exists();
    if (!writeWholeFile(list, updated, &error))
        return QStringLiteral("cannot write %1: %2").arg(list, error);
    // What the user opened is nobody else's business.
    if (created) QFile::setPermissions(list, QFile::ReadOwner | QFile::WriteOwner);
    return {};
}

} // namespace pv
