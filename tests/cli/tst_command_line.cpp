// The command line of the real program, run as a child process without a
// display: exit codes and the exact lines on standard output and error.
// Where no window may start, the child is given a Qt platform that does not
// exist, so that a wrongly made GUI application ends it loudly. The manual
// page is held against the option table and --help.

#include "cli/option_table.h"
#include "document/version.h"
#include "formats/ico_codec.h"
#include "support/bytes.h"
#include "support/test_pictures.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace pv;
using pv::test::Transparent;
using pv::test::readAll;
using pv::test::u32;

namespace {

// The whole standard error of an editor start with neither a display nor a platform named. It is
// compared exactly, final newline included, so a reworded message in the program has to be
// reworded here too.
const QString NoDisplay = QStringLiteral("pixelvane: no display to show the editor on; use "
                                         "--convert or --help for the command line\n");

// How the child finds somewhere (or nowhere) to show a window.
enum class Platform { None, Missing, Offscreen };

// The code stays -1 when the child times out, cannot start or crashes. The rows expect 0, 1 or 2,
// so such an end can never pass for a proper exit.
struct Run {
    int code = -1;
    QString out, err;
};

} // namespace

// Tests go through run(), which starts the program with the temporary folder as its working
// directory and settings home. initTestCase() puts a.png there first. The folder is shared by the
// whole class, so files written by one test or row are still there for the next.
class TestCommandLine : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void linesAndExitCodes_data();
    void linesAndExitCodes();
    void bitmapWithoutAScreenSays96Dpi();
    void helpWinsWhereverItStands_data();
    void helpWinsWhereverItStands();
    void helpListsTheTable();
    void aFileNamedLikeAnOptionOpens_data();
    void aFileNamedLikeAnOptionOpens();
    void aConversionLeavesTheWidgetLibraryUnloaded();
    void withoutTheEditorModuleOnlyTheWindowIsRefused();
    void manPageTellsWhatHelpTells();
    void manPageRendersWithoutWarnings();

  private:
    // Variables in extra win over those run() sets itself. Passing another program lets a test
    // start a copy of the executable from a different place.
    Run run(const QStringList& args, Platform platform, QProcessEnvironment extra = {},
            const QString& program = PIXELVANE_PROGRAM) const;
    // Starts a new child on each call, with a platform that cannot load, so the text must come out
    // without a GUI application.
    QString help() const { return run({"--help"}, Platform::Missing).out; }
    QTemporaryDir m_dir;
};

// Qt Test calls this once before the other tests and skips them if it fails, so a missing program
// shows up here and not as dozens of wrong exit codes.
void TestCommandLine::initTestCase() {
    QVERIFY(m_dir.isValid());
    QVERIFY(QFileInfo(PIXELVANE_PROGRAM).isExecutable());
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(qRgb(10, 120, 200));
    QVERIFY(picture.save(m_dir.filePath("a.png")));
}

Run TestCommandLine::run(const QStringList& args, Platform platform, QProcessEnvironment extra,
                         const QString& program) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The rest of the environment is inherited, but these three would let the child find the
    // desktop, or the platform, that the test itself runs on. Platform::None depends on all of
    // them being unset.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    if (platform == Platform::Missing) env.insert("QT_QPA_PLATFORM", "pixelvane-no-such-platform");
    if (platform == Platform::Offscreen) env.insert("QT_QPA_PLATFORM", "offscreen");
    // Keeps the child away from the user's own settings. Two tests rely on the resulting path,
    // config/Pixelvane/Pixelvane.conf under the temporary folder.
    env.insert("XDG_CONFIG_HOME", m_dir.filePath("config"));
    // A Wayland client without WAYLAND_DISPLAY still tries the socket wayland-0 in this folder, so
    // unsetting the variable alone would not hide a running desktop.
    env.insert("XDG_RUNTIME_DIR", m_dir.filePath("runtime"));
    // Comes last so that the caller's values replace the ones above.
    env.insert(extra);
    QProcess process;
    process.setProcessEnvironment(env);
    // Relative names in args, such as a.png or ./-x.ico, are therefore looked up in the temporary
    // folder.
    process.setWorkingDirectory(m_dir.path());
    process.start(program, args);
    Run r;
    // Also false when the program could not be started. The second wait lets the killed child end
    // before the QProcess is destroyed, and the caller gets empty texts with code -1.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return r;
    }
    r.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(process.readAllStandardError());
    // The exit code means nothing after a crash, so it stays -1. Both texts are already read by
    // then and still appear in a failed comparison.
    if (process.exitStatus() == QProcess::NormalExit) r.code = process.exitCode();
    return r;
}

// Code 2 goes with a command line that is refused for its words, code 1 with words that are fine
// but cannot be carried out: a source that is not there, or no display for the editor.
void TestCommandLine::linesAndExitCodes_data() {
    QTest::addColumn<QStringList>("args"); // "@" stands for the temporary folder
    QTest::addColumn<Platform>("platform");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const Platform missing = Platform::Missing;
    // qVersion() is the Qt the test itself has loaded, so the row needs the child to load the same
    // one.
    QTest::newRow("version") << QStringList{"--version"} << missing << 0
                             << QStringLiteral("pixelvane %1\nQt %2\n").arg(VersionText, qVersion()) << "";
    // No a.ico is ever written to the folder, so this message has to come from the words alone,
    // before any look at the file.
    QTest::newRow("version with a file") << QStringList{"--version", "a.ico"} << missing << 2 << ""
                                         << "pixelvane: --version: takes no file (see --help)\n";
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << missing << 2 << ""
                                    << "pixelvane: --frobnicate: unknown option (see --help)\n";
    QTest::newRow("unknown option after a file")
        << QStringList{"a.ico", "--frobnicate"} << missing << 2 << ""
        << "pixelvane: --frobnicate: unknown option (see --help)\n";
    // One dash is an option too: a file of such a name is ./-x or after --.
    QTest::newRow("one dash") << QStringList{"-x"} << Platform::None << 2 << ""
                              << "pixelvane: -x: unknown option (see --help)\n";
    QTest::newRow("one dash, a file's name") << QStringList{"-x.ico"} << Platform::None << 2 << ""
                                             << "pixelvane: -x.ico: unknown option (see --help)\n";
    QTest::newRow("one dash after a file")
        << QStringList{"a.ico", "-x"} << Platform::None << 2 << ""
        << "pixelvane: -x: unknown option (see --help)\n";
    QTest::newRow("a dash alone") << QStringList{"-"} << Platform::None << 2 << ""
                                  << "pixelvane: -: unknown option (see --help)\n";
    QTest::newRow("one dash among a command's files")
        << QStringList{"--convert", "-a.png", "@/b.ico"} << missing << 2 << ""
        << "pixelvane: -a.png: unknown option (see --help)\n";
    // Only the double-dash spelling is refused here. With one dash, Qt's -style is accepted, as
    // aFileNamedLikeAnOptionOpens() shows.
    QTest::newRow("Qt's option spelt with --")
        << QStringList{"--platform", "offscreen"} << missing << 2 << ""
        << "pixelvane: --platform: unknown option (see --help)\n";
    QTest::newRow("missing value at the end")
        << QStringList{"--convert", "@/a.png", "@/b.ico", "--depth"} << missing << 2 << ""
        << "pixelvane: --depth: needs a value\n";
    // The word after --size is itself an option, so it must not be swallowed as the value.
    QTest::newRow("missing value before an option")
        << QStringList{"--convert", "@/a.png", "@/b.ico", "--size", "--aspect"} << missing << 2
        << ""
        << "pixelvane: --size: needs a value\n";
    // 8 is a valid depth, so the only thing left to refuse is the pairing with --ani.
    QTest::newRow("option of another command")
        << QStringList{"--ani", "@/x.ani", "--depth", "8", "@/a.cur"} << missing << 2 << ""
        << "pixelvane: --depth: applies to --convert, --extract only\n";
    QTest::newRow("flag of another command")
        << QStringList{"--ani", "@/x.ani", "--aspect", "@/a.cur"} << missing << 2 << ""
        << "pixelvane: --aspect: applies to --convert only\n";
    QTest::newRow("command option for the editor")
        << QStringList{"--interval", "5", "a.ico"} << missing << 2 << ""
        << "pixelvane: --interval: applies to --ani only\n";
    // The later command is the one reported, and the earlier one is given as the reason.
    QTest::newRow("two commands") << QStringList{"--convert", "a.png", "b.ico", "--info"} << missing
                                  << 2 << ""
                                  << "pixelvane: --info: cannot go with --convert: one command at "
                                     "a time (see --help)\n";
    // 16 is a well-formed number, so this tests the list of allowed depths and not the parsing.
    QTest::newRow("bad value") << QStringList{"--convert", "@/a.png", "@/b.ico", "--depth", "16"}
                               << missing << 2 << ""
                               << "pixelvane: --depth: must be 1, 4, 8, 24 or 32, not \"16\"\n";
    QTest::newRow("unreadable source")
        << QStringList{"--convert", "@/gone.png", "@/b.ico"} << missing << 1 << ""
        << "pixelvane: @/gone.png: cannot find the file gone.png\n";
    QTest::newRow("convert without a GUI")
        << QStringList{"--convert", "@/a.png", "@/b.ico"} << missing << 0 << ""
        << "";
    QTest::newRow("editor without a display")
        << QStringList() << Platform::None << 1 << "" << NoDisplay;
    // The name gets past the option check and the run stops only at the missing display, which
    // shows that it was taken as a file.
    QTest::newRow("file after -- for the editor")
        << QStringList{"--", "--odd.ico"} << Platform::None << 1 << "" << NoDisplay;
    // The counterpart of the "before --" row in helpWinsWhereverItStands_data(): behind the -- the
    // same word no longer asks for help.
    QTest::newRow("--help after -- is a file")
        << QStringList{"--", "--help"} << Platform::None << 1 << "" << NoDisplay;
}

void TestCommandLine::linesAndExitCodes() {
    QFETCH(QStringList, args);
    QFETCH(Platform, platform);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // Every "@" is replaced, wherever it stands in a word, so a row cannot use the character for
    // anything else.
    args.replaceInStrings("@", m_dir.path());
    err.replace("@", m_dir.path());
    const Run r = run(args, platform);
    // Compared first because the child's own message explains a failure better than a differing
    // exit code.
    QCOMPARE(r.err, err);
    QCOMPARE(r.out, out);
    QCOMPARE(r.code, code);
}

void TestCommandLine::bitmapWithoutAScreenSays96Dpi() {
    // The converter makes no GUI application; a bitmap's header still gives
    // the resolution the offscreen screen always gave.
    const QString target = m_dir.filePath("dpi.bmp");
    QCOMPARE(run({"--convert", m_dir.filePath("a.png"), target}, Platform::Missing).code, 0);
    const QByteArray bytes = readAll(target);
    // In a BMP the two resolution fields follow each other at offsets 38 and 42, four bytes each,
    // so the second ends at byte 45.
    QVERIFY(bytes.size() > 46);
    // 96 dots an inch divided by 0.0254 metres an inch is 3779.5, which rounds to 3780.
    QCOMPARE(u32(bytes, 38), 3780); // pixels a metre
    QCOMPARE(u32(bytes, 42), 3780);
}

// Each row puts the help word where another reading is possible: beside an unknown option, between
// a command's files, or in the place of a value.
void TestCommandLine::helpWinsWhereverItStands_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("-h") << QStringList{"-h"};
    QTest::newRow("after an unknown option") << QStringList{"--frobnicate", "--help"};
    QTest::newRow("among a command's words") << QStringList{"--convert", "a.png", "-h", "b.ico"};
    QTest::newRow("where a value would be") << QStringList{"--ani", "x.ani", "--interval", "-h"};
    QTest::newRow("before --") << QStringList{"--help", "--", "a.ico"};
}

void TestCommandLine::helpWinsWhereverItStands() {
    QFETCH(QStringList, args);
    const Run r = run(args, Platform::Missing);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    // The whole text must equal that of a plain --help, so nothing in it may depend on the other
    // words of the command line.
    QCOMPARE(r.out, help());
}

// The table linked into this test is compared with what the separate program prints, so a row that
// --help leaves out fails.
void TestCommandLine::helpListsTheTable() {
    const QString text = help();
    QVERIFY(text.startsWith("Usage: pixelvane [FILE]\n"));
    QList<OptionGroup> groups;
    for (const OptionRow& row : optionTable()) {
        // Collects each group once, so that its title is looked for even when many rows share it.
        if (!groups.contains(row.group)) groups.append(row.group);
        // A row may have an empty name, though not a null one. Its help text is still required by
        // the next check.
        if (*row.name) QVERIFY2(text.contains(QLatin1String(row.name)), row.name);
        QVERIFY2(text.contains(QLatin1String(row.help)), row.help);
    }
    for (OptionGroup group : groups)
        QVERIFY(text.contains("\n" + groupTitle(group) + ":\n"));
    for (const ExitCode& exit : exitCodes())
        QVERIFY(text.contains(QStringLiteral("\n  %1  ").arg(exit.code)));
    // Where this run keeps its settings and finds its language files.
    QVERIFY(text.contains("\n  " + m_dir.filePath("config/Pixelvane/Pixelvane.conf") + "\n"));
    // The child inherits this variable through run(), so the folder can be predicted only when it
    // is set for the test as well.
    const QString data = qEnvironmentVariable("PIXELVANE_DATA_DIR");
    if (!data.isEmpty()) QVERIFY(text.contains("\n  " + data + "/Languages\n"));
    // The limit covers the lines with paths too, so the length of the temporary folder's name
    // counts towards the 79 characters.
    for (const QString& line : text.split('\n'))
        QVERIFY2(line.size() <= 79, qPrintable(line));
}

// The name is the file put on disk, and args are the words that should open it. A leading ./ hides
// the dash, while -- ends the options.
void TestCommandLine::aFileNamedLikeAnOptionOpens_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("after --") << "--odd.ico" << QStringList{"--", "--odd.ico"};
    QTest::newRow("as ./--") << "--odd.ico" << QStringList{"./--odd.ico"};
    QTest::newRow("one dash after --") << "-x.ico" << QStringList{"--", "-x.ico"};
    QTest::newRow("as ./-") << "-x.ico" << QStringList{"./-x.ico"};
    // Qt takes its own options, with their values, before the file.
    QTest::newRow("after Qt's -style") << "-x.ico" << QStringList{"-style", "fusion", "./-x.ico"};
}

// Nobody can look at the offscreen window, so the proof that the file opened is taken from the
// settings the child leaves behind: its path must head the recent files.
void TestCommandLine::aFileNamedLikeAnOptionOpens() {
    QFETCH(QString, name);
    QFETCH(QStringList, args);
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(qRgb(200, 40, 40));
    // The args give the file relative to the working directory, while the settings are expected to
    // hold this full path.
    const QString path = m_dir.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(encodeIcon(picture, Transparent, 24));
    file.close();
    const QString settings = m_dir.filePath("config/Pixelvane/Pixelvane.conf");
    // Several rows use the same file name. Without this, the entry left by an earlier row would
    // let a run that opened nothing pass.
    QFile::remove(settings);

    QProcessEnvironment quit;
    // An editor that stayed open would be killed by run() after a minute and give -1 instead of 0.
    quit.insert("PIXELVANE_QUIT_WHEN_SHOWN", "1");
    const Run r = run(args, Platform::Offscreen, quit);
    QCOMPARE(r.code, 0);
    // An opened file is the first of the recent files.
    QCOMPARE(QSettings(settings, QSettings::IniFormat).value("RecentFiles/0").toString(), path);
}

// A conversion that loads Qt Widgets, and the editor with it, costs a third
// more to start.
void TestCommandLine::aConversionLeavesTheWidgetLibraryUnloaded() {
    QProcessEnvironment trace;
    // Makes the glibc loader report each library it loads on standard error, which is why r.err is
    // searched below.
    trace.insert("LD_DEBUG", "files");
    const Run r = run({"--convert", "a.png", "traced.ico"}, Platform::Missing, trace);
    QCOMPARE(r.code, 0);
    // Shows that the trace was really written. Without it, the absence of libQt6Widgets on the
    // next line would prove nothing.
    QVERIFY2(r.err.contains("libQt6Gui"), "the loader's trace is missing");
    QVERIFY(!r.err.contains("libQt6Widgets"));
}

// Copies the executable alone into a new folder, so nothing it expects beside itself is there. The
// editor must then be refused with a message, while --convert still does its work.
void TestCommandLine::withoutTheEditorModuleOnlyTheWindowIsRefused() {
    const QString alone = m_dir.filePath("alone/pixelvane");
    QVERIFY(QDir().mkpath(m_dir.filePath("alone")));
    QVERIFY(QFile::copy(PIXELVANE_PROGRAM, alone));
    QProcessEnvironment quit;
    quit.insert("PIXELVANE_QUIT_WHEN_SHOWN", "1");
    // The offscreen platform would allow a window, so the missing module is the only reason left
    // for the refusal.
    const Run window = run({}, Platform::Offscreen, quit, alone);
    QCOMPARE(window.code, 1);
    QVERIFY2(window.err.startsWith("pixelvane: the editor module is missing beside " +
                                   m_dir.filePath("alone")),
             qPrintable(window.err));
    const Run convert = run({"--convert", "a.png", "alone.ico"}, Platform::Missing, {}, alone);
    QCOMPARE(convert.code, 0);
    QVERIFY(QFileInfo(m_dir.filePath("alone.ico")).size() > 0);
}

void TestCommandLine::manPageTellsWhatHelpTells() {
    QString page = QString::fromUtf8(readAll(PIXELVANE_MAN_PAGE));
    QVERIFY(!page.isEmpty());
    // The page's source writes a plain hyphen as \-, so options such as \-\-help could not be
    // found without this.
    page.replace("\\-", "-");
    for (const char* section :
         {"NAME", "SYNOPSIS", "DESCRIPTION", "EXIT STATUS", "FILES", "EXAMPLES"})
        QVERIFY2(page.contains(QStringLiteral("\n.SH %1\n").arg(section)), section);
    // Every option word of --help, and every row of the table with its example.
    const QRegularExpression optionWord(QStringLiteral("(?<![\\w-])(--?[a-z][a-z0-9-]*)"));
    // The pattern skips a dash inside a word: "16-colour" gives nothing, while "--png-from" is
    // taken whole. The set drops repeated words.
    QSet<QString> words;
    for (const auto& match : optionWord.globalMatch(help()))
        words.insert(match.captured(1));
    // Guards the loop below, which would pass without checking anything if the help text or the
    // pattern gave no words.
    QVERIFY(words.contains("-h") && words.contains("--version"));
    for (const QString& word : words)
        QVERIFY2(page.contains(word), qPrintable(word));
    for (const OptionRow& row : optionTable()) {
        QVERIFY2(page.contains(QLatin1String(row.name)), row.name);
        // The example may be null, and such a row is held to its name only.
        if (row.example) QVERIFY2(page.contains(QLatin1String(row.example)), row.example);
    }
    // Each code must stand alone on the line after a .TP request, so a number that merely occurs
    // in the prose does not count.
    for (const ExitCode& exit : exitCodes())
        QVERIFY(page.contains(QStringLiteral(".TP\n%1\n").arg(exit.code)));
}

void TestCommandLine::manPageRendersWithoutWarnings() {
    const QString groff = QStandardPaths::findExecutable("groff");
    if (groff.isEmpty()) QSKIP("groff is not installed");
    QProcess process;
    // -ww turns on all of groff's warnings and -z suppresses the formatted page, so whatever
    // reaches standard error is a complaint about the source.
    process.start(groff, {"-ww", "-man", "-z", PIXELVANE_MAN_PAGE});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()), QString());
    QCOMPARE(process.exitCode(), 0);
}

// The test process needs no display of its own, since the windows belong to the children and
// QImage works without a GUI application.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
