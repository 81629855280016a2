// The X11 cursor writer byte for byte, and the reader on what the writer
// makes and on damaged files.

#include "formats/xcursor_codec.h"

#include <QtTest>

#include "support/bytes.h"

using namespace pv;
using pv::test::put32;

namespace {

// Strings 32-bit values together, four bytes each. The buffer gets its full size first because
// put32 writes at an offset.
QByteArray words(std::initializer_list<quint32> values) {
    QByteArray out(qsizetype(4 * values.size()), '\0');
    qsizetype at = 0;
    for (quint32 v : values) {
        put32(out, at, v);
        at += 4;
    }
    return out;
}

// Takes the image first for readable calls, while the struct is filled with the nominal size
// first.
XcursorFrame frame(const QImage& image, int nominal, QPoint hotspot, quint32 delay = 0) {
    return {nominal, image, hotspot, delay};
}

// Fills row by row, so `values` must hold at least w * h colours. setPixel stores the value as it
// stands in both 32-bit alpha formats, so callers of the premultiplied one pass premultiplied
// colours.
QImage pixels(int w, int h, QImage::Format format, std::initializer_list<QRgb> values) {
    QImage image(w, h, format);
    auto it = values.begin();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, *it++);
    return image;
}

// Two images of nominal size 2: a 2 x 1 with the hotspot on its second pixel,
// and a 1 x 1.
QByteArray twoImages() {
    // The file is 124 bytes: 16 of header, two table entries of 12, a chunk of 36 + 8 and a chunk
    // of 36 + 4. The damage rows rely on these positions.
    return encodeXcursor(
        {frame(pixels(2, 1, QImage::Format_ARGB32, {0xFFFF0000u, 0u}), 2, {1, 0}),
         frame(pixels(1, 1, QImage::Format_ARGB32, {0xFF00FF00u}), 2, {0, 0}, 50)});
}

constexpr quint32 Image = XcursorImageType;

} // namespace

// The writer is pinned to literal bytes first, then the reader is checked on the writer's output
// and on hand-built or patched files.
class TestXcursor : public QObject {
    Q_OBJECT

  private slots:
    void writerLaysOutEveryByte() {
        const QByteArray file = encodeXcursor({
            frame(pixels(2, 1, QImage::Format_ARGB32, {0xFFFF0000u, 0x00123456u}), 2, {1, 0}),
            // Straight alpha is premultiplied; premultiplied input is kept.
            frame(pixels(1, 1, QImage::Format_ARGB32, {0x80FF0000u}), 2, {0, 0}, 150),
            frame(pixels(1, 1, QImage::Format_ARGB32_Premultiplied, {0x80402010u}), 48, {0, 0}),
        });
        // Three table entries of 12 bytes follow the 16-byte header, so the first chunk starts at
        // 52; each chunk is 36 bytes plus 4 a pixel. Red at alpha 0x80 becomes 0x80800000, and a
        // fully clear pixel loses its colour: 0x00123456 is written as 0.
        const QByteArray expected =
            QByteArray("Xcur") + words({16, 0x10000, 3}) +                       // header
            words({Image, 2, 52, Image, 2, 52 + 44, Image, 48, 52 + 44 + 40}) + // table
            words({36, Image, 2, 1, 2, 1, 1, 0, 0, 0xFFFF0000u, 0}) +
            words({36, Image, 2, 1, 1, 1, 0, 0, 150, 0x80800000u}) +
            words({36, Image, 48, 1, 1, 1, 0, 0, 0, 0x80402010u});
        QCOMPARE(file.toHex(), expected.toHex());
    }

    void readerGivesBackWhatWasWritten() {
        // Pixels are either opaque or all zero, so premultiplying changes none of them and the
        // images can be compared exactly.
        QImage art(5, 3, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                art.setPixel(x, y, x == y ? 0u : qRgba(40 * x, 60 * y, 7, 255));
        // Both hotspots sit on the last pixel, the furthest still inside, and the second delay is
        // the largest 32-bit value.
        const QList<XcursorFrame> written{frame(art, 5, {4, 2}, 17),
                                          frame(art.scaled(10, 6), 10, {9, 5}, 0xFFFFFFFFu)};
        const XcursorFile read = decodeXcursor(encodeXcursor(written));
        QVERIFY2(read.ok(), qPrintable(read.error));
        QCOMPARE(read.frames.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(read.frames[i].nominalSize, written[i].nominalSize);
            QCOMPARE(read.frames[i].hotspot, written[i].hotspot);
            QCOMPARE(read.frames[i].delayMs, written[i].delayMs);
            QCOMPARE(read.frames[i].image.format(), QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(read.frames[i].image, written[i].image);
        }
    }

    void commentsAreSkipped() {
        // A comment chunk (type 0xfffe0001, 20-byte header) before the image.
        const QByteArray comment = words({20, 0xFFFE0001u, 1, 1, 2}) + "hi";
        const QByteArray image = words({36, Image, 1, 1, 1, 1, 0, 0, 0, 0xFF0000FFu});
        // The comment chunk is 20 + 2 bytes, so the image starts at 62, which is not a multiple of
        // four; the reader must cope with that.
        const QByteArray file = QByteArray("Xcur") + words({16, 0x10000, 2}) +
                                words({0xFFFE0001u, 1, 40, Image, 1, 40 + 22}) + comment + image;
        const XcursorFile read = decodeXcursor(file);
        QVERIFY2(read.ok(), qPrintable(read.error));
        QCOMPARE(read.frames.size(), 1);
        QCOMPARE(read.frames[0].image.pixel(0, 0), 0xFF0000FFu);
    }

    void writerRefusesWhatXCannotShow_data() {
        QTest::addColumn<QList<XcursorFrame>>("frames");
        const QImage one = pixels(1, 1, QImage::Format_ARGB32, {0xFF000000u});
        QTest::newRow("no images") << QList<XcursorFrame>{};
        QTest::newRow("null image") << QList<XcursorFrame>{frame(QImage(), 1, {0, 0})};
        // Hotspots count from 0, so x = 1 is the first position outside an image one pixel wide.
        QTest::newRow("hotspot outside") << QList<XcursorFrame>{frame(one, 1, {1, 0})};
        QTest::newRow("negative hotspot") << QList<XcursorFrame>{frame(one, 1, {0, -1})};
        QTest::newRow("nominal size 0") << QList<XcursorFrame>{frame(one, 0, {0, 0})};
        QTest::newRow("wider than 1024")
            << QList<XcursorFrame>{frame(QImage(1025, 1, QImage::Format_ARGB32), 32, {0, 0})};
    }
    void writerRefusesWhatXCannotShow() {
        // The writer reports a refusal by returning an empty array.
        QFETCH(QList<XcursorFrame>, frames);
        QVERIFY(encodeXcursor(frames).isEmpty());
    }

    void readerRefusesDamage_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray good = twoImages();
        // Offsets in `good`: table entries at 16 and 28, chunks at 40 and 84.
        const auto with = [&good](qsizetype at, quint32 v) {
            QByteArray b = good;
            put32(b, at, v);
            return b;
        };
        QTest::newRow("empty") << QByteArray() << "not an X11 cursor";
        QTest::newRow("other magic") << QByteArray("Xcux").append(good.mid(4)) << "not an X11";
        QTest::newRow("header cut off") << good.left(12) << "header is cut off";
        QTest::newRow("header of 12") << with(4, 12) << "header claims 12 bytes";
        QTest::newRow("header past the end") << with(4, 200) << "header claims 200 bytes";
        // A table of 4097 entries would not fit in the file either, so the count has to be checked
        // before the length for this reason to appear.
        QTest::newRow("too many entries") << with(12, 4097) << "more than 4096";
        // Twenty entries would need 16 + 20 * 12 = 256 bytes of a 124-byte file.
        QTest::newRow("table cut off") << with(12, 20) << "table of 20 entries is cut off";
        QTest::newRow("entry past the end") << with(36, quint32(good.size())) << "entry 1 points past";
        // The entry points at 104, which leaves 20 bytes for a 36-byte header.
        QTest::newRow("chunk header cut off") << with(36, quint32(good.size()) - 20) << "image 1 is cut off";
        QTest::newRow("chunk header of 35") << with(40, 35) << "header of 35 bytes";
        // In 32 bits, 40 + 0xFFFFFFFF wraps round to 39 and would seem to lie inside the file, so
        // the check must not overflow.
        QTest::newRow("chunk header past the end") << with(40, 0xFFFFFFFFu) << "header of 4294967295";
        QTest::newRow("type differs from table") << with(44, 0xFFFE0001u) << "does not match";
        QTest::newRow("size differs from table") << with(48, 3) << "does not match";
        QTest::newRow("version 2") << with(52, 2) << "version 2";
        // The size is zeroed in the table and in the chunk alike; changed in one place only, it
        // would be refused as a mismatch.
        QTest::newRow("nominal size 0") << [&] {
            QByteArray b = with(20, 0);
            put32(b, 48, 0);
            return b;
        }() << "nominal size of 0";
        QTest::newRow("width 0") << with(56, 0) << "is 0 x 1 pixels";
        QTest::newRow("width 1025") << with(56, 1025) << "is 1025 x 1 pixels";
        // As a signed int this height would be negative; the reason must show it unsigned.
        QTest::newRow("height 2^31") << with(60, 0x80000000u) << "is 2 x 2147483648 pixels";
        QTest::newRow("hotspot on the edge") << with(64, 2) << "hotspot 2,0 outside";
        // The last pixel keeps three of its four bytes. The first image is still whole, yet no
        // frame may be returned.
        QTest::newRow("pixels cut off") << good.left(good.size() - 1) << "image 1 is cut off";
        // This file is well formed: its one entry points at 16 + 12 = 28, an empty comment chunk.
        // It is refused only for having no image.
        QTest::newRow("no image") << QByteArray("Xcur").append(words({16, 0x10000, 1})).append(
                                         words({0xFFFE0001u, 1, 28}).append(words({20, 0xFFFE0001u, 1, 1, 0})))
                                  << "holds no images";
        // Seventeen entries share one 1024 x 1024 chunk: 17 Mi pixels to decode.
        QByteArray big = QByteArray("Xcur") + words({16, 0x10000, 17});
        for (int i = 0; i < 17; ++i)
            big += words({Image, 32, 16 + 17 * 12});
        // Each image is within the side limit and the file holds just 4 MiB of pixels, so only a
        // total kept across the entries can catch this.
        big += words({36, Image, 32, 1, 1024, 1024, 0, 0, 0}) + QByteArray(4 * 1024 * 1024, '\0');
        QTest::newRow("too many pixels together") << big << "too large together";
    }
    void readerRefusesDamage() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        // Shows that the unpatched file decodes, so a refusal below comes from the damage.
        QVERIFY(decodeXcursor(twoImages()).ok());
        const XcursorFile read = decodeXcursor(bytes);
        QVERIFY(!read.ok());
        QVERIFY2(read.error.contains(reason), qPrintable(read.error));
        QVERIFY(read.frames.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestXcursor)
#include "tst_xcursor.moc"
