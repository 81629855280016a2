// Making a picture at another size by area averaging, with alpha weighting.

#include "formats/area_resample.h"

#include <QtTest>

using namespace pv;

class TestAreaResample : public QObject {
    Q_OBJECT
  private slots:
    void wholeFactorRepeatsPixels_data();
    void wholeFactorRepeatsPixels();
    void shrinkingWeighsByAlpha();
    void partCoveredPixelsCountByTheirShare();
};

// Both sides grow by whole factors, which may differ: 3x5 to 12x10 is 4 across and 2 down, so
// swapped axes would show.
void TestAreaResample::wholeFactorRepeatsPixels_data() {
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");
    QTest::newRow("16 to 32") << QSize(16, 16) << QSize(32, 32);
    QTest::newRow("3x5 to 12x10") << QSize(3, 5) << QSize(12, 10);
    QTest::newRow("1x1 to 256x256") << QSize(1, 1) << QSize(256, 256);
    QTest::newRow("same size") << QSize(7, 7) << QSize(7, 7);
}

void TestAreaResample::wholeFactorRepeatsPixels() {
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    QImage in(from, QImage::Format_ARGB32);
    // Alpha runs from 1 to 255 and is never 0, because a clear pixel would lose its colour. Larger
    // products such as 15 * 40 = 600 wrap, as qRgba keeps the low eight bits.
    for (int y = 0; y < from.height(); ++y)
        for (int x = 0; x < from.width(); ++x)
            in.setPixel(x, y, qRgba(x * 40, y * 50, 7, 1 + (x * 31 + y * 17) % 255));
    const QImage out = resampleArea(in, to);
    QCOMPARE(out.size(), to);
    const int fx = to.width() / from.width(), fy = to.height() / from.height();
    // Integer division finds the source pixel: in 12x10 made from 3x5, pixel (7, 3) comes from (1,
    // 1).
    for (int y = 0; y < to.height(); ++y)
        for (int x = 0; x < to.width(); ++x)
            QCOMPARE(out.pixel(x, y), in.pixel(x / fx, y / fy));
}

void TestAreaResample::shrinkingWeighsByAlpha() {
    // A clear pixel lends no colour: red beside clear white stays red, half as opaque.
    QImage in(2, 2, QImage::Format_ARGB32);
    in.fill(qRgba(255, 255, 255, 0));
    in.setPixel(0, 0, qRgba(255, 0, 0, 255));
    in.setPixel(1, 1, qRgba(0, 0, 255, 85));
    // The alpha is the plain mean over all four pixels, clear ones included: (255 + 85) / 4 = 85.
    const QImage out = resampleArea(in, QSize(1, 1));
    // Red weighs 255, blue 85: (255 * 255) / 340 and (255 * 85) / 340.
    QCOMPARE(out.pixel(0, 0), qRgba(191, 0, 64, 85));
    QImage clear(4, 4, QImage::Format_ARGB32);
    clear.fill(qRgba(9, 9, 9, 0));
    // With all weights 0 there is no colour to average, so the result must be 0 in all four
    // channels and not the hidden 9s.
    QCOMPARE(resampleArea(clear, QSize(2, 2)).pixel(1, 1), 0u);
}

void TestAreaResample::partCoveredPixelsCountByTheirShare() {
    // 3 to 2: the middle pixel is shared half and half.
    QImage in(3, 1, QImage::Format_ARGB32);
    in.setPixel(0, 0, qRgb(0, 0, 0));
    in.setPixel(1, 0, qRgb(90, 90, 90));
    in.setPixel(2, 0, qRgb(255, 255, 255));
    // Each result pixel covers 1.5 source pixels, one whole and one half, hence weights of 2 and 1
    // out of 3.
    const QImage out = resampleArea(in, QSize(2, 1));
    QCOMPARE(out.pixel(0, 0), qRgb(30, 30, 30));   // (2 * 0 + 1 * 90) / 3
    QCOMPARE(out.pixel(1, 0), qRgb(200, 200, 200)); // (1 * 90 + 2 * 255) / 3
}

QTEST_GUILESS_MAIN(TestAreaResample)
#include "tst_area_resample.moc"
