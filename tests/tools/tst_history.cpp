// Undo and redo as the tools and the undo buttons use them: whole-image
// snapshots, availability, and steps that carry the image size.

#include "document/canvas.h"
#include "document/history.h"
#include "support/editor_fixture.h"
#include "tools/pointer.h"
#include "tools/tool_state.h"
#include "tools/undo_commands.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace pv;
using pv::test::EditorFixture;

namespace {

// One pencil dab on pixel (x, y) in the left colour: one recorded step.
void dab(Editor& e, int x, int y, Colour c) {
    e.tool.PicMseColor = c;
    picContainer_MouseDown(e, 1, 0, x * e.doc.CellWidth + 2, y * e.doc.CellHeight + 2);
    picContainer_MouseUp(e, 1, 0, x * e.doc.CellWidth + 2, y * e.doc.CellHeight + 2);
}

using Pictures = std::vector<std::vector<Colour>>;
Pictures pictures(const std::vector<HistoryStep>& steps) {
    Pictures out;
    for (const auto& s : steps)
        out.push_back(s.picture);
    return out;
}

} // namespace

class TestHistory : public QObject {
    Q_OBJECT
  private slots:
    void undoRedoStacks();
    void availability();
    void undoAcrossSizeChange();
    void entryPointsAndFocus();
    void longHistoryStaysLinear();
};

void TestHistory::undoRedoStacks() {
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    const auto A = e.doc.picReal.pixels();
    dab(e, 1, 1, RGB(255, 0, 0));
    const auto B = e.doc.picReal.pixels();
    dab(e, 2, 2, RGB(0, 255, 0));
    const auto C = e.doc.picReal.pixels();

    editUndo(e);
    editUndo(e);
    QCOMPARE(e.doc.picReal.pixels(), A);
    QCOMPARE(pictures(e.history.RedoSteps), (Pictures{C, B}));
    QCOMPARE(e.view.picContainer.pixel(15, 15), RGB(197, 197, 197)); // canvas redrawn

    dab(e, 3, 3, RGB(0, 0, 255));
    const auto D = e.doc.picReal.pixels();
    QCOMPARE(pictures(e.history.UndoSteps), (Pictures{A, D}));
    QCOMPARE(pictures(e.history.RedoSteps), (Pictures{C, B}));

    editRedo(e);
    QCOMPARE(e.doc.picReal.pixels(), B);
    QCOMPARE(pictures(e.history.UndoSteps), (Pictures{A, D, B}));
    editRedo(e);
    QCOMPARE(e.doc.picReal.pixels(), C);
    QVERIFY(e.history.RedoSteps.empty());
    editRedo(e); // nothing left: no change
    QCOMPARE(e.doc.picReal.pixels(), C);
}

void TestHistory::availability() {
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    auto check = [&](bool undo, bool redo) {
        QCOMPARE(e.view.cmdUndoVisible, undo);
        QCOMPARE(e.isSkinButtonEnabled("Undo"), undo);
        QCOMPARE(e.view.cmdRedoVisible, redo);
        QCOMPARE(e.isSkinButtonEnabled("Redo"), redo);
    };
    check(false, false);
    dab(e, 0, 0, RGB(1, 2, 3));
    check(true, false);
    editUndo(e);
    check(false, true);
    const bool modified = e.file.Modified;
    editUndo(e); // nothing to undo: a no-op
    check(false, true);
    editRedo(e);
    check(true, false);
    QCOMPARE(e.file.Modified, modified); // undo and redo never touch it
}

void TestHistory::undoAcrossSizeChange() {
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    dab(e, 31, 31, RGB(0, 0, 255));
    const auto big = e.doc.picReal.pixels();
    setIconSize(e, 16, 16);
    RESIZE_PIX(e);
    RecordStep(e);
    MyPaint(e);
    const auto small = e.doc.picReal.pixels();
    QCOMPARE(small.size(), std::size_t(256));

    editUndo(e);
    QCOMPARE(int(e.doc.IconWidth), 32);
    QCOMPARE(int(e.doc.CellWidth), 10);
    QCOMPARE(int(e.doc.CellHeight), 10);
    QCOMPARE(e.doc.picReal.width(), 32);
    QCOMPARE(e.doc.picReal.pixels(), big);
    QCOMPARE(e.view.picContainer.pixel(315, 315), RGB(0, 0, 255));

    editRedo(e);
    QCOMPARE(int(e.doc.IconHeight), 16);
    QCOMPARE(int(e.doc.CellWidth), 20);
    QCOMPARE(e.doc.picReal.pixels(), small);
    // The tools follow the new cell size.
    dab(e, 15, 15, RGB(0, 255, 0));
    QCOMPARE(e.doc.picReal.pixel(15, 15), RGB(0, 255, 0));
}

void TestHistory::entryPointsAndFocus() {
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    dab(e, 0, 0, RGB(1, 2, 3));
    QSignalSpy focus(&e, &Editor::canvasFocusRequested);
    cmdUndo_Click(e);
    QCOMPARE(e.history.UndoSteps.size(), std::size_t(1));
    cmdRedo_Click(e);
    QCOMPARE(e.history.UndoSteps.size(), std::size_t(2));
    QCOMPARE(focus.count(), 2);
    editUndo(e);
    editRedo(e);
    QCOMPARE(focus.count(), 2); // the menu items leave the focus where it is
}

// Thousands of steps at 64 x 64: a history that copied its stacks per step
// would take minutes here.
void TestHistory::longHistoryStaysLinear() {
    EditorFixture f(cmdPencil_Click, 64, 64);
    Editor& e = f.editor;
    constexpr int steps = 3000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < steps; ++i)
        dab(e, i % 64, (i / 64) % 64, RGB(i % 256, 0, 1));
    for (int i = 0; i < steps; ++i)
        UndoStep(e);
    QCOMPARE(e.history.UndoSteps.size(), std::size_t(1));
    QCOMPARE(e.history.RedoSteps.size(), std::size_t(steps));
    RedoStep(e);
    QCOMPARE(e.doc.picReal.pixel(0, 0), RGB(0, 0, 1));
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
}

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
