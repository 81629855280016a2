// Undo and redo as the tools and the undo buttons use them: whole-image
// snapshots, availability, and steps that carry the image size.

#include "document/canvas.h"
#include "document/history.h"
#include "support/editor_fixture.h"
#include "support/test_pictures.h"
#include "tools/pointer.h"
#include "tools/tool_state.h"
#include "tools/undo_commands.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

using namespace pv;
using pv::test::EditorFixture;
using pv::test::Transparent;

namespace {

// One pencil dab on pixel (x, y) in the left colour: one recorded step.
void dab(Editor& e, int x, int y, Colour c) {
    // The pointer goes 2 units past the cell's grid line, so press and release both fall inside
    // the cell. At 32 x 32 with cells of 10, pixel (2, 2) is pressed at (22, 22). The positions
    // use the current cell size, so a dab still finds its pixel after a size change.
    e.tool.PicMseColor = c;
    picContainer_MouseDown(e, 1, 0, x * e.doc.CellWidth + 2, y * e.doc.CellHeight + 2);
    picContainer_MouseUp(e, 1, 0, x * e.doc.CellWidth + 2, y * e.doc.CellHeight + 2);
}

using Pictures = std::vector<std::vector<Colour>>;
Pictures pictures(const std::vector<HistoryStep>& steps) {
    Pictures out;
    for (const auto& s : steps)
        out.push_back(s.picture());
    return out;
}

// Addresses stand for the snapshots themselves: two steps with equal pixels still differ here,
// which a comparison of pictures could not show.
std::vector<const void*> storages(const std::vector<HistoryStep>& steps) {
    std::vector<const void*> out;
    for (const auto& s : steps)
        out.push_back(s.storage());
    return out;
}

} // namespace

class TestHistory : public QObject {
    Q_OBJECT
  private slots:
    void undoRedoStacks();
    void availability();
    void undoAcrossSizeChange();
    void undoAndRedoLeaveFocus();
    void undoAndRedoMoveSnapshots();
    void sameAsWholeSnapshots_data();
    void sameAsWholeSnapshots();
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
    QCOMPARE(e.view.picContainer.pixel(15, 15), Transparent); // canvas redrawn

    // A step that changes nothing (Copy records one) keeps what can be redone.
    RecordStep(e);
    QCOMPARE(pictures(e.history.RedoSteps), (Pictures{C, B}));

    // A new change ends the redo list: Redo cannot bring back B over D.
    dab(e, 3, 3, RGB(0, 0, 255));
    const auto D = e.doc.picReal.pixels();
    QCOMPARE(pictures(e.history.UndoSteps), (Pictures{A, A, D}));
    QVERIFY(e.history.RedoSteps.empty());
    QVERIFY(!e.view.cmdRedoVisible);
    editRedo(e); // nothing to redo: no change
    QCOMPARE(e.doc.picReal.pixels(), D);
    editUndo(e);
    editRedo(e);
    QCOMPARE(e.doc.picReal.pixels(), D);
}

void TestHistory::availability() {
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    auto check = [&](bool undo, bool redo) {
        QCOMPARE(e.view.cmdUndoVisible, undo); // the rules of the Undo and Redo buttons
        QCOMPARE(e.view.cmdRedoVisible, redo);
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
    // Size and picture both change before RecordStep, because a step carries the image together
    // with its width and height. MyPaint then redraws the canvas with the new cells.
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
    // Canvas position 315 lies in cell 31 (310 to 320), so the blue dab shows there only if the
    // canvas was redrawn with cells of 10 again.
    QCOMPARE(e.view.picContainer.pixel(315, 315), RGB(0, 0, 255));

    editRedo(e);
    QCOMPARE(int(e.doc.IconHeight), 16);
    QCOMPARE(int(e.doc.CellWidth), 20);
    QCOMPARE(e.doc.picReal.pixels(), small);
    // The tools follow the new cell size.
    dab(e, 15, 15, RGB(0, 255, 0));
    // The dab was pressed at 15 * 20 + 2 = 302. Divided by a stale cell size of 10, that would
    // give pixel 30, outside the 16 x 16 image.
    QCOMPARE(e.doc.picReal.pixel(15, 15), RGB(0, 255, 0));
}

// The Edit menu and the toolbar run the same undo and redo, which leave the
// keyboard focus where it is.
void TestHistory::undoAndRedoLeaveFocus() {
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    dab(e, 0, 0, RGB(1, 2, 3));
    QSignalSpy focus(&e, &Editor::canvasFocusRequested);
    editUndo(e);
    QCOMPARE(e.history.UndoSteps.size(), std::size_t(1));
    editRedo(e);
    QCOMPARE(e.history.UndoSteps.size(), std::size_t(2));
    QCOMPARE(focus.count(), 0);
}

// Undo and Redo hand the very snapshot over from one stack to the other:
// nothing is copied, whatever the history holds.
void TestHistory::undoAndRedoMoveSnapshots() {
    EditorFixture f(cmdPencil_Click, 64, 64);
    Editor& e = f.editor;
    for (int i = 0; i < 4; ++i)
        dab(e, i, i, RGB(i, 0, 1));
    const auto recorded = storages(e.history.UndoSteps);
    // Four dabs on top of the step recorded at start-up.
    QCOMPARE(recorded.size(), std::size_t(5));

    editUndo(e);
    editUndo(e);
    QCOMPARE(storages(e.history.UndoSteps), (std::vector<const void*>{recorded.begin(), recorded.begin() + 3}));
    // The redo stack is in the order of undoing: step 4 went first and lies at the bottom, step 3
    // above it is the first to be redone.
    QCOMPARE(storages(e.history.RedoSteps), (std::vector<const void*>{recorded[4], recorded[3]}));
    editRedo(e);
    editRedo(e);
    QCOMPARE(storages(e.history.UndoSteps), recorded);
    QVERIFY(e.history.RedoSteps.empty());
}

void TestHistory::sameAsWholeSnapshots_data() {
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("brush");
    // A brush of 0 or more is used for every dab of the run; -1 draws a new width from 0 to 4 for
    // each dab.
    QTest::newRow("fine brush") << 1 << 0;
    QTest::newRow("wide brush") << 2 << 4;
    QTest::newRow("mixed") << 3 << -1;
}

// A random run of dabs, fills, size changes, undos, redos and repeated steps,
// checked against plain whole-image stacks: every step comes back exactly,
// across chains longer than the stored ones and across size changes.
void TestHistory::sameAsWholeSnapshots() {
    QFETCH(int, seed);
    QFETCH(int, brush);
    EditorFixture f(cmdPencil_Click, 64, 64);
    Editor& e = f.editor;
    QRandomGenerator random{quint32(seed)};
    struct Whole {
        std::vector<Colour> picture;
        int width, height;
        bool operator==(const Whole&) const = default;
    };
    auto now = [&] { return Whole{e.doc.picReal.pixels(), e.doc.IconWidth, e.doc.IconHeight}; };
    auto wholes = [](const std::vector<HistoryStep>& steps) {
        std::vector<Whole> out;
        for (const auto& s : steps)
            out.push_back({s.picture(), s.width(), s.height()});
        return out;
    };
    std::vector<Whole> undo{now()}, redo;
    // A step that changes the image ends the redo list; one that changes
    // nothing keeps it.
    auto record = [&] {
        if (!(now() == undo.back())) redo.clear();
        undo.push_back(now());
    };

    for (int op = 0; op < 600; ++op) {
        const int kind = int(random.bounded(100));
        if (kind < 55) {
            e.tool.BrushWidth = std::int16_t(brush >= 0 ? brush : random.bounded(5));
            dab(e, int(random.bounded(int(e.doc.IconWidth))), int(random.bounded(int(e.doc.IconHeight))),
                Colour(random.bounded(4) == 0 ? random.bounded(0x1000000) : random.bounded(3)));
            record();
        } else if (kind < 60) {
            // Every pixel changes: a filter's step.
            for (int y = 0; y < e.doc.IconHeight; ++y)
                for (int x = 0; x < e.doc.IconWidth; ++x)
                    e.doc.picReal.setPixel(x, y, Colour(random.bounded(0x1000000)));
            RecordStep(e);
            MyPaint(e);
            record();
        } else if (kind < 63) {
            const int sizes[] = {16, 24, 32, 48, 64, 13};
            setIconSize(e, sizes[random.bounded(6)], sizes[random.bounded(6)]);
            RESIZE_PIX(e);
            RecordStep(e);
            MyPaint(e);
            record();
        } else if (kind < 66) {
            RecordStep(e); // nothing changed: the step equals the one below
            record();
        } else if (kind < 85) {
            editUndo(e);
            if (undo.size() > 1) {
                redo.push_back(undo.back());
                undo.pop_back();
            }
        } else {
            editRedo(e);
            if (!redo.empty()) {
                undo.push_back(redo.back());
                redo.pop_back();
            }
        }
        QVERIFY2(now() == undo.back(), qPrintable(QStringLiteral("after operation %1").arg(op)));
    }
    QCOMPARE(int(e.doc.CellWidth), int(cellSizeFor(e.doc.IconWidth)));
    QVERIFY(wholes(e.history.UndoSteps) == undo);
    QVERIFY(wholes(e.history.RedoSteps) == redo);
}

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
