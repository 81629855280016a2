// Animated cursors on the command line: --ani writes what the composer
// writes, --info lists images and frames, --convert reads an .ani's first frame.

#include "cli/command_line.h"
#include "cli/converter.h"
#include "document/surface.h"
#include "formats/ani_writer.h"
#include "formats/ico_codec.h"
#include "formats/ico_reader.h"
#include "support/bytes.h"
#include "support/test_pictures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace pv;
using pv::test::Transparent;
using pv::test::readAll;
using pv::test::writeBytes;

namespace {

// One plain colour except for the top left pixel, which carries the transparent colour, so that a
// test can check that transparency survives a conversion.
QImage picture(int size, QRgb colour) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(colour);
    image.setPixel(0, 0, toQRgb(Transparent));
    return image;
}

QByteArray cursor(int size, QRgb colour, int x, int y, int depth = 24) {
    return encodeCursor(encodeIcon(picture(size, colour), Transparent, depth), x, y);
}

struct Run {
    int code;
    QString out, err;
};

// Calls the converter inside the test's own process, with both outputs caught in strings. Without
// a message function the tests expect the English texts.
Run run(const QStringList& args, const MessageText& messages = {}) {
    QString out, err;
    QTextStream o(&out), e(&err);
    const int code = runConverter(args, o, e, messages);
    return {code, out, err};
}

// Two cursors that differ in size, depth, colour and hotspot, so that a swapped or lost frame
// shows. The folder is declared first: it exists before the constructor writes into it, and it is
// removed with the object, so each test starts afresh.
struct Frames {
    QTemporaryDir dir;
    QByteArray a = cursor(32, qRgb(200, 0, 0), 3, 4);
    QByteArray b = cursor(48, qRgb(0, 0, 200), 40, 41, 8);
    Frames() {
        writeBytes(dir.filePath("a.cur"), a);
        writeBytes(dir.filePath("b.cur"), b);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
};

} // namespace

class TestAniCli : public QObject {
    Q_OBJECT

  private slots:
    void aniWritesWhatTheComposerWrites_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<quint32>("rate");
        // Milliseconds become sixtieths of a second, rounded.
        QTest::newRow("interval 25") << QStringList{"--interval", "25"} << 2u;
        // 200 ms is 200 * 60 / 1000 = 12 sixtieths exactly, while the 25 ms above give 1.5,
        // rounded up to 2.
        QTest::newRow("interval 200") << QStringList{"--interval", "200"} << 12u;
        // The number in front counts and the letters after it are dropped: 12 ms is 0.72
        // sixtieths, rounded to 1.
        QTest::newRow("interval 12abc") << QStringList{"--interval", "12abc"} << 1u;
        QTest::newRow("default interval") << QStringList{} << 1u;
    }
    void aniWritesWhatTheComposerWrites() {
        QFETCH(QStringList, options);
        QFETCH(quint32, rate);
        Frames f;
        const QString target = f.path("walk.ani");
        // a.cur is named twice on purpose: a repeated file must become a frame of its own, in the
        // order given.
        const Run r = run(QStringList{"--ani", target} + options +
                          QStringList{f.path("a.cur"), f.path("b.cur"), f.path("a.cur")});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.code, 0);
        // Success prints nothing; the written file is the only result.
        QVERIFY(r.out.isEmpty());
        QCOMPARE(readAll(target), encodeAni({f.a, f.b, f.a}, rate));
    }

    void aniFailuresLeaveTheTargetAlone_data() {
        QTest::addColumn<QStringList>("args"); // "@" is the folder, "T" the target
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("line");
        // Code 2 stands for a command line that is refused, code 1 for a file that fails once the
        // command is under way. Text without a leading number is refused just like a value below
        // 1.
        QTest::newRow("abc") << QStringList{"--ani", "T", "--interval", "abc", "@/a.cur"} << 2
                             << "pixelvane: --interval: The interval must be 1 or more.";
        QTest::newRow("0.5") << QStringList{"--ani", "T", "--interval", "0.5", "@/a.cur"} << 2
                             << "pixelvane: --interval: The interval must be 1 or more.";
        QTest::newRow("no frames")
            << QStringList{"--ani", "T"} << 2
            << "pixelvane: --ani: Please add at least one cursor file to the frame list.";
        // 35791394125 * 60 / 1000 is 2147483647.5, which rounds to 2147483648, one more than 31
        // bits hold. One millisecond less gives 2147483647.44, which rounds down and still fits.
        QTest::newRow("rate past 31 bits")
            << QStringList{"--ani", "T", "--interval", "35791394125", "@/a.cur"} << 2
            << "pixelvane: --interval: the interval 35791394125 is too long: it must stay below "
               "35791394125";
        // The first frame is good and the second is missing, so the target keeps its old bytes
        // only if nothing is written before all frames are read.
        QTest::newRow("missing frame") << QStringList{"--ani", "T", "@/a.cur", "@/gone.cur"} << 1
                                       << "pixelvane: T: cannot find the file @/gone.cur";
        // The first name after --ani is the target, so here a frame stands in its place. The
        // refusal keeps that cursor from being overwritten, which the last check of the test
        // confirms.
        QTest::newRow("not an .ani target") << QStringList{"--ani", "@/a.cur", "@/b.cur"} << 2
                                            << "pixelvane: @/a.cur: the target must end in .ani";
        QTest::newRow("picture option")
            << QStringList{"--ani", "T", "--depth", "8", "@/a.cur"} << 2
            << "pixelvane: --depth: applies to --convert, --extract only";
        QTest::newRow("interval elsewhere")
            << QStringList{"--convert", "@/a.cur", "@/t.ico", "--interval", "5"} << 2
            << "pixelvane: --interval: applies to --ani only";
    }
    void aniFailuresLeaveTheTargetAlone() {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, line);
        Frames f;
        const QString target = f.path("keep.ani");
        // The target exists beforehand with known bytes, so that both overwriting and removing it
        // would show.
        QVERIFY(writeBytes(target, "old"));
        args.replaceInStrings("@", f.dir.path());
        // Only an argument that is exactly "T" is the target; a T inside a path or option stays.
        // In the expected line the colon does the same job, sparing the T of "The interval".
        args.replaceInStrings(QRegularExpression("^T$"), target);
        line.replace("@", f.dir.path()).replace("T:", target + ":");
        const Run r = run(args);
        QCOMPARE(r.code, code);
        QCOMPARE(r.err, line + "\n");
        QCOMPARE(readAll(target), QByteArray("old"));
        QCOMPARE(readAll(f.path("a.cur")), f.a);
    }

    void messagesComeInTheUsersLanguage() {
        Frames f;
        // An interval of 0 is refused with message 30. Only the message goes through the function;
        // the program and option in front stay as they are.
        const Run r = run({"--ani", f.path("x.ani"), "--interval", "0"},
                          [](int n) { return QStringLiteral("Nachricht %1").arg(n); });
        QCOMPARE(r.err, QStringLiteral("pixelvane: --interval: Nachricht 30\n"));
    }

    void infoListsImagesAndFrames() {
        Frames f;
        // An icon has no hotspot, so its line ends in "icon" where a cursor's gives the position.
        writeBytes(f.path("i.ico"), encodeIcon(picture(16, qRgb(1, 2, 3)), Transparent, 4));
        const Run icon = run({"--info", f.path("i.ico")});
        QCOMPARE(icon.code, 0);
        QCOMPARE(icon.out, f.path("i.ico") + ": icon, 1 image\nimage 0: 16x16, 4 bits, icon\n");
        const Run cur = run({"--info", f.path("a.cur")});
        QCOMPARE(cur.out,
                 f.path("a.cur") + ": cursor, 1 image\nimage 0: 32x32, 24 bits, hotspot 3,4\n");

        // The first and third frames are the same cursor, yet each gets its own line. The rates
        // line has one entry for each step, and the steps line gives the frame that each step
        // shows.
        QVERIFY(writeBytes(f.path("w.ani"), encodeAni({f.a, f.b, f.a}, 6)));
        const Run ani = run({"--info", f.path("w.ani")});
        QCOMPARE(ani.err, QString());
        QCOMPARE(ani.out, f.path("w.ani") + ": animated cursor, 3 frames, 3 steps\n"
                                            "frame 0: 32x32, 24 bits, hotspot 3,4\n"
                                            "frame 1: 48x48, 8 bits, hotspot 40,41\n"
                                            "frame 2: 32x32, 24 bits, hotspot 3,4\n"
                                            "rates: 6 6 6\n"
                                            "steps: 0 1 2\n");

        // encodeAni() wraps the bytes it is given without checking that they are a cursor, which
        // is how a sound container with a bad frame is made here. The listing must then stay empty
        // instead of stopping half way.
        writeBytes(f.path("bad.ani"), encodeAni({QByteArray("not a cursor")}, 1));
        const Run bad = run({"--info", f.path("bad.ani")});
        QCOMPARE(bad.code, 1);
        QVERIFY(bad.out.isEmpty());
        QVERIFY2(bad.err.contains("frame 0 is not an icon or cursor"), qPrintable(bad.err));
        writeBytes(f.path("notes.txt"), "words");
        QCOMPARE(run({"--info", f.path("notes.txt")}).err,
                 "pixelvane: " + f.path("notes.txt") +
                     ": not an icon, cursor, animated cursor or X11 cursor\n");
        // Without a file the command line itself is at fault, hence 2 and not 1.
        QCOMPARE(run({"--info"}).code, 2);
    }

    void convertTakesTheFirstFrameOfAnAnimatedCursor() {
        Frames f;
        // The 48 pixel cursor comes first here, so the size checked below tells which frame was
        // taken.
        QVERIFY(writeBytes(f.path("w.ani"), encodeAni({f.b, f.a}, 1)));
        QVERIFY(QFile::copy(f.path("w.ani"), f.path("w.data"))); // found by its bytes too
        for (const char* source : {"w.ani", "w.data"}) {
            // The option must win over the frame's own hotspot, which is 40,41.
            const Run r = run({"--convert", f.path(source), f.path("t.cur"), "--hotspot", "5,6"});
            QCOMPARE(r.err, QString());
            const DecodedIcon back = decodeIcon(readAll(f.path("t.cur")), Transparent);
            QCOMPARE(back.image.size(), QSize(48, 48));
            QCOMPARE(back.hotspot, QPoint(5, 6));
            QCOMPARE(back.image.pixel(0, 0), toQRgb(Transparent));
        }
        // The ending and the first four bytes fit an animated cursor, but nothing follows them;
        // the conversion must fail with a message.
        writeBytes(f.path("broken.ani"), "RIFF");
        const Run broken = run({"--convert", f.path("broken.ani"), f.path("u.ico")});
        QCOMPARE(broken.code, 1);
        QVERIFY(broken.err.contains("not an animated cursor"));
    }

    void helpAndDispatchKnowTheNewCommands() {
        // What the program asks before it decides between a command and the editor.
        const auto isCommand = [](const QStringList& args) {
            // Either answer counts as a command: a true result from the parser, or the command
            // flag it sets in the call.
            Invocation call;
            return parseCommandLine(args, call) || call.command;
        };
        QVERIFY(isCommand(QStringList{"--ani", "x.ani", "a.cur"}));
        QVERIFY(isCommand(QStringList{"--info", "a.cur"}));
        // A word with a slash in front is not a command, so these arguments are left to the
        // editor.
        QVERIFY(!isCommand(QStringList{"/open", "a.ani"}));
        const Run help = run({"--help"});
        QVERIFY(help.out.contains("--ani TARGET.ani [--hotspot X,Y] [--interval V]"));
        QVERIFY(help.out.contains("each frame shows V milliseconds"));
        QVERIFY(help.out.contains("--info FILE"));
    }
};

QTEST_MAIN(TestAniCli)
#include "tst_ani_cli.moc"
