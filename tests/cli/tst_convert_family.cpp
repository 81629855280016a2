// --convert to files of several images, and a file per source with --into:
// every image read back by the family reader.

#include "formats/icon_family_reader.h"
#include "formats/icon_family_writer.h"
#include "support/bytes.h"
#include "support/cli_run.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace pv;
using pv::test::readAll;
using pv::test::writeBytes;

namespace {

// Opaque, soft-edged or see-through pixels that differ everywhere.
QImage art(int side, int alphaKind, int seed = 0) {
    QImage im(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Kind 1 gives alpha values that wrap at 256: x = 7, y = 0 gives 259 % 256 = 3. Any
            // kind other than 0 or 1 is fully transparent.
            const int a = alphaKind == 0 ? 255 : alphaKind == 1 ? (x * 37 + y) % 256 : 0;
            im.setPixel(x, y, qRgba((x * 9 + seed) % 256, (y * 5) % 256, (x ^ y) % 256, a));
        }
    return im;
}

// Pixels the 16- and 256-colour tables hold, opaque or transparent black.
QImage tableArt(int side, int depth) {
    // Encoding at the given depth and decoding again leaves only colours that the depth can hold,
    // so a later round trip can be compared exactly. Were the decoding to fail, value(0) would
    // give an empty image instead of reading past the list.
    IconFamily f;
    f.images.append({art(side, 0), depth, false, {}});
    return decodeIconFamily(encodeIconFamily(f)).family.images.value(0).pixels;
}

// Other tests depend on the order: index 2 is the 48 x 48 image and index 3 the largest, which is
// also the only one stored as PNG.
IconFamily fourImages() {
    IconFamily f;
    f.images = {{tableArt(16, 4), 4, false, {}},
                {tableArt(32, 8), 8, false, {}},
                {art(48, 1), 32, false, {}},
                {art(256, 1, 3), 32, true, {}}};
    return f;
}

using Run = test::CliRun;
const auto convert = test::runCli;

// "WxH/depth/PNG or BMP" per image.
QStringList shape(const IconFamily& f) {
    QStringList out;
    for (const IconImage& i : f.images)
        out << QStringLiteral("%1x%2/%3/%4")
                   .arg(i.pixels.width())
                   .arg(i.pixels.height())
                   .arg(i.depth)
                   .arg(i.png ? "PNG" : "BMP");
    return out;
}

} // namespace

// initTestCase() writes the sources once, and the tests convert them in the shared folder and
// decode the results with the family reader. Most targets are called y with some extension, so a
// later run overwrites an earlier one's file.
class TestConvertFamily : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void families_data();
    void families();
    void keepsEveryImageExactly_data();
    void keepsEveryImageExactly();
    void madeSizesScaleTheHotspot();
    void pngTargetIsTheLargestWithAlpha();
    void intoAFolder();
    void misuse_data();
    void misuse();
    void helpNamesTheTargets();
    void infoListsEveryImage();

  private:
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }
};

void TestConvertFamily::initTestCase() {
    QVERIFY(art(16, 0).save(path("s16.png")));
    QVERIFY(art(16, 1).save(path("soft16.png")));
    QVERIFY(art(300, 1).save(path("big300.png")));
    QVERIFY(writeBytes(path("four.ico"), encodeIconFamily(fourImages())));
    IconFamily cursor = fourImages();
    cursor.isCursor = true;
    // Gives each image its own hotspot: 1,0 then 2,2 then 3,4 then 4,6. infoListsEveryImage()
    // expects exactly these values.
    for (int i = 0; i < cursor.images.size(); ++i)
        cursor.images[i].hotspot = QPoint(i + 1, 2 * i);
    QVERIFY(writeBytes(path("c.cur"), encodeIconFamily(cursor)));
}

void TestConvertFamily::families_data() {
    QTest::addColumn<QStringList>("args"); // "@" stands for the folder
    QTest::addColumn<QStringList>("shape");
    // Sources keep their order, and the icon's four images keep their depths. The opaque s16.png
    // is written at 32 bits here, though it gets 8 bits when it is the only source.
    QTest::newRow("several sources, in order")
        << QStringList{"@/s16.png", "@/four.ico", "@/soft16.png", "@/y.ico"}
        << QStringList{"16x16/32/BMP", "16x16/4/BMP", "32x32/8/BMP", "48x48/32/BMP",
                       "256x256/32/PNG", "16x16/32/BMP"};
    QTest::newRow("one opaque picture stays at 8 bits")
        << QStringList{"@/s16.png", "@/y.ico"} << QStringList{"16x16/8/BMP"};
    QTest::newRow("soft alpha is kept at 32 bits")
        << QStringList{"@/soft16.png", "@/y.ico"} << QStringList{"16x16/32/BMP"};
    // Every size, even 16, is made from big300.png, whose soft alpha calls for 32 bits. With no
    // --png-from given, 256 becomes a PNG and 48 does not.
    QTest::newRow("--sizes from the largest source")
        << QStringList{"@/s16.png", "@/big300.png", "@/y.ico", "--sizes", "16,32,48,256"}
        << QStringList{"16x16/32/BMP", "32x32/32/BMP", "48x48/32/BMP", "256x256/32/PNG"};
    QTest::newRow("one made size of an opaque picture")
        << QStringList{"@/s16.png", "@/y.ico", "--sizes", "32"} << QStringList{"32x32/8/BMP"};
    // Zero turns PNG off altogether, so even the 256 x 256 image is written as a bitmap.
    QTest::newRow("--png-from 0") << QStringList{"@/big300.png", "@/y.ico", "--sizes", "48,256",
                                                "--png-from", "0"}
                                  << QStringList{"48x48/32/BMP", "256x256/32/BMP"};
    // The limit is inclusive: the 32 x 32 image becomes a PNG, and goes from 8 to 32 bits with it,
    // while the 16 x 16 one is left alone.
    QTest::newRow("--png-from 32 on an icon's images")
        << QStringList{"@/four.ico", "@/y.ico", "--png-from", "32"}
        << QStringList{"16x16/4/BMP", "32x32/32/PNG", "48x48/32/PNG", "256x256/32/PNG"};
    QTest::newRow("--depth for every image")
        << QStringList{"@/four.ico", "@/y.ico", "--depth", "24", "--png-from", "0"}
        << QStringList{"16x16/24/BMP", "32x32/24/BMP", "48x48/24/BMP", "256x256/24/BMP"};
}

void TestConvertFamily::families() {
    QFETCH(QStringList, args);
    QFETCH(QStringList, shape);
    args.replaceInStrings("@", m_dir.path());
    // All rows write the same target, so a file left by the row before could otherwise hide a run
    // that wrote nothing.
    QFile::remove(path("y.ico"));
    const Run r = convert(QStringList{"--convert"} + args);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    const DecodedIconFamily back = decodeIconFamily(readAll(path("y.ico")));
    QVERIFY2(back.ok(), qPrintable(back.error));
    // The fetched variable hides the function of the same name, hence the leading colons.
    QCOMPARE(::shape(back.family), shape);
}

void TestConvertFamily::keepsEveryImageExactly_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::newRow("icon to icon") << "four.ico" << "y.ico";
    QTest::newRow("cursor to cursor: hotspots kept") << "c.cur" << "y.cur";
    QTest::newRow("cursor to icon") << "c.cur" << "y.ico";
}

void TestConvertFamily::keepsEveryImageExactly() {
    QFETCH(QString, source);
    QFETCH(QString, target);
    QVERIFY(convert({"--convert", path(source), path(target)}).code == 0);
    const QByteArray in = readAll(path(source));
    const QByteArray out = readAll(path(target));
    // Between files of one type the bytes must match, which covers depths, PNG storage and
    // hotspots at once. From cursor to icon only the number of images and their pixels are
    // compared.
    if (source.right(3) == target.right(3)) QCOMPARE(out, in);
    const IconFamily a = decodeIconFamily(in).family, b = decodeIconFamily(out).family;
    QCOMPARE(b.isCursor, target.endsWith("cur"));
    QCOMPARE(b.images.size(), a.images.size());
    for (int i = 0; i < a.images.size(); ++i)
        QCOMPARE(b.images[i].pixels, a.images[i].pixels);
}

// The hotspot is given in pixels of the 300 x 300 source and scaled to each size: 150 * 16 / 300 =
// 8 and 75 * 16 / 300 = 4. The chosen numbers divide evenly at all three sizes, so no rounding is
// involved.
void TestConvertFamily::madeSizesScaleTheHotspot() {
    QVERIFY(convert({"--convert", path("big300.png"), path("y.cur"), "--sizes", "16,32,256",
                     "--hotspot", "150,75"})
                .code == 0);
    const IconFamily f = decodeIconFamily(readAll(path("y.cur"))).family;
    QCOMPARE(f.images.size(), 3);
    QCOMPARE(f.images[0].hotspot, QPoint(8, 4));
    QCOMPARE(f.images[1].hotspot, QPoint(16, 8));
    QCOMPARE(f.images[2].hotspot, QPoint(128, 64));
}

void TestConvertFamily::pngTargetIsTheLargestWithAlpha() {
    QVERIFY(convert({"--convert", path("four.ico"), path("y.png")}).code == 0);
    QImage back(path("y.png"));
    // The PNG may load in another pixel format, so it is converted before the comparison, which
    // includes alpha.
    QCOMPARE(back.convertToFormat(QImage::Format_ARGB32), fourImages().images[3].pixels);
}

// With --into, each source becomes a file of its own. The text file in the middle cannot be read
// as a picture: it costs one error line and exit code 1, but the sources before and after it are
// still written.
void TestConvertFamily::intoAFolder() {
    const QString out = path("out");
    QVERIFY(QDir().mkpath(out));
    QVERIFY(writeBytes(path("words.txt"), "words"));
    const Run r = convert({"--convert", path("s16.png"), path("words.txt"), path("four.ico"),
                           "--into", out, "--as", "cur", "--hotspot", "1,1"});
    QCOMPARE(r.code, 1);
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY2(r.err.startsWith("pixelvane: " + path("words.txt") + ": "), qPrintable(r.err));
    // The listing is sorted by name and must be taken before the second conversion, which adds
    // s16.png to the same folder.
    QCOMPARE(QDir(out).entryList(QDir::Files), (QStringList{"four.cur", "s16.cur"}));
    const IconFamily four = decodeIconFamily(readAll(out + "/four.cur")).family;
    QVERIFY(four.isCursor);
    QCOMPARE(four.images.size(), 4);
    // One hotspot is the first image's (16 x 16), scaled to the 48 x 48 one.
    QCOMPARE(four.images[2].hotspot, QPoint(3, 3));
    QCOMPARE(convert({"--convert", path("s16.png"), "--into", out, "--as", "png"}).code, 0);
    QCOMPARE(QImage(out + "/s16.png").convertToFormat(QImage::Format_ARGB32), art(16, 0));
}

// Each text is only the start of the expected message, after the program's name. "@" stands for
// the temporary folder in both columns.
void TestConvertFamily::misuse_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("err");
    QTest::newRow("--into without --as") << QStringList{"@/s16.png", "--into", "@"}
                                         << "--into: goes with --as";
    QTest::newRow("--as of no type") << QStringList{"@/s16.png", "--into", "@", "--as", "gif"}
                                     << "--as: must be ico, cur, bmp or png";
    QTest::newRow("--into no folder") << QStringList{"@/s16.png", "--into", "@/s16.png", "--as",
                                                     "ico"}
                                      << "@/s16.png: is not a folder";
    // One size out of range refuses the whole list, although 16 is valid.
    QTest::newRow("size 0") << QStringList{"@/s16.png", "@/y.ico", "--sizes", "16,0"}
                            << "--sizes: must be sizes from 1 to 256";
    QTest::newRow("--png-from 257") << QStringList{"@/s16.png", "@/y.ico", "--png-from", "257"}
                                    << "--png-from: must be from 0 to 256";
    QTest::newRow("a target of no written type")
        << QStringList{"@/s16.png", "@/y.jpg"} << "@/y.jpg: the target must end in .ico, .cur or .bmp";
    // The name ends in the letters of a valid type but has no dot, so a check of the last three
    // letters alone would wrongly accept it.
    QTest::newRow("a target without an extension")
        << QStringList{"@/s16.png", "@/ico"} << "@/ico: the target must end in .ico, .cur or .bmp";
    QTest::newRow("a hotspot for a PNG") << QStringList{"@/s16.png", "@/y.png", "--hotspot", "1,1"}
                                         << "--hotspot: applies to .cur targets only";
    QTest::newRow("8 bits for a bitmap") << QStringList{"@/s16.png", "@/y.bmp", "--depth", "8"}
                                         << "--depth: bitmaps are written at 24 bits";
    QTest::newRow("a depth for a PNG") << QStringList{"@/s16.png", "@/y.png", "--depth", "8"}
                                       << "--depth: a PNG is written at 32 bits with alpha";
    // The largest image is 256 wide, so its last column is 255 and no image could hold this point.
    // The option itself is blamed.
    QTest::newRow("hotspot past the largest image")
        << QStringList{"@/four.ico", "@/y.cur", "--hotspot", "256,0"}
        << "--hotspot: must be X,Y from 0 to 255";
    // 100 lies inside the 256 x 256 image but outside the 16 x 16 one. As every image must hold
    // the hotspot, the target is blamed and the image named.
    QTest::newRow("hotspot outside one image")
        << QStringList{"@/four.ico", "@/y.cur", "--hotspot", "100,0"}
        << "@/y.cur: the hotspot 100,0 lies outside the 16 x 16 picture";
    // s16.png alone would be accepted, but one source too large for an icon stops the conversion.
    // With --sizes the same picture is scaled down instead.
    QTest::newRow("too large without --sizes") << QStringList{"@/big300.png", "@/s16.png", "@/y.ico"}
                                               << "@/big300.png: the picture is larger than 256";
}

void TestConvertFamily::misuse() {
    QFETCH(QStringList, args);
    QFETCH(QString, err);
    args.replaceInStrings("@", m_dir.path());
    err.replace("@", m_dir.path());
    const Run r = convert(QStringList{"--convert"} + args);
    QVERIFY2(r.err.startsWith("pixelvane: " + err), qPrintable(r.err));
    QCOMPARE(r.err.count('\n'), 1);
    // Which non-zero code is returned is left open here. The text and its being a single line are
    // what the rows pin down.
    QVERIFY(r.code != 0);
}

// The newline in each text makes sure that nothing follows on the same line of the help.
void TestConvertFamily::helpNamesTheTargets() {
    const QString help = convert({"--help"}).out;
    QVERIFY(help.contains("writes SOURCE as an icon, cursor, animated cursor, bitmap or PNG\n"));
    QVERIFY(help.contains("what --into writes: ico, cur, bmp or png\n"));
}

void TestConvertFamily::infoListsEveryImage() {
    const Run r = convert({"--info", path("c.cur")});
    QCOMPARE(r.code, 0);
    // The whole output is compared. Sizes and depths come from fourImages(), hotspots from
    // initTestCase(), and only the image stored as PNG carries that word.
    QCOMPARE(r.out, path("c.cur") + ": cursor, 4 images\n"
                                    "image 0: 16x16, 4 bits, hotspot 1,0\n"
                                    "image 1: 32x32, 8 bits, hotspot 2,2\n"
                                    "image 2: 48x48, 32 bits, hotspot 3,4\n"
                                    "image 3: 256x256, 32 bits PNG, hotspot 4,6\n");
}

QTEST_GUILESS_MAIN(TestConvertFamily)
#include "tst_convert_family.moc"
