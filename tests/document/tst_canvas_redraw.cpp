// The canvas redraw against the plain box-and-line drawing it replaces: the
// same pixels at every size, grid colour and image/size mismatch.

#include "document/canvas.h"
#include "document/editor.h"
#include "support/scripted_dialogs.h"
#include "support/test_pictures.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace pv;
using pv::test::Transparent;

namespace {

// The redraw as first written: a filled box per image pixel, column by
// column, then the grid lines, all through the surface's unit operations.
// Each line runs through the far grid line's pixel, its end point set apart
// (a line leaves its end out).
void boxByBoxPaint(Surface& c, const Surface& image, int iconW, int iconH, int cw, int ch) {
    c.clearPicture();
    const int scaleW = std::int16_t(iconW * cw);
    const int scaleH = std::int16_t(iconH * ch);
    c.setScale(scaleW, scaleH);
    const Colour corner = c.point(0, 0);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            c.fillBox(x * cw, y * ch, x * cw + cw, y * ch + ch, image.pixel(x, y));
    const Colour grid = corner == GridPink ? GridPink : GridOlive;
    if (ch > 0)
        for (int y = 0; y <= scaleH; y += ch) {
            c.line(0, y, scaleW, y, grid);
            c.pset(scaleW, y, grid);
        }
    if (cw > 0)
        for (int x = 0; x <= scaleW; x += cw) {
            c.line(x, 0, x, scaleH, grid);
            c.pset(x, scaleH, grid);
        }
}

Surface noise(int w, int h, QRandomGenerator& random) {
    Surface s(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.setPixel(x, y, Colour(random.bounded(0x1000000)));
    s.setPixel(0, 0, NoColour); // whatever a pixel holds is copied as it is
    return s;
}

} // namespace

class TestCanvasRedraw : public QObject {
    Q_OBJECT
    test::ScriptedDialogs dialogs;
    MemorySettings settings;
    MemoryClipboard clipboard;

  private slots:
    void sameAsBoxByBox_data() {
        QTest::addColumn<Colour>("background");
        QTest::addColumn<int>("extraWidth");  // image pixels beyond IconWidth
        QTest::addColumn<int>("extraHeight");
        QTest::addColumn<int>("step");        // sizes tried: 4, 4 + step, ...
        QTest::newRow("olive grid, every size") << Transparent << 0 << 0 << 1;
        QTest::newRow("pink grid, every third size") << GridPink << 0 << 0 << 3;
        QTest::newRow("image wider than the size") << RGB(1, 2, 3) << 3 << 0 << 5;
        QTest::newRow("image narrower and taller") << RGB(1, 2, 3) << -2 << 4 << 5;
    }
    void sameAsBoxByBox() {
        QFETCH(Colour, background);
        QFETCH(int, extraWidth);
        QFETCH(int, extraHeight);
        QFETCH(int, step);
        QRandomGenerator random(7);
        Editor e(dialogs, settings, clipboard);
        for (int w = 4; w <= 64; w += step) {
            for (int h = 4; h <= 64; h += step) {
                setIconSize(e, w, h);
                e.doc.picReal = noise(w + extraWidth, h + extraHeight, random);
                // Leftovers of the last redraw must all be painted over.
                e.view.picContainer.setBackColor(RGB(9, 9, 9));
                e.view.picContainer.fillBox(0, 0, 400, 400, RGB(10, 20, 30));
                e.view.picContainer.setBackColor(background);
                Surface expected = e.view.picContainer;
                boxByBoxPaint(expected, e.doc.picReal, w, h, e.doc.CellWidth, e.doc.CellHeight);
                MyPaint(e);
                const Surface& actual = e.view.picContainer;
                if (actual.pixels() != expected.pixels())
                    QFAIL(qPrintable(QStringLiteral("pixels differ at %1 x %2").arg(w).arg(h)));
                QCOMPARE(actual.scaleWidth(), expected.scaleWidth());
                QCOMPARE(actual.scaleHeight(), expected.scaleHeight());
                QVERIFY(!actual.hasPicture());
            }
        }
    }

    // A view repaints what the redraw reports: all of it.
    void redrawReportsTheWholeCanvas() {
        Editor e(dialogs, settings, clipboard);
        e.view.picContainer.takeDamage();
        MyPaint(e);
        QCOMPARE(e.view.picContainer.takeDamage(), QRect(0, 0, CanvasPixels, CanvasPixels));
        paintCellInside(e, 2, 3, RGB(1, 1, 1));
        QCOMPARE(e.view.picContainer.takeDamage(), QRect(21, 31, 9, 9));
        QCOMPARE(e.view.picContainer.takeDamage(), QRect());
    }
};

QTEST_GUILESS_MAIN(TestCanvasRedraw)
#include "tst_canvas_redraw.moc"
