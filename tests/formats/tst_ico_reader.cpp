/*
 * Checks that icon and cursor files decode to the right pixels, size and hotspot, and that damaged
 * ones are refused with a fixed message. Most files start as a generated picture that goes through
 * the project's own encoder, or as image blocks put together with a directory by the test helpers,
 * and some then have single header bytes replaced. What comes back is compared with expectations
 * worked out here, apart from the decoder: the nearest palette colour for low depths, and one
 * blending rule for alpha. Qt's own icon reader serves as a second opinion on the encoder. The
 * last test covers the function that finds just the size of a file from its first bytes.
 */
#include "document/surface.h"
#include "formats/ico_codec.h"
#include "formats/ico_reader.h"
#include "formats/palettes.h"
#include "formats/picture_loader.h"
#include "formats/read_icon_size.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QRandomGenerator>
#include <QtEndian>
#include <QtTest>

#include "support/bytes.h"
#include "support/test_pictures.h"

using namespace pv;
using pv::test::Transparent;
using pv::test::iconBlock;
using pv::test::iconFile;
using pv::test::le32;
using pv::test::pngBytes;

namespace {

// Many colours, a few of them the transparent one.
QImage colourful(int w, int h) {
    // Every seventh pixel along a row is the transparent colour, and each row shifts the pattern
    // by two, so the mask differs from row to row.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Colour c =
                (x + 2 * y) % 7 == 0 ? Transparent : RGB(x * 255 / w, y * 255 / h, (x * y) % 256);
            image.setPixel(x, y, toQRgb(c));
        }
    return image;
}

// What the reader must give back for a pixel written at `depth`.
QRgb expectedPixel(QRgb written, int depth) {
    // The transparent colour is handled first because it travels in the mask and comes back exact
    // at any depth. Other colours come back as they are at 24 bits, or as the closest palette
    // entry at 1, 4 and 8. Any other depth needs a palette of its own, since the pointer is used
    // unchecked.
    const Colour c = fromQRgb(written);
    if (c == Transparent) return toQRgb(Transparent);
    if (depth == 24) return toQRgb(c);
    const Palette& p = *paletteForDepth(depth);
    return toQRgb(p.colour(p.closest(c)));
}

// A 32-bit block: pixels as 0xAARRGGBB, top row first; mask bits per pixel.
QByteArray dib32(int w, int h, const QList<QRgb>& argb, const QList<bool>& mask, bool withMask) {
    // Both lists are indexed as y * w + x and need w * h entries, though the mask is not needed
    // when withMask is false.
    return test::dibBlock({w, h, 32, argb, [w](int x, int y) { return y * w + x; },
                           [w, mask](int x, int y) { return mask[y * w + x]; }, withMask});
}

// The alpha rule, written out: below 128 the transparent colour, else the
// colour blended over it, rounded to nearest.
QRgb overClear(QRgb argb) {
    // Adding 127 before dividing by 255 rounds to nearest. For a colour value of 3 at alpha 128
    // over 197: 3 * 128 + 197 * 127 + 127 = 25530, and divided by 255 that is 100.
    const int a = qAlpha(argb);
    const QRgb back = toQRgb(Transparent);
    if (a < 128) return back;
    const auto mix = [a](int fg, int bg) { return (fg * a + bg * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(argb), qRed(back)), mix(qGreen(argb), qGreen(back)),
                mix(qBlue(argb), qBlue(back)));
}

// A failed check returns from this helper alone: the test is marked as failed, but the caller
// carries on. The sizes are compared first so that no pixel outside the picture is read.
void compareImages(const QImage& got, const QImage& written, int depth) {
    QCOMPARE(got.size(), written.size());
    for (int y = 0; y < written.height(); ++y)
        for (int x = 0; x < written.width(); ++x)
            if (got.pixel(x, y) != expectedPixel(written.pixel(x, y), depth))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2: %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(got.pixel(x, y), 8, 16)
                                     .arg(expectedPixel(written.pixel(x, y), depth), 8, 16)));
}

} // namespace

class TestIcoReader : public QObject {
    Q_OBJECT
  private slots:
    void roundTrip_data();
    void roundTrip();
    // Uses the same rows, so Qt reads each size and depth that the project's own reader does.
    void roundTripThroughQt_data() { roundTrip_data(); }
    void roundTripThroughQt();
    void cursorKeepsHotspot();
    void alphaAndMask_data();
    void alphaAndMask();
    void pngEntries_data();
    void pngEntries();
    void oneAlphaRuleForEveryFormat();
    void lenientEntries_data();
    void lenientEntries();
    void choosesEntry_data();
    void choosesEntry();
    void refuses_data();
    void refuses();
    void survivesCorruption();
    void readIconSize_data();
    void readIconSize();
};

void TestIcoReader::roundTrip_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("depth");
    // Bitmap rows are padded to four bytes. Widths 20 and 5 leave a remainder to pad: 5 pixels at
    // 24 bits take 15 bytes and are stored in 16. The sides that differ show up width and height
    // being swapped.
    const QList<QPair<int, int>> sizes = {{16, 16}, {32, 32}, {48, 48},
                                          {64, 64}, {20, 12}, {5, 64}};
    for (auto [w, h] : sizes)
        for (int depth : {1, 4, 8, 24})
            QTest::addRow("%dx%d at %d bits", w, h, depth) << w << h << depth;
}

void TestIcoReader::roundTrip() {
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, depth);
    const QImage written = colourful(w, h);
    // The writer turns this colour into mask bits and the reader paints masked pixels with it, so
    // both calls need the same one for the picture to match.
    const DecodedIcon d = decodeIcon(encodeIcon(written, Transparent, depth), Transparent);
    QVERIFY2(d.ok(), qPrintable(d.error));
    QCOMPARE(d.image.format(), QImage::Format_RGB32);
    QCOMPARE(d.width, w);
    QCOMPARE(d.height, h);
    QVERIFY(!d.isCursor);
    compareImages(d.image, written, depth);
}

void TestIcoReader::roundTripThroughQt() {
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, depth);
    // The plugin is a separate part of Qt, so without it the test is skipped rather than failed.
    if (!QImageReader::supportedImageFormats().contains("ico"))
        QSKIP("Qt's ICO image plugin (libqico) is not installed");
    // QBuffer keeps a pointer to this array and makes no copy, so the array must live as long as
    // the reader.
    QByteArray bytes = encodeIcon(colourful(w, h), Transparent, depth);
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setFormat("ico"); // its detection refuses wPlanes 5 at 1 bit
    const QImage got = reader.read();
    QVERIFY2(!got.isNull(), qPrintable(reader.errorString()));
    const QImage written = colourful(w, h);
    QCOMPARE(got.size(), written.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool clear = fromQRgb(written.pixel(x, y)) == Transparent;
            if (clear && depth == 24) {
                // Qt takes 24-bit images as having no mask: the black colour value shows.
                QCOMPARE(got.pixel(x, y), qRgb(0, 0, 0));
                // The black pixel is opaque, so the alpha check below would fail for it.
                continue;
            }
            // Below 24 bits Qt turns the mask into alpha 0. The colour is compared for opaque
            // pixels alone, since it has no meaning under a clear one.
            QCOMPARE(qAlpha(got.pixel(x, y)), clear ? 0 : 255);
            if (!clear) QCOMPARE(got.pixel(x, y), expectedPixel(written.pixel(x, y), depth));
        }
}

void TestIcoReader::cursorKeepsHotspot() {
    const QImage written = colourful(32, 32);
    // In a cursor's directory the hotspot takes the place of planes and bit count, so the depth of
    // 1 must come from the image's own header. 31 is the last column of the picture.
    const DecodedIcon d = decodeIcon(encodeCursor(encodeIcon(written, Transparent, 1), 31, 7), Transparent);
    QVERIFY2(d.ok(), qPrintable(d.error));
    QVERIFY(d.isCursor);
    QCOMPARE(d.hotspot, QPoint(31, 7));
    compareImages(d.image, written, 1);
}

// 32-bit images may carry alpha, a mask or both. Alpha that is zero everywhere is taken as unused,
// and then the mask alone decides.
void TestIcoReader::alphaAndMask_data() {
    QTest::addColumn<bool>("allAlphaZero");
    QTest::addColumn<bool>("withMask");
    QTest::newRow("alpha and mask") << false << true;
    QTest::newRow("alpha without a mask") << false << false;
    QTest::newRow("alpha zero everywhere: mask only") << true << true;
}

void TestIcoReader::alphaAndMask() {
    QFETCH(bool, allAlphaZero);
    QFETCH(bool, withMask);
    // Alphas 255, 128, 127, 0 across; the last row has its mask bits set.
    const int alphas[] = {255, 128, 127, 0};
    QList<QRgb> argb;
    QList<bool> mask;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            argb << qRgba(10 * x, 20 * y, 99, allAlphaZero ? 0 : alphas[x]);
            mask << (y == 3);
        }
    const QByteArray file = iconFile({dib32(4, 4, argb, mask, withMask)}, {{4, 4}});
    const DecodedIcon d = decodeIcon(file, Transparent);
    QVERIFY2(d.ok(), qPrintable(d.error));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // A set mask bit wins over alpha: pixel (0, 3) has alpha 255 and must still come out
            // transparent. Without a mask in the block the last row is treated like the others.
            const bool masked = withMask && y == 3;
            // When no pixel has any alpha, the unmasked ones are expected fully opaque, hence 255
            // in place of the stored 0.
            const QRgb stored = qRgba(10 * x, 20 * y, 99, allAlphaZero ? 255 : alphas[x]);
            QCOMPARE(d.image.pixel(x, y), masked ? toQRgb(Transparent) : overClear(stored));
        }
}

// The directory has one byte for each side, so 256 does not fit and is written as 0.
void TestIcoReader::pngEntries_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("16x16") << 16;
    QTest::newRow("256x256 stored as 0") << 256;
}

void TestIcoReader::pngEntries() {
    QFETCH(int, size);
    QImage image(size, size, QImage::Format_ARGB32);
    // Three cases in one picture: alpha 128 is blended, while 127 and 0 both become the
    // transparent colour whatever colour lies below.
    image.fill(qRgba(1, 2, 3, 128));
    image.setPixel(0, 0, qRgba(200, 0, 0, 127));
    image.setPixel(1, 0, qRgba(0, 200, 0, 0));
    const DecodedIcon d = decodeIcon(iconFile({pngBytes(image)}, {{size, size}}), Transparent);
    QVERIFY2(d.ok(), qPrintable(d.error));
    QCOMPARE(d.width, size);
    QCOMPARE(d.image.pixel(0, 0), toQRgb(Transparent));
    QCOMPARE(d.image.pixel(1, 0), toQRgb(Transparent));
    QCOMPARE(d.image.pixel(2, 0), qRgb(99, 99, 100)); // 1, 2, 3 at alpha 128 over 197s
}

void TestIcoReader::oneAlphaRuleForEveryFormat() {
    // The same half-transparent picture as a PNG file, a 32-bit icon entry
    // and a PNG icon entry comes out pixel for pixel the same.
    const int alphas[] = {0, 1, 127, 128, 129, 200, 254, 255};
    QImage argb(8, 2, QImage::Format_ARGB32);
    QList<QRgb> pixels;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x) {
            argb.setPixel(x, y, qRgba(250 * y, 30 * x, 255 - 30 * x, alphas[x]));
            // Taken back from the image, so the bitmap block and the expected values start from
            // the very pixels that go into the PNG.
            pixels << argb.pixel(x, y);
        }
    QByteArray png = pngBytes(argb);
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const LoadedPicture picture = loadPictureFrom(buffer, QStringLiteral("a.png"), Transparent);
    QVERIFY2(picture.ok(), qPrintable(picture.error));
    // The 16 mask bits, one for each of the 8 * 2 pixels, are all clear, so alpha alone decides,
    // as it does in the PNG.
    const DecodedIcon bitmap =
        decodeIcon(iconFile({dib32(8, 2, pixels, QList<bool>(16, false), true)}, {{8, 2}}), Transparent);
    QVERIFY2(bitmap.ok(), qPrintable(bitmap.error));
    const DecodedIcon pngEntry = decodeIcon(iconFile({png}, {{8, 2}}), Transparent);
    QVERIFY2(pngEntry.ok(), qPrintable(pngEntry.error));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x) {
            // Expected values come from the written-out rule and not from one of the three
            // readers, so a mistake shared by all three would still show.
            const QRgb want = overClear(pixels[y * 8 + x]);
            QCOMPARE(picture.image.pixel(x, y), want);
            QCOMPARE(bitmap.image.pixel(x, y), want);
            QCOMPARE(pngEntry.image.pixel(x, y), want);
        }
}

void TestIcoReader::lenientEntries_data() {
    // What the directory entry says against what the image itself holds: the
    // image's own header decides, as other readers have it.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    // The file has a 6-byte header, one 16-byte directory entry and then the image at 22. The
    // entry's width and height are therefore bytes 6 and 7, and the image's biWidth is at 26 and
    // biHeight at 30.
    const QByteArray good = encodeIcon(colourful(32, 32), Transparent, 4);
    // Works on a copy and replaces as many bytes as it is given, so nothing behind them moves. A
    // text argument ends at its first zero byte, which is why zeros are passed as QByteArray(2,
    // '\0').
    auto with = [&](int at, const QByteArray& bytes) {
        return QByteArray(good).replace(at, bytes.size(), bytes);
    };
    // An icon's biHeight normally counts the rows of colour and mask together, 64 for this
    // picture. Here it says 32, and the image must still come out 32 high and not 16.
    QByteArray notDoubled = with(30, le32(32)); // biHeight = rows: colour, then mask
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(qRgba(9, 8, 7, 255));
    QTest::newRow("entry 0 (256)") << with(6, QByteArray(2, '\0')) << QSize(32, 32);
    QTest::newRow("entry 255") << with(6, "\xFF\xFF") << QSize(32, 32);
    QTest::newRow("entry 16, image 32") << with(6, "\x10\x10") << QSize(32, 32);
    QTest::newRow("biHeight not doubled") << notDoubled << QSize(32, 32);
    QTest::newRow("PNG of 16, entry 32") << iconFile({pngBytes(image)}, {{32, 32}}) << QSize(16, 16);
    QTest::newRow("PNG of 16, entry 0") << iconFile({pngBytes(image)}, {{0, 0}}) << QSize(16, 16);
}

void TestIcoReader::lenientEntries() {
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    const DecodedIcon d = decodeIcon(bytes, Transparent);
    QVERIFY2(d.ok(), qPrintable(d.error));
    QCOMPARE(d.image.size(), size);
    QCOMPARE(QSize(d.width, d.height), size);
    // The 32-pixel rows all derive from the same 4-bit picture. The others hold a PNG of one
    // colour, where the last pixel, (15, 15), is enough.
    if (size == QSize(32, 32)) compareImages(d.image, colourful(32, 32), 4);
    else QCOMPARE(d.image.pixel(15, 15), qRgb(9, 8, 7));
}

// The first entry fixes the size, the most bits win among entries of that size, and the earlier
// one wins a tie.
void TestIcoReader::choosesEntry_data() {
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<QList<int>>("depths");
    QTest::addColumn<int>("expectedSize");
    QTest::addColumn<int>("expectedDepth");
    QTest::addColumn<int>("expectedEntry");
    // Size 16 leaves entries 0, 2 and 3 with 4, 24 and 8 bits, so entry 2 is chosen.
    QTest::newRow("most bits among the first size")
        << QList<int>{16, 32, 16, 16} << QList<int>{4, 24, 24, 8} << 16 << 24 << 2;
    // Entry 1 has the most bits but is 16 wide, so the choice is between 1 bit and 8 bits, and
    // entry 2 wins.
    QTest::newRow("first entry sets the size")
        << QList<int>{32, 16, 32} << QList<int>{1, 24, 8} << 32 << 8 << 2;
    QTest::newRow("first of equals") << QList<int>{16, 16} << QList<int>{8, 8} << 16 << 8 << 0;
}

void TestIcoReader::choosesEntry() {
    QFETCH(QList<int>, sizes);
    QFETCH(QList<int>, depths);
    QFETCH(int, expectedSize);
    QFETCH(int, expectedDepth);
    QFETCH(int, expectedEntry);
    // Colours that every depth reduces differently, and each entry its own
    // (white and black are apart even at 1 bit), so the entry shows which it is.
    const auto colourOf = [](int i) {
        return i % 2 ? RGB(250, 250, 250 - i) : RGB(10 + i, 20, 30);
    };
    QList<QByteArray> blocks;
    QList<QPair<int, int>> dims;
    for (int i = 0; i < sizes.size(); ++i) {
        QImage image(sizes[i], sizes[i], QImage::Format_RGB32);
        image.fill(toQRgb(colourOf(i)));
        // Each picture is encoded as an icon of its own, then only its image block is kept and
        // placed under one common directory.
        blocks << iconBlock(encodeIcon(image, Transparent, depths[i]));
        dims << qMakePair(sizes[i], sizes[i]);
    }
    const DecodedIcon d = decodeIcon(iconFile(blocks, dims), Transparent);
    QVERIFY2(d.ok(), qPrintable(d.error));
    QCOMPARE(d.width, expectedSize);
    // The pictures have a single colour, so one pixel tells which entry was decoded and at which
    // depth.
    QCOMPARE(d.image.pixel(0, 0), expectedPixel(toQRgb(colourOf(expectedEntry)), expectedDepth));
}

void TestIcoReader::refuses_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    const QString notIcon = "the file is not an icon", truncated = "the icon data is truncated",
                  badSize = "the icon image size is not supported";
    // Offsets into this file: image count at 4, block size at 14, block offset at 18. The image
    // header starts at 22, with bit count at 36, compression at 38 and the number of colours at
    // 54.
    const QByteArray good = encodeIcon(colourful(32, 32), Transparent, 4);
    auto with = [&](int at, const QByteArray& bytes) {
        return QByteArray(good).replace(at, bytes.size(), bytes);
    };
    QByteArray garbage(300, '\0');
    // A fixed seed gives the same bytes on each run. The first byte is then set to 'G', so the
    // header cannot start with the 0 that an icon needs.
    QRandomGenerator random(7);
    for (char& c : garbage)
        c = char(random.bounded(256));
    garbage[0] = 'G';

    QTest::newRow("empty") << QByteArray() << notIcon;
    QTest::newRow("garbage") << garbage << notIcon;
    QTest::newRow("type 3") << with(2, "\x03") << notIcon;
    QTest::newRow("no images") << with(4, QByteArray(2, '\0')) << "the icon holds no images";
    QTest::newRow("header only") << good.left(6) << "the icon directory is truncated";
    // 255 entries of 16 bytes would need 6 + 4080 bytes, and 200 are left.
    QTest::newRow("directory past the end")
        << with(4, QByteArray("\xFF\x00", 2)).left(200) << "the icon directory is truncated";
    QTest::newRow("offset past the end") << with(18, le32(good.size() + 10)) << truncated;
    // Adding the block size to this offset passes 32 bits. A sum that wrapped round would look as
    // if the block lay inside the file.
    QTest::newRow("offset near 4 GiB") << with(18, le32(0xFFFFFFF0)) << truncated;
    // The block starts at 22, so this size ends at 22 + size - 21, one byte past the end of the
    // file.
    QTest::newRow("size past the end") << with(14, le32(good.size() - 21)) << truncated;
    QTest::newRow("size 0") << with(14, le32(0)) << truncated;
    QTest::newRow("claims 256, 2 GiB block")
        << with(6, QByteArray(2, '\0')).replace(14, 4, le32(0x7FFFFFFF)) << truncated;
    QTest::newRow("biWidth 100000") << with(26, le32(100000)) << badSize;
    QTest::newRow("biWidth 0") << with(26, le32(0)) << badSize;
    QTest::newRow("biHeight 0") << with(30, le32(0)) << badSize;
    // The height covers colour and mask, so half of 1 leaves no row at all.
    QTest::newRow("biHeight 1: no whole row") << with(30, le32(1)) << badSize;
    QTest::newRow("top-down (negative biHeight)") << with(30, le32(-64)) << badSize;
    QTest::newRow("biHeight 1000") << with(30, le32(1000)) << badSize;
    QTest::newRow("biSize 12") << with(22, le32(12)) << "the icon image header is invalid";
    QTest::newRow("biSize past the block") << with(22, le32(100000)) << truncated;
    QTest::newRow("16 bits") << with(36, "\x10")
                             << "the icon has an unsupported number of bits per pixel";
    QTest::newRow("compressed") << with(38, "\x02")
                                << "the icon image is compressed in an unsupported way";
    // Four bits can tell 16 colours apart, so a table of 1000 cannot belong to this image.
    QTest::newRow("1000 colours at 4 bits")
        << with(54, le32(1000)) << "the icon colour table is invalid";
    // The directory is changed to agree with the shortened file, so the loss shows only when the
    // space that colours and mask need is worked out from the image header.
    QTest::newRow("mask cut off") << with(14, le32(good.size() - 22 - 10)).left(good.size() - 10)
                                  << truncated;

    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(qRgba(9, 8, 7, 255));
    const QByteArray png = pngBytes(image);
    QByteArray huge = png;
    // In a PNG the width is at byte 16 and the height at 20, high byte first; 0x000186A0 is
    // 100000. The checksum is left as it was, so the size error also shows that the size is judged
    // before the PNG is decoded.
    huge.replace(16, 8, QByteArray("\x00\x01\x86\xA0\x00\x01\x86\xA0", 8)); // 100000 x 100000
    QTest::newRow("truncated PNG") << iconFile({png.left(png.size() / 2)}, {{16, 16}})
                                   << "the PNG image in the icon cannot be decoded";
    // 16 bytes end just before the width, so there is no size to read yet.
    QTest::newRow("PNG of 16 bytes") << iconFile({png.left(16)}, {{16, 16}}) << truncated;
    QTest::newRow("PNG claims 100000") << iconFile({huge}, {{16, 16}}) << badSize;
}

void TestIcoReader::refuses() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const DecodedIcon d = decodeIcon(bytes, Transparent);
    QVERIFY(!d.ok());
    // The whole message must match, so a change of wording in the reader has to be made here too.
    QCOMPARE(d.error, error);
    QVERIFY(d.image.isNull());
}

void TestIcoReader::survivesCorruption() {
    // Every header byte set to each extreme, and every cut of a small file:
    // the reader either refuses or gives an image of the entry's size.
    QImage argb(8, 8, QImage::Format_ARGB32);
    argb.fill(qRgba(50, 60, 70, 200));
    const QList<QByteArray> files = {encodeIcon(colourful(8, 8), Transparent, 8),
                                     encodeIcon(colourful(8, 8), Transparent, 1),
                                     iconFile({pngBytes(argb)}, {{8, 8}})};
    for (const QByteArray& good : files) {
        // The headers end at 6 + 16 + 40 = 62, and the next 8 bytes are the colour table of the
        // 1-bit file. Each file must be at least 70 bytes long for this loop.
        for (int at = 0; at < 70; ++at)
            for (char v : {char(0), char(0x7F), char(0xFF)}) {
                QByteArray bad = good;
                bad[at] = v;
                const DecodedIcon d = decodeIcon(bad, Transparent);
                // A changed byte may do no harm, for instance in a colour, so success is allowed
                // as long as the width stays within 1 to 256 and matches the image.
                if (d.ok()) QVERIFY(d.width >= 1 && d.width <= 256 && d.image.width() == d.width);
            }
        // Cuts run from the empty file to one byte short of the whole, and each of them must be
        // refused.
        for (int cut = 0; cut < good.size(); ++cut)
            QVERIFY(!decodeIcon(good.left(cut), Transparent).ok());
    }
}

// fits is the expected return value. The sizes are expected even when it is false, so the outputs
// are set in that case too.
void TestIcoReader::readIconSize_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    auto icon = [](int w, int h) {
        return encodeIcon(QImage(w, h, QImage::Format_RGB32), Transparent, 1);
    };
    auto bmp = [](qint64 w, qint64 h) { return test::bmpHeaders(w, h, 24); };
    QByteArray big = icon(32, 32);
    // The directory now says 256 while the image header still says 32, and 32 is the expected
    // answer.
    big[6] = 0; // 256 wide
    QTest::newRow("16x16 icon") << icon(16, 16) << "a.ico" << true << 16 << 16;
    QTest::newRow("64x48 icon, any name") << icon(64, 48) << "a.bin" << true << 64 << 48;
    QTest::newRow("icon of 256 (0)") << big << "a.ico" << true << 32 << 32;
    QTest::newRow("cursor named .Cur") << big << "x.Cur" << true << 32 << 32;
    QTest::newRow("40x30 bitmap") << bmp(40, 30) << "a.bmp" << true << 40 << 30;
    QTest::newRow("top-down bitmap") << bmp(40, -30) << "a.bmp" << true << 40 << 30;
    // Sides above 64 are reported as 64, each side for itself, as the most negative height shows
    // with 10 x 64.
    QTest::newRow("300x200 bitmap") << bmp(300, 200) << "a.bmp" << true << 64 << 64;
    QTest::newRow("100000x100000 bitmap") << bmp(100000, 100000) << "a.bmp" << true << 64 << 64;
    // INT_MIN has no positive counterpart in 32 bits, so turning the sign round must not overflow.
    // The result counts as a large height and is held to 64.
    QTest::newRow("most negative height")
        << bmp(10, qint64(INT_MIN)) << "a.bmp" << true << 10 << 64;
    // A negative height means top-down rows and loses its sign, but a negative width is handed on
    // unchanged.
    QTest::newRow("negative width") << bmp(-5, 7) << "a.bmp" << true << -5 << 7;
    // -100000 is below -32768, the least a 16-bit number holds, so the call returns false and
    // gives 32 x 32.
    QTest::newRow("width below 16 bits") << bmp(-100000, 7) << "a.bmp" << false << 32 << 32;
    // Too short to reach the bitmap's width, which gives 0 x 0 and yet true, the same as an empty
    // file.
    QTest::newRow("10-byte file") << QByteArray("BM\x3A\x00\x00\x00\x00\x00\x00\x00", 10) << "a.bmp"
                                  << true << 0 << 0;
    QTest::newRow("empty file") << QByteArray() << "a.jpg" << true << 0 << 0;
}

void TestIcoReader::readIconSize() {
    QFETCH(QByteArray, head);
    QFETCH(QString, path);
    QFETCH(bool, fits);
    QFETCH(int, w);
    QFETCH(int, h);
    // No row expects -1, so an output that the call leaves untouched is noticed.
    std::int16_t width = -1, height = -1;
    QCOMPARE(ReadIconSize(head, path, width, height), fits);
    QCOMPARE(int(width), w);
    QCOMPARE(int(height), h);
}

QTEST_GUILESS_MAIN(TestIcoReader)
#include "tst_ico_reader.moc"
