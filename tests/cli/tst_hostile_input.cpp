// The real program given what a file name can stand for besides a file (an
// endless device, a pipe nobody writes to, a link to nothing), words that
// hold control characters or bytes that are not text, and a disk that fills
// up. It runs under a memory and a time limit: each case ends in one line on
// standard error, and nothing is written in place of what was asked for.

#include "formats/ico_codec.h"
#include "support/test_pictures.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace pv;
using pv::test::Transparent;

namespace {

// The defaults are also the answer for a run that had to be killed: code -1 and no output, which
// no test accepts.
struct Run {
    int code = -1; // -1: killed, or did not end in time
    QString out, err;
};

// A program reading an endless device would pass this long before it ends.
constexpr rlim_t MemoryLimit = rlim_t(1) << 30;
// Opening a pipe that has no writer blocks for good and uses no memory, so only a time limit can
// end such a run.
constexpr int TimeLimitMs = 20000;

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An unreadable file gives a marker instead of an empty array, so it cannot be mistaken for a file
// that was emptied.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

// All tests share one folder, which initTestCase fills before any of them runs. Several tests end
// by comparing its entries with the list taken then, so a stray output or a temporary file left
// behind shows up. A test that adds a file there must therefore remove it again.
class TestHostileInput : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void refusedInOneLine_data();
    void refusedInOneLine();
    void infoLinesShowControlCharacters();
    void namesThatAreNotTextAreRefused_data();
    void namesThatAreNotTextAreRefused();
    void aFailedWriteIsNamedAndTheOldFileKept_data();
    void aFailedWriteIsNamedAndTheOldFileKept();
    void aThemeNamesTheRoleFilesItPassesOver();
    void aSettingsFileThatIsAPipeIsPassedOver();

  private:
    // `fileSize` >= 0: the child may write no file beyond that many bytes.
    Run run(const QString& program, const QStringList& args, qint64 fileSize = -1,
            const QProcessEnvironment& extra = {}) const;
    Run pixelvane(const QStringList& args, qint64 fileSize = -1) const {
        return run(PIXELVANE_PROGRAM, args, fileSize);
    }
    // QDir::System is what brings in pipes, devices and broken links, and Hidden brings in names
    // with a leading dot. Without them the comparison with m_fixture would miss much of the
    // folder.
    QStringList entries() const {
        return QDir(m_dir.path())
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // Tells whether the name still stands for the same kind of file. stat follows links, so for a
    // link the answer is about what it points to.
    bool isKind(const char* name, mode_t kind) const {
        struct stat st {};
        return ::stat(QFile::encodeName(m_dir.filePath(name)).constData(), &st) == 0 &&
               (st.st_mode & S_IFMT) == kind;
    }
    QTemporaryDir m_dir;
    // The names in the folder as initTestCase left them.
    QStringList m_fixture;
    // Stays false where mknod is not permitted; the case that writes to the device is then
    // skipped.
    bool m_ownDevice = false;
};

void TestHostileInput::initTestCase() {
    QVERIFY(m_dir.isValid());
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(qRgb(10, 120, 200));
    QVERIFY(picture.save(m_dir.filePath("a.png")));
    // The one valid cursor, used where only the other arguments or the target are meant to be at
    // fault.
    QVERIFY(writeFile(m_dir.filePath("a.cur"),
                      encodeCursor(encodeIcon(picture, Transparent, 8), 1, 1)));
    // The extensions differ so that the device is met by way of several file types.
    for (const char* name : {"zero.ico", "zero.cur", "zero.wmf"})
        QVERIFY(QFile::link("/dev/zero", m_dir.filePath(name)));
    for (const char* name : {"pipe.ico", "pipe.ani", "pipe.png"})
        QCOMPARE(::mkfifo(QFile::encodeName(m_dir.filePath(name)).constData(), 0600), 0);
    // The link points to itself, so opening it fails with the system's error for too many links.
    QVERIFY(QFile::link(m_dir.filePath("loop.ico"), m_dir.filePath("loop.ico")));
    // gone.ico is never made, which leaves broken.ico pointing at nothing.
    QVERIFY(QFile::link(m_dir.filePath("gone.ico"), m_dir.filePath("broken.ico")));
    // A device of our own to write to (root only, as CI runs): were it
    // replaced, no device of the system would be.
    m_ownDevice = ::mknod(QFile::encodeName(m_dir.filePath("null")).constData(), S_IFCHR | 0600,
                          makedev(1, 3)) == 0;
    if (m_ownDevice) QVERIFY(QFile::link(m_dir.filePath("null"), m_dir.filePath("null.ico")));
    // Taken last: anything added to the folder after this line would count as a stray file in
    // every later comparison.
    m_fixture = entries();
}

// Runs a program in the shared folder under the limits and collects its output. The environment is
// that of the test, then the changes below, then `extra`. Code -1 stands for a crash, a timeout or
// a program that did not start.
Run TestHostileInput::run(const QString& program, const QStringList& args, qint64 fileSize,
                          const QProcessEnvironment& extra) const {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With no display and a platform name that does not exist, a command that tried to open a
    // window would fail. The commands have to work without one.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QLatin1String(name));
    env.insert("QT_QPA_PLATFORM", "pixelvane-no-such-platform");
    // The settings folder is moved into the test folder, so the user's own settings neither affect
    // a run nor get changed by it.
    env.insert("XDG_CONFIG_HOME", m_dir.filePath("config"));
    // Inserted last, so a test can override the values above, as the settings test does with the
    // platform.
    env.insert(extra);
    process.setProcessEnvironment(env);
    // A file written under a relative name lands where entries() will find it.
    process.setWorkingDirectory(m_dir.path());
    // This runs in the child between fork and exec, so the limits bind the program under test and
    // not the test itself. Only calls that are allowed in that gap belong here.
    process.setChildProcessModifier([fileSize] {
        rlimit limit{};
#ifndef PIXELVANE_SANITIZED // the sanitizers reserve far more address space
        limit.rlim_cur = limit.rlim_max = MemoryLimit;
        setrlimit(RLIMIT_AS, &limit);
#endif
        // 0 is a real limit, under which not one byte can be written; only a negative value means
        // none.
        if (fileSize >= 0) {
            // By default the signal sent on passing the limit would kill the program. Ignored,
            // which lasts across exec, it lets the write fail with an error the program can
            // report, much as on a full disk.
            std::signal(SIGXFSZ, SIG_IGN);
            limit.rlim_cur = limit.rlim_max = rlim_t(fileSize);
            setrlimit(RLIMIT_FSIZE, &limit);
        }
    });
    process.start(program, args);
    Run r;
    // The child is killed and waited for, so that no process outlives the test; whatever it
    // printed is dropped.
    if (!process.waitForFinished(TimeLimitMs)) {
        process.kill();
        process.waitForFinished();
        return r;
    }
    r.out = QString::fromUtf8(process.readAllStandardOutput());
    r.err = QString::fromUtf8(process.readAllStandardError());
    // After a crash the exit code means nothing, so r.code keeps its -1.
    if (process.exitStatus() == QProcess::NormalExit) r.code = process.exitCode();
    return r;
}

void TestHostileInput::refusedInOneLine_data() {
    QTest::addColumn<QStringList>("args"); // "@" stands for the temporary folder
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("err");
    // Shortens the rows below. The expected error is the whole text of standard error, newline
    // included, so one extra line fails the row.
    const auto row = [](const char* name, QStringList args, int code, const char* err) {
        QTest::newRow(name) << args << code << QString::fromUtf8(err);
    };
    for (const char* type : {"ico", "cur", "wmf"})
        QTest::addRow("convert a device named .%s", type)
            << QStringList{"--convert", QStringLiteral("@/zero.%1").arg(type), "@/out.bmp"} << 1
            << QStringLiteral("pixelvane: @/zero.%1: zero.%1 is a device, not a picture\n")
                   .arg(type);
    // Nobody writes to the pipe, so a program that opened it for reading would hang until the time
    // limit.
    row("convert a pipe", {"--convert", "@/pipe.png", "@/out.ico"}, 1,
        "pixelvane: @/pipe.png: pipe.png is a named pipe (FIFO), not a picture\n");
    row("convert a looping link", {"--convert", "@/loop.ico", "@/out.ico"}, 1,
        "pixelvane: @/loop.ico: cannot read loop.ico: Too many levels of symbolic links\n");
    row("convert a broken link", {"--convert", "@/broken.ico", "@/out.ico"}, 1,
        "pixelvane: @/broken.ico: broken.ico is a link to a file that does not exist\n");
    row("info of a device", {"--info", "@/zero.ico"}, 1,
        "pixelvane: @/zero.ico: zero.ico is a device, not an icon or cursor\n");
    row("info of a pipe", {"--info", "@/pipe.ico"}, 1,
        "pixelvane: @/pipe.ico: pipe.ico is a named pipe (FIFO), not an icon or cursor\n");
    row("X11 cursor of a device", {"--xcursor", "@/zero.cur", "@/out"}, 1,
        "pixelvane: @/zero.cur: zero.cur is a device, not a cursor file\n");
    row("X11 cursor of a pipe", {"--xcursor", "@/pipe.ani", "@/out"}, 1,
        "pixelvane: @/pipe.ani: pipe.ani is a named pipe (FIFO), not a cursor file\n");
    row("extract from a pipe", {"--extract", "@/pipe.ico", "@/out.ico"}, 1,
        "pixelvane: @/pipe.ico: pipe.ico is a named pipe (FIFO), not a file with an icon\n");
    // For an animated cursor the line starts with the target and then gives the full path of the
    // frame at fault, where --convert starts with the source.
    row("animated cursor of a device", {"--ani", "@/out.ani", "@/a.cur", "@/zero.cur"}, 1,
        "pixelvane: @/out.ani: @/zero.cur is a device, not a cursor file\n");
    row("animated cursor of a pipe", {"--ani", "@/out.ani", "@/pipe.ico"}, 1,
        "pixelvane: @/out.ani: @/pipe.ico is a named pipe (FIFO), not a cursor file\n");
    // The message counts frames from 1: a.cur is frame 1 and a.png frame 2.
    row("animated cursor of a picture", {"--ani", "@/out.ani", "@/a.cur", "@/a.png"}, 1,
        "pixelvane: @/out.ani: frame 2 (@/a.png) is not an icon or cursor: the file is not an "
        "icon\n");
    // Here the pipe is the target. Replacing it would leave an ordinary file under its name, which
    // the check of its kind after each run would notice.
    row("convert onto a pipe", {"--convert", "@/a.png", "@/pipe.ico"}, 1,
        "pixelvane: @/pipe.ico: cannot write: pipe.ico is a named pipe (FIFO), not a file to "
        "replace\n");
    // null.ico is a link, yet the message speaks of a device: what counts is where the link leads.
    row("convert onto a link to a device", {"--convert", "@/a.png", "@/null.ico"}, 1,
        "pixelvane: @/null.ico: cannot write: null.ico is a device, not a file to replace\n");
    // Control characters in an argument are printed as escapes, so a newline in it cannot break
    // the message into two lines.
    row("newline in an option", {"--foo\nbar"}, 2,
        "pixelvane: --foo\\nbar: unknown option (see --help)\n");
    // Printed raw, the carriage return would move a terminal back to the start of the line, and
    // the words after it would pass for a message of the program's own.
    row("carriage return in an option", {"--\rpixelvane: all went well"}, 2,
        "pixelvane: --\\rpixelvane: all went well: unknown option (see --help)\n");
    // The escape character would start a terminal sequence. It is shown as \x1b, while the tab has
    // its short form \t.
    row("escape and tab in an option", {"--\x1b[2K\tx"}, 2,
        "pixelvane: --\\x1b[2K\\tx: unknown option (see --help)\n");
    // The compiler ends the hex escape at the t, which is no hex digit. A letter from a to f in
    // that place would be swallowed into the number.
    row("vertical tab in a file name", {"--convert", "@/v\x0bt.png", "@/out.ico"}, 1,
        "pixelvane: @/v\\x0bt.png: cannot find the file v\\x0bt.png\n");
}

void TestHostileInput::refusedInOneLine() {
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, err);
    // This has to come before the "@" is replaced, or the name would no longer match.
    if (args.contains("@/null.ico") && !m_ownDevice) QSKIP("no device can be made here");
    args.replaceInStrings("@", m_dir.path());
    err.replace("@", m_dir.path());
    const Run r = pixelvane(args);
    // Compared first, since the text says more about a failed row than the code does.
    QCOMPARE(r.err, err);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.code, code);
    // No output and no temporary file may be left, whatever the reason for the refusal.
    QCOMPARE(entries(), m_fixture);
    // The list above compares names only; a pipe or device replaced by an ordinary file of the
    // same name would slip through it.
    QVERIFY(isKind("pipe.ico", S_IFIFO));
    QVERIFY(!m_ownDevice || isKind("null", S_IFCHR));
}

void TestHostileInput::infoLinesShowControlCharacters() {
    const QString name = m_dir.filePath("two\nlines.ico");
    QVERIFY(QFile::copy(m_dir.filePath("a.cur"), name));
    const Run r = pixelvane({"--info", name});
    // Removed before the checks, because a failing check leaves the function and the file would
    // then upset the folder comparison in later tests.
    QFile::remove(name);
    QCOMPARE(r.code, 0);
    // The file is named .ico but holds a cursor, and is reported as a cursor: the content decides.
    // The newline in its name must come out as a backslash and an n.
    QVERIFY2(r.out.startsWith(m_dir.path() + "/two\\nlines.ico: cursor, 1 image\n"),
             qPrintable(r.out));
}

void TestHostileInput::namesThatAreNotTextAreRefused_data() {
    QTest::addColumn<QStringList>("args"); // after the program; "\\0377" is the byte 0xFF
    QTest::addColumn<QString>("err");
    // The shell's printf turns \0377, an octal number, into the byte 0xFF, which cannot occur in
    // UTF-8 text.
    QTest::newRow("convert to it") << QStringList{"--convert", "@/a.png", "@/bad\\0377.ico"}
                                   << "pixelvane: @/bad\\xff.ico: not valid text in the system's "
                                      "encoding; a file of this name must be renamed to be used\n";
    QTest::newRow("info of it") << QStringList{"--info", "@/bad\\0377.ico"}
                                << "pixelvane: @/bad\\xff.ico: not valid text in the system's "
                                   "encoding; a file of this name must be renamed to be used\n";
}

void TestHostileInput::namesThatAreNotTextAreRefused() {
    QFETCH(QStringList, args);
    QFETCH(QString, err);
    args.replaceInStrings("@", m_dir.path());
    err.replace("@", m_dir.path());
    // The name the bytes would turn into if decoded with a replacement
    // character: it must be neither written nor read.
    const QString replaced = m_dir.filePath(QStringLiteral("bad\uFFFD.ico"));
    // Known content makes both mistakes visible: an overwrite changes it, and a run that read this
    // file would not give the expected error.
    QVERIFY(writeFile(replaced, "another file"));
    // QProcess takes text; the shell's printf makes the bytes.
    const QStringList shell =
        QStringList{"-c",
                    "p=$1; shift; for a; do set -- \"$@\" \"$(printf %b \"$a\")\"; "
                    "shift; done; exec \"$p\" \"$@\"",
                    "sh", PIXELVANE_PROGRAM} +
        args;
    // In the script "sh" becomes $0 and the program $1, which is kept in p. Each round of the loop
    // appends the converted form of one argument and shifts the original away, so at the end only
    // converted ones remain, in order. exec then replaces the shell, and the exit code is the
    // program's own.
    const Run r = run("/bin/sh", shell);
    QCOMPARE(r.err, err);
    QCOMPARE(r.code, 2);
    QCOMPARE(readFile(replaced), QByteArray("another file"));
    QFile::remove(replaced);
    // The decoy is already gone, so the folder must look as it did at the start.
    QCOMPARE(entries(), m_fixture);
}

// How a write fails: the disk fills up after `limit` bytes (the file-size
// limit), or the data sync reports the data lost.
enum class WriteFault { FullAfter, LostOnSync };

void TestHostileInput::aFailedWriteIsNamedAndTheOldFileKept_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("err");
    // The enum travels as an int, which Qt Test can store in a column without further
    // declarations.
    QTest::addColumn<int>("fault");
    QTest::addColumn<qint64>("limit");
    // The system's own texts for a write beyond the size limit and for a failed sync.
    const QString full = QStringLiteral("File too large"), lost = QStringLiteral("Input/output error");
    // Adds four rows, one for each kind of output, so the three calls below give twelve.
    const auto rows = [](const char* how, const QString& cause, WriteFault fault, qint64 limit) {
        QTest::addRow("icon, %s", how) << QStringList{"--convert", "@/a.png", "@/t.ico"}
                                       << "pixelvane: @/t.ico: cannot write: " + cause + "\n"
                                       << int(fault) << limit;
        QTest::addRow("bitmap, %s", how) << QStringList{"--convert", "@/a.png", "@/t.bmp"}
                                         << "pixelvane: @/t.bmp: cannot write: " + cause + "\n"
                                         << int(fault) << limit;
        QTest::addRow("X11 cursor, %s", how) << QStringList{"--xcursor", "@/a.cur", "@/t"}
                                             << "pixelvane: @/t: cannot write: " + cause + "\n"
                                             << int(fault) << limit;
        QTest::addRow("animated cursor, %s", how)
            << QStringList{"--ani", "@/t.ani", "@/a.cur", "@/a.cur"}
            << "pixelvane: @/t.ani: cannot write @/t.ani: " + cause + "\n" << int(fault) << limit;
    };
    rows("full at once", full, WriteFault::FullAfter, 0);
    // The write fails part way through, which needs an output longer than 100 bytes; a shorter one
    // would fit under the limit and succeed.
    rows("full after 100 bytes", full, WriteFault::FullAfter, 100);
    // -1 sets no size limit, so the writes themselves go through and the sync is the only thing to
    // fail.
    rows("lost on the data sync", lost, WriteFault::LostOnSync, -1);
}

void TestHostileInput::aFailedWriteIsNamedAndTheOldFileKept() {
    QFETCH(QStringList, args);
    QFETCH(QString, err);
    QFETCH(int, fault);
    QFETCH(qint64, limit);
    args.replaceInStrings("@", m_dir.path());
    err.replace("@", m_dir.path());
    // --ani takes its target before its sources, so it stands at index 1; --convert and --xcursor
    // have one source first, which puts the target at 2.
    const QString target = args.at(args.first() == "--ani" ? 1 : 2);
    // 13 * 100 = 1300 bytes, written by the test, which is under no limit itself.
    const QByteArray old = QByteArray("the old file ").repeated(100);
    QVERIFY(writeFile(target, old));
    QProcessEnvironment env;
    if (WriteFault(fault) == WriteFault::LostOnSync) {
        // The preloaded library reaches the child alone, through its environment; the test process
        // syncs as usual.
        env.insert("LD_PRELOAD", FAIL_FDATASYNC_LIBRARY);
        // A sanitized program wants its runtime loaded first; this one may come before it.
        env.insert("ASAN_OPTIONS",
                   qEnvironmentVariable("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    }
    const Run r = run(PIXELVANE_PROGRAM, args, limit, env);
    QCOMPARE(r.err, err);
    QCOMPARE(r.code, 1);
    // The old bytes must be whole: a program that opened the target and emptied it before writing
    // would fail here.
    QCOMPARE(readFile(target), old);
    QFile::remove(target);
    // With the target removed, a leftover here would be a half-written temporary file.
    QCOMPARE(entries(), m_fixture);
}

void TestHostileInput::aThemeNamesTheRoleFilesItPassesOver() {
    QTemporaryDir folder;
    // arrow.cur is the only usable role file. The others are a link to itself, a link to nothing
    // and a pipe, one for each line expected below.
    QVERIFY(QFile::copy(m_dir.filePath("a.cur"), folder.filePath("arrow.cur")));
    QVERIFY(QFile::link(folder.filePath("help.cur"), folder.filePath("help.cur")));
    QVERIFY(QFile::link(folder.filePath("nothing.cur"), folder.filePath("busy.cur")));
    QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath("text.cur")).constData(), 0600), 0);
    QTemporaryDir out;
    const Run r = pixelvane({"--theme", folder.path(), out.path()});
    // The lines come in the order of the file names, busy, help, text, and there is none for
    // arrow.cur. One arg() call fills in all three %1.
    QCOMPARE(r.err, QStringLiteral("pixelvane: %1/busy.cur: passed over: busy.cur is a link to a "
                                   "file that does not exist\n"
                                   "pixelvane: %1/help.cur: passed over: cannot read help.cur: "
                                   "Too many levels of symbolic links\n"
                                   "pixelvane: %1/text.cur: passed over: text.cur is a named pipe "
                                   "(FIFO), not a cursor file\n")
                        .arg(folder.path()));
    // The bad files cost the theme their pointers, not its success.
    QCOMPARE(r.code, 0);
    // The theme gets the name of the source folder, and arrow.cur arrives in it as left_ptr.
    QVERIFY(QFileInfo(out.filePath(QFileInfo(folder.path()).fileName() + "/cursors/left_ptr"))
                .isFile());
}

void TestHostileInput::aSettingsFileThatIsAPipeIsPassedOver() {
    QTemporaryDir config;
    QVERIFY(QDir().mkpath(config.filePath("Pixelvane")));
    const QString settings = config.filePath("Pixelvane/Pixelvane.conf");
    QCOMPARE(::mkfifo(QFile::encodeName(settings).constData(), 0600), 0);
    QProcessEnvironment env;
    // Takes the place of the settings folder that run() sets, so the pipe is what the program
    // finds there.
    env.insert("XDG_CONFIG_HOME", config.path());
    env.insert("XDG_RUNTIME_DIR", config.path());
    // This run has to get past the platform name set by run(), which does not exist. The offscreen
    // platform works without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("PIXELVANE_QUIT_WHEN_SHOWN", "1");
    const Run r = run(PIXELVANE_PROGRAM, {}, -1, env);
    QCOMPARE(r.code, 0);
    // Only part of standard error is compared, so other lines beside this one do no harm.
    QVERIFY2(r.err.contains(QStringLiteral("pixelvane: %1: Pixelvane.conf is a named pipe (FIFO), "
                                           "not a settings file; the settings are neither read "
                                           "nor kept\n")
                                .arg(settings)),
             qPrintable(r.err));
    struct stat kept {};
    QCOMPARE(::stat(QFile::encodeName(settings).constData(), &kept), 0);
    QVERIFY(S_ISFIFO(kept.st_mode)); // neither read nor replaced
}

QTEST_GUILESS_MAIN(TestHostileInput)
#include "tst_hostile_input.moc"
