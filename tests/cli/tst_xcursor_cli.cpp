// X11 cursors on the command line: --xcursor and --theme write, --info lists,
// and every misuse is one line with exit code 2.

#include "cli/converter.h"
#include "document/surface.h"
#include "formats/ani_writer.h"
#include "formats/ico_codec.h"
#include "support/test_pictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace pv;
using pv::test::Transparent;

namespace {

// Calls the converter inside the test process through runConverter, with string streams in place
// of the two outputs, so that exit codes and exact texts can be compared. Cursor files are encoded
// in memory and written to one temporary folder that the tests share. What --xcursor writes is
// read back through --info, while the result of --theme is checked on disk. Misuse is a table of
// argument lists, each with the start of its expected message.
QByteArray cursor(int size, int x, int y) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(qRgb(20, 200, 60));
    return encodeCursor(encodeIcon(image, Transparent, 24), x, y);
}

bool put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A short write counts as failure too, so a test does not go on with a truncated input.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

struct Run {
    int code;
    QString out, err;
};

Run run(const QStringList& args) {
    QString out, err;
    // Two separate streams let a test require that a success leaves the error text empty.
    QTextStream o(&out), e(&err);
    const int code = runConverter(args, o, e);
    return {code, out, err};
}

} // namespace

class TestXcursorCli : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }

  private slots:
    void xcursorWritesWhatInfoLists() {
        QVERIFY(put(path("a.cur"), cursor(32, 3, 4)));
        QVERIFY(put(path("b.cur"), cursor(32, 30, 31)));
        QVERIFY(put(path("walk.ani"),
                    encodeAni({cursor(32, 3, 4), cursor(32, 30, 31)}, 6)));

        // The sizes are given in falling order and without the source's own 32. The listing below
        // still expects rising order and the 32 image kept, hence three images.
        const Run one = run({"--xcursor", path("a.cur"), path("left_ptr"), "--sizes", "48,24"});
        QCOMPARE(one.err, QString());
        QCOMPARE(one.code, 0);
        // The expected hotspots are the source's 3,4 scaled and rounded up: for 24, 3 * 24 / 32 =
        // 2.25 gives 3 and 4 gives exactly 3; for 48, 4.5 gives 5 and 4 gives 6.
        QCOMPARE(run({"--info", path("left_ptr")}).out,
                 path("left_ptr") + ": X11 cursor, 3 images\n"
                                    "image 0: 24x24, nominal size 24, hotspot 3,3, delay 0 ms\n"
                                    "image 1: 32x32, nominal size 32, hotspot 3,4, delay 0 ms\n"
                                    "image 2: 48x48, nominal size 48, hotspot 5,6, delay 0 ms\n");

        // Without --sizes only the frames' own size is written. The rate of 6 counts sixtieths of
        // a second, which makes the 100 ms listed below, and each frame keeps its own hotspot.
        QCOMPARE(run({"--xcursor", path("walk.ani"), path("wait")}).code, 0);
        QCOMPARE(run({"--info", path("wait")}).out,
                 path("wait") + ": X11 cursor, 2 images\n"
                                "image 0: 32x32, nominal size 32, hotspot 3,4, delay 100 ms\n"
                                "image 1: 32x32, nominal size 32, hotspot 30,31, delay 100 ms\n");
    }

    void themeWritesAndNamesWhatItPassedOver() {
        const QString folder = path("scheme");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(put(folder + "/Normal Select.cur", cursor(32, 0, 0)));
        QVERIFY(put(folder + "/Sparkle.cur", cursor(32, 0, 0)));
        // A file whose name fits no role is only reported: the code stays 0 and the note goes to
        // the error output.
        const Run r = run({"--theme", folder, path("icons"), "--name", "Mine", "--sizes", "64"});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err, "pixelvane: Sparkle.cur: passed over: its name is not a pointer role\n");
        // isSymLink looks at the entry itself, so a plain copy of the cursor would fail here.
        QVERIFY(QFileInfo(path("icons/Mine/cursors/default")).isSymLink());
        QVERIFY(QFileInfo::exists(path("icons/Mine/index.theme")));

        // Eight bytes that start like an animated cursor but hold nothing. Unlike an unknown name,
        // a broken file under a known one fails the whole run with code 1.
        QVERIFY(put(folder + "/busy.ani", "RIFF...."));
        const Run bad = run({"--theme", folder, path("other")});
        QCOMPARE(bad.code, 1);
        const QStringList lines = bad.err.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2); // the passed-over file, then the failure
        QVERIFY2(lines[1].startsWith("pixelvane: " + folder + "/busy.ani: not an icon"),
                 qPrintable(bad.err));
        // Normal Select.cur is still in the folder and usable, yet one bad file must keep even the
        // output folder from being made.
        QVERIFY(!QFileInfo::exists(path("other")));
    }

    // The files named here are never created, so a code of 2 also shows that the arguments are
    // judged before any file is opened.
    void misuseIsAUsageError_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("err");
        // This row holds the full wording with the rejected text quoted; the other size rows check
        // only its beginning.
        QTest::newRow("size below 8") << QStringList{"--xcursor", "a", "b", "--sizes", "4"}
                                      << "--sizes: must be sizes from 8 to 256 separated by "
                                         "commas, not \"4\"";
        QTest::newRow("size above 256") << QStringList{"--xcursor", "a", "b", "--sizes", "24,300"}
                                        << "--sizes: must be sizes";
        // An empty item between two commas is refused, not skipped.
        QTest::newRow("not a number") << QStringList{"--theme", "a", "b", "--sizes", "24,,32"}
                                      << "--sizes: must be sizes";
        QTest::newRow("sizes elsewhere") << QStringList{"--ani", "a.ani", "--sizes", "24", "b.cur"}
                                         << "--sizes: applies to --xcursor, --theme, --convert, --wincursors only";
        QTest::newRow("name elsewhere") << QStringList{"--xcursor", "a", "b", "--name", "N"}
                                        << "--name: applies to --theme, --wincursors only";
        QTest::newRow("one file") << QStringList{"--xcursor", "a"}
                                  << "--xcursor: needs a source file and a target file";
        QTest::newRow("three folders") << QStringList{"--theme", "a", "b", "c"}
                                       << "--theme: needs a folder and an output folder";
        QTest::newRow("picture option") << QStringList{"--xcursor", "a", "b", "--depth", "8"}
                                        << "--depth: applies to --convert, --extract only";
    }
    void misuseIsAUsageError() {
        QFETCH(QStringList, args);
        QFETCH(QString, err);
        const Run r = run(args);
        QCOMPARE(r.code, 2);
        // Only the start is compared, so rows may give a shortened message.
        QVERIFY2(r.err.startsWith("pixelvane: " + err), qPrintable(r.err));
        // One newline means a single finished line, with no usage text after it.
        QCOMPARE(r.err.count('\n'), 1);
    }
};

QTEST_GUILESS_MAIN(TestXcursorCli)
#include "tst_xcursor_cli.moc"
