// Cursors of several sizes and frames on the command line: --hotspot per
// image, --ani with rates, steps, texts and picture frames, --info, and
// X11 cursors as sources of --convert.

#include "formats/ani_family.h"
#include "formats/ani_reader.h"
#include "formats/icon_family_reader.h"
#include "formats/icon_family_writer.h"
#include "formats/xcursor_codec.h"
#include "support/bytes.h"
#include "support/cli_run.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace pv;
using pv::test::readAll;
using pv::test::writeBytes;

namespace {

// The picture follows from side and seed alone, so a test can build it again to compare. Every
// pixel is either opaque or fully transparent: x + y + seed divisible by 3 gives alpha 0.
// Transparent pixels still carry a colour here, which matters wherever a format premultiplies.
QImage art(int side, int seed) {
    QImage im(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            im.setPixel(x, y, qRgba((x * 9 + seed * 40) % 256, (y * 5) % 256, (x ^ y) % 256,
                                    (x + y + seed) % 3 ? 255 : 0));
    return im;
}

// Each image gets a hotspot that follows from its size: 8,16 at 32 pixels, 12,24 at 48 and 16,32
// at 64. The expected values further down rest on these numbers.
IconFamily cursorOf(const QList<int>& sides, int seed) {
    IconFamily f;
    f.isCursor = true;
    for (int s : sides)
        f.images.append({art(s, seed), 32, false, QPoint(s / 4, s / 2)});
    return f;
}

// A fresh folder for each test row, filled on construction and removed with the object. Both
// cursor files hold the same three sizes and differ only in their seed; pic.png is a plain 40 x 40
// picture with no hotspot of its own.
struct Dir {
    QTemporaryDir dir;
    Dir() {
        writeBytes(path("three.cur"), encodeIconFamily(cursorOf({32, 48, 64}, 0)));
        writeBytes(path("two.cur"), encodeIconFamily(cursorOf({32, 48, 64}, 1)));
        art(40, 2).save(path("pic.png"));
    }
    QString path(const QString& name) const { return dir.filePath(name); }
};

QStringList withDir(const Dir& d, QStringList args) {
    for (QString& a : args)
        if (a.startsWith('@')) a = d.path(a.mid(2));
    return args;
}

} // namespace

class TestCursorFamiliesCli : public QObject {
    Q_OBJECT
  private slots:
    void hotspots_data();
    void hotspots();
    void aniOfFamilies_data();
    void aniOfFamilies();
    void aniMisuse_data();
    void aniMisuse();
    void infoListsEverySize();
    void x11Sources_data();
    void x11Sources();
    void winCursorsNamesWhatItPassedOver();
};

void TestCursorFamiliesCli::hotspots_data() {
    QTest::addColumn<QString>("hotspot");
    QTest::addColumn<QList<QPoint>>("want");
    // A single hotspot belongs to the first image, 32 pixels wide, and is scaled for the others:
    // 15 * 48 / 32 = 22.5 rounds to 23, and 15 * 64 / 32 = 30.
    QTest::newRow("one, scaled") << "15,14" << QList<QPoint>{{15, 14}, {23, 21}, {30, 28}};
    // round(31 * 48 / 32) = 47 and round(31 * 64 / 32) = 62
    QTest::newRow("one at the edge, scaled") << "31,0" << QList<QPoint>{{31, 0}, {47, 0}, {62, 0}};
    // The last point is 31,29 where scaling would have given 30,28, so the row shows that points
    // given per image are taken as they are.
    QTest::newRow("one an image") << "15,14,23,21,31,29"
                                  << QList<QPoint>{{15, 14}, {23, 21}, {31, 29}};
}

void TestCursorFamiliesCli::hotspots() {
    QFETCH(QString, hotspot);
    QFETCH(QList<QPoint>, want);
    Dir d;
    const auto r = test::runCli({"--convert", d.path("three.cur"), d.path("y.cur"), "--hotspot", hotspot});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    const IconFamily f = decodeIconFamily(readAll(d.path("y.cur"))).family;
    QList<QPoint> got;
    for (const IconImage& i : f.images)
        got.append(i.hotspot);
    // The images must come back in the order of the source file, smallest first, for the lists to
    // match.
    QCOMPARE(got, want);
    // Two points fit neither form, one for all or one for each of the three images, so this is a
    // usage error.
    const auto wrong = test::runCli({"--convert", d.path("three.cur"), d.path("z.cur"), "--hotspot", "1,1,2,2"});
    QCOMPARE(wrong.code, 2);
    QVERIFY2(wrong.err.contains("gives 2 hotspots for 3 images"), qPrintable(wrong.err));
}

// Both expected lists hold one entry per step, not per frame; with no --sequence the steps are
// simply the frames in order.
void TestCursorFamiliesCli::aniOfFamilies_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QList<quint32>>("stepRates");
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QString>("title");
    QTest::newRow("rates") << QStringList{"--rates", "2,5,9"} << QList<quint32>{2, 5, 9}
                           << QList<int>{0, 1, 2} << QString();
    // The file counts time in sixtieths of a second: 100 ms * 60 / 1000 = 6, the same for each of
    // the four steps.
    QTest::newRow("an interval and a sequence")
        << QStringList{"--interval", "100", "--sequence", "2,0,1,0"} << QList<quint32>{6, 6, 6, 6}
        << QList<int>{2, 0, 1, 0} << QString();
    // Rates are given per frame and looked up through the sequence: steps 1, 1, 2 pick 5, 5 and 9
    // from 2, 5, 9. The rate 2 of frame 0 is never used, since no step shows it.
    QTest::newRow("rates per frame, played in a sequence")
        << QStringList{"--rates", "2,5,9", "--sequence", "1,1,2"} << QList<quint32>{5, 5, 9}
        << QList<int>{1, 1, 2} << QString();
    // With neither --rates nor --interval each step gets a rate of 1.
    QTest::newRow("a title and an author")
        << QStringList{"--title", "Walking", "--author", "Kim"} << QList<quint32>{1, 1, 1}
        << QList<int>{0, 1, 2} << "Walking";
}

void TestCursorFamiliesCli::aniOfFamilies() {
    QFETCH(QStringList, options);
    QFETCH(QList<quint32>, stepRates);
    QFETCH(QList<int>, steps);
    QFETCH(QString, title);
    Dir d;
    // The plain picture sits between two cursors. The hotspot 5,6 is meant for it alone; the
    // cursors bring their own.
    const QStringList args = QStringList{"--ani", d.path("w.ani"), d.path("three.cur"),
                                         d.path("pic.png"), d.path("two.cur"), "--hotspot", "5,6"} +
                             options;
    const auto r = test::runCli(args);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    const QByteArray bytes = readAll(d.path("w.ani"));
    const AniFile file = parseAni(bytes);
    QVERIFY2(file.ok(), qPrintable(file.error));
    QCOMPARE(file.rates, stepRates);
    QCOMPARE(file.sequence, steps);
    if (!title.isEmpty()) QCOMPARE(file.title, title);
    // Cursor frames are copied whole: every size, every hotspot.
    QCOMPARE(file.frames[0].left(readAll(d.path("three.cur")).size()), readAll(d.path("three.cur")));
    // The same bytes are read a second way: parseAni gave the stored frames, this gives the images
    // inside them.
    const DecodedAnimatedCursor back = decodeAnimatedCursor(bytes);
    QVERIFY2(back.ok(), qPrintable(back.error));
    QCOMPARE(back.cursor.frames[0].images.size(), 3);
    // value(0) yields a default image if the frame came back empty, so the checks below fail with
    // a message instead of the program stopping on a bad index.
    const IconImage& pic = back.cursor.frames[1].images.value(0);
    QCOMPARE(pic.depth, 32);
    QCOMPARE(pic.hotspot, QPoint(5, 6));
    QCOMPARE(pic.pixels, art(40, 2));
}

// These runs have two frames, three.cur and pic.png. So two rates are wanted, and the only valid
// steps are 0 and 1.
void TestCursorFamiliesCli::aniMisuse_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("err");
    QTest::newRow("rates short") << QStringList{"--rates", "2"} << "--rates: must be 2 rates";
    QTest::newRow("a rate of 0") << QStringList{"--rates", "0,5"} << "--rates: must be 2 rates";
    QTest::newRow("rates and an interval") << QStringList{"--rates", "2,5", "--interval", "20"}
                                           << "--rates: cannot go with --interval";
    QTest::newRow("a step past the frames")
        << QStringList{"--sequence", "0,2"} << "--sequence: must be frame numbers from 0 to 1";
    // The picture is 40 pixels wide, with columns 0 to 39, so 40 is the first value outside.
    QTest::newRow("a hotspot outside the picture")
        << QStringList{"--hotspot", "40,0"} << "the hotspot 40,0 lies outside the 40 x 40";
}

void TestCursorFamiliesCli::aniMisuse() {
    QFETCH(QStringList, options);
    QFETCH(QString, err);
    Dir d;
    // The target holds something beforehand, so that a refused command can be seen to leave it
    // alone.
    writeBytes(d.path("w.ani"), "old");
    const auto r =
        test::runCli(QStringList{"--ani", d.path("w.ani"), d.path("three.cur"), d.path("pic.png")} + options);
    QVERIFY(r.code != 0);
    QVERIFY2(r.err.contains(err), qPrintable(r.err));
    QCOMPARE(readAll(d.path("w.ani")), QByteArray("old"));
}

void TestCursorFamiliesCli::infoListsEverySize() {
    Dir d;
    QVERIFY(test::runCli({"--ani", d.path("w.ani"), d.path("three.cur"), d.path("pic.png"),
                          "--rates", "3,4", "--sequence", "1,0", "--title", "T\nx"})
                .code == 0);
    const auto r = test::runCli({"--info", d.path("w.ani")});
    QCOMPARE(r.code, 0);
    // The rates were given per frame as 3,4 but are listed per step: the sequence 1,0 turns them
    // into 4 3. The newline in the title must appear as a backslash and an n, or one field would
    // take two lines. Frame 1 has a single image and so no image lines.
    const QString want = d.path("w.ani") + ": animated cursor, 2 frames, 2 steps\n"
                         "frame 0: 32x32, 32 bits, hotspot 8,16\n"
                         "  image 0: 32x32, 32 bits, hotspot 8,16\n"
                         "  image 1: 48x48, 32 bits, hotspot 12,24\n"
                         "  image 2: 64x64, 32 bits, hotspot 16,32\n"
                         "frame 1: 40x40, 32 bits, hotspot 0,0\n"
                         "rates: 4 3\n"
                         "steps: 1 0\n"
                         "title: T\\nx\n";
    QCOMPARE(r.out, want);
}

void TestCursorFamiliesCli::x11Sources_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow(".cur") << "y.cur";
    QTest::newRow(".ico") << "y.ico";
    QTest::newRow(".ani") << "y.ani";
}

void TestCursorFamiliesCli::x11Sources() {
    QFETCH(QString, target);
    Dir d;
    QList<XcursorFrame> x;
    // Two sizes with three frames each make six images, with delays of 50, 100 and 150 ms. The
    // hotspots are 12,8 at 24 pixels and 24,16 at 48.
    for (int s : {24, 48})
        for (int i = 0; i < 3; ++i)
            x.append({s, art(s, i).convertToFormat(QImage::Format_ARGB32_Premultiplied),
                      QPoint(s / 2, s / 3), quint32(50 * (i + 1))});
    // The name has no extension, so the type has to be told from the content.
    writeBytes(d.path("wait"), encodeXcursor(x));
    const auto r = test::runCli({"--convert", d.path("wait"), d.path(target)});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    const QByteArray bytes = readAll(d.path(target));
    // Premultiplying wipes the colour of transparent pixels. The expected picture takes the same
    // way there and back, or it would differ from the decoded one wherever alpha is 0.
    const auto premultipliedArt = [](int s, int i) {
        return art(s, i).convertToFormat(QImage::Format_ARGB32_Premultiplied)
            .convertToFormat(QImage::Format_ARGB32);
    };
    if (target.endsWith(".ani")) {
        const DecodedAnimatedCursor a = decodeAnimatedCursor(bytes);
        QVERIFY2(a.ok(), qPrintable(a.error));
        // The delays in sixtieths of a second: 50 ms * 60 / 1000 = 3, and likewise 6 and 9.
        QCOMPARE(a.cursor.rates, (QList<quint32>{3, 6, 9}));
        // Images of the same moment are gathered into one frame, so six images give three frames
        // of two sizes.
        QCOMPARE(a.cursor.frames.size(), 3);
        QCOMPARE(a.cursor.frames[2].images[1].pixels, premultipliedArt(48, 2));
        QCOMPARE(a.cursor.frames[2].images[1].hotspot, QPoint(24, 16));
        return;
    }
    const IconFamily f = decodeIconFamily(bytes).family;
    QCOMPARE(f.isCursor, target.endsWith(".cur"));
    // A still file keeps the first frame of each size; that is why the picture below is the one
    // with seed 0.
    QCOMPARE(f.images.size(), 2);
    QCOMPARE(f.images[1].pixels, premultipliedArt(48, 0));
    if (f.isCursor) QCOMPARE(f.images[0].hotspot, QPoint(12, 8));
}

void TestCursorFamiliesCli::winCursorsNamesWhatItPassedOver() {
    Dir d;
    QVERIFY(QDir().mkpath(d.path("roles")));
    QVERIFY(writeBytes(d.path("roles/Normal Select.cur"), readAll(d.path("three.cur"))));
    QVERIFY(writeBytes(d.path("roles/Sparkle.cur"), readAll(d.path("two.cur"))));
    // Size 32 is in the source, size 96 is not and has to be made from another image.
    const auto r = test::runCli({"--wincursors", d.path("roles"), d.path("win"), "--sizes", "32,96"});
    // A file that is passed over gives a line on standard error but does not make the run a
    // failure.
    QCOMPARE(r.code, 0);
    QCOMPARE(r.err, "pixelvane: " + d.path("roles/Sparkle.cur") +
                        ": passed over: its name is not a pointer role\n");
    QCOMPARE(QDir(d.path("win")).entryList(QDir::Files), (QStringList{"Arrow.cur", "install.inf"}));
    const IconFamily f = decodeIconFamily(readAll(d.path("win/Arrow.cur"))).family;
    QCOMPARE(f.images.size(), 2);
    QCOMPARE(f.images[1].pixels.size(), QSize(96, 96));
    QCOMPARE(f.images[1].hotspot, QPoint(24, 48)); // the 64 px image's 16,32, scaled
    // 300 lies above the upper limit of 256, so the list is refused as a usage error.
    const auto bad = test::runCli({"--wincursors", d.path("roles"), d.path("w2"), "--sizes", "300"});
    QCOMPARE(bad.code, 2);
    QVERIFY2(bad.err.startsWith("pixelvane: --sizes: must be sizes from 8 to 256"), qPrintable(bad.err));
}

// No display is needed: these tests handle images and files but open no window.
QTEST_GUILESS_MAIN(TestCursorFamiliesCli)
#include "tst_cursor_families_cli.moc"
