// The family reader and writer: every image of a file, at its own size,
// depth, storage and hotspot, back exactly as written.

#include "document/surface.h"
#include "formats/ico_codec.h"
#include "formats/ico_reader.h"
#include "formats/icon_family_reader.h"
#include "formats/icon_family_writer.h"
#include "formats/palettes.h"
#include "support/bytes.h"
#include "support/exact_pixels.h"

#include <QtTest>

using namespace pv;
using pv::test::put32;
using pv::test::u16;
using pv::test::u32;
using pv::test::u8;

namespace {

constexpr Colour Clear = RGB(197, 197, 197);

using pv::test::exact;

// The image is filled in member order: pixels, depth, png, hotspot. The inverted mask keeps its
// default, and only invertedPixels() sets one. The pixels are made for the given depth, because
// the round trip compares them exactly and would fail on a colour that depth cannot hold.
IconImage entry(int w, int h, int depth, bool png, QPoint hotspot = {}, int seed = 0) {
    return {exact(w, h, depth, seed), depth, png, hotspot};
}

} // namespace

// QTest keeps its column values in QVariants, so the family type must be registered here, at
// global scope and ahead of the first addColumn and QFETCH that name it.
Q_DECLARE_METATYPE(pv::IconFamily)

class TestIconFamily : public QObject {
    Q_OBJECT
  private slots:
    void roundTrip_data();
    void roundTrip();
    void directory_data();
    void directory();
    void reductionUsesTheAlphaRule();
    void oneImageCallsAreTheFamilyCalls_data();
    void oneImageCallsAreTheFamilyCalls();
    void fullSizeEntryHeight_data();
    void fullSizeEntryHeight();
    void refuses_data();
    void refuses();
    void refusesABrokenImage();
    void invertedPixels_data();
    void invertedPixels();
};

void TestIconFamily::roundTrip_data() {
    QTest::addColumn<IconFamily>("family");
    const int depths[] = {1, 4, 8, 24, 32};
    // Widths 1, 7 and 33 leave partly filled rows. At 1 bit, 33 pixels take 5 bytes, and a bitmap
    // row is padded to a multiple of 4, so 8 are stored. Side 256 is the largest the format has,
    // and its directory byte reads 0.
    for (const QSize size : {QSize(1, 1), QSize(16, 16), QSize(7, 3), QSize(33, 47),
                             QSize(256, 256), QSize(256, 1)})
        for (int depth : depths)
            for (bool png : {false, true}) {
                IconFamily f;
                f.images.append(entry(size.width(), size.height(), depth, png));
                QTest::addRow("%dx%d, %d bits, %s", size.width(), size.height(), depth,
                              png ? "PNG" : "BMP")
                    << f;
            }
    IconFamily seven;
    int seed = 0;
    for (int side : {16, 24, 32, 48, 64, 128})
        seven.images.append(entry(side, side, depths[seed % 5], false, {}, seed++));
    seven.images.append(entry(256, 256, 32, true, {}, seed));
    QTest::newRow("seven sizes, mixed depths") << seven;
    IconFamily cursor;
    cursor.isCursor = true;
    // Two of the hotspots lie on the last column or row of their image: x 31 of 32 and y 47 of 48.
    // Each image has a different one, so a mix-up between entries shows.
    cursor.images = {entry(32, 32, 8, false, {31, 0}), entry(48, 48, 32, false, {7, 47}),
                     entry(256, 256, 32, true, {255, 128})};
    QTest::newRow("cursor, a hotspot per image") << cursor;
}

void TestIconFamily::roundTrip() {
    QFETCH(IconFamily, family);
    const QByteArray bytes = encodeIconFamily(family, Clear);
    QVERIFY(!bytes.isEmpty());
    const DecodedIconFamily back = decodeIconFamily(bytes);
    QVERIFY2(back.ok(), qPrintable(back.error));
    QCOMPARE(back.family.isCursor, family.isCursor);
    QCOMPARE(back.family.images.size(), family.images.size());
    for (int i = 0; i < family.images.size(); ++i) {
        const IconImage& want = family.images[i];
        const IconImage& got = back.family.images[i];
        // The format is checked before the pixels because QImages of different formats never
        // compare equal, and the second check alone would not say why.
        QCOMPARE(got.pixels.format(), QImage::Format_ARGB32);
        QCOMPARE(got.pixels, want.pixels);
        QCOMPARE(got.png, want.png);
        QCOMPARE(got.depth, want.png ? 32 : want.depth); // a PNG holds RGBA
        // Icons have no place for a hotspot, since the same directory fields hold planes and bit
        // count, so theirs must read back as (0, 0).
        QCOMPARE(got.hotspot, family.isCursor ? want.hotspot : QPoint());
    }
    QCOMPARE(encodeIconFamily(back.family, Clear).size() > 0, true);
    // Equal bytes are asked for only if the first image returns with the depth it went in with. A
    // PNG entered at 8 bits comes back as 32, so its second encode starts from a different family.
    // Looking at the first image is enough for these rows: PNGs further back are all entered at 32
    // bits.
    if (!family.images.front().png || family.images.front().depth == 32)
        QCOMPARE(encodeIconFamily(back.family, Clear), bytes);
}

void TestIconFamily::directory_data() {
    QTest::addColumn<IconFamily>("family");
    // Image indices in the order their data blocks lie in the file. The directory itself stays in
    // family order. For {1, 3, 0, 2} the PNGs 1 and 3 come first, then the bitmaps 0 and 2, each
    // group in its own order.
    QTest::addColumn<QList<int>>("blockOrder");
    IconFamily f;
    f.images = {entry(16, 16, 4, false), entry(256, 256, 32, true), entry(48, 48, 32, false)};
    QTest::newRow("PNG between bitmaps") << f << QList<int>{1, 0, 2};
    f.images = {entry(16, 16, 8, false), entry(48, 48, 24, false), entry(256, 256, 32, true)};
    QTest::newRow("PNG last") << f << QList<int>{2, 0, 1};
    f.images = {entry(32, 32, 1, false), entry(64, 64, 32, true), entry(24, 24, 4, false),
                entry(256, 256, 8, true)};
    QTest::newRow("two PNGs") << f << QList<int>{1, 3, 0, 2};
    // The same family is reused from row to row, so this flag holds for the bitmaps-only row below
    // as well.
    f.isCursor = true;
    f.images = {entry(32, 32, 32, false, {3, 4}), entry(256, 256, 32, true, {100, 90})};
    QTest::newRow("cursor") << f << QList<int>{1, 0};
    f.images = {entry(16, 16, 32, false, {1, 1}), entry(32, 32, 8, false, {2, 2})};
    QTest::newRow("bitmaps only") << f << QList<int>{0, 1};
}

void TestIconFamily::directory() {
    QFETCH(IconFamily, family);
    QFETCH(QList<int>, blockOrder);
    const QByteArray b = encodeIconFamily(family);
    const int count = int(family.images.size());
    QCOMPARE(u16(b, 2), family.isCursor ? 2 : 1);
    QCOMPARE(u16(b, 4), count);
    for (int i = 0; i < count; ++i) {
        const IconImage& image = family.images[i];
        // A 6-byte header comes first, then 16 bytes per image, so the entry of image 2 starts at
        // byte 38.
        const int e = 6 + 16 * i;
        // A side has one byte in the entry, and 256 & 0xFF gives the 0 that stands for 256.
        QCOMPARE(u8(b, e), image.pixels.width() & 0xFF);
        QCOMPARE(u8(b, e + 1), image.pixels.height() & 0xFF);
        // The two words at offsets 4 and 6 of an entry depend on the file type: the hotspot in a
        // cursor, planes and bits per pixel in an icon.
        if (family.isCursor) {
            QCOMPARE(u16(b, e + 4), image.hotspot.x());
            QCOMPARE(u16(b, e + 6), image.hotspot.y());
        } else if (image.png || image.depth == 32) {
            QCOMPARE(u16(b, e + 4), 1);
            QCOMPARE(u16(b, e + 6), 32);
        }
        QCOMPARE(b.mid(u32(b, e + 12), 4) == QByteArray("\x89PNG"), image.png);
    }
    // Back to back, PNG blocks first: gdk-pixbuf cannot go back to a bitmap
    // stored before a PNG block.
    qint64 at = 6 + 16 * count;
    // Each block must start where the previous one ended. With three images the first block is at
    // 6 + 48 = 54, and the size at offset 8 of its entry leads to the next.
    for (int i : blockOrder) {
        QCOMPARE(qint64(u32(b, 6 + 16 * i + 12)), at);
        at += u32(b, 6 + 16 * i + 8);
    }
    // Ending exactly at the file size shows there is neither a gap nor a stray byte after the last
    // block.
    QCOMPARE(at, b.size());
    const DecodedIconFamily back = decodeIconFamily(b);
    QVERIFY2(back.ok(), qPrintable(back.error));
    QCOMPARE(back.family.images.size(), count);
    // The sizes must match by index: moving the PNG blocks forward must not change the order in
    // which the images are read back.
    for (int i = 0; i < count; ++i)
        QCOMPARE(back.family.images[i].pixels.size(), family.images[i].pixels.size());
}

void TestIconFamily::reductionUsesTheAlphaRule() {
    // Alpha 127 is clear, 128 is blended over the transparent colour.
    QImage soft(2, 1, QImage::Format_ARGB32);
    soft.setPixel(0, 0, qRgba(255, 0, 0, 127));
    soft.setPixel(1, 0, qRgba(1, 2, 3, 128));
    for (int depth : {8, 24}) {
        IconFamily f;
        f.images.append({soft, depth, false, {}});
        // If decoding fails the list is empty, and value(0) then yields a default image, so the
        // test fails on a comparison instead of reading out of range.
        const IconImage back = decodeIconFamily(encodeIconFamily(f, Clear)).family.images.value(0);
        QCOMPARE(back.pixels.pixel(0, 0), 0u);
        // Each channel is (c * 128 + 197 * 127) / 255, rounded: 1 gives 98.6, 2 gives 99.1 and 3
        // gives 99.6, hence 99, 99, 100. At 8 bits the blend comes first and the palette search
        // second.
        const QRgb blended = qRgb(99, 99, 100);
        const QRgb want =
            depth == 24 ? blended : toQRgb(palette8().colour(palette8().closest(fromQRgb(blended))));
        QCOMPARE(back.pixels.pixel(1, 0), want);
    }
}

void TestIconFamily::oneImageCallsAreTheFamilyCalls_data() {
    QTest::addColumn<int>("depth");
    for (int depth : {1, 4, 8, 24})
        QTest::addRow("%d bits", depth) << depth;
}

void TestIconFamily::oneImageCallsAreTheFamilyCalls() {
    QFETCH(int, depth);
    // The editor's picture: RGB with its transparent colour for clear pixels.
    QImage picture(20, 12, QImage::Format_RGB32);
    IconImage same{QImage(20, 12, QImage::Format_ARGB32), depth, false, {}};
    const Palette* palette = paletteForDepth(depth);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x) {
            QRgb c = qRgb(x * 12, y * 20, 77);
            // Colours are brought into the palette beforehand, so encoding loses nothing and the
            // decoded picture can be compared exactly at the end. At 24 bits there is no palette
            // and the colour stays as it is.
            if (palette) c = toQRgb(palette->colour(palette->closest(fromQRgb(c))));
            // Scatters clear pixels over the picture, for example (1, 1), (7, 1) and (5, 5), where
            // 25 % 6 is 1. Such a pixel is the transparent colour in the editor's picture but 0 in
            // the family's image. Both must encode to the same bytes.
            const bool clear = (x * y) % 6 == 1;
            picture.setPixel(x, y, clear ? toQRgb(Clear) : c);
            same.pixels.setPixel(x, y, clear ? 0u : c);
        }
    IconFamily f;
    f.images.append(same);
    const QByteArray bytes = encodeIcon(picture, Clear, depth);
    QCOMPARE(encodeIconFamily(f, Clear), bytes);
    f.isCursor = true;
    f.images[0].hotspot = QPoint(19, 3);
    QCOMPARE(encodeIconFamily(f, Clear), encodeCursor(bytes, 19, 3));
    const DecodedIcon one = decodeIcon(bytes, Clear);
    QCOMPARE(one.image, picture);
}

void TestIconFamily::fullSizeEntryHeight_data() {
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("biHeight");
    QTest::addColumn<int>("rows");
    for (int depth : {1, 4, 8, 24, 32}) {
        QTest::addRow("%d bits, doubled", depth) << depth << 512 << 256;
        // An entry of 0 never means rows given once: the header counts both.
        QTest::addRow("%d bits, header says 256", depth) << depth << 256 << 128;
    }
}

void TestIconFamily::fullSizeEntryHeight() {
    QFETCH(int, depth);
    QFETCH(int, biHeight);
    QFETCH(int, rows);
    IconFamily f;
    f.images.append(entry(256, 256, depth, false));
    QByteArray bytes = encodeIconFamily(f, Clear);
    QCOMPARE(u8(bytes, 6), 0);
    QCOMPARE(u8(bytes, 7), 0);
    // With one image the bitmap header starts at 6 + 16 = 22, and its height field is 8 bytes in.
    // That height counts colour rows and mask rows together, so 512 means 256 rows and 256 means
    // 128. Only this field changes; the entry still says 0.
    put32(bytes, 22 + 8, biHeight);
    const DecodedIcon one = decodeIcon(bytes, Clear);
    QVERIFY2(one.ok(), qPrintable(one.error));
    QCOMPARE(one.image.size(), QSize(256, rows));
    const DecodedIconFamily all = decodeIconFamily(bytes);
    QVERIFY2(all.ok(), qPrintable(all.error));
    QCOMPARE(all.family.images[0].pixels.size(), QSize(256, rows));
}

void TestIconFamily::refuses_data() {
    QTest::addColumn<IconFamily>("family");
    QTest::newRow("no image") << IconFamily{};
    QTest::newRow("257 wide") << IconFamily{false, {{QImage(257, 1, QImage::Format_ARGB32), 32, false, {}}}};
    QTest::newRow("null pixels") << IconFamily{false, {{QImage(), 32, false, {}}}};
    // The first image is valid, so this row shows that one unusable depth refuses the whole family
    // and not just its own entry.
    QTest::newRow("16 bits") << IconFamily{false, {entry(4, 4, 32, false), {exact(4, 4, 32), 16, false, {}}}};
}

void TestIconFamily::refuses() {
    QFETCH(IconFamily, family);
    QVERIFY(encodeIconFamily(family).isEmpty());
}

void TestIconFamily::refusesABrokenImage() {
    IconFamily f;
    f.images = {entry(16, 16, 8, false), entry(32, 32, 24, false)};
    const QByteArray bytes = encodeIconFamily(f);
    // Bitmaps are stored in family order, so the missing last byte belongs to the second image.
    // The message counts from one, and the intact first image must not be handed out either.
    const DecodedIconFamily cut = decodeIconFamily(bytes.left(bytes.size() - 1));
    QVERIFY(!cut.ok());
    QCOMPARE(cut.error, QStringLiteral("image 2: the icon data is truncated"));
    QVERIFY(cut.family.images.isEmpty());
}

void TestIconFamily::invertedPixels_data() {
    QTest::addColumn<int>("depth");
    QTest::addColumn<QSize>("size");
    for (int depth : {1, 4, 8, 24})
        for (const QSize size : {QSize(1, 1), QSize(16, 16), QSize(33, 7)})
            QTest::addRow("%d bits, %dx%d", depth, size.width(), size.height()) << depth << size;
    QTest::newRow("32 bits keep none") << 32 << QSize(16, 16);
}

// The screen inverted (mask 1, colour white) beside opaque and clear pixels.
void TestIconFamily::invertedPixels() {
    QFETCH(int, depth);
    QFETCH(QSize, size);
    IconImage image = entry(size.width(), size.height(), depth, false);
    image.inverted = invertedMask(size);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if ((x * 3 + y) % 4 == 0) {
                // The test picks the pixels where x and y leave the same remainder by 4, which
                // includes (0, 0), so even the 1 x 1 image has one. Mask and pixel must be set
                // together: 255 in the mask, and white with alpha 0 in the picture, unlike the
                // plain clear value 0.
                image.inverted.scanLine(y)[x] = 255;
                image.pixels.setPixel(x, y, 0x00FFFFFFu);
            }
    IconFamily family;
    family.isCursor = true;
    family.images = {image};
    const QByteArray bytes = encodeIconFamily(family, Clear);
    const DecodedIconFamily back = decodeIconFamily(bytes);
    QVERIFY2(back.ok(), qPrintable(back.error));
    const IconImage& got = back.family.images[0];
    // A 32-bit image comes back without a mask, so there is nothing further to compare.
    if (depth == 32) {
        QVERIFY(got.inverted.isNull());
        return;
    }
    QCOMPARE(got.inverted, image.inverted);
    QCOMPARE(got.pixels, image.pixels);
    QCOMPARE(encodeIconFamily(back.family, Clear), bytes);
    // Without the mask the same pixels are plainly clear, as they always were.
    IconFamily plain = family;
    // Only the mask is dropped; the white with alpha 0 stays in the pixels. It must then come back
    // as 0, which shows that the mask, not the hidden colour, makes a pixel inverted.
    plain.images[0].inverted = {};
    const IconImage none = decodeIconFamily(encodeIconFamily(plain, Clear)).family.images[0];
    QVERIFY(none.inverted.isNull());
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (image.inverted.constScanLine(y)[x]) QCOMPARE(none.pixels.pixel(x, y), 0u);
}

QTEST_GUILESS_MAIN(TestIconFamily)
#include "tst_icon_family.moc"
