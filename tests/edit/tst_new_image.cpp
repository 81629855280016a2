// New: the save prompt first, then a blank image of the same size in the
// present transparent colour, a fresh history and the untitled name.

#include "document/canvas.h"
#include "document/history.h"
#include "edit/new_image.h"
#include "support/editor_fixture.h"
#include "tools/tool_state.h"

#include <QTest>

using namespace pv;
using pv::test::EditorFixture;

// Runs mnuNew_Click on an editor that has been drawn on, with a callback in place of the save
// prompt. The callback's answer decides the path: true lets the command replace the image,
// history, names and tool, false must leave the checked state as it was. Both tests first call
// scribble, so that there is something to lose.
class TestNewImage : public QObject {
    Q_OBJECT
  private slots:
    void blankImageOfTheSameSize();
    void cancelledAtThePromptChangesNothing();
};

namespace {

// Leaves pixels, undo steps, a redo step and the Modified flag all different from a fresh editor,
// so a reset that misses one of them shows up. The diagonal needs an image at least as high as it
// is wide.
void scribble(Editor& e) {
    for (int i = 0; i < e.doc.IconWidth; ++i)
        e.doc.picReal.setPixel(i, i, RGB(255, 0, 0));
    RecordStep(e);
    RecordStep(e);
    e.history.RedoSteps.push_back(e.history.UndoSteps.back());
    e.file.Modified = true;
}

} // namespace

void TestNewImage::blankImageOfTheSameSize() {
    EditorFixture f(cmdRegion_Click, 48, 48);
    Editor& e = f.editor;
    // Eleven entries make index 10 valid; the others read "x", so a name taken from a wrong index
    // is noticed.
    e.lang.MessageTable = QStringList(11, QStringLiteral("x"));
    e.lang.MessageTable[10] = QStringLiteral("Untitled");
    scribble(e);
    e.view.shRect.visible = true;
    const Colour magenta = RGB(255, 0, 255);
    e.doc.TransparentColor = magenta; // changed since start-up
    int asked = 0;

    // The comma operator counts the call and then returns true, which means go on.
    mnuNew_Click(e, [&](Editor&) { return ++asked, true; });

    QCOMPARE(asked, 1);
    QCOMPARE(e.doc.picReal.width(), 48);
    QCOMPARE(e.doc.CellWidth, std::int16_t(7));
    QCOMPARE(e.doc.picReal.pixels(), std::vector<Colour>(48 * 48, magenta));
    // 320 / 48 rounds to cells of 7, so (3, 3) lies inside the top left cell.
    QCOMPARE(e.view.picContainer.point(3, 3), magenta);
    QVERIFY(!e.file.Modified);
    // The blank image is itself the first step. With nothing before it to return to, the Undo
    // button stays hidden.
    QCOMPARE(e.history.UndoSteps.size(), std::size_t(1));
    QVERIFY(e.history.RedoSteps.empty());
    QVERIFY(!e.view.cmdUndoVisible);
    QVERIFY(!e.view.cmdRedoVisible);
    QCOMPARE(e.file.lblPath, QStringLiteral("Untitled"));
    QCOMPARE(e.file.caption, QStringLiteral("Untitled - Pixelvane"));
    QCOMPARE(e.file.txtTitle, QStringLiteral("Untitled"));
    QVERIFY(!e.view.shRect.visible);
    QVERIFY(!e.tool.selRegion());
    QVERIFY(e.tool.pixelDraw()); // the pencil armed
}

void TestNewImage::cancelledAtThePromptChangesNothing() {
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    scribble(e);
    // A path other than the untitled name, so that a reset of the label would be seen.
    e.file.lblPath = QStringLiteral("/home/u/a.ico");
    const auto pixels = e.doc.picReal.pixels();
    const std::size_t undo = e.history.UndoSteps.size(), redo = e.history.RedoSteps.size();

    mnuNew_Click(e, [](Editor&) { return false; });

    QCOMPARE(e.doc.picReal.pixels(), pixels);
    QCOMPARE(e.history.UndoSteps.size(), undo);
    QCOMPARE(e.history.RedoSteps.size(), redo);
    QVERIFY(e.file.Modified);
    QCOMPARE(e.file.lblPath, QStringLiteral("/home/u/a.ico"));
}

QTEST_GUILESS_MAIN(TestNewImage)
#include "tst_new_image.moc"
