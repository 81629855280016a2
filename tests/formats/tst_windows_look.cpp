// Images drawn as Windows draws them: below 32 bits the AND mask, then the
// XOR colours over the ground; at 32 bits alpha blended. Each pixel here is
// worked out by hand, once from images as the reader hands them over and once
// from a file built byte by byte and read with the family reader.

#include "formats/icon_family_reader.h"
#include "formats/windows_look.h"
#include "support/bytes.h"

#include <QtTest>

using namespace pv;

Q_DECLARE_METATYPE(pv::Backdrop)

namespace {

constexpr QRgb White = qRgb(255, 255, 255), Dark = qRgb(0x20, 0x20, 0x20), Grey = qRgb(0xC8, 0xC8, 0xC8);

IconImage onePixel(int depth, QRgb pixel, bool inverted) {
    IconImage image;
    image.depth = depth;
    image.pixels = QImage(1, 1, QImage::Format_ARGB32);
    image.pixels.setPixel(0, 0, pixel);
    if (inverted) {
        image.inverted = invertedMask(QSize(1, 1));
        image.inverted.setPixel(0, 0, 255);
    }
    return image;
}

QImage ground(QRgb colour) {
    QImage im(1, 1, QImage::Format_RGB32);
    im.fill(colour);
    return im;
}

QList<QRgb> rowOf(const QImage& image) {
    QList<QRgb> row;
    for (int x = 0; x < image.width(); ++x) row << image.pixel(x, 0);
    return row;
}

} // namespace

class TestWindowsLook : public QObject {
    Q_OBJECT
  private slots:
    void onePixelOverGround_data() {
        QTest::addColumn<int>("depth");
        QTest::addColumn<uint>("pixel");
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<uint>("under");
        QTest::addColumn<uint>("shown");
        QTest::newRow("opaque") << 24 << uint(qRgb(200, 10, 30)) << false << uint(Dark) << uint(qRgb(200, 10, 30));
        QTest::newRow("transparent over light") << 24 << 0u << false << uint(White) << uint(White);
        QTest::newRow("transparent over dark") << 8 << 0u << false << uint(Dark) << uint(Dark);
        QTest::newRow("inverted over light") << 4 << uint(qRgba(255, 255, 255, 0)) << true << uint(White)
                                             << uint(qRgb(0, 0, 0));
        QTest::newRow("inverted over dark") << 1 << uint(qRgba(255, 255, 255, 0)) << true << uint(Dark)
                                            << uint(qRgb(0xDF, 0xDF, 0xDF));
        QTest::newRow("inverted over a checker square") << 24 << uint(qRgba(255, 255, 255, 0)) << true
                                                        << uint(Grey) << uint(qRgb(0x37, 0x37, 0x37));
        // A masked pixel of another colour: the ground XOR that colour.
        QTest::newRow("masked red over light") << 8 << uint(qRgba(255, 0, 0, 0)) << false << uint(White)
                                               << uint(qRgb(0, 255, 255));
        // The inverted mask decides even where the colour says black.
        QTest::newRow("inverted mask wins") << 24 << 0u << true << uint(Dark) << uint(qRgb(0xDF, 0xDF, 0xDF));
        QTest::newRow("32 bits opaque") << 32 << uint(qRgb(18, 52, 86)) << false << uint(White)
                                        << uint(qRgb(18, 52, 86));
        QTest::newRow("50 % red over light") << 32 << uint(qRgba(255, 0, 0, 128)) << false << uint(White)
                                             << uint(qRgb(255, 127, 127));
        QTest::newRow("50 % red over dark") << 32 << uint(qRgba(255, 0, 0, 128)) << false << uint(Dark)
                                            << uint(qRgb(144, 16, 16));
        // Alpha 0 is the ground, whatever the colour; no XOR at 32 bits.
        QTest::newRow("32 bits clear white") << 32 << uint(qRgba(255, 255, 255, 0)) << false << uint(Dark)
                                             << uint(Dark);
        QTest::newRow("32 bits has no inversion") << 32 << uint(qRgba(255, 255, 255, 0)) << true << uint(Dark)
                                                  << uint(Dark);
    }
    void onePixelOverGround() {
        QFETCH(int, depth);
        QFETCH(uint, pixel);
        QFETCH(bool, inverted);
        QFETCH(uint, under);
        QFETCH(uint, shown);
        const QImage drawn = windowsLook(onePixel(depth, pixel, inverted), ground(under));
        QCOMPARE(drawn.size(), QSize(1, 1));
        QCOMPARE(QString::number(drawn.pixel(0, 0), 16), QString::number(shown, 16));
    }

    // A 4-bit image (red; black, white and green under a set mask bit) and a
    // 32-bit one with alpha (half red; blue at alpha 0, its mask bit clear),
    // as a file would hold them.
    void fileAsWindowsDrawsIt_data() {
        QTest::addColumn<Backdrop>("backdrop");
        QTest::addColumn<QList<QRgb>>("fourBits");
        QTest::addColumn<QList<QRgb>>("alpha");
        const QRgb red = qRgb(255, 0, 0);
        QTest::newRow("light") << Backdrop::Light
                               << QList<QRgb>{red, White, qRgb(0, 0, 0), qRgb(255, 0, 255)}
                               << QList<QRgb>{qRgb(255, 127, 127), White};
        QTest::newRow("dark") << Backdrop::Dark
                              << QList<QRgb>{red, Dark, qRgb(0xDF, 0xDF, 0xDF), qRgb(0x20, 0xDF, 0x20)}
                              << QList<QRgb>{qRgb(144, 16, 16), Dark};
        // The first eight pixels of a row lie on a light square.
        QTest::newRow("checkered") << Backdrop::Checkered
                                   << QList<QRgb>{red, White, qRgb(0, 0, 0), qRgb(255, 0, 255)}
                                   << QList<QRgb>{qRgb(255, 127, 127), White};
    }
    void fileAsWindowsDrawsIt() {
        QFETCH(Backdrop, backdrop);
        QFETCH(QList<QRgb>, fourBits);
        QFETCH(QList<QRgb>, alpha);
        test::DibImage four{4, 1, 4, {qRgb(0, 0, 0), White, qRgb(255, 0, 0), qRgb(0, 255, 0)}};
        four.indexAt = [](int x, int) { return QList<int>{2, 0, 1, 3}.at(x); };
        four.clearAt = [](int x, int) { return x > 0; };
        test::DibImage blended{2, 1, 32, {qRgba(255, 0, 0, 128), qRgba(0, 0, 255, 0)}};
        blended.indexAt = [](int x, int) { return x; };
        const DecodedIconFamily read = decodeIconFamily(
            test::iconFile({test::dibBlock(four), test::dibBlock(blended)}, {{4, 1}, {2, 1}}));
        QVERIFY2(read.ok(), qPrintable(read.error));
        QCOMPARE(read.family.images.size(), 2);
        QCOMPARE(rowOf(windowsLook(read.family.images.at(0), backdropImage(backdrop, {4, 1}))), fourBits);
        QCOMPARE(rowOf(windowsLook(read.family.images.at(1), backdropImage(backdrop, {2, 1}))), alpha);
    }

    // Squares of 8 from the screen's corner, light first, running on to the
    // left and above it; an image's ground is cut out where it lies.
    void checkerboard() {
        QCOMPARE(backdropPixel(Backdrop::Checkered, 0, 0), LightBackdrop);
        QCOMPARE(backdropPixel(Backdrop::Checkered, 7, 7), LightBackdrop);
        QCOMPARE(backdropPixel(Backdrop::Checkered, 8, 0), CheckerBackdrop);
        QCOMPARE(backdropPixel(Backdrop::Checkered, 8, 8), LightBackdrop);
        QCOMPARE(backdropPixel(Backdrop::Checkered, -1, 0), CheckerBackdrop);
        QCOMPARE(backdropPixel(Backdrop::Checkered, -9, -9), LightBackdrop);
        const QImage cut = backdropImage(Backdrop::Checkered, {2, 1}, {7, 0});
        QCOMPARE(rowOf(cut), (QList<QRgb>{LightBackdrop, CheckerBackdrop}));
        // A ground smaller than the image repeats.
        IconImage clear;
        clear.depth = 24;
        clear.pixels = QImage(3, 1, QImage::Format_ARGB32);
        clear.pixels.fill(0);
        QCOMPARE(rowOf(windowsLook(clear, cut)), (QList<QRgb>{LightBackdrop, CheckerBackdrop, LightBackdrop}));
    }
};

QTEST_MAIN(TestWindowsLook)
#include "tst_windows_look.moc"
