// Our cursors, icons and animated cursors as X11 cursor images: pixels,
// hotspots, step order, delays and extra sizes.

#include "document/surface.h"
#include "formats/ani_writer.h"
#include "formats/ico_codec.h"
#include "formats/xcursor_convert.h"

#include <QtTest>

#include "support/riff_bytes.h"
#include "support/test_pictures.h"

using namespace pv;
using namespace pv::test;
using pv::test::Transparent;

namespace {

// w x h pixels of distinct colours, the pixels on the diagonal transparent.
QImage art(int w, int h, int seed = 0) {
    // The seed raises red and lowers blue, which tells the frames of an animation apart. qRgb
    // keeps the low 8 bits of each value, so in a picture 16 wide red wraps (30 * 15 = 450 becomes
    // 194) without two columns getting the same red.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, x == y ? toQRgb(Transparent) : qRgb(30 * x + seed, 40 * y, 200 - seed));
    return image;
}

// The hotspot is passed on unchecked, so a test can ask for one outside the picture.
QByteArray cursorFile(const QImage& image, int x, int y) {
    return encodeCursor(encodeIcon(image, Transparent, 24), x, y);
}

// What the X11 image must hold for a document pixel.
QRgb expected(QRgb documentPixel) {
    // Alpha is masked off on both sides, so only the colour decides. A fully transparent
    // premultiplied pixel is 0 in all channels, and an opaque one equals its plain colour with
    // alpha 255.
    return (documentPixel & 0xFFFFFFu) == (toQRgb(Transparent) & 0xFFFFFFu) ? 0u
                                                                       : documentPixel | 0xFF000000u;
}

void comparePixels(const QImage& xImage, const QImage& source) {
    // Comes first because the loops below read both images with the source's bounds. A failed
    // QCOMPARE leaves only this helper; the calling test is marked as failed but runs on.
    QCOMPARE(xImage.size(), source.size());
    const QImage premultiplied = xImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            QCOMPARE(premultiplied.pixel(x, y), expected(source.pixel(x, y)));
}

} // namespace

class TestXcursorConvert : public QObject {
    Q_OBJECT

  private slots:
    // The sides differ so that a mix-up of width and height shows: the nominal size is the wider
    // side, 5. A still image has no delay.
    void cursorBecomesOneImageWithItsHotspot() {
        const QImage source = art(5, 4);
        const XcursorConversion c = convertToXcursor(cursorFile(source, 3, 2));
        QVERIFY2(c.ok(), qPrintable(c.error));
        QCOMPARE(c.frames.size(), 1);
        QCOMPARE(c.frames[0].nominalSize, 5);
        QCOMPARE(c.frames[0].hotspot, QPoint(3, 2));
        QCOMPARE(c.frames[0].delayMs, 0u);
        comparePixels(c.frames[0].image, source);
    }

    void iconIsHeldAtItsCentre() {
        const XcursorConversion c = convertToXcursor(encodeIcon(art(6, 4), Transparent, 24));
        QVERIFY2(c.ok(), qPrintable(c.error));
        // Half of each side: 6 / 2 and 4 / 2.
        QCOMPARE(c.frames[0].hotspot, QPoint(3, 2));
    }

    void hotspotOutsideThePictureIsMovedInside() {
        const XcursorConversion c = convertToXcursor(cursorFile(art(4, 4), 9, 2));
        QVERIFY2(c.ok(), qPrintable(c.error));
        // Each coordinate is limited on its own: 9 becomes 3, the last column of a picture 4 wide,
        // while 2 is in range and stays.
        QCOMPARE(c.frames[0].hotspot, QPoint(3, 2));
    }

    // Two stored frames make four steps. The sequence 1, 0, 1, 1 shows b, a, b, b, and the rates
    // belong to the steps, not to the stored frames.
    void animationFollowsStepsAndRates() {
        const QImage a = art(4, 4, 1), b = art(4, 4, 2);
        const QByteArray frames = list("fram", chunk("icon", cursorFile(a, 1, 1)) +
                                                   chunk("icon", cursorFile(b, 2, 3)));
        const QByteArray ani = riff(anih(2, 4, 99, 3) + chunk("rate", words({6, 2, 6, 1})) +
                                    chunk("seq ", words({1, 0, 1, 1})) + frames);
        const XcursorConversion c = convertToXcursor(ani);
        QVERIFY2(c.ok(), qPrintable(c.error));
        QCOMPARE(c.frames.size(), 4);
        // Rates count sixtieths of a second: 6 gives 100 ms, 2 gives 33.3 and so 33, 1 gives 16.7
        // and so 17.
        const QList<quint32> delays{100, 33, 100, 17};
        for (int step = 0; step < 4; ++step) {
            // Only step 1 names frame 0; the other three show b with its hotspot.
            const bool first = step == 1;
            QCOMPARE(c.frames[step].nominalSize, 4);
            QCOMPARE(c.frames[step].delayMs, delays[step]);
            QCOMPARE(c.frames[step].hotspot, first ? QPoint(1, 1) : QPoint(2, 3));
            comparePixels(c.frames[step].image, first ? a : b);
        }
    }

    void animationWithoutRateChunkTakesTheHeaderRate() {
        const XcursorConversion c =
            convertToXcursor(encodeAni({cursorFile(art(4, 4), 0, 0), cursorFile(art(4, 4, 9), 1, 1)}, 10));
        QVERIFY2(c.ok(), qPrintable(c.error));
        QCOMPARE(c.frames.size(), 2);
        // 10 sixtieths are 166.67 ms, rounded to 167, and the one rate holds for both steps.
        QCOMPARE(c.frames[0].delayMs, 167u);
        QCOMPARE(c.frames[1].delayMs, 167u);
    }

    void rateBecomesMilliseconds_data() {
        QTest::addColumn<quint32>("rate");
        QTest::addColumn<quint32>("ms");
        // 1000 / 60 is 16.67, so the result is rounded to the nearest millisecond; cutting off the
        // fraction would give 16.
        QTest::newRow("one sixtieth") << 1u << 17u;
        QTest::newRow("a tenth") << 6u << 100u;
        QTest::newRow("ten") << 10u << 167u;
        QTest::newRow("a second") << 60u << 1000u;
        // The exact result, 71582788250 ms, does not fit in 32 bits. It stops at the largest value
        // instead of wrapping round to some short delay.
        QTest::newRow("beyond 32 bits of ms") << 0xFFFFFFFFu << 0xFFFFFFFFu;
    }
    void rateBecomesMilliseconds() {
        QFETCH(quint32, rate);
        QFETCH(quint32, ms);
        QCOMPARE(aniRateToMilliseconds(rate), ms);
    }

    // The source's own size stays in the result beside the extra one, so frames[0] is the 4 pixel
    // image and frames[1] the doubled one.
    void doubledSizeRepeatsEachPixelTwiceEachWay() {
        const QImage source = art(4, 4);
        const XcursorConversion c = convertToXcursor(cursorFile(source, 1, 2), {8});
        QVERIFY2(c.ok(), qPrintable(c.error));
        QCOMPARE(c.frames.size(), 2);
        QCOMPARE(c.frames[1].nominalSize, 8);
        // Source pixel (1, 2) covers columns 2 to 3 and rows 4 to 5 of the doubled image; the
        // hotspot is the first pixel of that block.
        QCOMPARE(c.frames[1].hotspot, QPoint(2, 4));
        comparePixels(c.frames[1].image, source.scaled(8, 8)); // Qt's fast scaling replicates pixels
    }

    void extraSizesComeInOrderOnce_data() {
        QTest::addColumn<QList<int>>("extra");
        QTest::addColumn<QList<int>>("nominal");
        // Two entries for each nominal size, one per step. At size 8 the hotspot (5, 7) halves to
        // 2.5 and 3.5 and goes up to 3 and 4; the image is only 4 high, so the row is pulled back
        // to 3.
        QTest::addColumn<QList<QPoint>>("hotspots"); // of each image, in file order
        // Upwards, the hotspot is the first pixel of its block; downwards, the
        // first pixel that shows a source pixel at or past it, kept inside.
        QTest::newRow("larger and smaller")
            << QList<int>{24, 8, 12} << QList<int>{8, 12, 16, 24}
            << QList<QPoint>{{7, 0}, {3, 3}, {11, 0}, {4, 5}, {15, 0}, {5, 7}, {23, 0}, {8, 11}};
        // Asking for the source's own size or for the same size twice adds no images: 16, 32, 32
        // gives just 16 and 32. At 32 the hotspot (15, 0) moves to (30, 0), the start of its
        // doubled block.
        QTest::newRow("own size and a repeat")
            << QList<int>{16, 32, 32} << QList<int>{16, 32}
            << QList<QPoint>{{15, 0}, {5, 7}, {30, 0}, {10, 14}};
    }
    void extraSizesComeInOrderOnce() {
        QFETCH(QList<int>, extra);
        QFETCH(QList<int>, nominal);
        QFETCH(QList<QPoint>, hotspots);
        // A 16 x 8 animation of two steps: the wider side is the nominal size.
        const QImage a = art(16, 8, 1), b = art(16, 8, 2);
        const XcursorConversion c =
            convertToXcursor(encodeAni({cursorFile(a, 15, 0), cursorFile(b, 5, 7)}, 3), extra);
        QVERIFY2(c.ok(), qPrintable(c.error));
        QCOMPARE(c.frames.size(), 2 * nominal.size());
        for (int i = 0; i < c.frames.size(); ++i) {
            const XcursorFrame& f = c.frames[i];
            // Images are grouped by size, with the steps in order inside each group. For i = 5 in
            // the first row, nominal[2] is 16 and the odd index means the second step, b.
            const int size = nominal[i / 2];
            const QImage& source = i % 2 ? b : a;
            QCOMPARE(f.nominalSize, size);
            QCOMPARE(f.delayMs, 50u);
            QCOMPARE(f.hotspot, hotspots[i]);
            QCOMPARE(f.image.size(), QSize(size, size / 2));
            // Each pixel shows the source pixel it falls on.
            const QImage shown = f.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            // Both axes use 16 / size because the picture keeps its proportions. The division
            // rounds down: at size 24, column 23 shows source column 368 / 24 = 15.
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    QCOMPARE(shown.pixel(x, y), expected(source.pixel(x * 16 / size, y * 16 / size)));
        }
    }

    // The limit counts steps times sizes, and the source's own size is one of them. One extra size
    // therefore halves the steps allowed: 2048 * 2 is exactly 4096, 2049 * 2 is 4098.
    void anX11CursorHoldsAtMost4096Images_data() {
        QTest::addColumn<int>("steps");
        QTest::addColumn<QList<int>>("extraSizes");
        QTest::addColumn<QString>("error");
        QTest::newRow("4096 steps") << 4096 << QList<int>{} << "";
        QTest::newRow("4097 steps")
            << 4097 << QList<int>{}
            << "the cursor would have 4097 images (4097 steps at 1 size), more than the 4096 an "
               "X11 cursor may hold";
        QTest::newRow("2048 steps at 2 sizes") << 2048 << QList<int>{32} << "";
        QTest::newRow("2049 steps at 2 sizes")
            << 2049 << QList<int>{32}
            << "the cursor would have 4098 images (2049 steps at 2 sizes), more than the 4096 an "
               "X11 cursor may hold";
    }
    void anX11CursorHoldsAtMost4096Images() {
        QFETCH(int, steps);
        QFETCH(QList<int>, extraSizes);
        QFETCH(QString, error);
        // A single stored frame serves all the steps: the sequence holds one 32-bit zero for each
        // step, so every step shows frame 0 and the file stays small.
        const QByteArray ani =
            riff(anih(1, steps, 1) + chunk("seq ", QByteArray(4 * qsizetype(steps), '\0')) +
                 list("fram", chunk("icon", cursorFile(art(4, 4), 0, 0))));
        const XcursorConversion c = convertToXcursor(ani, extraSizes);
        QCOMPARE(c.error, error);
        // A refused conversion returns no frames at all, not the first 4096.
        QCOMPARE(c.frames.size(), error.isEmpty() ? steps * (extraSizes.size() + 1) : 0);
    }

    // The reason is matched as a part of the message. For an animation it has to name the stored
    // frame that failed, counted from 0.
    void unreadableSourcesAreRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("words") << QByteArray("just words") << "not an icon";
        QTest::newRow("animation of a non-cursor")
            << riff(anih(1, 1, 1) + list("fram", chunk("icon", "not a cursor"))) << "frame 0";
    }
    void unreadableSourcesAreRefused() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const XcursorConversion c = convertToXcursor(bytes, {32});
        QVERIFY(!c.ok());
        QVERIFY2(c.error.contains(reason), qPrintable(c.error));
        QVERIFY(c.frames.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestXcursorConvert)
#include "tst_xcursor_convert.moc"
