// Line, rectangle and ellipse tools: previews while dragging, the shape drawn
// into the image on release (32 x 32, cells of 10 units).

#include "document/canvas.h"
#include "support/editor_fixture.h"
#include "support/test_pictures.h"
#include "tools/pointer.h"
#include "tools/tool_state.h"

#include <QRect>
#include <QTest>

using namespace pv;
using pv::test::EditorFixture;
using pv::test::Transparent;

namespace {

// Red is the colour the checks expect from button 1, Yellow from button 2, so the colour of a
// pixel or preview tells which button it came from.
constexpr Colour Red = RGB(255, 0, 0), Yellow = RGB(255, 255, 0);

// Converts a pixel index to the mouse position in the middle of its cell: pixel 10 gives 105. The
// middle lies 5 units from both edges of the cell, so a test names a pixel without depending on
// how edges are rounded.
double centre(int pixel) {
    return pixel * 10 + 5;
}

// Sends a complete gesture: press, one move, release at the point of the move. A releaseButton of
// 0 means the button that was pressed.
void drag(Editor& e, QPoint from, QPoint to, int button = 1, int releaseButton = 0) {
    picContainer_MouseDown(e, button, 0, centre(from.x()), centre(from.y()));
    picContainer_MouseMove(e, button, 0, centre(to.x()), centre(to.y()));
    picContainer_MouseUp(e, releaseButton ? releaseButton : button, 0, centre(to.x()),
                         centre(to.y()));
}

// The pixels that differ from the blank image, as a set of points.
QList<QPoint> drawnPixels(const Editor& e) {
    QList<QPoint> out;
    // Row by row, so the first entry is the leftmost pixel of the topmost row; tests that take
    // front() or compare whole lists depend on this order.
    for (int y = 0; y < e.doc.picReal.height(); ++y)
        for (int x = 0; x < e.doc.picReal.width(); ++x)
            if (e.doc.picReal.pixel(x, y) != Transparent) out.append({x, y});
    return out;
}

QRect bounds(const QList<QPoint>& points) {
    // Starts as a null rectangle, which uniting ignores: the result covers just the given points,
    // and an empty list gives a null rectangle.
    QRect r;
    for (const QPoint& p : points)
        r |= QRect(p, QSize(1, 1));
    return r;
}

// Indexed by the "tool" column of rectangleEitherWay: 0 is the outline, 1 the filled box. That
// test also checks tool == 1 to decide whether the inside is painted, so the order matters.
void (*const armRect[])(Editor&) = {cmdRect_Click, cmdFillBox_Click};

} // namespace

// Each test arms its tool through the click handler given to a fresh EditorFixture, then sends
// mouse events. The history starts with one step, so a size of 2 means that the gesture recorded
// exactly one.
class TestShapes : public QObject {
    Q_OBJECT
  private slots:
    void previews();
    void lineBand();
    // Qt Test pairs a slot with its _data slot by name and runs it once for each row.
    void lineOnOnePixel_data();
    void lineOnOnePixel();
    void lineReleasedWithOtherButton();
    void rectangleEitherWay_data();
    void rectangleEitherWay();
    void rectangleOutlineThickness();
    void filledRectIgnoresBrush();
    void ellipse_data();
    void ellipse();
    void ellipseWithoutMoveTakesLastPreview();
    void ellipseWithoutAnyCopy_data();
    void ellipseWithoutAnyCopy();
    void ellipseSmallerThanBrush();
};

void TestShapes::previews() {
    EditorFixture f(cmdLine_Click);
    Editor& e = f.editor;
    e.tool.BrushWidth = 1;
    picContainer_MouseDown(e, 1, 0, 100, 100);
    QCOMPARE(e.view.Line2.borderWidth, 30); // brush of 3 pixels, 10 screen pixels each
    // Pressed with button 1 but moved with button 2: the preview takes its colour from the move.
    // The end point stays at 42.5, not snapped to a cell.
    picContainer_MouseMove(e, 2, 0, 42.5, 130);
    QVERIFY(e.view.Line2.visible);
    QCOMPARE(QLineF(e.view.Line2.x1, e.view.Line2.y1, e.view.Line2.x2, e.view.Line2.y2), QLineF(100, 100, 42.5, 130));
    QCOMPARE(e.view.Line2.borderColor, Yellow);
    // A tool change leaves the drag running: the next move still previews the line.
    cmdRect_Click(e);
    picContainer_MouseMove(e, 1, 0, 50, 50);
    QCOMPARE(e.view.Line2.x2, 50.0);
    QVERIFY(!e.view.Shape1.visible);
    // No release was sent, so the line drag is ended by hand; otherwise it would still be running
    // when the rectangle is pressed.
    e.tool.line.active = false;

    picContainer_MouseDown(e, 1, 0, 100, 100);
    picContainer_MouseMove(e, 1, 0, 40, 130); // left and down of the press
    QVERIFY(e.view.Shape1.visible);
    QCOMPARE(QRectF(e.view.Shape1.left, e.view.Shape1.top, e.view.Shape1.width, e.view.Shape1.height),
             QRectF(40, 100, 60, 30));
    QCOMPARE(e.view.Shape1.borderColor, Red);

    cmdCircleDraw_Click(e);
    picContainer_MouseDown(e, 1, 0, 100, 100);
    // The distance moved is the full size, not the radius: 60 wide and 30 high around (100, 100)
    // gives left 100 - 30 = 70 and top 100 - 15 = 85.
    picContainer_MouseMove(e, 2, 0, 160, 70); // centred on the press point
    QCOMPARE(QRectF(e.view.Shape1.left, e.view.Shape1.top, e.view.Shape1.width, e.view.Shape1.height),
             QRectF(70, 85, 60, 30));
    QCOMPARE(e.view.Shape1.fillColor, Yellow);
}

void TestShapes::lineBand() {
    EditorFixture f(cmdLine_Click);
    Editor& e = f.editor;
    e.tool.BrushWidth = 1;
    drag(e, {2, 3}, {10, 3});
    const auto pixels = drawnPixels(e);
    // A BrushWidth of 1 adds one pixel on every side: x from 2..10 grows to 1..11, y from 3 to
    // 2..4, so 11 x 3 pixels.
    QCOMPARE(pixels.size(), 11 * 3);
    QCOMPARE(bounds(pixels), QRect(QPoint(1, 2), QPoint(11, 4)));
    QVERIFY(!e.tool.line.active && !e.view.Line2.visible);
    QCOMPARE(e.history.UndoSteps.size(), std::size_t(2));
    QCOMPARE(e.view.picContainer.pixel(15, 25), Red); // canvas redrawn
}

void TestShapes::lineOnOnePixel_data() {
    QTest::addColumn<int>("brushWidth");
    // The side of the square is 2 * brushWidth + 1.
    QTest::addColumn<int>("side");
    QTest::newRow("brush 1 pixel") << 0 << 1;
    QTest::newRow("brush 5 pixels") << 2 << 5;
}

void TestShapes::lineOnOnePixel() {
    QFETCH(int, brushWidth);
    QFETCH(int, side);
    EditorFixture f(cmdLine_Click);
    Editor& e = f.editor;
    e.tool.BrushWidth = std::int16_t(brushWidth);
    drag(e, {8, 8}, {8, 8});
    QCOMPARE(drawnPixels(e).size(), side * side);
    QCOMPARE(bounds(drawnPixels(e)).center(), QPoint(8, 8));
}

void TestShapes::lineReleasedWithOtherButton() {
    EditorFixture f(cmdLine_Click);
    Editor& e = f.editor;
    // Pressed and moved with button 1, released with button 2: the drawn line takes the colour of
    // the release.
    drag(e, {1, 1}, {5, 1}, 1, 2);
    QCOMPARE(e.view.Line2.borderColor, Red); // the preview followed the left button
    QCOMPARE(e.doc.picReal.pixel(3, 1), Yellow);
    QCOMPARE(e.doc.picReal.pixel(5, 1), Yellow);
}

void TestShapes::rectangleEitherWay_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("brushWidth");
    QTest::newRow("outline") << 0 << 0;
    QTest::newRow("outline, brush 3") << 0 << 1;
    QTest::newRow("filled") << 1 << 0;
}

void TestShapes::rectangleEitherWay() {
    QFETCH(int, tool);
    QFETCH(int, brushWidth);
    // Two separate editors, so that the whole images of the opposite drags can be compared.
    EditorFixture down(armRect[tool]), up(armRect[tool]);
    down.editor.tool.BrushWidth = up.editor.tool.BrushWidth = std::int16_t(brushWidth);
    drag(down.editor, {4, 5}, {12, 9});
    drag(up.editor, {12, 9}, {4, 5});
    QCOMPARE(up.editor.doc.picReal.pixels(), down.editor.doc.picReal.pixels());
    // Both corners included.
    QCOMPARE(down.editor.doc.picReal.pixel(4, 5), Red);
    QCOMPARE(down.editor.doc.picReal.pixel(12, 9), Red);
    // (8, 7) is inside the box. With brush 3 the outline covers rows 4..6 and 8..10, which leaves
    // row 7 as the only hollow one.
    QCOMPARE(down.editor.doc.picReal.pixel(8, 7) == Red, tool == 1);
    QVERIFY(!down.editor.view.Shape1.visible && !down.editor.tool.rect.active);
    QCOMPARE(down.editor.history.UndoSteps.size(), std::size_t(2));
}

void TestShapes::rectangleOutlineThickness() {
    EditorFixture f(cmdRect_Click);
    Editor& e = f.editor;
    e.tool.BrushWidth = 2;
    drag(e, {10, 10}, {20, 20});
    // 25 shifted outlines: 5 pixels thick, from 8 to 22, hollow from 13 to 17.
    QCOMPARE(bounds(drawnPixels(e)), QRect(QPoint(8, 8), QPoint(22, 22)));
    QCOMPARE(drawnPixels(e).size(), 15 * 15 - 5 * 5);
}

void TestShapes::filledRectIgnoresBrush() {
    EditorFixture f(cmdFillBox_Click);
    Editor& e = f.editor;
    e.tool.BrushWidth = 4;
    drag(e, {2, 2}, {5, 5}, 2);
    // Corners 2 and 5 are both included, so 4 x 4 pixels; a BrushWidth of 4 that counted would
    // spread the box well beyond that.
    QCOMPARE(drawnPixels(e).size(), 16);
    QCOMPARE(bounds(drawnPixels(e)), QRect(2, 2, 4, 4));
    QCOMPARE(e.doc.picReal.pixel(3, 3), Yellow);
}

void TestShapes::ellipse_data() {
    QTest::addColumn<QSizeF>("preview");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QRect>("extent");
    QTest::addColumn<int>("count");
    // Radii 3 and 1.5 (60 x 30 units); pixel centres inside the ellipse.
    QTest::newRow("wide filled") << QSizeF(60, 30) << true << QRect(7, 9, 7, 3) << 17;
    QTest::newRow("wide outline") << QSizeF(60, 30) << false << QRect(7, 9, 7, 3) << 12;
    QTest::newRow("tall filled") << QSizeF(30, 60) << true << QRect(9, 7, 3, 7) << 17;
    // 14.9 units are 1.49 cells and still count as one.
    QTest::newRow("one cell, radius 0.5") << QSizeF(14.9, 10) << true << QRect(10, 10, 1, 1) << 1;
}

void TestShapes::ellipse() {
    QFETCH(QSizeF, preview);
    QFETCH(bool, filled);
    QFETCH(QRect, extent);
    QFETCH(int, count);
    EditorFixture f(filled ? cmdFillCircleDraw_Click : cmdCircleDraw_Click);
    Editor& e = f.editor;
    picContainer_MouseDown(e, 1, 0, centre(10), centre(10));
    picContainer_MouseMove(e, 1, 0, centre(10) + preview.width(), centre(10) + preview.height());
    QCOMPARE(e.view.Shape1.width, preview.width());
    // The release position does not matter: the preview's size does.
    picContainer_MouseUp(e, 2, 0, 0, 0);
    const auto pixels = drawnPixels(e);
    QCOMPARE(bounds(pixels), extent);
    QCOMPARE(pixels.size(), count);
    for (const QPoint& p : pixels)
        QCOMPARE(e.doc.picReal.pixel(p.x(), p.y()), Yellow);
    QVERIFY(!e.view.Shape1.visible && !e.tool.ellipse.active);
    QCOMPARE(e.history.UndoSteps.size(), std::size_t(2));
    // The leftmost pixel of the top row, not of the whole shape: (8, 9) for the wide ellipses.
    const QPoint left = pixels.front(); // canvas redrawn
    QCOMPARE(e.view.picContainer.pixel(left.x() * 10 + 5, left.y() * 10 + 5), Yellow);
}

void TestShapes::ellipseWithoutMoveTakesLastPreview() {
    EditorFixture f(cmdFillCircleDraw_Click);
    Editor& e = f.editor;
    picContainer_MouseDown(e, 1, 0, centre(10), centre(10));
    picContainer_MouseMove(e, 1, 0, centre(10) + 60, centre(10) + 30);
    picContainer_MouseUp(e, 1, 0, 0, 0);
    const auto first = drawnPixels(e);
    picContainer_MouseDown(e, 1, 0, centre(20), centre(20));
    // No move came after this press, so the 60 x 30 size of the first preview is used again, now
    // around (20, 20).
    picContainer_MouseUp(e, 1, 0, centre(20), centre(20));
    QCOMPARE(drawnPixels(e).size(), 2 * first.size());
    // The first ellipse covers x 7..13, y 9..11, the second x 17..23, y 19..21. They don't
    // overlap, so the pixel count doubles and the union is 17 x 13.
    QCOMPARE(bounds(drawnPixels(e)), QRect(7, 9, 17, 13));
}

void TestShapes::ellipseWithoutAnyCopy_data() {
    QTest::addColumn<bool>("filled");
    QTest::newRow("outline") << false;
    QTest::newRow("filled") << true;
}

// A preview narrower than one cell has no ellipse of its own: nothing drawn,
// nothing recorded, the canvas left as it is, the preview gone.
void TestShapes::ellipseWithoutAnyCopy() {
    QFETCH(bool, filled);
    EditorFixture f(filled ? cmdFillCircleDraw_Click : cmdCircleDraw_Click);
    Editor& e = f.editor;
    picContainer_MouseDown(e, 1, 0, centre(10), centre(10));
    // 4 units wide but 40 high: the width alone is enough to leave nothing to draw.
    picContainer_MouseMove(e, 1, 0, centre(10) + 4, centre(10) + 40);
    QVERIFY(e.view.Shape1.visible);
    picContainer_MouseUp(e, 1, 0, 0, 0);
    QVERIFY(drawnPixels(e).isEmpty());
    // Only the starting step is there.
    QCOMPARE(e.history.UndoSteps.size(), std::size_t(1));
    QVERIFY(!e.view.Shape1.visible && !e.tool.ellipse.active);
    QVERIFY(!e.view.cmdUndoVisible);
}

// With a brush wider than the preview some shifted copies exist (negative
// aspects drawn with the absolute radius): the release completes normally.
void TestShapes::ellipseSmallerThanBrush() {
    EditorFixture f(cmdCircleDraw_Click);
    Editor& e = f.editor;
    // Shifts the copies by -1, 0 and 1, so a width of 0 cells still yields copies with a nonzero
    // width.
    e.tool.BrushWidth = 1;
    picContainer_MouseDown(e, 1, 0, centre(10), centre(10));
    picContainer_MouseMove(e, 1, 0, centre(10) + 4, centre(10) + 10);
    picContainer_MouseUp(e, 1, 0, 0, 0);
    // w = 0: the copies of w + j = -1 and +1 have radius 0, a single pixel.
    QCOMPARE(drawnPixels(e), QList<QPoint>{QPoint(10, 10)});
    QCOMPARE(e.history.UndoSteps.size(), std::size_t(2));
    QCOMPARE(e.view.picContainer.pixel(105, 105), Red);
}

// Runs with a QCoreApplication only, so nothing these tests reach may need a QGuiApplication. The
// .moc include is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestShapes)
#include "tst_shapes.moc"
