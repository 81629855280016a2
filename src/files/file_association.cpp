/*
 * Registers the running program as default handler for icon and, if wanted, cursor types by
 * editing the text files that XDG desktops read. Control runs from mnuAssoc_Click, which asks the
 * user, to associateFiles, which does the disk work, and on to withDefaultApplication, which
 * computes the new list from text alone. An entry already found is referred to by its file name;
 * otherwise one is generated and written before the list that refers to it. Failures travel back
 * as text in AssociationOutcome, to be checked before its other fields, since these are filled in
 * before the writes they describe.
 */
#include "files/file_association.h"

#include "document/version.h"
#include "files/document_file.h"
#include "files/save_commands.h"
#include "formats/whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace pv {

namespace {

// A relative value counts as unset, as the XDG base directory rules demand. cleanPath also drops a
// trailing slash, so callers can append "/..." directly.
QString xdgFolder(const char* variable, const QString& fallbackUnderHome) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) return QDir::cleanPath(value);
    return QDir::homePath() + QLatin1Char('/') + fallbackUnderHome;
}

bool needsQuotes(const QString& argument) {
    // The percent sign is absent because quoting does not protect it; desktopExecArgument doubles
    // it instead. An empty argument needs quotes too, or it would vanish from the command line.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    if (argument.isEmpty()) return true;
    for (QChar c : argument)
        if (reserved.contains(c)) return true;
    return false;
}

// "Default Applications" handlers of one type, ours first.
QString handlersWithFirst(const QString& value, const QString& desktopId) {
    // Starting with our id and skipping it later moves it to the front without a duplicate:
    // "a.desktop;ours.desktop;a.desktop" becomes "ours.desktop;a.desktop;". Trimming also removes
    // the carriage return of a CRLF line, which the caller has to put back.
    QStringList handlers{desktopId};
    for (const QString& h : value.split(QLatin1Char(';'))) {
        const QString t = h.trimmed();
        if (!t.isEmpty() && t != desktopId && !handlers.contains(t)) handlers << t;
    }
    return handlers.join(QLatin1Char(';')) + QLatin1Char(';');
}

bool isSectionHeader(const QString& line) {
    const QString t = line.trimmed();
    return t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'));
}

QString sectionName(const QString& line) {
    const QString t = line.trimmed();
    return t.mid(1, t.size() - 2);
}

// An empty result stands for a comment, a blank line or a line without "=", and tells
// withDefaultApplication to leave that line alone.
QString keyOf(const QString& line) {
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char('#'))) return {};
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : t.left(eq).trimmed();
}

void refreshDesktopDatabase(const QString& applicationsFolder) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    if (tool.isEmpty()) return;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The folder is passed as an argument of its own with no shell between, so blanks in it need
    // no quoting.
    process.start(tool, {QStringLiteral("--quiet"), applicationsFolder});
    // A stale cache only delays the desktop noticing the entry; never an error.
    process.waitForFinished(30000);
}

} // namespace

const QStringList& icoMimeTypes() {
    static const QStringList types{QStringLiteral("image/vnd.microsoft.icon"),
                                   QStringLiteral("image/x-icon")};
    return types;
}

const QStringList& cursorMimeTypes() {
    static const QStringList types{QStringLiteral("image/x-win-bitmap"),
                                   QStringLiteral("application/x-navi-animation")};
    return types;
}

// Built from the other two lists on the first call, which avoids any dependence on the
// initialisation order of globals. The reference stays valid until the program ends.
const QStringList& openedMimeTypes() {
    static const QStringList types =
        icoMimeTypes() + cursorMimeTypes() + QStringList{QStringLiteral("image/x-xcursor")};
    return types;
}

QString installedDesktopEntry() {
    // The user's own data folder is searched before the system ones and the first match is
    // returned, so an entry there takes precedence over a system-wide one of the same name.
    QStringList folders{xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share"))};
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty()) dirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(dir)) folders << QDir::cleanPath(dir);
    const QString name = QStringLiteral("/applications/") + QLatin1String(AppId) +
                         QStringLiteral(".desktop");
    for (const QString& folder : folders)
        if (QFileInfo(folder + name).isFile()) return folder + name;
    return {};
}

QString userApplicationsFolder() {
    return xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share")) + QStringLiteral("/applications");
}

QString userMimeAppsPath() {
    return xdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config")) + QStringLiteral("/mimeapps.list");
}

// Two layers of escaping, applied in the reverse of the order in which a reader undoes them. The
// first loop quotes for the command line, the second escapes the result as a string value. For
// example a$b becomes "a\$b" and then "a\\$b", and a single backslash ends up as four. Swapping
// the loops would leave text that reads back wrongly.
QString desktopExecArgument(const QString& argument) {
    QString quoted;
    if (!needsQuotes(argument)) {
        quoted = argument;
    } else {
        quoted = QStringLiteral("\"");
        for (QChar c : argument) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                c == QLatin1Char('\\'))
                quoted += QLatin1Char('\\');
            quoted += c;
        }
        quoted += QLatin1Char('"');
    }
    // The Exec value is also a string value, whose own escapes come first
    // when it is read back.
    QString value;
    for (QChar c : quoted) {
        if (c == QLatin1Char('\\')) value += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n')) value += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t')) value += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r')) value += QStringLiteral("\\r");
        else if (c == QLatin1Char('%')) value += QStringLiteral("%%");
        else value += c;
    }
    return value;
}

// Only the program goes through desktopExecArgument. The %F is appended afterwards, since escaping
// would double its percent sign and the desktop would no longer replace it with the files. The
// text holds non-ASCII letters and has to be written as UTF-8.
QString desktopEntryText(const QString& program) {
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Version=1.0\n"
                          "Name=") +
           Editor::AppName +
           QStringLiteral("\n"
                          "GenericName=Icon Editor\n"
                          "GenericName[de]=Symbol-Editor\n"
                          "Comment=Draw icons, cursors and animated cursors pixel by pixel\n"
                          "Comment[de]=Symbole, Mauszeiger und animierte Mauszeiger Pixel für Pixel zeichnen\n"
                          "Icon=pixelvane\n"
                          "Exec=") +
           desktopExecArgument(program) +
           QStringLiteral(" /open %F\n"
                          "Terminal=false\n"
                          "MimeType=") +
           openedMimeTypes().join(QLatin1Char(';')) +
           QStringLiteral(";\n"
                          "Categories=Graphics;2DGraphics;RasterGraphics;\n"
                          "Keywords=icon;cursor;pointer;animated cursor;ico;cur;ani;pixel;\n"
                          "Keywords[de]=Symbol;Icon;Mauszeiger;Zeiger;Cursor;animierter "
                          "Mauszeiger;ico;cur;ani;Pixel;\n");
}

// Rewrites matching lines in place, then adds the types that had none. With "[Default
// Applications]", "image/x-icon=a.desktop" and the two icon types for p.desktop, the second line
// becomes "image/x-icon=p.desktop;a.desktop;", insertAt ends at 2, and
// "image/vnd.microsoft.icon=p.desktop;" goes in there.
QString withDefaultApplication(const QString& mimeApps, const QString& desktopId,
                               const QStringList& mimeTypes) {
    static const QString defaults = QStringLiteral("Default Applications");
    QStringList lines = mimeApps.split(QLatin1Char('\n'));
    // Splitting text that ends in a newline, or is empty, leaves one empty last piece. It is
    // dropped because the return adds the final newline again; otherwise each run would add a
    // blank line.
    const bool endedWithNewline = mimeApps.isEmpty() || mimeApps.endsWith(QLatin1Char('\n'));
    if (endedWithNewline) lines.removeLast();

    QStringList missing = mimeTypes;
    QString section;
    int insertAt = -1; // after the last entry of the first [Default Applications]
    for (int i = 0; i < lines.size(); ++i) {
        if (isSectionHeader(lines[i])) {
            section = sectionName(lines[i]);
            if (section == defaults && insertAt < 0) insertAt = i + 1;
            continue;
        }
        if (section != defaults) continue;
        const QString key = keyOf(lines[i]);
        // insertAt moves on only while non-blank lines follow each other without a gap, so new
        // entries land before the first blank line of the section rather than after it.
        if (!lines[i].trimmed().isEmpty() && insertAt == i) insertAt = i + 1;
        if (key.isEmpty() || !mimeTypes.contains(key)) continue;
        const QString value = lines[i].mid(lines[i].indexOf(QLatin1Char('=')) + 1);
        // handlersWithFirst has trimmed the carriage return away with the last handler, so it is
        // noted here and put back, keeping the line's CRLF ending.
        const bool crlf = lines[i].endsWith(QLatin1Char('\r'));
        lines[i] = key + QLatin1Char('=') + handlersWithFirst(value, desktopId) +
                   (crlf ? QStringLiteral("\r") : QString());
        // The loop goes on after a match, so a type listed twice, or in a second section of the
        // same name, gets our id first in each place.
        missing.removeAll(key);
    }

    QStringList added;
    for (const QString& type : missing) added << type + QLatin1Char('=') + desktopId + QLatin1Char(';');
    if (insertAt >= 0) {
        // Adding k keeps the new lines in the order of mimeTypes; inserting all of them at
        // insertAt would reverse them.
        for (int k = 0; k < added.size(); ++k) lines.insert(insertAt + k, added[k]);
    } else if (!added.isEmpty()) {
        // A blank line separates the new section from what precedes it, unless the text is empty
        // or already ends with one.
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines << QString();
        lines << QLatin1Char('[') + defaults + QLatin1Char(']');
        lines << added;
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Stops at the first step that fails and returns with failure set. Steps already done are not
// undone, so a newly written entry stays even if the list cannot be updated.
AssociationOutcome associateFiles(const QString& programPath, const QStringList& mimeTypes) {
    AssociationOutcome outcome;
    const QString installed = installedDesktopEntry();
    const QString appsFolder = userApplicationsFolder();
    if (installed.isEmpty()) {
        outcome.writtenEntry = appsFolder + QLatin1Char('/') + QLatin1String(LocalDesktopEntryName);
        outcome.desktopId = QLatin1String(LocalDesktopEntryName);
        if (!QDir().mkpath(appsFolder)) {
            outcome.failure = QStringLiteral("cannot create the folder %1").arg(appsFolder);
            return outcome;
        }
        QString error;
        if (!writeWholeFile(outcome.writtenEntry, desktopEntryText(programPath).toUtf8(), &error)) {
            // The two-argument form of arg fills both places in one pass, so a path that itself
            // contains "%2" is not mistaken for a placeholder.
            outcome.failure = QStringLiteral("cannot write %1: %2").arg(outcome.writtenEntry, error);
            return outcome;
        }
    } else {
        // installedDesktopEntry looks directly in the applications folders, without subfolders, so
        // the bare file name is the desktop id.
        outcome.desktopId = QFileInfo(installed).fileName();
    }

    const QString listPath = userMimeAppsPath();
    QString current;
    QFile list(listPath);
    // A missing list is treated as empty text and will be created. One that exists but cannot be
    // opened ends the attempt, because writing from empty text would discard the user's other
    // associations.
    if (list.exists()) {
        if (!list.open(QIODevice::ReadOnly)) {
            outcome.failure = QStringLiteral("cannot read %1: %2").arg(listPath, list.errorString());
            return outcome;
        }
        current = QString::fromUtf8(list.readAll());
        list.close();
    }
    const QString configFolder = QFileInfo(listPath).path();
    if (!QDir().mkpath(configFolder)) {
        outcome.failure = QStringLiteral("cannot create the folder %1").arg(configFolder);
        return outcome;
    }
    QString error;
    if (!writeWholeFile(listPath,
                        withDefaultApplication(current, outcome.desktopId, mimeTypes).toUtf8(),
                        &error)) {
        outcome.failure = QStringLiteral("cannot write %1: %2").arg(listPath, error);
        return outcome;
    }
    // The result is ignored on purpose: by now both files are written, and a missing or failing
    // tool does not turn success into failure.
    if (!outcome.writtenEntry.isEmpty()) refreshDesktopDatabase(appsFolder);
    return outcome;
}

void mnuAssoc_Click(Editor& e) {
    const auto answer = e.dialogs.message(e.lang.msg(6), e.lang.msg(7), Dialogs::Buttons::YesNo,
                                          Dialogs::Icon::None);
    if (answer == Dialogs::Answer::No) return;
    // Any answer but Yes leaves the cursor types out and still associates the icon types.
    const bool cursorsToo =
        e.dialogs.message(e.lang.msg(50), e.lang.msg(7), Dialogs::Buttons::YesNo,
                          Dialogs::Icon::Question) == Dialogs::Answer::Yes;
    const QStringList types = cursorsToo ? icoMimeTypes() + cursorMimeTypes() : icoMimeTypes();
    // The absolute path of the executable goes into a generated entry, so starting it does not
    // depend on PATH. It is not used when an entry is installed.
    const AssociationOutcome done =
        associateFiles(QCoreApplication::applicationFilePath(), types);
    if (!done.failure.isEmpty()) {
        showCommandError(e, ErrPathFileAccess, done.failure);
        return;
    }
    const QString kinds = cursorsToo ? QStringLiteral(".ico, .cur, .ani") : QStringLiteral(".ico");
    // An empty writtenEntry means an installed entry was used, so the message names its id;
    // otherwise it names the path of the new file.
    const QString how = done.writtenEntry.isEmpty() ? e.lang.msg(48).arg(done.desktopId)
                                                     : e.lang.msg(49).arg(done.writtenEntry);
    // The second sentence is joined on after arg has run, so a percent sign in its path cannot be
    // taken for a placeholder.
    e.dialogs.message(e.lang.msg(47).arg(kinds) + QStringLiteral("\n\n") + how, e.lang.msg(7),
                      Dialogs::Buttons::Ok, Dialogs::Icon::Information);
}

} // namespace pv
