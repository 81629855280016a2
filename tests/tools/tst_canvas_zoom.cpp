// The canvas zoomed by whole cell sizes and scrolled: the one mapping from a
// canvas pixel to an image pixel agrees with what the canvas shows there, at
// the edges and the last pixel too; the tools act on that pixel; the zoom
// steps, Fit, the scroll bars and the grid's room.

#include "document/canvas.h"
#include "document/canvas_view.h"
#include "document/recent_files.h"
#include "document/startup.h"
#include "support/editor_fixture.h"
#include "tools/pixel_under.h"
#include "tools/pointer.h"
#include "tools/tool_state.h"
#include "tools/view_commands.h"

#include <QTest>

using namespace pv;
using pv::test::EditorFixture;

namespace {

// A colour of its own for every image pixel, none of them the grid colour.
Colour pixelColour(int x, int y) { return RGB(x % 251 + 1, y % 251 + 1, (x / 251) * 16 + y / 251 + 100); }

void fillDistinct(Editor& e) {
    for (int y = 0; y < e.doc.IconHeight; ++y)
        for (int x = 0; x < e.doc.IconWidth; ++x) e.doc.picReal.setPixel(x, y, pixelColour(x, y));
    MyPaint(e);
}

void zoomTo(Editor& e, int cell, QPoint scroll) {
    setZoom(e, cell, {});
    setScroll(e, scroll);
    MyPaint(e);
}

void press(Editor& e, QPointF at) {
    const QPointF u = canvasToUnits(e, at);
    picContainer_MouseDown(e, 1, 0, u.x(), u.y());
}
void release(Editor& e, QPointF at) {
    const QPointF u = canvasToUnits(e, at);
    picContainer_MouseMove(e, 1, 0, u.x(), u.y());
    picContainer_MouseUp(e, 1, 0, u.x(), u.y());
}

} // namespace

class TestCanvasZoom : public QObject {
    Q_OBJECT
    static void views();

  private slots:
    void mappingAgreesWithTheCanvas_data() { views(); }
    void mappingAgreesWithTheCanvas();
    void mappingAtTheEdges_data();
    void mappingAtTheEdges();
    void toolsActOnThePixelShown_data() { views(); }
    void toolsActOnThePixelShown();
    void strokePaintsWhatTheRedrawShows_data() { views(); }
    void strokePaintsWhatTheRedrawShows();
    void zoomSteps_data();
    void zoomSteps();
    void fitLooksAsBefore_data();
    void fitLooksAsBefore();
    void zoomKeepsThePointUnderTheWheel();
    void scrollBars_data();
    void scrollBars();
    void gridRoom_data();
    void gridRoom();
    void gridChoiceIsKept();
};

// Sizes, zooms and scroll positions; the scroll is held to its range.
void TestCanvasZoom::views() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("scroll");
    QTest::newRow("32 at 12, scrolled") << 32 << 32 << 12 << QPoint(17, 41);
    QTest::newRow("32 at 32, at the far end") << 32 << 32 << 32 << QPoint(100000, 100000);
    QTest::newRow("48 at 7 (units are not pixels)") << 48 << 48 << 7 << QPoint(9, 3);
    QTest::newRow("48 at 20") << 48 << 48 << 20 << QPoint(333, 77);
    QTest::newRow("64 x 16 at 6") << 64 << 16 << 6 << QPoint(5, 0);
    QTest::newRow("16 at 3, smaller than the canvas") << 16 << 16 << 3 << QPoint();
    QTest::newRow("256 at 1") << 256 << 256 << 1 << QPoint();
    QTest::newRow("256 at 4, scrolled") << 256 << 256 << 4 << QPoint(301, 555);
    QTest::newRow("256 at 16, at the far end") << 256 << 256 << 16 << QPoint(100000, 100000);
    QTest::newRow("128 at 3") << 128 << 128 << 3 << QPoint(67, 1);
}

// Every canvas pixel in the view that is not a grid line shows the colour of
// the image pixel the mapping names for it.
void TestCanvasZoom::mappingAgreesWithTheCanvas() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, zoom);
    QFETCH(QPoint, scroll);
    EditorFixture f(cmdPencil_Click, width, height);
    Editor& e = f.editor;
    fillDistinct(e);
    zoomTo(e, zoom, scroll);
    const Surface& c = e.view.picContainer;
    const QSize view = canvasViewport(e).view;
    int checked = 0;
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x) {
            if (isGridColumn(e, x) || isGridRow(e, y)) continue;
            const QPoint p = pixelAtCanvas(e, QPointF(x + 0.5, y + 0.5));
            const bool inside = p.x() >= 0 && p.y() >= 0 && p.x() < width && p.y() < height &&
                                x + e.view.scroll.x() < width * zoom && y + e.view.scroll.y() < height * zoom;
            if (!inside) continue;
            ++checked;
            if (c.pixel(x, y) != pixelColour(p.x(), p.y()))
                QFAIL(qPrintable(QStringLiteral("canvas (%1, %2) shows another pixel than (%3, %4)")
                                     .arg(x).arg(y).arg(p.x()).arg(p.y())));
        }
    QVERIFY(checked > 0);
}

// Exact pixels at the first and last screen pixel of a cell, the view's
// edges and the image's last pixel.
void TestCanvasZoom::mappingAtTheEdges_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QPoint>("pixel");
    QTest::newRow("32 at 12: top left") << 32 << 12 << QPoint() << QPointF(0, 0) << QPoint(0, 0);
    QTest::newRow("32 at 12: last of a cell") << 32 << 12 << QPoint() << QPointF(11.9, 23.99) << QPoint(0, 1);
    QTest::newRow("32 at 12: first of the next") << 32 << 12 << QPoint() << QPointF(12, 24) << QPoint(1, 2);
    QTest::newRow("32 at 12: scrolled") << 32 << 12 << QPoint(5, 7) << QPointF(6.5, 16.2) << QPoint(0, 1);
    QTest::newRow("32 at 12: scrolled, next") << 32 << 12 << QPoint(5, 7) << QPointF(7, 17) << QPoint(1, 2);
    // 32 x 12 + 1 = 385 pixels, 305 (321 - 16) in view: 80 off at most,
    // and the view's last pixel is the far grid line.
    QTest::newRow("32 at 12: last pixel") << 32 << 12 << QPoint(80, 80) << QPointF(303, 303) << QPoint(31, 31);
    QTest::newRow("256 at 1: last pixel") << 256 << 1 << QPoint() << QPointF(255, 255) << QPoint(255, 255);
    QTest::newRow("256 at 2: first pixels") << 256 << 2 << QPoint() << QPointF(1.99, 2) << QPoint(0, 1);
    QTest::newRow("256 at 8: one in") << 256 << 8 << QPoint(3, 0) << QPointF(4.5, 5) << QPoint(0, 0);
    QTest::newRow("256 at 8: next") << 256 << 8 << QPoint(3, 0) << QPointF(5, 12.99) << QPoint(1, 1);
    // 2049 - 305 = 1744 off at most: the view ends on the far grid line.
    QTest::newRow("256 at 8: last pixel") << 256 << 8 << QPoint(1744, 1744) << QPointF(303, 303)
                                          << QPoint(255, 255);
    QTest::newRow("256 at 8: before the last") << 256 << 8 << QPoint(1744, 1744) << QPointF(295, 295)
                                               << QPoint(254, 254);
    QTest::newRow("256 at 32: last pixel") << 256 << 32 << QPoint(7888, 7888) << QPointF(303, 303)
                                           << QPoint(255, 255);
    QTest::newRow("48 at 7: last pixel") << 48 << 7 << QPoint(32, 32) << QPointF(303, 303) << QPoint(47, 47);
}

void TestCanvasZoom::mappingAtTheEdges() {
    QFETCH(int, size);
    QFETCH(int, zoom);
    QFETCH(QPoint, scroll);
    QFETCH(QPointF, at);
    QFETCH(QPoint, pixel);
    EditorFixture f(cmdPencil_Click, size, size);
    zoomTo(f.editor, zoom, scroll);
    QCOMPARE(f.editor.view.scroll, scroll);
    QCOMPARE(pixelAtCanvas(f.editor, at), pixel);
    // What the readouts count from 1 is the same pixel.
    const QPointF u = canvasToUnits(f.editor, at);
    picContainer_MouseMove(f.editor, 0, 0, u.x(), u.y());
    QVERIFY(f.editor.view.readoutCell);
    QCOMPARE(*f.editor.view.readoutCell, pixel + QPoint(1, 1));
}

// Pencil, fill, picker, line, rectangle and region, each pressed on canvas
// pixels whose image pixels the mapping gives.
void TestCanvasZoom::toolsActOnThePixelShown() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, zoom);
    QFETCH(QPoint, scroll);
    EditorFixture f(cmdPencil_Click, width, height);
    Editor& e = f.editor;
    fillDistinct(e);
    zoomTo(e, zoom, scroll);
    // What of the image is in view: the far corner is its last pixel or the view's.
    const QSize view = canvasViewport(e).view;
    const int w = std::min(view.width(), width * zoom - e.view.scroll.x());
    const int h = std::min(view.height(), height * zoom - e.view.scroll.y());
    const QPointF a(w / 3 + 0.5, h / 4 + 0.5), b(w - 1.5, h - 1.5);
    const QPoint pa = pixelAtCanvas(e, a), pb = pixelAtCanvas(e, b);
    QVERIFY(pa.x() < pb.x() && pa.y() < pb.y() && pb.x() < width && pb.y() < height);
    const Colour red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
    e.tool.PicMseColor = red;

    // Pencil: the one pixel.
    std::vector<Colour> before = e.doc.picReal.pixels();
    press(e, a);
    release(e, a);
    QCOMPARE(e.doc.picReal.pixel(pa.x(), pa.y()), red);
    before[std::size_t(pa.y() * width + pa.x())] = red;
    QCOMPARE(e.doc.picReal.pixels(), before);

    // Picker: the colour of the pixel under the pointer, off a grid line or on one.
    cmdPicker_Click(e);
    press(e, b);
    QCOMPARE(e.tool.PicMseColor, pixelColour(pb.x(), pb.y()));
    press(e, a);
    QCOMPARE(e.tool.PicMseColor, red);

    // Fill: the seed is the pixel shown (its colour is its own alone).
    cmdFlood_Click(e);
    e.tool.PicMseColor = blue;
    press(e, b);
    QCOMPARE(e.doc.picReal.pixel(pb.x(), pb.y()), blue);
    QCOMPARE(e.doc.picReal.pixel(pa.x(), pa.y()), red);

    // Line: from pixel to pixel.
    cmdLine_Click(e);
    e.tool.PicMseColor = RGB(0, 200, 0);
    press(e, a);
    release(e, b);
    QCOMPARE(e.doc.picReal.pixel(pa.x(), pa.y()), RGB(0, 200, 0));
    QCOMPARE(e.doc.picReal.pixel(pb.x(), pb.y()), RGB(0, 200, 0));

    // Region: the pixels from the pressed one through the released one.
    cmdRegion_Click(e);
    press(e, a);
    release(e, b);
    QCOMPARE(e.sel.picClip, QRect(pa, pb));
}

// A pencil stroke paints the pixels a full redraw gives its cells: with the
// grid and without, zoomed and scrolled.
void TestCanvasZoom::strokePaintsWhatTheRedrawShows() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, zoom);
    QFETCH(QPoint, scroll);
    for (const bool grid : {true, false}) {
        EditorFixture f(cmdPencil_Click, width, height);
        Editor& e = f.editor;
        e.view.gridWanted = grid;
        zoomTo(e, zoom, scroll);
        const QSize view = canvasViewport(e).view;
        press(e, {1, 1});
        for (int i = 1; i < std::min(view.width(), view.height()); i += 3) {
            const QPointF u = canvasToUnits(e, QPointF(i, i * 0.7));
            picContainer_MouseMove(e, 1, 0, u.x(), u.y());
        }
        const std::vector<Colour> stroked = e.view.picContainer.pixels();
        MyPaint(e);
        QVERIFY2(e.view.picContainer.pixels() == stroked, grid ? "with the grid" : "without the grid");
    }
}

// The steps in and out from what is shown; none past 1 and 32.
void TestCanvasZoom::zoomSteps_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    QTest::newRow("32 at Fit (10)") << 32 << 0 << 12 << 8;
    QTest::newRow("16 at Fit (20)") << 16 << 0 << 24 << 16;
    QTest::newRow("48 at Fit (6.67)") << 48 << 0 << 7 << 6;
    QTest::newRow("64 at Fit (5)") << 64 << 0 << 6 << 4;
    QTest::newRow("4 at Fit (80)") << 4 << 0 << 0 << 32;
    QTest::newRow("256 at Fit (1.25)") << 256 << 0 << 2 << 1;
    QTest::newRow("at 1") << 256 << 1 << 2 << 0;
    QTest::newRow("at 8") << 32 << 8 << 10 << 7;
    QTest::newRow("at 32") << 256 << 32 << 0 << 28;
}

void TestCanvasZoom::zoomSteps() {
    QFETCH(int, size);
    QFETCH(int, zoom);
    QFETCH(int, in);
    QFETCH(int, out);
    EditorFixture f(cmdPencil_Click, size, size);
    Editor& e = f.editor;
    zoomTo(e, zoom, {});
    QCOMPARE(zoomStepIn(e), in);
    QCOMPARE(zoomStepOut(e), out);
    mnuZoomIn_Click(e);
    QCOMPARE(e.view.zoom, in ? in : zoom);
    mnuZoomFit_Click(e);
    QCOMPARE(e.view.zoom, 0);
    QCOMPARE(e.view.scroll, QPoint());
    if (zoom == 0) {
        mnuZoomOut_Click(e);
        QCOMPARE(e.view.zoom, out);
    }
}

// Zoomed in and back to Fit, the canvas is what start-up drew, with its
// grid; and a zoom that shows the cells as Fit does draws the same pixels.
void TestCanvasZoom::fitLooksAsBefore_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("16") << 16;
    QTest::newRow("32") << 32;
    QTest::newRow("48") << 48;
    QTest::newRow("64") << 64;
}

void TestCanvasZoom::fitLooksAsBefore() {
    QFETCH(int, size);
    EditorFixture f(cmdPencil_Click, size, size);
    Editor& e = f.editor;
    fillDistinct(e);
    const std::vector<Colour> fit = e.view.picContainer.pixels();
    mnuZoomIn_Click(e);
    mnuZoomIn_Click(e);
    QVERIFY(e.view.picContainer.pixels() != fit);
    mnuZoomFit_Click(e);
    QCOMPARE(e.view.picContainer.pixels(), fit);
    if (CanvasSpan % size == 0) {
        zoomTo(e, CanvasSpan / size, {});
        QCOMPARE(e.view.picContainer.pixels(), fit);
    }
}

// Ctrl+wheel keeps the image pixel under the pointer under it.
void TestCanvasZoom::zoomKeepsThePointUnderTheWheel() {
    EditorFixture f(cmdPencil_Click, 64, 64);
    Editor& e = f.editor;
    const QPointF at(202.5, 77.5); // the middle of the pixel at Fit
    const QPoint under = pixelAtCanvas(e, at);
    for (int steps : {1, 2, 3, -1, 5, -2}) {
        zoomCanvasAt(e, steps, at);
        QCOMPARE(pixelAtCanvas(e, at), under);
    }
    zoomCanvasAt(e, 100, at);
    QCOMPARE(e.view.zoom, LargestCell);
    zoomCanvasAt(e, -100, at);
    QCOMPARE(e.view.zoom, SmallestCell);
}

// Bars only where the image with its far grid line is larger than the room
// left, and the room is what the bars leave.
void TestCanvasZoom::scrollBars_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QPoint>("largest");
    QTest::newRow("Fit") << 256 << 256 << 0 << false << false << QPoint();
    QTest::newRow("32 at 10: 321 fits") << 32 << 32 << 10 << false << false << QPoint();
    QTest::newRow("32 at 12") << 32 << 32 << 12 << true << true << QPoint(80, 80);
    QTest::newRow("64 x 32 at 8: the bar takes room") << 64 << 32 << 8 << true << false << QPoint(192, 0);
    QTest::newRow("64 x 39 at 8: the bar needs the other") << 64 << 39 << 8 << true << true << QPoint(208, 8);
    QTest::newRow("256 at 1") << 256 << 256 << 1 << false << false << QPoint();
    QTest::newRow("256 at 2") << 256 << 256 << 2 << true << true << QPoint(208, 208);
}

void TestCanvasZoom::scrollBars() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, zoom);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    QFETCH(QPoint, largest);
    EditorFixture f(cmdPencil_Click, width, height);
    zoomTo(f.editor, zoom, {});
    const CanvasViewport v = canvasViewport(f.editor);
    QCOMPARE(v.horizontalBar, horizontal);
    QCOMPARE(v.verticalBar, vertical);
    QCOMPARE(v.largestScroll, largest);
    QCOMPARE(v.view, QSize(CanvasPixels - (vertical ? CanvasBarThickness : 0),
                           CanvasPixels - (horizontal ? CanvasBarThickness : 0)));
}

void TestCanvasZoom::gridRoom_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("wanted");
    QTest::addColumn<bool>("shown");
    QTest::newRow("64 at Fit (5)") << 64 << 0 << true << true;
    QTest::newRow("48 at Fit (6.67)") << 48 << 0 << true << true;
    QTest::newRow("128 at Fit (2.5)") << 128 << 0 << true << false;
    QTest::newRow("256 at 4") << 256 << 4 << true << true;
    QTest::newRow("256 at 3") << 256 << 3 << true << false;
    QTest::newRow("32 at Fit, switched off") << 32 << 0 << false << false;
    QTest::newRow("32 at 20, switched off") << 32 << 20 << false << false;
}

void TestCanvasZoom::gridRoom() {
    QFETCH(int, size);
    QFETCH(int, zoom);
    QFETCH(bool, wanted);
    QFETCH(bool, shown);
    EditorFixture f(cmdPencil_Click, size, size);
    Editor& e = f.editor;
    e.view.gridWanted = wanted;
    fillDistinct(e);
    zoomTo(e, zoom, {});
    QCOMPARE(gridShown(e), shown);
    const std::vector<Colour> px = e.view.picContainer.pixels();
    QCOMPARE(std::count(px.begin(), px.end(), GridOlive) > 0, shown);
}

// View > Grid goes to the settings and comes back from them at start-up.
void TestCanvasZoom::gridChoiceIsKept() {
    EditorFixture f(cmdPencil_Click);
    mnuGrid_Click(f.editor);
    QVERIFY(!f.editor.view.gridWanted);
    QCOMPARE(f.settings.read(DialogSection, GridKey), QStringLiteral("0"));
    Editor next(f.dialogs, f.settings, f.clipboard);
    startUpDocument(next);
    QVERIFY(!next.view.gridWanted);
    QVERIFY(!isGridColumn(next, 0));
    mnuGrid_Click(next);
    QCOMPARE(f.settings.read(DialogSection, GridKey), QStringLiteral("1"));
    QCOMPARE(next.view.picContainer.pixel(0, 5), GridOlive);
}

QTEST_MAIN(TestCanvasZoom)
#include "tst_canvas_zoom.moc"
