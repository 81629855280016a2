// The desktop's recent files: a new list, another program's entries kept, a
// second use counted, the cap, lists that are not ours to overwrite, and the
// editor's own list left as it was.

#include "document/recent_files.h"
#include "files/desktop_recent.h"
#include "support/editor_fixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace pv;

namespace {

// Bookmark lists are passed as bytes through withRecentFile and read back with a namespace-aware
// parser, so the checks compare content rather than layout, apart from a few exact strings. The
// output of one call is often the input of the next, which is how counts and order build up. Times
// are fixed or offset from one constant to make the results repeatable. The last test leaves bytes
// behind and works on a real file, in a data folder redirected to a temporary one.
const QDateTime Now = QDateTime(QDate(2026, 12, 31), QTime(12, 0), Qt::UTC);

// An xbel list another program wrote.
const QByteArray Theirs =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<xbel version=\"1.0\"\n"
    "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
    "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n>\n"
    "  <bookmark href=\"file:///home/u/notes.txt\" added=\"2026-01-01T10:00:00Z\" "
    "modified=\"2026-01-01T10:00:00Z\" visited=\"2026-01-01T10:00:00Z\">\n"
    "    <info>\n"
    "      <metadata owner=\"http://freedesktop.org\">\n"
    "        <mime:mime-type type=\"text/plain\"/>\n"
    "        <bookmark:applications>\n"
    "          <bookmark:application name=\"gedit\" exec=\"&apos;gedit %u&apos;\" "
    "modified=\"2026-01-01T10:00:00Z\" count=\"3\"/>\n"
    "        </bookmark:applications>\n"
    "      </metadata>\n"
    "    </info>\n"
    "  </bookmark>\n"
    "  <bookmark href=\"file:///home/u/a%20b.ico\" added=\"2026-02-02T10:00:00Z\" "
    "modified=\"2026-02-02T10:00:00Z\" visited=\"2026-02-02T10:00:00Z\">\n"
    "    <info>\n"
    "      <metadata owner=\"http://freedesktop.org\">\n"
    "        <mime:mime-type type=\"image/vnd.microsoft.icon\"/>\n"
    "        <bookmark:applications>\n"
    "          <bookmark:application name=\"gimp\" exec=\"&apos;gimp %u&apos;\" "
    "modified=\"2026-02-02T10:00:00Z\" count=\"1\"/>\n"
    "        </bookmark:applications>\n"
    "      </metadata>\n"
    "    </info>\n"
    "  </bookmark>\n"
    "</xbel>\n";

// Filled by position in bookmarks(), so the order of the fields matters there.
struct Bookmark {
    QString href, added, modified, mime;
    QMap<QString, int> counts; // by application
};

// Read back as a bookmark reader reads it, namespaces resolved.
QList<Bookmark> bookmarks(const QByteArray& xbel) {
    QList<Bookmark> out;
    QXmlStreamReader r(xbel);
    const QString ns = "http://www.freedesktop.org/standards/desktop-bookmarks";
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement()) continue;
        const auto a = r.attributes();
        // name() is the local name without its prefix, so the namespace tells a plain xbel
        // bookmark from an element of the bookmark extension. The other two elements are nested
        // inside a bookmark, which is why last() is the one they belong to.
        if (r.name() == QLatin1String("bookmark") && r.namespaceUri().isEmpty())
            out.append({a.value("href").toString(), a.value("added").toString(),
                        a.value("modified").toString(), {}, {}});
        else if (r.name() == QLatin1String("mime-type"))
            out.last().mime = a.value("type").toString();
        else if (r.name() == QLatin1String("application") && r.namespaceUri() == ns)
            out.last().counts[a.value("name").toString()] = a.value("count").toInt();
    }
    // A parse error discards what was read so far, so malformed output cannot pass as a shorter
    // list.
    if (r.hasError()) return {};
    return out;
}

// The type is the icon one whatever the path's extension, also for the .cur file below.
RecentEntry entry(const QString& path, const QDateTime& when = Now) {
    return {path, "image/vnd.microsoft.icon", when};
}

} // namespace

class TestDesktopRecent : public QObject {
    Q_OBJECT
private slots:
    void aNewList() {
        QString error;
        // Empty bytes stand for a list that does not exist yet, and a complete document comes
        // back.
        const QByteArray xbel = withRecentFile({}, entry("/home/u/a b.ico"), &error);
        const QList<Bookmark> list = bookmarks(xbel);
        QCOMPARE(list.size(), 1);
        // The path becomes a URL, with its space as %20, the form in which another program's entry
        // for the same file is found.
        QCOMPARE(list[0].href, QString("file:///home/u/a%20b.ico"));
        QCOMPARE(list[0].added, QString("2026-12-31T12:00:00.000Z"));
        QCOMPARE(list[0].mime, QString("image/vnd.microsoft.icon"));
        QCOMPARE(list[0].counts, (QMap<QString, int>{{"Pixelvane", 1}}));
        // Checked on the raw bytes, because the parser would hide how the apostrophes were
        // written.
        QVERIFY(xbel.contains("exec=\"'pixelvane %f'\""));
    }

    void othersAreKeptAndASecondUseCounts() {
        QString error;
        // A file another program used: its bookmark gains us.
        const QByteArray once = withRecentFile(Theirs, entry("/home/u/a b.ico"), &error);
        QList<Bookmark> list = bookmarks(once);
        // Still two: the path matched the existing bookmark for a%20b.ico, so no second one was
        // added.
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].href, QString("file:///home/u/notes.txt"));
        QCOMPARE(list[0].counts, (QMap<QString, int>{{"gedit", 3}}));
        // The other program's values are kept, but the text is written anew: the input spells the
        // apostrophes as entities and the output has them plain.
        QVERIFY(once.contains("<bookmark:application name=\"gedit\" exec=\"'gedit %u'\" "
                              "modified=\"2026-01-01T10:00:00Z\" count=\"3\"/>"));
        // The time of first adding stays, while the modified time moves to this use. The
        // milliseconds show which times were written here.
        QCOMPARE(list[1].added, QString("2026-02-02T10:00:00Z"));
        QCOMPARE(list[1].modified, QString("2026-12-31T12:00:00.000Z"));
        QCOMPARE(list[1].counts, (QMap<QString, int>{{"gimp", 1}, {"Pixelvane", 1}}));

        const QByteArray twice = withRecentFile(once, entry("/home/u/a b.ico"), &error);
        list = bookmarks(twice);
        QCOMPARE(list.size(), 2);
        // Only our own count goes from 1 to 2; the other program's stays at 1.
        QCOMPARE(list[1].counts, (QMap<QString, int>{{"gimp", 1}, {"Pixelvane", 2}}));

        // A new file joins at the end.
        list = bookmarks(withRecentFile(twice, entry("/x/new.cur"), &error));
        QCOMPARE(list.size(), 3);
        QCOMPARE(list[2].href, QString("file:///x/new.cur"));
        QCOMPARE(error, QString());
    }

    void theOldestGoBeyondTheCap() {
        QString error;
        QByteArray xbel;
        // Five files with times from Now to Now + 4 seconds, added without a cap argument, so that
        // the next calls start from a longer list than the cap used below.
        for (int i = 0; i < 5; ++i)
            xbel = withRecentFile(xbel, entry(QString("/f/%1.ico").arg(i), Now.addSecs(i)), &error);
        // Used again, the oldest becomes the newest.
        xbel = withRecentFile(xbel, entry("/f/0.ico", Now.addSecs(10)), &error);
        // With a cap of 3 the times are 1, 2, 3, 4, 10 and 20 seconds after Now. Those at 4, 10
        // and 20 remain: 4.ico, 0.ico and new.ico.
        const QList<Bookmark> list = bookmarks(withRecentFile(xbel, entry("/f/new.ico", Now.addSecs(20)), &error, 3));
        QStringList hrefs;
        for (const Bookmark& b : list) hrefs << b.href;
        // Age decides what goes, not position: 0.ico stays in its first place in the list although
        // 4.ico was used before it.
        QCOMPARE(hrefs, QStringList({"file:///f/0.ico", "file:///f/4.ico", "file:///f/new.ico"}));
    }

    void listsThatAreNoBookmarksAreLeftAlone_data() {
        QTest::addColumn<QByteArray>("xbel");
        QTest::newRow("not XML") << QByteArray("garbage <<<");
        // Half of a valid list starts well and then ends inside the document, so the reader must
        // reach the end before it trusts what it read.
        QTest::newRow("cut off") << Theirs.left(Theirs.size() / 2);
        // Well-formed XML, so only the root element shows that it is no bookmark list.
        QTest::newRow("another document") << QByteArray("<html><body/></html>");
    }
    void listsThatAreNoBookmarksAreLeftAlone() {
        QFETCH(QByteArray, xbel);
        QString error;
        // An empty result means there is nothing to write; the error text tells the caller why.
        QVERIFY(withRecentFile(xbel, entry("/f/a.ico"), &error).isEmpty());
        QVERIFY(!error.isEmpty());
    }

    void theEditorsOwnListStaysAndTheDesktopsGrows() {
        QTemporaryDir dir;
        const QByteArray old = qgetenv("XDG_DATA_HOME");
        // Set before the path is first asked for, so the test works in the temporary folder and
        // not on the user's own list.
        qputenv("XDG_DATA_HOME", dir.path().toUtf8());
        test::EditorFixture f;
        // A spy records only what is emitted after it is made, so it comes before the first use.
        QSignalSpy used(&f.editor, &Editor::fileUsed);
        addRecentFile(f.editor, "/f/one.ico");
        addRecentFile(f.editor, "/f/one.ico");
        // The editor's own list holds a file once; the desktop is told each time.
        QCOMPARE(f.editor.file.RecentFileList.at(0), QString("/f/one.ico"));
        QCOMPARE(f.editor.file.RecentFileList.count("/f/one.ico"), 1);
        QCOMPARE(used.size(), 2);
        QCOMPARE(used[0][0].toString(), QString("/f/one.ico"));

        QCOMPARE(desktopRecentFilesPath(), dir.path() + "/recently-used.xbel");
        // An empty string means success, and a failure returns its message.
        QCOMPARE(addDesktopRecentFile(dir.path() + "/one.ico"), QString());
        QFile written(desktopRecentFilesPath());
        QVERIFY(written.open(QIODevice::ReadOnly));
        // One bookmark only: the two addRecentFile calls above emitted their signal but wrote
        // nothing to this file.
        QCOMPARE(bookmarks(written.readAll()).size(), 1);
        // The list tells which files a user opened, so neither the group nor others may read it.
        QCOMPARE(written.permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());

        // A list it cannot read as bookmarks stays as it was.
        written.close();
        QFile broken(desktopRecentFilesPath());
        // Opening for writing alone truncates, so the valid list is gone and just the garbage
        // remains.
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("garbage");
        broken.close();
        QVERIFY(!addDesktopRecentFile(dir.path() + "/two.ico").isEmpty());
        QVERIFY(broken.open(QIODevice::ReadOnly));
        // The failed call must leave the bytes on disk untouched, not replace them with an empty
        // or new list.
        QCOMPARE(broken.readAll(), QByteArray("garbage"));
        qputenv("XDG_DATA_HOME", old);
    }
};

QTEST_GUILESS_MAIN(TestDesktopRecent)
#include "tst_desktop_recent.moc"
