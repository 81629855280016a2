// Flips, quarter turns and wrap-around shifts of the whole image: the 2 x 2
// table, repeated shifts, the selection dropped first, one step each, and the
// quarter turn of a non-square image with its Undo.

#include "document/canvas.h"
#include "document/history.h"
#include "edit/transforms.h"
#include "support/editor_fixture.h"
#include "tools/tool_state.h"
#include "tools/undo_commands.h"

#include <QTest>

using namespace pv;
using pv::test::EditorFixture;

using Command = void (*)(Editor&);
// Passes image commands as function pointers through the data tables, so one test body can run
// flips, turns and shifts alike. The tests paint known colours, record that image as a step, run
// the command and compare the pixels with a table or a formula. They also count history steps, as
// a command has to add exactly one. Registering the pointer type here lets QTest columns and
// QFETCH carry it.
Q_DECLARE_METATYPE(Command)

namespace {

// Four different colours, laid out below as A B over C D.
constexpr Colour A = RGB(255, 0, 0), B = RGB(0, 255, 0), C = RGB(0, 0, 255), D = RGB(1, 2, 3);

// Every pixel its own colour, so any misplaced pixel shows.
void fillDistinct(Editor& e) {
    // Red holds x and green holds y, so a pixel tells where it came from. This stays unique while
    // both sides are at most 256.
    for (int y = 0; y < e.doc.IconHeight; ++y)
        for (int x = 0; x < e.doc.IconWidth; ++x)
            e.doc.picReal.setPixel(x, y, RGB(x, y, 7));
    RecordStep(e);
}

} // namespace

class TestTransforms : public QObject {
    Q_OBJECT
  private slots:
    void twoByTwo_data();
    void twoByTwo();
    void inversePairsRestore_data();
    void inversePairsRestore();
    void sixteenShiftsUpComeBack();
    void selectionDroppedFirst();
    void rotateNonSquareSwapsSize_data();
    void rotateNonSquareSwapsSize();
};

// The start is A B over C D, and the expected pixels are listed row by row. +90 turns
// counterclockwise: the right column B, D becomes the top row, giving B D over A C. With only two
// rows or columns, a shift by one looks the same in both directions; sixteenShiftsUpComeBack
// settles the direction for up.
void TestTransforms::twoByTwo_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<std::vector<Colour>>("expected"); // top row first
    QTest::addColumn<bool>("hidesBrushBox");
    // The cast turns the function name into a pointer of the column's exact type, which the row
    // data requires.
    QTest::newRow("flip horizontally") << Command(mnuHorz_Click) << std::vector{B, A, D, C} << false;
    QTest::newRow("flip vertically") << Command(mnuVert_Click) << std::vector{C, D, A, B} << false;
    QTest::newRow("rotate +90") << Command(mnuRotateLeft_Click) << std::vector{B, D, A, C} << false;
    QTest::newRow("rotate -90") << Command(mnuRotateRight_Click) << std::vector{C, A, D, B} << false;
    // The four shifts also hide the brush box, unlike the flips and turns.
    QTest::newRow("shift down") << Command(cmdMoveD_Click) << std::vector{C, D, A, B} << true;
    QTest::newRow("shift up") << Command(cmdMoveU_Click) << std::vector{C, D, A, B} << true;
    QTest::newRow("shift right") << Command(cmdMoveR_Click) << std::vector{B, A, D, C} << true;
    QTest::newRow("shift left") << Command(cmdMoveL_Click) << std::vector{B, A, D, C} << true;
}

void TestTransforms::twoByTwo() {
    QFETCH(Command, command);
    QFETCH(std::vector<Colour>, expected);
    QFETCH(bool, hidesBrushBox);
    // Sizes below 4 never come from the size dialog, but the rules hold at any size.
    EditorFixture f(cmdPencil_Click, 2, 2);
    Editor& e = f.editor;
    e.doc.picReal.setPixel(0, 0, A);
    e.doc.picReal.setPixel(1, 0, B);
    e.doc.picReal.setPixel(0, 1, C);
    e.doc.picReal.setPixel(1, 1, D);
    RecordStep(e);
    const std::size_t steps = e.history.UndoSteps.size();
    // The box has to be visible beforehand, or the check that shifts hide it would prove nothing.
    QVERIFY(e.view.frameBWVisible);

    command(e);

    QCOMPARE(e.doc.picReal.pixels(), expected);
    QCOMPARE(e.history.UndoSteps.size(), steps + 1);
    // The new step holds the image after the command, not the one before it.
    QCOMPARE(e.history.UndoSteps.back().picture(), expected);
    QVERIFY(e.file.Modified);
    QCOMPARE(e.view.frameBWVisible, !hidesBrushBox);
    QCOMPARE(e.view.picContainer.point(5, 5), expected[0]); // the canvas redrawn
    // Two pixels across 320 give cells of 160, so (165, 165) lies in the bottom right cell, which
    // is expected[3].
    QCOMPARE(e.view.picContainer.point(165, 165), expected[3]);
}

void TestTransforms::inversePairsRestore_data() {
    QTest::addColumn<Command>("first");
    QTest::addColumn<Command>("second");
    QTest::newRow("flip horizontally twice") << Command(mnuHorz_Click) << Command(mnuHorz_Click);
    QTest::newRow("flip vertically twice") << Command(mnuVert_Click) << Command(mnuVert_Click);
    QTest::newRow("left then right") << Command(cmdMoveL_Click) << Command(cmdMoveR_Click);
    QTest::newRow("up then down") << Command(cmdMoveU_Click) << Command(cmdMoveD_Click);
    QTest::newRow("+90 then -90") << Command(mnuRotateLeft_Click) << Command(mnuRotateRight_Click);
}

void TestTransforms::inversePairsRestore() {
    QFETCH(Command, first);
    QFETCH(Command, second);
    EditorFixture f(cmdPencil_Click, 16, 16);
    Editor& e = f.editor;
    fillDistinct(e);
    const auto before = e.doc.picReal.pixels();
    first(e);
    // Without this, two commands that did nothing would pass as an inverse pair.
    QVERIFY(e.doc.picReal.pixels() != before);
    second(e);
    QCOMPARE(e.doc.picReal.pixels(), before);
    // The starting step, the one from fillDistinct and one for each command.
    QCOMPARE(e.history.UndoSteps.size(), std::size_t(4));
}

void TestTransforms::sixteenShiftsUpComeBack() {
    EditorFixture f(cmdPencil_Click, 16, 16);
    Editor& e = f.editor;
    fillDistinct(e);
    const auto before = e.doc.picReal.pixels();
    cmdMoveU_Click(e);
    // Row 1 is now on top, row 0 at the bottom.
    QCOMPARE(e.doc.picReal.pixel(3, 0), RGB(3, 1, 7));
    QCOMPARE(e.doc.picReal.pixel(3, 15), RGB(3, 0, 7));
    // Starts at 1 because one shift is already done; 15 more make 16, the full height, and each
    // row is back in place.
    for (int i = 1; i < 16; ++i)
        cmdMoveU_Click(e);
    QCOMPARE(e.doc.picReal.pixels(), before);
    // Two steps before the shifts plus 16: returning to the old image does not fold the steps
    // together.
    QCOMPARE(e.history.UndoSteps.size(), std::size_t(18));
}

void TestTransforms::selectionDroppedFirst() {
    EditorFixture f(cmdRegion_Click);
    Editor& e = f.editor;
    fillDistinct(e);
    // A selection of pixels 3..7 x 3..5, as the region tool leaves it.
    e.view.shRect.visible = true;
    e.view.picMove.visible = true;
    // Bounds are set as well as the visible flags, so a command that wrongly kept to the selection
    // would have a block to work on.
    e.sel.xDelLo = 3, e.sel.xdelHi = 7, e.sel.yDelLo = 3, e.sel.ydelHi = 5;

    mnuHorz_Click(e);

    QVERIFY(!e.view.shRect.visible);
    QVERIFY(!e.view.picMove.visible);
    QVERIFY(e.tool.selRegion()); // the region tool stays armed
    // The whole image flipped, not the selected block.
    QCOMPARE(e.doc.picReal.pixel(0, 0), RGB(31, 0, 7));
    // The flip maps x to 31 - x, so the corner at x = 31 now shows old x = 0. A flip limited to
    // the block would have left both corners as they were.
    QCOMPARE(e.doc.picReal.pixel(31, 31), RGB(0, 31, 7));
}

void TestTransforms::rotateNonSquareSwapsSize_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<bool>("counterClockwise");
    QTest::newRow("+90") << Command(mnuRotateLeft_Click) << true;
    QTest::newRow("-90") << Command(mnuRotateRight_Click) << false;
}

void TestTransforms::rotateNonSquareSwapsSize() {
    QFETCH(Command, command);
    QFETCH(bool, counterClockwise);
    EditorFixture f(cmdPencil_Click, 24, 16);
    Editor& e = f.editor;
    fillDistinct(e);
    const auto before = e.doc.picReal.pixels();
    const std::size_t steps = e.history.UndoSteps.size();

    command(e);

    QCOMPARE(e.doc.IconWidth, std::int16_t(16));
    QCOMPARE(e.doc.IconHeight, std::int16_t(24));
    // Cells are worked out anew for the swapped sides: 320 / 16 = 20 across and 320 / 24 = 13
    // down, which makes the canvas 24 * 13 = 312 high.
    QCOMPARE(e.doc.CellWidth, std::int16_t(20));
    QCOMPARE(e.doc.CellHeight, std::int16_t(13));
    QCOMPARE(e.doc.picReal.width(), 16);
    QCOMPARE(e.doc.picReal.height(), 24);
    QCOMPARE(e.view.picContainer.scaleWidth(), 320.0);
    QCOMPARE(e.view.picContainer.scaleHeight(), 312.0);
    QVERIFY(!e.doc.Resize_it);
    // Every old pixel lands once: old(x, y) at its turned place.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x) {
            // Counterclockwise, old (0, 0) goes to the bottom left (0, 23) and old (23, 0) to (0,
            // 0). Clockwise, old (0, 0) goes to the top right (15, 0) and old (23, 15) to (0, 23).
            const QPoint to = counterClockwise ? QPoint(y, 23 - x) : QPoint(15 - y, x);
            QCOMPARE(e.doc.picReal.pixel(to.x(), to.y()), RGB(x, y, 7));
        }
    // The change of size and the moved pixels share a single step, so one Undo takes back both.
    QCOMPARE(e.history.UndoSteps.size(), steps + 1);
    QCOMPARE(e.history.UndoSteps.back().width(), std::int16_t(16));

    // Undo must restore the sides and the cells together with the pixels, since 24 x 16 pixels
    // laid out in a 16 x 24 image would be scrambled.
    editUndo(e);
    QCOMPARE(e.doc.IconWidth, std::int16_t(24));
    QCOMPARE(e.doc.IconHeight, std::int16_t(16));
    QCOMPARE(e.doc.CellWidth, std::int16_t(13));
    QCOMPARE(e.doc.CellHeight, std::int16_t(20));
    QCOMPARE(e.doc.picReal.pixels(), before);

    editRedo(e);
    QCOMPARE(e.doc.IconWidth, std::int16_t(16));
    // Looks up where old (0, 0) landed, (0, 23) or (15, 0), to show that Redo brings back the
    // turned pixels and not just the size.
    QCOMPARE(e.doc.picReal.pixel(counterClockwise ? 0 : 15, counterClockwise ? 23 : 0),
             RGB(0, 0, 7));
}

QTEST_GUILESS_MAIN(TestTransforms)
#include "tst_transforms.moc"
