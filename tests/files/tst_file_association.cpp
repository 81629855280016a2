// The desktop association: the installed entry made the default, an entry of
// its own only beside none, the quoting of the program's path, mimeapps.list
// updated without losing the user's other lines, and failures reported.

#include "document/version.h"
#include "files/file_association.h"
#include "support/editor_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace pv;

namespace {

// Stands in for a file that can't be opened with a visible marker, so a missing file and an empty
// one compare differently and the failed QCOMPARE shows which it was.
QString readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<missing>");
    return QString::fromUtf8(f.readAll());
}

// Makes the parent folder first, because the XDG folders that UserFolders names don't exist until
// something is written into them.
void writeText(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

// Points the XDG folders (and HOME) into a fresh temporary folder.
struct UserFolders {
    // The old values are read while the members are initialised, before the constructor body
    // changes the environment. The destructor body puts them back before this member goes and
    // deletes the folder.
    QTemporaryDir dir;
    QByteArray oldData = qgetenv("XDG_DATA_HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME"),
               oldHome = qgetenv("HOME"), oldDirs = qgetenv("XDG_DATA_DIRS");
    UserFolders() {
        qputenv("XDG_DATA_HOME", (dir.path() + "/data").toUtf8());
        qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toUtf8());
        qputenv("HOME", (dir.path() + "/home").toUtf8());
        // Two system folders, so an entry really installed on the machine running the tests is not
        // found. Neither exists until a test writes an entry there.
        qputenv("XDG_DATA_DIRS", (dir.path() + "/usr/local/share:" + dir.path() + "/usr/share").toUtf8());
    }
    ~UserFolders() {
        qputenv("XDG_DATA_HOME", oldData);
        qputenv("XDG_CONFIG_HOME", oldConfig);
        qputenv("HOME", oldHome);
        qputenv("XDG_DATA_DIRS", oldDirs);
    }
    QString entry() const {
        // The entry the program writes for itself, in the user's data folder. Its name differs
        // from installedId(), the name a package's entry carries, and the tests depend on that
        // difference to tell which one was used.
        return dir.path() + "/data/applications/" + QLatin1String(LocalDesktopEntryName);
    }
    QString installedId() const { return QLatin1String(AppId) + ".desktop"; }
    QString mimeApps() const { return dir.path() + "/config/mimeapps.list"; }
};

// The whole list expected when there was nothing to keep: one line for each type of
// icoMimeTypes(), in that order, the id closed by a semicolon.
const QString Defaults = QStringLiteral("[Default Applications]\n"
                                        "image/vnd.microsoft.icon=pixelvane.desktop;\n"
                                        "image/x-icon=pixelvane.desktop;\n");

// What associateFiles writes for `expected`, whose entry is pixelvane.desktop.
QString withEntry(QString expected, const QString& desktopId) {
    // Two replacements, because the id can stand first, after the equals sign, or further on,
    // between semicolons as in "gimp.desktop;pixelvane.desktop;eog.desktop". Matching the
    // delimiters too leaves longer names that merely contain the id alone.
    return expected.replace("=pixelvane.desktop;", "=" + desktopId + ";")
        .replace(";pixelvane.desktop;", ";" + desktopId + ";");
}

} // namespace

// Tests that call associateFiles or mnuAssoc_Click make a UserFolders first, since both write to
// the folders the environment names. A new test that writes must do the same or it changes the
// real settings of whoever runs it.
class TestFileAssociation : public QObject {
    Q_OBJECT
private slots:
    void withoutAnInstalledEntryItWritesItsOwn() {
        UserFolders folders;
        const AssociationOutcome done =
            associateFiles("/opt/pixelvane/bin/pixelvane", icoMimeTypes());
        // An empty failure text means success.
        QCOMPARE(done.failure, QString());
        QCOMPARE(done.writtenEntry, folders.entry());
        QCOMPARE(done.desktopId, QLatin1String(LocalDesktopEntryName));
        QVERIFY(done.desktopId != folders.installedId()); // it hides no entry installed later
        const QString entry = readText(folders.entry());
        QVERIFY(entry.startsWith("[Desktop Entry]\n"));
        const QStringList lines = entry.split('\n');
        // Whole lines are compared, in whatever order they come. MimeType names the cursor types
        // as well although only the icon types were passed: the entry says what the program can
        // open, while the argument decides what it becomes the default for.
        for (const char* line : {"Type=Application", "Name=Pixelvane", "Icon=pixelvane",
                                 "Exec=/opt/pixelvane/bin/pixelvane /open %F",
                                 "MimeType=image/vnd.microsoft.icon;image/x-icon;image/x-win-bitmap;"
                                 "application/x-navi-animation;image/x-xcursor;",
                                 "Categories=Graphics;2DGraphics;RasterGraphics;"})
            QVERIFY2(lines.contains(QString::fromUtf8(line)), line);
        QVERIFY(entry.contains("\nComment="));
        QCOMPARE(readText(folders.mimeApps()), withEntry(Defaults, done.desktopId));

        // Once more: the same files, nothing doubled.
        QCOMPARE(associateFiles("/opt/pixelvane/bin/pixelvane", icoMimeTypes()).failure, QString());
        // By now the program's own entry exists. It must not be taken for an installed one, and
        // the ids already in the list must not be added again.
        QCOMPARE(readText(folders.entry()), entry);
        QCOMPARE(readText(folders.mimeApps()), withEntry(Defaults, done.desktopId));
    }

    void anInstalledEntryIsMadeTheDefault_data() {
        QTest::addColumn<QString>("folder"); // under the temporary folder
        QTest::newRow("system") << "/usr/share";
        QTest::newRow("local system") << "/usr/local/share";
        QTest::newRow("the user's own prefix") << "/data";
    }
    void anInstalledEntryIsMadeTheDefault() {
        QFETCH(QString, folder);
        UserFolders folders;
        // The third row puts the installed id into the user's own data folder, the same folder the
        // program's own entry would go to, so there the name alone tells them apart.
        const QString installed = folders.dir.path() + folder + "/applications/" + folders.installedId();
        writeText(installed, desktopEntryText("pixelvane"));
        const AssociationOutcome done =
            associateFiles("/opt/pixelvane/bin/pixelvane", icoMimeTypes() + cursorMimeTypes());
        QCOMPARE(done.failure, QString());
        QCOMPARE(done.writtenEntry, QString());
        QCOMPARE(done.desktopId, folders.installedId());
        // The search must find the file itself, not just settle on the id.
        QCOMPARE(installedDesktopEntry(), installed);
        // Nothing written that could hide it, and the installed one untouched.
        QCOMPARE(QDir(folders.dir.path() + "/data/applications").entryList(QDir::Files),
                 folder == "/data" ? QStringList{folders.installedId()} : QStringList());
        QCOMPARE(readText(installed), desktopEntryText("pixelvane"));
        const QString id = folders.installedId();
        // The whole list is compared, so the order counts: icon types first, then cursor types, as
        // they were passed. The X cursor type is in the entry's MimeType line but gets no default
        // here.
        QCOMPARE(readText(folders.mimeApps()),
                 "[Default Applications]\nimage/vnd.microsoft.icon=" + id + ";\nimage/x-icon=" + id +
                     ";\nimage/x-win-bitmap=" + id + ";\napplication/x-navi-animation=" + id + ";\n");
    }

    void installedEntryMatchesTheWrittenOne() {
        // The tests run with PIXELVANE_DATA_DIR at the resources folder.
        const QString installed = qEnvironmentVariable("PIXELVANE_DATA_DIR") + "/pixelvane.desktop";
        QVERIFY2(QFile::exists(installed), qPrintable(installed));
        // Ties the entry in the resources folder to the text the code generates. A change to one
        // needs the same change to the other.
        QCOMPARE(readText(installed), desktopEntryText("pixelvane"));
    }

    // Two layers of escaping meet here, under that of the C++ literals. Quoting puts a backslash
    // before a dollar, back tick, double quote or backslash, then the entry file's string rule
    // doubles each backslash. So a$b becomes a\$b and is stored as a\\$b, and a single backslash
    // ends up as four.
    void execArgument_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("inFile"); // as the entry file holds it
        QTest::newRow("plain") << "/usr/bin/pixelvane" << "/usr/bin/pixelvane";
        QTest::newRow("blank") << "/home/user/my tools/pixelvane" << "\"/home/user/my tools/pixelvane\"";
        QTest::newRow("dollar") << "/x/a$b/pixelvane" << "\"/x/a\\\\$b/pixelvane\"";
        QTest::newRow("backslash") << "/x/a\\b" << "\"/x/a\\\\\\\\b\"";
        QTest::newRow("double quote") << "/x/say \"hi\"" << "\"/x/say \\\\\"hi\\\\\"\"";
        QTest::newRow("apostrophe") << "/x/o'clock/pv" << "\"/x/o'clock/pv\"";
        QTest::newRow("back tick") << "/x/a`b" << "\"/x/a\\\\`b\"";
        // A lone percent sign would start a field code such as %F, so it is doubled. That alone
        // calls for no quotes.
        QTest::newRow("percent, no quotes") << "/x/100%/pv" << "/x/100%%/pv";
        QTest::newRow("percent and blank") << "/x/100 %/pv" << "\"/x/100 %%/pv\"";
        // The tab needs the quotes but no quoting backslash. The file's string rule then writes it
        // as \t, with one backslash.
        QTest::newRow("tab") << "/x/a\tb" << "\"/x/a\\tb\"";
        QTest::newRow("umlaut needs nothing") << "/x/Übung/pv" << "/x/Übung/pv";
    }
    void execArgument() {
        QFETCH(QString, path);
        QFETCH(QString, inFile);
        QCOMPARE(desktopExecArgument(path), inFile);
        // The arguments stand outside the quoted path, so %F keeps its single percent sign and
        // stays a field code.
        QVERIFY(desktopEntryText(path).contains("\nExec=" + inFile + " /open %F\n"));
    }

    void mimeAppsKeepsOtherLines_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("empty") << "" << Defaults;
        QTest::newRow("other sections kept, ours added at the end")
            << "[Added Associations]\ntext/plain=gedit.desktop;\n"
            << "[Added Associations]\ntext/plain=gedit.desktop;\n\n" + Defaults;
        // The unfinished last line is ended first, then comes the blank line. Without that the new
        // section header would run on behind gedit.desktop;.
        QTest::newRow("no final newline")
            << "[Added Associations]\ntext/plain=gedit.desktop;"
            << "[Added Associations]\ntext/plain=gedit.desktop;\n\n" + Defaults;
        // The new lines go behind the section's last comment but before the blank line, so the gap
        // to the next section stays where it was.
        QTest::newRow("existing section: others and comments kept, ours added after its entries")
            << "# mine\n[Default Applications]\ntext/html=firefox.desktop\n# keep\n\n"
               "[Removed Associations]\nimage/png=eog.desktop;\n"
            << "# mine\n[Default Applications]\ntext/html=firefox.desktop\n# keep\n"
               "image/vnd.microsoft.icon=pixelvane.desktop;\nimage/x-icon=pixelvane.desktop;\n\n"
               "[Removed Associations]\nimage/png=eog.desktop;\n";
        // Three cases in one list: blanks around the equals sign are dropped, a missing last
        // semicolon is added, and an id already in the middle moves to the front instead of
        // appearing twice. The changed lines keep their places.
        QTest::newRow("existing defaults: ours first, the old one kept behind it")
            << "[Default Applications]\nimage/x-icon = gimp.desktop;\ntext/html=firefox.desktop\n"
               "image/vnd.microsoft.icon=gimp.desktop;pixelvane.desktop;eog.desktop\n"
            << "[Default Applications]\nimage/x-icon=pixelvane.desktop;gimp.desktop;\n"
               "text/html=firefox.desktop\n"
               "image/vnd.microsoft.icon=pixelvane.desktop;gimp.desktop;eog.desktop;\n";
        QTest::newRow("a type under another section is not ours to change")
            << "[Added Associations]\nimage/x-icon=gimp.desktop;\n"
            << "[Added Associations]\nimage/x-icon=gimp.desktop;\n\n" + Defaults;
        // The changed line keeps its carriage return, while the added line ends in a plain
        // newline.
        QTest::newRow("windows line ends kept on the lines we change")
            << "[Default Applications]\r\nimage/x-icon=gimp.desktop;\r\n"
            << "[Default Applications]\r\nimage/x-icon=pixelvane.desktop;gimp.desktop;\r\n"
               "image/vnd.microsoft.icon=pixelvane.desktop;\n";
    }
    void mimeAppsKeepsOtherLines() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QCOMPARE(withDefaultApplication(before, "pixelvane.desktop", icoMimeTypes()), after);
        // Applying it twice changes nothing more.
        QCOMPARE(withDefaultApplication(after, "pixelvane.desktop", icoMimeTypes()), after);

        UserFolders folders;
        const QString own = QLatin1String(LocalDesktopEntryName);
        // The same rows again, through the file on disk. For the empty row no file is made, so a
        // missing list must give the same result as an empty one.
        if (!before.isEmpty()) writeText(folders.mimeApps(), withEntry(before, own));
        QCOMPARE(associateFiles("/usr/bin/pixelvane", icoMimeTypes()).failure, QString());
        QCOMPARE(readText(folders.mimeApps()),
                 withEntry(after, own));
    }

    void foldersFollowTheEnvironment() {
        UserFolders folders;
        QCOMPARE(userApplicationsFolder(), folders.dir.path() + "/data/applications");
        QCOMPARE(userMimeAppsPath(), folders.dir.path() + "/config/mimeapps.list");
        // Unset or relative: the defaults under the home folder.
        qunsetenv("XDG_DATA_HOME");
        qputenv("XDG_CONFIG_HOME", "relative/config");
        // HOME still points into the temporary folder, so these defaults lie there too.
        QCOMPARE(userApplicationsFolder(), QDir::homePath() + "/.local/share/applications");
        QCOMPARE(userMimeAppsPath(), QDir::homePath() + "/.config/mimeapps.list");
    }

    // Root may write anywhere, so the failures are made with a file standing
    // where a folder must be, and a folder where a file must be.
    void failuresAreReported() {
        {
            // Each failure gets its own block, so the first set of folders is gone and the
            // environment restored before the second is made.
            UserFolders folders;
            writeText(folders.dir.path() + "/data/applications", "not a folder");
            const QString failure = associateFiles("/usr/bin/pixelvane", icoMimeTypes()).failure;
            QVERIFY(failure.contains(folders.dir.path() + "/data/applications"));
            QVERIFY(!QFile::exists(folders.mimeApps())); // no default for a missing entry
        }
        {
            UserFolders folders;
            // Makes a folder named mimeapps.list. The entry can still be written, so the failure
            // comes from the list, and the message must name that path.
            QVERIFY(QDir().mkpath(folders.mimeApps()));
            const QString failure = associateFiles("/usr/bin/pixelvane", icoMimeTypes()).failure;
            QVERIFY2(failure.contains(folders.mimeApps()), qPrintable(failure));
        }
    }

    void menuCommandAsksThenReports() {
        UserFolders folders;
        test::EditorFixture f;
        Editor& e = f.editor;
        // Sized to reach index 50, the highest text set below.
        QStringList table(51, QString());
        table[6] = "Open .ico files?";
        table[7] = "Association";
        table[47] = "Opens %1.";
        table[48] = "Installed %1.";
        table[49] = "Wrote %1.";
        table[50] = "Cursors too?";
        e.lang.MessageTable = table;

        f.dialogs.answers = {Dialogs::Answer::No};
        mnuAssoc_Click(e);
        // Messages pile up over the four runs and are never cleared: 1 after the refusal, then 4,
        // 7 and 10. The indexes below count from the start of the test.
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(f.dialogs.messages[0].text, QStringLiteral("Open .ico files?"));
        QCOMPARE(f.dialogs.messages[0].title, QStringLiteral("Association"));
        QCOMPARE(f.dialogs.messages[0].buttons, Dialogs::Buttons::YesNo);
        QVERIFY(!QFile::exists(folders.entry()));
        QVERIFY(!QFile::exists(folders.mimeApps()));

        // Icons only, no entry installed: its own is written, and it says so.
        f.dialogs.answers = {Dialogs::Answer::Yes, Dialogs::Answer::No, Dialogs::Answer::Ok};
        mnuAssoc_Click(e);
        QCOMPARE(f.dialogs.messages.size(), std::size_t(4));
        QCOMPARE(f.dialogs.messages[2].text, QStringLiteral("Cursors too?"));
        QCOMPARE(f.dialogs.messages[3].text, "Opens .ico.\n\nWrote " + folders.entry() + ".");
        QCOMPARE(f.dialogs.messages[3].buttons, Dialogs::Buttons::Ok);
        // The command registers the running program, which here is the test's own executable.
        QVERIFY(readText(folders.entry())
                    .contains("\nExec=" + desktopExecArgument(QCoreApplication::applicationFilePath()) +
                              " /open %F\n"));
        QVERIFY(!readText(folders.mimeApps()).contains("image/x-win-bitmap"));

        // Cursors too, with an entry installed: only the defaults change.
        QFile::remove(folders.entry());
        // The content doesn't matter here: a file of that name in an applications folder is enough
        // to count as installed.
        writeText(folders.dir.path() + "/usr/share/applications/" + folders.installedId(), "x");
        f.dialogs.answers = {Dialogs::Answer::Yes, Dialogs::Answer::Yes, Dialogs::Answer::Ok};
        mnuAssoc_Click(e);
        QCOMPARE(f.dialogs.messages.size(), std::size_t(7));
        QCOMPARE(f.dialogs.messages[6].text,
                 "Opens .ico, .cur, .ani.\n\nInstalled " + folders.installedId() + ".");
        QVERIFY(!QFile::exists(folders.entry()));
        QVERIFY(readText(folders.mimeApps())
                    .contains("application/x-navi-animation=" + folders.installedId() + ";"));

        // A failure is reported and nothing claims success.
        QFile::remove(folders.mimeApps());
        // The list written by the earlier runs had to be removed first, as a folder can't be made
        // where a file of that name stands.
        QVERIFY(QDir().mkpath(folders.mimeApps())); // a folder where the list goes
        f.dialogs.answers = {Dialogs::Answer::Yes, Dialogs::Answer::No};
        mnuAssoc_Click(e);
        QCOMPARE(f.dialogs.messages.size(), std::size_t(10));
        // The text must begin with the error, so no success text comes before it.
        QVERIFY(f.dialogs.messages[9].text.startsWith("Error # 75 - "));
        QVERIFY(f.dialogs.messages[9].text.contains(folders.mimeApps()));
    }
};

// Runs with a QCoreApplication and needs no display. The application object must exist, because
// the menu test asks it for the program's path.
QTEST_GUILESS_MAIN(TestFileAssociation)
#include "tst_file_association.moc"
