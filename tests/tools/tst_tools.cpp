// Tool buttons, the pointer dispatch and the pixel tools on a 32 x 32 image
// (cells of 10 units).

#include "document/canvas.h"
#include "support/editor_fixture.h"
#include "support/test_pictures.h"
#include "tools/pointer.h"
#include "tools/selection.h"
#include "tools/readouts.h"
#include "tools/tool_state.h"

#include <QSignalSpy>
#include <QTest>

using namespace pv;
using pv::test::EditorFixture;
using pv::test::Transparent;

namespace {

// Red and Yellow are the colours the tests expect from the left and right buttons of a fresh
// fixture. Blue belongs to neither button, so a pixel preset to Blue can't be mistaken for a
// painted one.
constexpr Colour Red = RGB(255, 0, 0), Yellow = RGB(255, 255, 0), Blue = RGB(0, 0, 255);

// Gives canvas units for cells of 10, so pixel 3 gives 35, halfway between the grid lines at 30
// and 40. Rounding can't push such a point into a neighbouring cell. It doesn't fit images whose
// cells have another size.
double centre(int pixel) {
    return pixel * 10 + 5;
}

// Compares every pixel with the background, so the default only works on an image that starts
// blank. A test that first fills the image has to pass its fill colour instead.
int changedPixels(const Editor& e, Colour background = Transparent) {
    const std::vector<Colour> pixels = e.doc.picReal.pixels();
    return int(std::count_if(pixels.begin(), pixels.end(), [&](Colour c) { return c != background; }));
}

// The state expected after a click on one tool button. The name serves both as the row's label and
// as the text toolBoxName must return. For a row without a preview, oval and solid only decide the
// opposite values set before the click, which must then survive it.
struct ToolRow {
    void (*click)(Editor&);
    const char* name;
    Tool tool;
    bool brushBox, hasPreview, oval, solid;
    int cursor;
    bool focusesCanvas;
};

// The outline shapes show the brush box and their filled versions hide it. Picker is the one row
// that must not ask for the canvas focus. Rows are found by index, so a new tool is covered as
// soon as it is added here.
const ToolRow toolRows[] = {
    {cmdPencil_Click, "Pencil", Tool::Pencil, true, false, false, false, 0, true},
    {cmdErase_Click, "Eraser", Tool::Eraser, true, false, false, false, 1, true},
    {cmdLine_Click, "Line", Tool::Line, true, false, false, false, 0, true},
    {cmdFlood_Click, "Flood", Tool::Flood, false, false, false, false, 0, true},
    {cmdRect_Click, "Rect", Tool::Rect, true, true, false, false, 2, true},
    {cmdFillBox_Click, "FilledRect", Tool::FilledRect, false, true, false, true, 2, true},
    {cmdCircleDraw_Click, "Ellipse", Tool::Ellipse, true, true, true, false, 2, true},
    {cmdFillCircleDraw_Click, "FilledEllipse", Tool::FilledEllipse, false, true, true, true, 2, true},
    {cmdText_Click, "Text", Tool::Text, false, false, false, false, 4, true},
    {cmdPicker_Click, "Picker", Tool::Picker, false, false, false, false, 0, false},
    {cmdChanger_Click, "Changer", Tool::Changer, false, false, false, false, 0, true},
};

// Takes a single button: 1 is left, 2 is right and 4 is middle. Coordinates are canvas units, not
// pixels.
void press(Editor& e, int button, double x, double y) {
    picContainer_MouseDown(e, button, 0, x, y);
}
// Here the button is the sum of those held, so 3 means left and right together and 0 is a plain
// hover.
void move(Editor& e, int button, double x, double y) {
    picContainer_MouseMove(e, button, 0, x, y);
}
void release(Editor& e, int button, double x, double y) {
    picContainer_MouseUp(e, button, 0, x, y);
}

} // namespace

// Qt Test runs the private slots and feeds each test from the slot of the same name ending in
// _data. The tests build a fresh EditorFixture, so no state passes from one row to the next.
// Pointer tests go through press, move and release into the picContainer handlers, then compare
// the image in doc.picReal, the magnified canvas in view.picContainer, the readouts and the undo
// steps.
class TestTools : public QObject {
    Q_OBJECT
  private slots:
    void toolButtons_data();
    void toolButtons();
    void eraserThenPencil();
    void regionTool_data();
    void regionTool();
    void brushList_data();
    void brushList();

    void pixelUnder_data();
    void pixelUnder();
    void pencilPressAndReadout_data();
    void pencilPressAndReadout();
    void colourReadoutOutsideAndOnGrid();
    void readoutsOnlyOverTheImage_data();
    void readoutsOnlyOverTheImage();
    void brushAtCorner();
    void dragOffCanvas_data();
    void dragOffCanvas();
    void fastMovesDrawLines_data();
    void fastMovesDrawLines();
    void eraserStrokeIsABand();
    void strokePaintsCellInsidesAndRecordsOnce();
    void strokeColours_data();
    void strokeColours();
    void releaseWithoutPressRecords();
    void picker_data();
    void picker();
    void changer_data();
    void changer();
    void fill_data();
    void fill();
    void textPlacement_data();
    void textPlacement();
    void windowBackgroundMove();
};

// Passes the index rather than the ToolRow, which keeps the column a plain int that needs no
// metatype declaration.
void TestTools::toolButtons_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(toolRows)); ++i)
        QTest::newRow(toolRows[i].name) << i;
}

// Sets the state to the opposite of what the row expects before clicking, so a handler that
// forgets to set a value fails. For FilledRect the fill style starts Transparent and must end
// Solid.
void TestTools::toolButtons() {
    QFETCH(int, row);
    const ToolRow& t = toolRows[row];
    EditorFixture f;
    Editor& e = f.editor;
    // A floating picture armed beforehand, the state with the most flags.
    e.tool.armed = Tool::Pasted;
    e.tool.freehand.active = e.tool.line.active = e.tool.rect.active = e.tool.ellipse.active = true;
    e.view.Timer1Enabled = e.view.shRect.visible = e.view.picMove.visible = true;
    e.tool.region.active = e.tool.picture.active = true;
    // These four values are inverted from the row. Starting from the expected values would let a
    // click that does nothing pass.
    e.view.frameBWVisible = !t.brushBox;
    e.view.Shape1.oval = !t.oval;
    e.view.Shape1.solid = !t.solid;
    e.doc.picReal.fillStyle = t.solid ? FillStyle::Transparent : FillStyle::Solid;
    // A spy only counts signals emitted after it is constructed, so it has to exist before the
    // click.
    QSignalSpy focus(&e, &Editor::canvasFocusRequested);

    t.click(e);

    QCOMPARE(e.tool.armed, t.tool);
    // Drags in progress are not the tool button's business.
    QVERIFY(e.tool.freehand.active && e.tool.line.active && e.tool.rect.active && e.tool.ellipse.active);
    QVERIFY(!e.view.Timer1Enabled && !e.view.shRect.visible && !e.view.picMove.visible);
    QVERIFY(!e.tool.region.active && !e.tool.picture.active);
    QCOMPARE(e.view.frameBWVisible, t.brushBox);
    QCOMPARE(e.view.canvasCursor, t.cursor);
    QCOMPARE(toolBoxName(e.tool.armed), QString::fromLatin1(t.name));
    QCOMPARE(focus.count(), t.focusesCanvas ? 1 : 0);
    if (t.hasPreview) {
        QCOMPARE(e.view.Shape1.oval, t.oval);
        QCOMPARE(e.view.Shape1.solid, t.solid);
        QCOMPARE(e.doc.picReal.fillStyle, t.solid ? FillStyle::Solid : FillStyle::Transparent);
    } else {
        // Untouched by tools without a preview.
        QCOMPARE(e.view.Shape1.oval, !t.oval);
        QCOMPARE(e.doc.picReal.fillStyle, t.solid ? FillStyle::Transparent : FillStyle::Solid);
    }
}

// Pencil and eraser both show the brush box, so the box alone can't tell them apart. The switch
// has to be checked through pixelDraw and eraseIt.
void TestTools::eraserThenPencil() {
    EditorFixture f(cmdErase_Click);
    cmdPencil_Click(f.editor);
    QVERIFY(f.editor.tool.pixelDraw());
    QVERIFY(!f.editor.tool.eraseIt());
    QVERIFY(f.editor.view.frameBWVisible);
}

void TestTools::regionTool_data() {
    QTest::addColumn<bool>("brushBoxBefore");
    QTest::newRow("brush box shown") << true;
    QTest::newRow("brush box hidden") << false;
}

// Unlike the buttons in toolRows, the region button leaves the brush box as it was, hence the two
// starting values. It also drops a floating picture, and it turns Timer1 on where the others turn
// it off.
void TestTools::regionTool() {
    QFETCH(bool, brushBoxBefore);
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    // Has to come after the fixture is built, because the pencil click itself shows the brush box.
    e.view.frameBWVisible = brushBoxBefore;
    e.tool.armed = Tool::Pasted;
    e.tool.picture.active = true;
    cmdRegion_Click(e);
    QCOMPARE(e.view.frameBWVisible, brushBoxBefore);
    QVERIFY(e.tool.selRegion() && e.view.Timer1Enabled);
    QVERIFY(!e.tool.pixelDraw() && !e.tool.okToMove() && !e.tool.picture.active);
    QCOMPARE(e.view.canvasCursor, int(CursorCross));
    QCOMPARE(toolBoxName(e.tool.armed), QStringLiteral("Region"));
    QVERIFY(!selectionExists(e)); // Cut, Copy and Delete off
}

// BrushWidth holds the reach on either side of the centre pixel, not the full width: 5 pixels give
// (5 - 1) / 2 = 2 and 9 give 4. A brush therefore covers 2 * BrushWidth + 1 pixels each way.
void TestTools::brushList_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("brushWidth");
    QTest::newRow("1 pixel") << "1" << 0;
    QTest::newRow("5 pixels") << "5" << 2;
    QTest::newRow("9 pixels") << "9" << 4;
    QTest::newRow("not a number keeps") << "x" << 1;
    QTest::newRow("beyond the list is held") << "40000" << 4;
}

void TestTools::brushList() {
    QFETCH(QString, text);
    QFETCH(int, brushWidth);
    EditorFixture f;
    // None of the numeric rows expects 1, so only text that is ignored can leave this value in
    // place.
    f.editor.tool.BrushWidth = 1;
    cmbBW_Click(f.editor, text);
    QCOMPARE(int(f.editor.tool.BrushWidth), brushWidth);
}

// The expected values follow from two steps: round the units half to even, then divide by the cell
// size, dropping the fraction towards zero. So 9.5 becomes 10 and pixel 1, 8.5 becomes 8 and pixel
// 0, and -5 / 10 still gives pixel 0. Only from -10 on does the result turn negative.
void TestTools::pixelUnder_data() {
    QTest::addColumn<double>("units");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("pixel");
    QTest::newRow("9.5 rounds up to the next cell") << 9.5 << 10 << 1;
    QTest::newRow("8.5 rounds to even") << 8.5 << 10 << 0;
    QTest::newRow("10.5 rounds to even") << 10.5 << 10 << 1;
    QTest::newRow("5 left of the canvas") << -5.0 << 10 << 0;
    QTest::newRow("10 left of the canvas") << -10.0 << 10 << -1;
    // Pixel 32 is one past the last column, 31. The function doesn't limit its result to the
    // image, so its callers must expect an index outside it.
    QTest::newRow("last canvas unit") << 320.0 << 10 << 32;
    QTest::newRow("cells of 7") << 335.0 << 7 << 47;
    // The last two rows match a rounded value held to the 16-bit range before the division: 32767
    // / 10 gives 3276, and -32768 / 5 gives -6553.
    QTest::newRow("far right saturates") << 1e12 << 10 << 3276;
    QTest::newRow("far left saturates") << -1e12 << 5 << -6553;
}

void TestTools::pixelUnder() {
    QFETCH(double, units);
    QFETCH(int, cell);
    QFETCH(int, pixel);
    // The pv:: is needed. Inside the class the plain name finds the test slot, which hides the
    // function of the same name.
    QCOMPARE(pv::pixelUnder(units, cell), pixel);
}

void TestTools::pencilPressAndReadout_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("pixel");
    QTest::addColumn<QString>("position");
    // The readout floors, the pixel rounds: at 9.5 they disagree.
    QTest::newRow("9.5") << 9.5 << 1 << "Cell (X,Y) is 1,1";
    QTest::newRow("8.5") << 8.5 << 0 << "Cell (X,Y) is 1,1";
    QTest::newRow("left of the canvas: no position") << -5.0 << 0 << "";
}

// The press alone must paint the pixel and mark the file modified. The move to the same point
// follows because the position readout is checked after a move.
void TestTools::pencilPressAndReadout() {
    QFETCH(double, x);
    QFETCH(int, pixel);
    QFETCH(QString, position);
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    // Blank entries keep the other message lookups in range, and entry 28 supplies the word that
    // starts the position text.
    e.lang.MessageTable = QVector<QString>(40, QString());
    e.lang.MessageTable[28] = QStringLiteral("Cell");
    press(e, 1, x, 5);
    QCOMPARE(e.doc.picReal.pixel(pixel, 0), Red);
    QCOMPARE(changedPixels(e), 1);
    QVERIFY(e.tool.freehand.active && e.file.Modified);
    move(e, 1, x, 5);
    QCOMPARE(positionReadoutText(e), position);
}

// The value line packs the colour as R + 256 * G + 65536 * B: 197 in each part gives 12961221, and
// 64, 64, 0 gives 64 + 16384 = 16448. The readout follows what the canvas shows, so a grid line
// reports its own colour rather than that of a pixel.
void TestTools::colourReadoutOutsideAndOnGrid() {
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    e.lang.MessageTable = QVector<QString>(40, QString());
    e.lang.MessageTable[38] = QStringLiteral("Value=");
    move(e, 0, 15, 15);
    QCOMPARE(colourReadoutText(e), QStringLiteral("R=197\r\nG=197\r\nB=197\r\nValue=12961221"));
    move(e, 0, 20, 15); // a grid line shows the grid colour
    QCOMPARE(colourReadoutText(e), QStringLiteral("R=64\r\nG=64\r\nB=0\r\nValue=16448"));
    move(e, 1, -30, 15); // no pixel of the image: no colour
    QCOMPARE(colourReadoutText(e), QString());
}

void TestTools::readoutsOnlyOverTheImage_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("position");
    QTest::newRow("first pixel") << 32 << 32 << 0.0 << 0.0 << "Cell (X,Y) is 1,1";
    QTest::newRow("last pixel") << 32 << 32 << 319.9 << 319.9 << "Cell (X,Y) is 32,32";
    QTest::newRow("far grid line") << 32 << 32 << 320.0 << 5.0 << "";
    // Guards the rounding direction: -0.5 must floor to row -1, which is outside. Dropping the
    // fraction would give 0 and name the first row.
    QTest::newRow("above") << 32 << 32 << 5.0 << -0.5 << "";
    QTest::newRow("Select All's far point") << 32 << 32 << 4825.0 << 4825.0 << "";
    // These two rows fit cells of 20 units: 319 / 20 floors to 15, shown as row 16, while 321 / 20
    // floors to 16, which is past the last row.
    QTest::newRow("last row of 24 x 16") << 24 << 16 << 5.0 << 319.0 << "Cell (X,Y) is 1,16";
    QTest::newRow("below 24 x 16") << 24 << 16 << 5.0 << 321.0 << "";
}

// A readout names a pixel of the image, or is empty: never a cell past the
// canvas nor the invalid colour.
void TestTools::readoutsOnlyOverTheImage() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, position);
    EditorFixture f(cmdPencil_Click, width, height);
    Editor& e = f.editor;
    e.lang.MessageTable = QVector<QString>(40, QString());
    e.lang.MessageTable[28] = QStringLiteral("Cell");
    move(e, 1, x, y);
    QCOMPARE(positionReadoutText(e), position);
    // The two readouts must be filled or blank together, so a point can't have a colour without a
    // position.
    QCOMPARE(colourReadoutText(e).isEmpty(), position.isEmpty());
    QVERIFY(!colourReadoutText(e).contains(QLatin1String("-1")));
}

// The press falls on pixel (0, 0) and a reach of 2 covers -2 to 2 each way. The part outside the
// image is dropped, leaving 0 to 2, or 3 x 3 = 9 pixels.
void TestTools::brushAtCorner() {
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    e.tool.BrushWidth = 2;
    press(e, 1, 3, 3);
    QCOMPARE(changedPixels(e), 9);
    for (int y = 0; y <= 2; ++y)
        for (int x = 0; x <= 2; ++x)
            QCOMPARE(e.doc.picReal.pixel(x, y), Red);
}

void TestTools::dragOffCanvas_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("paintsColumn0");
    QTest::newRow("5 units left") << -5.0 << true;
    QTest::newRow("10 units left") << -10.0 << true; // the line to it crosses column 0
    QTest::newRow("far left") << -4000.0 << true;
}

// Starts at pixel (3, 7) and moves left past the edge in one step. However far out the end lies,
// the part of the line inside the image must be painted, and nothing more.
void TestTools::dragOffCanvas() {
    QFETCH(double, x);
    QFETCH(bool, paintsColumn0);
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    press(e, 1, centre(3), centre(7));
    move(e, 1, x, centre(7));
    QCOMPARE(e.doc.picReal.pixel(0, 7) == Red, paintsColumn0);
    QCOMPARE(changedPixels(e), 4); // columns 3 down to 0
    // The canvas cell of column -1 lies outside the canvas: nothing shows.
    QCOMPARE(e.view.picContainer.pixel(0, 75), GridOlive);
}

void TestTools::fastMovesDrawLines_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("across") << QPoint(0, 5) << QPoint(31, 5);
    QTest::newRow("down") << QPoint(4, 30) << QPoint(4, 1);
    QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(31, 31);
    QTest::newRow("shallow") << QPoint(2, 3) << QPoint(29, 12);
    QTest::newRow("steep, backwards") << QPoint(20, 31) << QPoint(13, 0);
    QTest::newRow("one pixel on") << QPoint(7, 7) << QPoint(8, 8);
    QTest::newRow("same pixel") << QPoint(7, 7) << QPoint(7, 7);
}

// One move far across the image: a one-pixel line of stamps from the last
// position, no gaps, nothing off the segment, one history step in all.
void TestTools::fastMovesDrawLines() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    // Taken before the press, so the final check covers the press, the move and the release
    // together.
    const auto steps = e.history.UndoSteps.size();
    press(e, 1, centre(from.x()), centre(from.y()));
    move(e, 1, centre(to.x()), centre(to.y()));
    const int dx = to.x() - from.x(), dy = to.y() - from.y();
    const int length = std::max(std::abs(dx), std::abs(dy));
    QCOMPARE(changedPixels(e), length + 1);
    QCOMPARE(e.doc.picReal.pixel(from.x(), from.y()), Red);
    QCOMPARE(e.doc.picReal.pixel(to.x(), to.y()), Red);
    // A tie counts as across, so a diagonal is measured along x.
    const bool across = std::abs(dx) >= std::abs(dy);
    QList<int> majors; // the painted pixels' places along the longer axis
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (e.doc.picReal.pixel(x, y) != Red) continue;
            // Within half a pixel of the segment along its shorter axis.
            const double off = std::abs(double(x - from.x()) * dy - double(y - from.y()) * dx);
            // The cross product divided by the length is the distance from the segment along the
            // shorter axis, so half a pixel becomes 0.5 * length. From (2, 3) to (29, 12) the
            // limit is 13.5: pixel (3, 3) gives 9 and passes, (3, 4) gives 18 and fails. When both
            // ends are the same pixel the length is 0 and so is the product.
            QVERIFY2(off <= 0.5 * length + 1e-9, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            majors << (across ? x : y);
        }
    // One pixel at every place along the longer axis: no gap.
    std::sort(majors.begin(), majors.end());
    const int first = across ? std::min(from.x(), to.x()) : std::min(from.y(), to.y());
    // After sorting, a gap or a doubled place shifts the sequence and fails here. The pixel count
    // alone would miss a gap made up for by a doubled pixel elsewhere.
    for (int i = 0; i < majors.size(); ++i) QCOMPARE(majors[i], first + i);
    release(e, 1, centre(to.x()), centre(to.y()));
    QCOMPARE(e.history.UndoSteps.size(), steps + 1);
}

// The next move goes on from where the last one ended, with the eraser too
// and with a wide brush: a band without holes.
void TestTools::eraserStrokeIsABand() {
    EditorFixture f(cmdErase_Click);
    Editor& e = f.editor;
    // Erasing sets pixels to Transparent, which would leave no trace on a blank image.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) e.doc.picReal.setPixel(x, y, Blue);
    e.tool.BrushWidth = 1;
    press(e, 1, centre(2), centre(10));
    move(e, 1, centre(20), centre(10));
    move(e, 1, centre(20), centre(25));
    for (int x = 1; x <= 21; ++x)
        for (int y = 9; y <= 11; ++y) QCOMPARE(e.doc.picReal.pixel(x, y), Transparent);
    for (int y = 9; y <= 26; ++y)
        for (int x = 19; x <= 21; ++x) QCOMPARE(e.doc.picReal.pixel(x, y), Transparent);
    // The first move clears columns 1 to 21 over 3 rows, 63 pixels. The second clears rows 9 to 26
    // over 3 columns, but rows 9 to 11 are already clear, so only 15 rows count, adding 45.
    QCOMPARE(changedPixels(e, Blue), 21 * 3 + 15 * 3);
}

void TestTools::strokePaintsCellInsidesAndRecordsOnce() {
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    e.tool.BrushWidth = 1;
    const auto steps = e.history.UndoSteps.size();
    press(e, 1, centre(5), centre(5));
    move(e, 1, centre(6), centre(5));
    // Neither the press nor the move records anything. The step comes with the release, so one
    // undo takes back the whole stroke.
    QCOMPARE(e.history.UndoSteps.size(), steps);
    // Cell (5, 5) spans units 50..60: inside painted, grid lines kept.
    QCOMPARE(e.view.picContainer.pixel(55, 55), Red);
    QCOMPARE(e.view.picContainer.pixel(51, 59), Red);
    QCOMPARE(e.view.picContainer.pixel(50, 55), GridOlive);
    QCOMPARE(e.view.picContainer.pixel(55, 60), GridOlive);
    // Stamps at columns 5 and 6 with a reach of 1 cover columns 4 to 7 and rows 4 to 6, so column
    // 8 is the first one beyond them.
    QCOMPARE(e.view.picContainer.pixel(85, 55), Transparent); // column 8 untouched
    QCOMPARE(changedPixels(e), 12);                      // 3 x 4 pixels

    release(e, 1, centre(6), centre(5));
    QVERIFY(!e.tool.freehand.active);
    QCOMPARE(e.history.UndoSteps.size(), steps + 1);
    // A step holds the picture as it stands after the stroke, not the one before it.
    QCOMPARE(e.history.UndoSteps.back().picture(), e.doc.picReal.pixels());
    // The full redraw shows what the cell painting showed.
    QCOMPARE(e.view.picContainer.pixel(55, 55), Red);
    QCOMPARE(e.view.picContainer.pixel(50, 55), GridOlive);
}

void TestTools::strokeColours_data() {
    QTest::addColumn<bool>("eraser");
    QTest::addColumn<int>("pressButton");
    QTest::addColumn<int>("moveButtons");
    QTest::addColumn<Colour>("pressColour");
    QTest::addColumn<Colour>("moveColour");
    QTest::newRow("left") << false << 1 << 1 << Red << Red;
    QTest::newRow("right") << false << 2 << 2 << Yellow << Yellow;
    QTest::newRow("middle is right") << false << 4 << 4 << Yellow << Yellow;
    // The move takes its colour from the buttons held at that moment, not from the press. With
    // both held the right colour wins, yet the pixel painted by the press stays Red, so the move
    // must not stamp its starting pixel again.
    QTest::newRow("both buttons held") << false << 1 << 3 << Red << Yellow;
    QTest::newRow("eraser") << true << 1 << 1 << Transparent << Transparent;
}

void TestTools::strokeColours() {
    QFETCH(bool, eraser);
    QFETCH(int, pressButton);
    QFETCH(int, moveButtons);
    QFETCH(Colour, pressColour);
    QFETCH(Colour, moveColour);
    EditorFixture f(eraser ? cmdErase_Click : cmdPencil_Click);
    Editor& e = f.editor;
    // With Blue underneath, the eraser row too has a visible change to make.
    e.doc.picReal.setPixel(1, 1, Blue);
    e.doc.picReal.setPixel(2, 1, Blue);
    press(e, pressButton, centre(1), centre(1));
    move(e, moveButtons, centre(2), centre(1));
    QCOMPARE(e.doc.picReal.pixel(1, 1), pressColour);
    QCOMPARE(e.doc.picReal.pixel(2, 1), moveColour);
}

// The history starts with one step, and a release with the pencil armed adds another even though
// nothing was pressed or painted. The position far outside the image makes no difference.
void TestTools::releaseWithoutPressRecords() {
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    release(e, 1, 5000, -5000);
    QCOMPARE(e.history.UndoSteps.size(), std::size_t(2));
    QCOMPARE(changedPixels(e), 0);
}

void TestTools::picker_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<Colour>("left");
    QTest::addColumn<Colour>("right");
    // Pixel (1, 1) is blue, (0, 0) green.
    QTest::newRow("inside a cell") << 1 << 15.0 << 15.0 << Blue << Yellow;
    QTest::newRow("right button") << 2 << 15.0 << 15.0 << Red << Blue;
    // A point on a grid line belongs to the pixel to its right and below: 10 / 10 gives 1 on both
    // axes, so (1, 1) is picked and not the green (0, 0).
    QTest::newRow("grid crossing takes lower right") << 1 << 10.0 << 10.0 << Blue << Yellow;
    QTest::newRow("vertical grid line") << 1 << 10.0 << 15.0 << Blue << Yellow;
    QTest::newRow("past the far grid line picks nothing") << 1 << 320.0 << 320.0 << Red << Yellow;
}

void TestTools::picker() {
    QFETCH(int, button);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(Colour, left);
    QFETCH(Colour, right);
    EditorFixture f(cmdPicker_Click);
    Editor& e = f.editor;
    e.doc.picReal.setPixel(1, 1, Blue);
    e.doc.picReal.setPixel(0, 0, RGB(0, 255, 0));
    // Brings the canvas in line with the pixels just set directly in the image, before the pointer
    // acts on it.
    MyPaint(e);
    const auto image = e.doc.picReal.pixels();
    press(e, button, x, y);
    // Lands on another pixel with the button still held. The first row moves from 15 to 45, which
    // is pixel 4, and the colour picked at the press must stay.
    move(e, button, x + 30, y);
    release(e, button, x + 30, y);
    QCOMPARE(e.tool.PicMseColor, left);
    QCOMPARE(e.tool.PicMseColorR, right);
    QVERIFY(e.tool.pickColor());
    QCOMPARE(e.doc.picReal.pixels(), image);
    // Picking changes no picture, so only the step the fixture starts with remains.
    QCOMPARE(e.history.UndoSteps.size(), std::size_t(1));
}

void TestTools::changer_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<Colour>("left");
    QTest::addColumn<Colour>("target");
    QTest::addColumn<int>("changed");
    // Pixels: (3, 3) and (20, 20) blue, (7, 7) olive; the rest transparent.
    QTest::newRow("blue becomes red everywhere") << centre(3) << Red << Blue << 2;
    QTest::newRow("equal colour changes nothing") << centre(3) << Blue << Blue << 0;
    // At 30 units the pointer is on a grid line, and the colour to replace is the one the canvas
    // shows there. That is GridOlive, so the olive pixel at (7, 7) changes although it is nowhere
    // near the pointer.
    QTest::newRow("grid line hits olive pixels") << 30.0 << Red << GridOlive << 1;
}

// The press replaces the colour throughout the image and the release records the step. The image
// is copied before the press so that every differing pixel can be checked for both its old and its
// new colour.
void TestTools::changer() {
    QFETCH(double, x);
    QFETCH(Colour, left);
    QFETCH(Colour, target);
    QFETCH(int, changed);
    EditorFixture f(cmdChanger_Click);
    Editor& e = f.editor;
    e.tool.PicMseColor = left;
    e.doc.picReal.setPixel(3, 3, Blue);
    e.doc.picReal.setPixel(20, 20, Blue);
    e.doc.picReal.setPixel(7, 7, GridOlive);
    MyPaint(e);
    const auto before = e.doc.picReal.pixels();
    press(e, 1, x, centre(3));
    QVERIFY(e.file.Modified);
    QCOMPARE(e.history.UndoSteps.size(), std::size_t(1)); // the step comes at the release
    release(e, 1, x, centre(3));
    int differing = 0;
    const auto after = e.doc.picReal.pixels();
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] == after[i]) continue;
        ++differing;
        QCOMPARE(before[i], target);
        QCOMPARE(after[i], left);
    }
    QCOMPARE(differing, changed);
    // The release records a step even in the row where the two colours are equal and no pixel
    // changed.
    QCOMPARE(e.history.UndoSteps.size(), std::size_t(2));
    QCOMPARE(e.view.picContainer.pixel(35, 35), e.doc.picReal.pixel(3, 3)); // redrawn
}

void TestTools::fill_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("filled");
    // A blue diagonal from (0, 2) to (2, 0) walls off the corner (0,0),(1,0),(0,1).
    QTest::newRow("corner, 4-connected") << 5.0 << 1 << 3;
    QTest::newRow("right button") << 5.0 << 2 << 3;
    // The 7 left out are the 3 corner pixels, the 3 on the diagonal and the odd one at (31, 31).
    QTest::newRow("the rest, not through the diagonal") << centre(10) << 1 << 32 * 32 - 7;
    QTest::newRow("seed past the image") << 320.0 << 1 << 0;
}

void TestTools::fill() {
    QFETCH(double, x);
    QFETCH(int, button);
    QFETCH(int, filled);
    EditorFixture f(cmdFlood_Click);
    Editor& e = f.editor;
    // These three pixels touch only at their corners, so a fill that also spread diagonally would
    // leak through.
    for (int i = 0; i <= 2; ++i)
        e.doc.picReal.setPixel(i, 2 - i, Blue);
    e.doc.picReal.setPixel(31, 31, RGB(197, 197, 196)); // near but not equal: a wall of its own
    const auto before = e.doc.picReal.pixels();
    press(e, button, x, 5);
    release(e, button, x, 5);
    const Colour c = button == 1 ? Red : Yellow;
    const auto after = e.doc.picReal.pixels();
    QCOMPARE(int(std::count(after.begin(), after.end(), c)), filled);
    // Whatever wasn't Transparent is a wall here and must keep its colour, including the nearly
    // equal pixel at (31, 31).
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i] != Transparent) QCOMPARE(after[i], before[i]);
    QCOMPARE(e.history.UndoSteps.size(), std::size_t(2)); // also when nothing changed
    QCOMPARE(e.view.picContainer.pixel(5, 5), e.doc.picReal.pixel(0, 0));
    QVERIFY(e.file.Modified);
}

void TestTools::textPlacement_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK with an empty text") << true;
    QTest::newRow("cancelled") << false;
}

// The drawing itself is in tst_text_tool; here the press's order of things.
void TestTools::textPlacement() {
    QFETCH(bool, ok);
    EditorFixture f(cmdText_Click);
    Editor& e = f.editor;
    // The fixture's dialogs answer from this queue. Left empty, the dialog counts as cancelled.
    if (ok) f.dialogs.texts.push_back(Dialogs::PlacedText{QString(), QFont(), Red});
    press(e, 2, 39.5, 41); // round(39.5) = 40: pixel 4
    QCOMPARE(QPointF(e.tool.TextX, e.tool.TextY), QPointF(4, 4));
    // The dialog is offered the colour of the pressed button, here the right one. OK then puts the
    // dialog's own colour in foreColor, while a cancel leaves the offered one.
    QCOMPARE(f.dialogs.textColours, std::vector<Colour>{Yellow});
    QCOMPARE(e.doc.picReal.foreColor, ok ? Red : Yellow);
    QVERIFY(e.file.Modified);
    // Unlike a pencil stroke, text records its step at the press, after a cancel as well, and the
    // release below adds none. No text was drawn, so the first and last steps hold equal pictures.
    QCOMPARE(e.history.UndoSteps.size(), std::size_t(2));
    QVERIFY(e.history.UndoSteps.back().picture() == e.history.UndoSteps.front().picture());
    release(e, 2, 39.5, 41);
    QCOMPARE(e.history.UndoSteps.size(), std::size_t(2));
}

void TestTools::windowBackgroundMove() {
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    move(e, 0, 15, 15);
    QVERIFY(!colourReadoutText(e).isEmpty() && !positionReadoutText(e).isEmpty());
    // Created after the first move, so only signals caused by Form1_MouseMove are counted.
    QSignalSpy changed(&e, &Editor::changed);
    Form1_MouseMove(e);
    QVERIFY(colourReadoutText(e).isEmpty() && positionReadoutText(e).isEmpty());
    QVERIFY(!changed.isEmpty()); // the window re-reads the readouts and Paste's rule
}

// Runs with a core application and no GUI, which is enough because the tests call the handlers
// directly and read the editor's state. The moc include must stay below, since a class with
// Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestTools)
#include "tst_tools.moc"
