/*
 * Checks icon and cursor bytes against offsets and sizes worked out by hand, the palettes against
 * a plain search, and file writing against real files in temporary folders. Each table function
 * supplies rows that the test of the same name runs on one at a time. Most tests build a small
 * image, pass it to encodeIcon, and read fields back at positions from xorAt and andAt; the cursor
 * tests then feed such an icon to encodeCursor. No state is shared between tests, so they may run
 * in any order or alone.
 */
#include "document/surface.h"
#include "formats/ico_codec.h"
#include "formats/palettes.h"
#include "formats/whole_file.h"
#include "support/bytes.h"
#include "support/test_pictures.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

using namespace pv;
using pv::test::Transparent;
using pv::test::dibStride;
using pv::test::readAll;
using pv::test::u16;
using pv::test::u32;
using pv::test::u8;
using pv::test::writeBytes;

namespace {

// RGB32 carries no alpha, so transparency in these tests comes purely from pixels whose colour
// equals the key passed to encodeIcon.
QImage filled(int w, int h, Colour c) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(toQRgb(c));
    return image;
}

// A palette has 2^depth entries of 4 bytes, hence 4 << depth: 8 bytes at 1 bit, 64 at 4 bits, 1024
// at 8 bits. At 24 bits the pixels hold their colours directly and there is no table.
int tableBytes(int depth) {
    return depth == 24 ? 0 : 4 << depth;
}
// Where the XOR and AND bitmaps of an encoded icon start.
int xorAt(int depth) {
    // 22 bytes of file header and directory entry, then the 40-byte info header, then the colour
    // table. At 4 bits the pixels therefore start at 22 + 40 + 64 = 126.
    return 22 + 40 + tableBytes(depth);
}
// The mask follows the h colour rows directly. For 32x32 at 1 bit that is 70 + 4 * 32 = 198.
int andAt(int w, int h, int depth) {
    return xorAt(depth) + dibStride(w, depth) * h;
}

// Closest colour by plain search, to check the fast lookup against.
int bruteClosest(const Palette& p, Colour c) {
    // Starting from INT_MAX makes the first entry win at once. Squared distances reach at most 3 *
    // 255 * 255 = 195075, so the sum fits an int.
    int best = 0, bestDist = INT_MAX;
    for (int k = 0; k < p.size(); ++k) {
        const int dr = redOf(c) - redOf(p.colour(k)), dg = greenOf(c) - greenOf(p.colour(k)),
                  db = blueOf(c) - blueOf(p.colour(k));
        const int d = dr * dr + dg * dg + db * db;
        // The strict comparison leaves a tie with the lowest index, and Palette::closest has to
        // settle ties the same way to match. For (64,0,0), black at index 0 and (128,0,0) are both
        // 4096 away, and black is kept.
        if (d < bestDist) bestDist = d, best = k;
    }
    return best;
}

} // namespace

// Qt Test finds the tests through the private slots and calls a slot ending in _data first, to
// fill the table for the slot without the suffix. The names and types in QFETCH must match the
// addColumn calls, or the test fails at run time.
class TestIcoWriter : public QObject {
    Q_OBJECT
  private slots:
    void sizeTable_data();
    void sizeTable();
    void headerFields_data();
    void headerFields();
    void pixelPlacement_data();
    void pixelPlacement();
    void allTransparent_data();
    void allTransparent();
    void nearTransparentStaysOpaque_data();
    void nearTransparentStaysOpaque();
    void rowPadding_data();
    void rowPadding();
    void refusesUnsupported_data();
    void refusesUnsupported();
    void palettes_data();
    void palettes();
    void cursorFields_data();
    void cursorFields();
    void cursorRefusesMalformed_data();
    void cursorRefusesMalformed();
    void writeReplacesLongerFile();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
};

void TestIcoWriter::sizeTable_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("block");
    const int sizes[] = {16, 24, 32, 48, 64};
    const int depths[] = {1, 4, 8, 24};
    // Bytes of one image block: info header, colour table, and both bitmaps with rows padded to 4
    // bytes. For 24x24 at 4 bits, a row takes 12 bytes of colour and 4 of mask, so 40 + 64 + 16 *
    // 24 = 488. The numbers are written out so that they don't depend on the stride helper.
    const int blocks[5][4] = {{176, 296, 1384, 872},
                              {240, 488, 1736, 1864},
                              {304, 744, 2216, 3240},
                              {816, 1640, 3752, 7336},
                              {1072, 2664, 5672, 12840}};
    for (int s = 0; s < 5; ++s)
        for (int d = 0; d < 4; ++d)
            QTest::addRow("%dx%d at %d bits", sizes[s], sizes[s], depths[d])
                << sizes[s] << depths[d] << blocks[s][d];
}

void TestIcoWriter::sizeTable() {
    QFETCH(int, size);
    QFETCH(int, depth);
    QFETCH(int, block);
    const QByteArray file = encodeIcon(filled(size, size, RGB(12, 200, 40)), Transparent, depth);
    // The file is the 22 bytes of headers plus one block, with nothing after it. The length stored
    // at offset 14 counts the block alone.
    QCOMPARE(file.size(), 22 + block);
    QCOMPARE(u32(file, 14), block);
}

void TestIcoWriter::headerFields_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("colorCount");
    QTest::addColumn<int>("planes");
    QTest::addColumn<int>("bitCount");
    QTest::addColumn<int>("clrUsed");
    QTest::newRow("1 bit") << 32 << 32 << 1 << 0 << 5 << 1 << 0;
    QTest::newRow("4 bits") << 32 << 32 << 4 << 16 << 0 << 0 << 0;
    QTest::newRow("8 bits") << 32 << 32 << 8 << 0 << 0 << 0 << 256;
    QTest::newRow("24 bits") << 32 << 32 << 24 << 0 << 1 << 24 << 0;
    QTest::newRow("20x12 at 4 bits") << 20 << 12 << 4 << 16 << 0 << 0 << 0;
    QTest::newRow("64x4 at 24 bits") << 64 << 4 << 24 << 0 << 1 << 24 << 0;
}

void TestIcoWriter::headerFields() {
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, depth);
    QFETCH(int, colorCount);
    QFETCH(int, planes);
    QFETCH(int, bitCount);
    QFETCH(int, clrUsed);
    const QByteArray f = encodeIcon(filled(w, h, RGB(1, 2, 3)), Transparent, depth);
    // Both bitmaps count towards the image size, the mask at 1 bit per pixel whatever the colour
    // depth. For 20x12 at 4 bits this is (12 + 4) * 12 = 192.
    const int image = (dibStride(w, depth) + dibStride(w, 1)) * h;

    QCOMPARE(u16(f, 0), 0);
    QCOMPARE(u16(f, 2), 1);
    QCOMPARE(u16(f, 4), 1);
    QCOMPARE(u8(f, 6), w);
    QCOMPARE(u8(f, 7), h);
    QCOMPARE(u8(f, 8), colorCount);
    QCOMPARE(u8(f, 9), 0);
    // These two belong to the directory entry and are separate from biPlanes and biBitCount below.
    // At 4 bits the entry holds 0 and 0 while the info header holds 1 and 4.
    QCOMPARE(u16(f, 10), planes);
    QCOMPARE(u16(f, 12), bitCount);
    QCOMPARE(u32(f, 14), 40 + tableBytes(depth) + image);
    QCOMPARE(u32(f, 18), 22);

    QCOMPARE(u32(f, 22), 40);      // biSize
    QCOMPARE(u32(f, 26), w);       // biWidth
    // The height covers the colour rows and the mask rows stacked together, so an icon 12 pixels
    // high stores 24, while the directory entry stores 12.
    QCOMPARE(u32(f, 30), 2 * h);   // biHeight
    QCOMPARE(u16(f, 34), 1);       // biPlanes
    QCOMPARE(u16(f, 36), depth);   // biBitCount
    QCOMPARE(u32(f, 38), 0);       // biCompression
    QCOMPARE(u32(f, 42), image);   // biSizeImage
    QCOMPARE(u32(f, 46), 0);       // biXPelsPerMeter
    QCOMPARE(u32(f, 50), 0);       // biYPelsPerMeter
    QCOMPARE(u32(f, 54), clrUsed); // biClrUsed
    QCOMPARE(u32(f, 58), 0);       // biClrImportant

    // The table written is the one the pixels were reduced with.
    if (const Palette* p = paletteForDepth(depth)) {
        // Entries are stored as blue, green, red and a zero byte, starting at offset 62. Depth 24
        // has no palette, so the pointer is null and the loop is skipped.
        for (int k = 0; k < p->size(); ++k) {
            const int at = 62 + 4 * k;
            const Colour c = p->colour(k);
            QCOMPARE(u8(f, at), blueOf(c));
            QCOMPARE(u8(f, at + 1), greenOf(c));
            QCOMPARE(u8(f, at + 2), redOf(c));
            QCOMPARE(u8(f, at + 3), 0);
        }
    }
}

void TestIcoWriter::pixelPlacement_data() {
    QTest::addColumn<int>("depth");
    QTest::addColumn<QByteArray>("firstXorBytesOfTopRow");
    // (0,0) white (RGB 10,20,30 at 24 bits), (1,0) red, the rest black.
    QTest::newRow("1 bit, leftmost pixel in the top bit") << 1 << QByteArray("\x80\x00", 2);
    // White is index 15 and red index 9, so two pixels share the byte 0xF9. At 1 bit red falls to
    // black instead, as it is nearer to black (65025) than to white (130050).
    QTest::newRow("4 bits, left pixel in the high nibble") << 4 << QByteArray("\xF9\x00", 2);
    QTest::newRow("8 bits, one index a byte") << 8 << QByteArray("\xFF\xF9\x00", 3);
    QTest::newRow("24 bits, blue green red") << 24 << QByteArray("\x1E\x14\x0A\x00\x00\xFF\x00", 7);
}

void TestIcoWriter::pixelPlacement() {
    QFETCH(int, depth);
    QFETCH(QByteArray, firstXorBytesOfTopRow);
    QImage image = filled(32, 32, RGB(0, 0, 0));
    image.setPixel(0, 0, toQRgb(depth == 24 ? RGB(10, 20, 30) : RGB(255, 255, 255)));
    image.setPixel(1, 0, toQRgb(RGB(255, 0, 0)));
    image.setPixel(31, 31, toQRgb(Transparent));
    const QByteArray f = encodeIcon(image, Transparent, depth);

    // The top row is the last one stored; the bottom row comes first.
    const int topRow = xorAt(depth) + 31 * dibStride(32, depth);
    QCOMPARE(f.mid(topRow, firstXorBytesOfTopRow.size()), firstXorBytesOfTopRow);
    // Pixel 31 is the lowest bit of the fourth mask byte (0x80 >> 7 = 1), and row 31 is stored
    // first. The count after it then demands zeros up to the end of the file, so no other pixel
    // may be marked transparent.
    const int mask = andAt(32, 32, depth);
    QCOMPARE(f.mid(mask, 4), QByteArray("\x00\x00\x00\x01", 4)); // (31,31), bottom row first
    QCOMPARE(f.mid(mask + 4).count('\0'), f.size() - mask - 4);
}

void TestIcoWriter::allTransparent_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("depth");
    for (int depth : {1, 4, 8, 24}) {
        QTest::addRow("32 wide at %d bits", depth) << 32 << depth;
        QTest::addRow("20 wide at %d bits", depth) << 20 << depth;
    }
}

void TestIcoWriter::allTransparent() {
    QFETCH(int, w);
    QFETCH(int, depth);
    const int h = 16;
    const QByteArray f = encodeIcon(filled(w, h, Transparent), Transparent, depth);
    if (const Palette* p = paletteForDepth(depth)) QCOMPARE(p->colour(0), RGB(0, 0, 0));

    // Black everywhere: index 0 in every table, 0,0,0 at 24 bits.
    const QByteArray xorBits = f.mid(xorAt(depth), dibStride(w, depth) * h);
    QCOMPARE(xorBits.count('\0'), xorBits.size());

    // Ones for the pixels, zero bits for the row padding.
    QByteArray row(dibStride(w, 1), '\0');
    // Builds the expected mask row with the leftmost pixel in the top bit. At 20 wide the 4-byte
    // row becomes FF FF F0 00, the last 12 bits being padding.
    for (int x = 0; x < w; ++x)
        row[x >> 3] = char(uchar(row[x >> 3]) | (0x80 >> (x & 7)));
    const int mask = andAt(w, h, depth);
    for (int y = 0; y < h; ++y)
        QCOMPARE(f.mid(mask + y * row.size(), row.size()), row);
    // The mask has to end exactly where the file does.
    QCOMPARE(mask + h * row.size(), f.size());
}

void TestIcoWriter::nearTransparentStaysOpaque_data() {
    QTest::addColumn<int>("depth");
    for (int depth : {1, 4, 8, 24})
        QTest::addRow("%d bits", depth) << depth;
}

void TestIcoWriter::nearTransparentStaysOpaque() {
    QFETCH(int, depth);
    // The key has to match exactly: a colour merely close to it must be written as an ordinary
    // opaque pixel, with its mask bit clear.
    const Colour nearly = RGB(197, 197, 198);
    QImage image = filled(16, 16, Transparent);
    image.setPixel(3, 15, toQRgb(nearly)); // bottom row: first stored
    const QByteArray f = encodeIcon(image, Transparent, depth);

    // Ones mean transparent, so clearing the bit of pixel 3 (0x80 >> 3 = 0x10) turns 0xFF into
    // 0xEF.
    QCOMPARE(u8(f, andAt(16, 16, depth)), 0xEF); // only pixel 3 opaque
    const int at = xorAt(depth);
    if (depth == 24) {
        // Three earlier pixels of 3 bytes each put this one at offset 9, stored blue first: 198,
        // 197, 197.
        QCOMPARE(f.mid(at + 9, 3), QByteArray("\xC6\xC5\xC5", 3));
        return;
    }
    const int expected = bruteClosest(*paletteForDepth(depth), nearly);
    QVERIFY(expected != 0); // not black: the pixel keeps a colour of its own
    // Pixel 3 is bit 4 of byte 0 at 1 bit, the low nibble of byte 1 at 4 bits, and the whole of
    // byte 3 at 8 bits.
    const int index = depth == 1   ? (u8(f, at) >> 4) & 1
                      : depth == 4 ? u8(f, at + 1) & 0x0F
                                   : u8(f, at + 3);
    QCOMPARE(index, expected);
}

void TestIcoWriter::rowPadding_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("xorRow");
    QTest::addColumn<int>("andRow");
    QTest::newRow("1 bit, 32 wide") << 32 << 1 << 4 << 4;
    QTest::newRow("1 bit, 33 wide") << 33 << 1 << 8 << 8;
    QTest::newRow("1 bit, 40 wide") << 40 << 1 << 8 << 8;
    QTest::newRow("1 bit, 64 wide") << 64 << 1 << 8 << 8;
    // 20 pixels of 4 bits fill 10 bytes and are padded to 12, while their mask needs 20 bits and
    // is padded to 4 bytes. The two strides have to be computed separately.
    QTest::newRow("4 bits, 20 wide") << 20 << 4 << 12 << 4;
    QTest::newRow("4 bits, 5 wide") << 5 << 4 << 4 << 4;
    QTest::newRow("8 bits, 20 wide") << 20 << 8 << 20 << 4;
    QTest::newRow("24 bits, 5 wide") << 5 << 24 << 16 << 4;
}

void TestIcoWriter::rowPadding() {
    QFETCH(int, w);
    QFETCH(int, depth);
    QFETCH(int, xorRow);
    QFETCH(int, andRow);
    const int h = 8;
    const QByteArray white = encodeIcon(filled(w, h, RGB(255, 255, 255)), Transparent, depth);
    QCOMPARE(u32(white, 14), 40 + tableBytes(depth) + (xorRow + andRow) * h);

    // White sets every pixel bit; whatever lies past the last pixel is zero.
    const int usedBits = w * depth;
    for (int y = 0; y < h; ++y) {
        const int row = xorAt(depth) + y * xorRow;
        for (int bit = usedBits; bit < xorRow * 8; ++bit)
            QVERIFY2(!(u8(white, row + bit / 8) & (0x80 >> (bit % 8))), "XOR padding set");
        // The last bit of the last pixel must be set, which proves the row start and width are
        // right; an all-zero row would otherwise pass the padding check. At 5 wide and 4 bits, bit
        // 19 is one and bits 20 to 31 are zero.
        QCOMPARE(u8(white, row + (usedBits - 1) / 8) & (0x80 >> ((usedBits - 1) % 8)) ? 1 : 0, 1);
    }
    // An all-transparent image sets each pixel's mask bit, so a writer that filled whole bytes or
    // rows would show up in the padding.
    const QByteArray clear = encodeIcon(filled(w, h, Transparent), Transparent, depth);
    for (int y = 0; y < h; ++y) {
        const int row = andAt(w, h, depth) + y * andRow;
        for (int bit = w; bit < andRow * 8; ++bit)
            QVERIFY2(!(u8(clear, row + bit / 8) & (0x80 >> (bit % 8))), "mask padding set");
    }
}

void TestIcoWriter::refusesUnsupported_data() {
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("depth");
    const QImage ok = filled(16, 16, RGB(1, 2, 3));
    for (int depth : {0, 2, 16, 32, -1})
        QTest::addRow("depth %d", depth) << ok << depth;
    QTest::newRow("null image") << QImage() << 8;
    // The directory entry has a single byte for the width, so 257 can't be represented.
    QTest::newRow("257 wide") << filled(257, 4, 0) << 8;
}

void TestIcoWriter::refusesUnsupported() {
    QFETCH(QImage, image);
    QFETCH(int, depth);
    // Refusal is reported by an empty array, so callers have to test for that before writing the
    // result out.
    QVERIFY(encodeIcon(image, Transparent, depth).isEmpty());
}

void TestIcoWriter::palettes_data() {
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("size");
    QTest::newRow("1 bit") << 1 << 2;
    QTest::newRow("4 bits") << 4 << 16;
    QTest::newRow("8 bits") << 8 << 256;
}

void TestIcoWriter::palettes() {
    QFETCH(int, depth);
    QFETCH(int, size);
    const Palette& p = *paletteForDepth(depth);
    QCOMPARE(p.size(), size);
    QCOMPARE(p.colour(0), RGB(0, 0, 0));
    QCOMPARE(p.colour(size - 1), RGB(255, 255, 255));
    for (int k = 0; k < size; ++k) {
        QCOMPARE(p.closest(p.colour(k)), k); // also: no entry appears twice
    }
    const QList<Colour> system = {
        RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),
        RGB(0, 0, 128),     RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),     RGB(255, 255, 0),
        RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255),
        RGB(192, 220, 192), RGB(166, 202, 240), RGB(255, 251, 240), RGB(160, 160, 164)};
    // One bit holds just black and white, 4 bits hold 16 of these colours, and 8 bits hold all 20
    // among its 256 entries.
    const int expectedSystem = depth == 1 ? 2 : depth == 4 ? 16 : 20;
    int found = 0;
    for (Colour c : system)
        found += int(p.colours().end() != std::find(p.colours().begin(), p.colours().end(), c));
    QCOMPARE(found, expectedSystem);

    // The fast lookup agrees with a plain search on a grid and on random colours.
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 15)
                QCOMPARE(p.closest(RGB(r, g, b)), bruteClosest(p, RGB(r, g, b)));
    // Seeding with the depth gives the same colours on every run, so a mismatch can be reproduced.
    // The grid above it includes both ends of the range, 0 and 255.
    QRandomGenerator random(depth);
    for (int i = 0; i < 20000; ++i) {
        const Colour c = Colour(random.bounded(0x1000000));
        QCOMPARE(p.closest(c), bruteClosest(p, c));
    }
}

void TestIcoWriter::cursorFields_data() {
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("1 bit, top left") << 1 << 0 << 0;
    QTest::newRow("1 bit, 31,31") << 1 << 31 << 31;
    QTest::newRow("4 bits keeps 16 colours") << 4 << 31 << 31;
    QTest::newRow("24 bits, 5,7") << 24 << 5 << 7;
    QTest::newRow("negative, two's complement") << 1 << -1 << -2;
}

void TestIcoWriter::cursorFields() {
    QFETCH(int, depth);
    QFETCH(int, x);
    QFETCH(int, y);
    QImage image = filled(32, 32, RGB(0, 128, 0));
    image.setPixel(4, 4, toQRgb(Transparent));
    const QByteArray icon = encodeIcon(image, Transparent, depth);
    // Trailing bytes after the block are not carried over.
    const QByteArray cur = encodeCursor(icon + QByteArray(9, 'x'), x, y);

    // The length comes from the block size in the entry rather than from the input's length, which
    // is why the nine extra bytes vanish.
    QCOMPARE(cur.size(), icon.size());
    QCOMPARE(u16(cur, 0), 0);
    QCOMPARE(u16(cur, 2), 2);
    QCOMPARE(u16(cur, 4), 1);
    // In a cursor the hotspot takes the place of the planes and bit count fields of the entry.
    // Masking gives the stored 16-bit form of negative values: -1 reads back as 65535 and -2 as
    // 65534.
    QCOMPARE(u16(cur, 10), x & 0xFFFF);
    QCOMPARE(u16(cur, 12), y & 0xFFFF);
    QCOMPARE(cur.mid(6, 4), icon.mid(6, 4)); // bWidth, bHeight, bColorCount, bReserved
    QCOMPARE(cur.mid(14), icon.mid(14));     // size, offset and the whole image block
}

void TestIcoWriter::cursorRefusesMalformed_data() {
    QTest::addColumn<QByteArray>("input");
    const QByteArray icon = encodeIcon(filled(16, 16, 0), Transparent, 1);
    // Overwrites as many bytes as it is given in a copy of the valid icon, so the length stays the
    // same and each row breaks a single field.
    auto with = [&](int at, QByteArray bytes) {
        return QByteArray(icon).replace(at, bytes.size(), bytes);
    };
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("21 bytes") << icon.left(21);
    QTest::newRow("already a cursor") << with(2, QByteArray("\x02\x00", 2));
    QTest::newRow("idReserved set") << with(0, QByteArray("\x01\x00", 2));
    QTest::newRow("two images") << with(4, QByteArray("\x02\x00", 2));
    // The offset reads 23 where the block must begin at 22, right after the single directory
    // entry.
    QTest::newRow("block elsewhere") << with(18, QByteArray("\x17\x00\x00\x00", 4));
    QTest::newRow("block cut short") << icon.left(icon.size() - 1);
    QTest::newRow("block of 0 bytes") << with(14, QByteArray(4, '\0'));
    // Adding 22 to this size in 32 bits wraps round to 21, which would slip under a plain
    // comparison with the file length.
    QTest::newRow("block size huge") << with(14, QByteArray("\xFF\xFF\xFF\xFF", 4));
}

void TestIcoWriter::cursorRefusesMalformed() {
    QFETCH(QByteArray, input);
    QVERIFY(encodeCursor(input, 1, 1).isEmpty());
}

void TestIcoWriter::writeReplacesLongerFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ico");
    {
        // The inner scope closes the file, and so flushes the 5000 bytes, before writeWholeFile
        // touches the same path.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'z'));
    }
    const QImage image = filled(16, 16, RGB(255, 0, 0));
    QString error;
    QVERIFY2(writeWholeFile(path, encodeIcon(image, Transparent, 1), &error), qPrintable(error));
    const QByteArray bytes = readAll(path);
    // The new icon is 198 bytes, so any tail left from the old content would make the file longer
    // than its header says.
    QCOMPARE(bytes.size(), 22 + u32(bytes, 14));
    QCOMPARE(bytes, encodeIcon(image, Transparent, 1));
}

void TestIcoWriter::failedWriteKeepsOldFile_data() {
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<QString>("name");
    QTest::newRow("read-only folder") << true << QStringLiteral("a.ico");
    // A name at the length limit leaves no room for the temporary file's.
    QTest::newRow("no room for a temporary file") << false << QString(251, 'n') + ".ico";
}

void TestIcoWriter::failedWriteKeepsOldFile() {
    QFETCH(bool, readOnlyFolder);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const QByteArray old(3000, 'o');
    QVERIFY(writeBytes(path, old));
    const QFile::Permissions was = QFile::permissions(dir.path());
    if (readOnlyFolder) {
        // Read and execute still let the folder be listed and entered, but nothing can be created
        // in it. The old file has to be written before this point.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        QFile probe(dir.filePath("probe"));
        // Root can create files regardless of the mode, so the failure can't be provoked. The
        // probe is deleted and the permissions are put back first, because QSKIP returns from the
        // function.
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(dir.path(), was);
            QSKIP("folder permissions do not stop this user (root) from writing");
        }
    }
    QString error;
    const bool written = writeWholeFile(path, encodeIcon(filled(32, 32, 0), Transparent, 8), &error);
    // Restored before any check, since a failing QVERIFY returns at once and QTemporaryDir could
    // then not delete the folder's contents.
    QFile::setPermissions(dir.path(), was);
    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    QCOMPARE(readAll(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1); // no temporary left behind
}

// Uses QCoreApplication, as QImage needs no display. The .moc include below is needed because the
// Q_OBJECT class is defined in a source file, and it has to come after that class.
QTEST_GUILESS_MAIN(TestIcoWriter)
#include "tst_ico_writer.moc"
