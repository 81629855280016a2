// Cut, Copy, Delete, Paste, Clear Clipboard, Cancel Select and Select All on
// the editor state with a clipboard of the process (32 x 32, cells of 10,
// unless a row says otherwise).

#include "document/canvas.h"
#include "document/history.h"
#include "edit/clipboard_commands.h"
#include "edit/filters.h"
#include "edit/icon_size.h"
#include "edit/new_image.h"
#include "edit/transforms.h"
#include "support/editor_fixture.h"
#include "support/test_pictures.h"
#include "tools/pasted_picture.h"
#include "tools/pointer.h"
#include "tools/selection.h"
#include "tools/tool_state.h"

#include <QTest>
#include <algorithm>
#include <utility>

using namespace pv;
using pv::test::EditorFixture;
using pv::test::Transparent;

using Command = void (*)(Editor&);
// Drives the edit commands through the handlers a user's actions reach and checks the editor state
// they leave. A test builds an editor, paints a picture of distinct colours, selects by a
// simulated drag or floats a picture, runs the command, then compares the image, the canvas, the
// undo list and the tool flags. Pasting has two stages that the tests keep apart: the picture
// first floats over the canvas with the image untouched, and a press and release then stamps it
// into the image. Where a command must do nothing, a snapshot taken before it is compared with one
// taken after.
Q_DECLARE_METATYPE(Command)

namespace {

// Green is the colour of the import step's answer, while the clipboard then holds Red, so the
// pasted colour tells which of the two pictures was used.
constexpr Colour Red = RGB(255, 0, 0), Blue = RGB(0, 0, 255), Green = RGB(0, 160, 0);

// Drags from one canvas point to another. The points are canvas units, not pixels: with cells of
// 10, (35, 35) to (72, 58) covers pixels 3..7 x 3..5. It makes a selection only while the region
// tool is armed, so callers start the fixture with cmdRegion_Click or arm the tool first.
void select(Editor& e, QPointF from, QPointF to) {
    picContainer_MouseDown(e, 1, 0, from.x(), from.y());
    picContainer_MouseMove(e, 1, 0, to.x(), to.y());
    picContainer_MouseUp(e, 1, 0, to.x(), to.y());
}

// Every pixel its own colour, so a moved or lost pixel shows.
void paintDistinct(Editor& e) {
    // The factor 4 keeps both channels within a byte up to 64 x 64, the largest image used here
    // (63 * 4 = 252). The fixed blue of 99 keeps the pixels apart from Red, Blue, Green and the
    // transparent colour.
    for (int y = 0; y < e.doc.IconHeight; ++y)
        for (int x = 0; x < e.doc.IconWidth; ++x) e.doc.picReal.setPixel(x, y, RGB(x * 4, y * 4, 99));
    // The pixels were set directly, so the canvas has to be repainted and a step recorded before a
    // test starts. Without that step, Undo would have no record of this picture to go back to.
    MyPaint(e);
    RecordStep(e);
    // Cleared last, so that a Modified flag found set later comes from what the test did and not
    // from this preparation.
    e.file.Modified = false;
}

// Format_RGB32 has no alpha channel, so the whole picture counts as opaque when pasted. Tests that
// need see-through pixels paint them in the transparent colour or use an ARGB32 picture.
QImage filled(int w, int h, Colour c) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(toQRgb(c));
    return image;
}

// Reads the magnified canvas, not the image, at the middle of a pixel's cell: pixel (4, 4) with
// cells of 10 is read at (45, 45), away from the cell's edges. The cell size comes from the
// document, so this works for other image sizes too.
Colour cellColour(const Editor& e, int px, int py) {
    return e.view.picContainer.point(px * e.doc.CellWidth + e.doc.CellWidth / 2.0,
                                     py * e.doc.CellHeight + e.doc.CellHeight / 2.0);
}

// What a command that does nothing must leave as it was.
struct Snapshot {
    // These are copies, so they keep the old pixels while the command changes the editor. The
    // pasted picture is included because a command could replace it with no sign on the canvas.
    std::vector<Colour> image, canvas, pasted;
    // Only the lengths of the undo and redo lists are kept. A step whose contents changed while
    // the count stayed the same would not be noticed here.
    std::size_t undo = 0, redo = 0;
    bool modified = false, okToMove = false, selRegion = false, pixelDraw = false;
    bool frame = false, picMove = false;
    QImage clipboard;

    // Taking a snapshot reads the picture from the clipboard. A test that counts clipboard reads
    // must therefore reset its counter after the first snapshot and check it before taking the
    // second.
    explicit Snapshot(const Editor& e)
        : image(e.doc.picReal.pixels()), canvas(e.view.picContainer.pixels()),
          pasted(e.sel.picCB.pixels()), undo(e.history.UndoSteps.size()),
          redo(e.history.RedoSteps.size()), modified(e.file.Modified), okToMove(e.tool.okToMove()),
          selRegion(e.tool.selRegion()), pixelDraw(e.tool.pixelDraw()), frame(e.view.shRect.visible),
          picMove(e.view.picMove.visible), clipboard(e.clipboard.picture()) {}

    // A field added to Snapshot must be added here as well, or a change in it goes unnoticed. The
    // clipboard is compared by picture content, and two null pictures count as equal.
    bool operator==(const Snapshot& o) const {
        return image == o.image && canvas == o.canvas && pasted == o.pasted && undo == o.undo &&
               redo == o.redo && modified == o.modified && okToMove == o.okToMove &&
               selRegion == o.selRegion && pixelDraw == o.pixelDraw && frame == o.frame &&
               picMove == o.picMove && clipboard == o.clipboard;
    }
};

// A clipboard that claims a picture of any size without holding its pixels,
// as the system clipboard does for another program's picture.
class ClaimingClipboard : public Clipboard {
public:
    // Set apart from content on purpose: a test can claim 20000 x 20000 without allocating it, or
    // leave the claim invalid so that the real size shows only once the picture is read.
    QSize claimed;  // invalid: the size is not known before reading
    QImage content; // null: unreadable
    // Counts calls of picture(), which is const, hence mutable. It shows whether a size was
    // refused before the pixels were fetched.
    mutable int reads = 0;
    // True even when content is null, so a paste gets past the question whether there is a picture
    // and reaches the size and read checks.
    bool hasPicture() const override { return true; }
    QImage picture() const override {
        ++reads;
        return content;
    }
    QSize pictureSize() const override { return claimed; }
    // Writing and clearing are ignored, so the claim and the content stay as the test set them.
    void setPicture(const QImage&) override {}
    void clear() override {}
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Each test builds its own editor, so no selection, clipboard or undo step
// passes from one to the next.
class TestClipboard : public QObject {
    Q_OBJECT
  private slots:
    void cutThenUndo();
    void copyLeavesImage();
    void selectAllThenDelete_data();
    void selectAllThenDelete();
    void rulesHoldWhenCommandsRun_data();
    void rulesHoldWhenCommandsRun();
    void nothingToPaste();
    void cancelSelect();

    void pasteFloatsAtTopLeft_data();
    void pasteFloatsAtTopLeft();
    void pasteDropUndo();
    void pastedAlpha_data();
    void pastedAlpha();
    void largerThanImage_data();
    void largerThanImage();
    void clipboardLimits_data();
    void clipboardLimits();
    void pasteReusesPreviousPicture();
    void floatingPictureDroppedBefore_data();
    void floatingPictureDroppedBefore();
    void cancelSelectDiscardsFloatingPicture();
    void copyCarriesAlpha();
};

// Cut has to do three things together: put the selected pixels on the clipboard, make them
// transparent in the image, and record a step that Undo can take back.
void TestClipboard::cutThenUndo() {
    EditorFixture f(cmdRegion_Click);
    Editor& e = f.editor;
    paintDistinct(e);
    const std::vector<Colour> image = e.doc.picReal.pixels();
    select(e, {35, 35}, {52, 48}); // pixels 3..5 x 3..4
    // The four fields are inclusive pixel corners, and a QRect built from two points includes both
    // as well: 3..5 by 3..4 gives a width of 3 and a height of 2.
    QCOMPARE(QRect(QPoint(e.sel.xDelLo, e.sel.yDelLo), QPoint(e.sel.xdelHi, e.sel.ydelHi)),
             QRect(3, 3, 3, 2));

    editCut(e);

    const QImage copied = f.clipboard.picture();
    QCOMPARE(copied.size(), QSize(3, 2));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Walks the whole image, so a pixel cleared outside the selection fails as surely as
            // one left inside it. Copied pixels are looked up relative to the selection's corner:
            // image pixel (5, 4) is (2, 1) in the copy.
            const bool cut = x >= 3 && x <= 5 && y >= 3 && y <= 4;
            QCOMPARE(e.doc.picReal.pixel(x, y), cut ? Transparent : image[std::size_t(y * 32 + x)]);
            if (cut) QCOMPARE(fromQRgb(copied.pixel(x - 3, y - 3)), image[std::size_t(y * 32 + x)]);
        }
    QCOMPARE(cellColour(e, 4, 4), Transparent);
    QVERIFY(e.file.Modified);
    // After a Cut the region tool is still armed but its selection is gone. The two states are
    // separate, and the commands depend on the second.
    QVERIFY(e.tool.selRegion() && !selectionExists(e));
    QVERIFY(clipboardHoldsPicture(e)); // Paste on, Cut, Copy and Delete off

    UndoStep(e);
    QVERIFY(e.doc.picReal.pixels() == image);
}

// Copy records an undo step although the image stays the same, and it does so without marking the
// file as modified. The step count and the flag are checked separately for that reason.
void TestClipboard::copyLeavesImage() {
    EditorFixture f(cmdRegion_Click);
    Editor& e = f.editor;
    paintDistinct(e);
    const std::vector<Colour> image = e.doc.picReal.pixels();
    const auto steps = e.history.UndoSteps.size();
    select(e, {1, 1}, {25, 15}); // 3 x 2 at the corner
    editCopy(e);
    QVERIFY(e.doc.picReal.pixels() == image);
    QVERIFY(!e.file.Modified);
    QCOMPARE(f.clipboard.picture().size(), QSize(3, 2));
    // The far corner of the copy, (2, 1), must be image pixel 1 * 32 + 2 = 34, which would show
    // rows and columns mixed up.
    QCOMPARE(fromQRgb(f.clipboard.picture().pixel(2, 1)), image[1 * 32 + 2]);
    QCOMPARE(e.history.UndoSteps.size(), steps + 1);
    QVERIFY(!selectionExists(e));
    UndoStep(e); // available, and changes nothing to see
    QVERIFY(e.doc.picReal.pixels() == image);
}

// Besides square sizes there are two narrow images, so a width used in place of a height shows up
// in the selection or leaves pixels uncleared.
void TestClipboard::selectAllThenDelete_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("16 x 16") << 16 << 16;
    QTest::newRow("24 x 24") << 24 << 24;
    QTest::newRow("48 x 48") << 48 << 48;
    QTest::newRow("64 x 64") << 64 << 64;
    QTest::newRow("4 x 64") << 4 << 64;
    QTest::newRow("7 x 60") << 7 << 60;
}

void TestClipboard::selectAllThenDelete() {
    QFETCH(int, width);
    QFETCH(int, height);
    // The pencil is active here, so Select All has to make a selection without the region tool
    // having been chosen first.
    EditorFixture f(cmdPencil_Click, width, height);
    Editor& e = f.editor;
    paintDistinct(e);
    f.clipboard.setPicture(filled(2, 2, Blue));
    const auto steps = e.history.UndoSteps.size();

    mnuSelectAll_Click(e);
    QVERIFY(selectionExists(e));
    QCOMPARE(QRect(QPoint(e.sel.xDelLo, e.sel.yDelLo), QPoint(e.sel.xdelHi, e.sel.ydelHi)),
             QRect(0, 0, width, height));
    // picClip must agree with the corner fields: both describe the whole image in pixels, whatever
    // the cell size is.
    QCOMPARE(e.sel.picClip, QRect(0, 0, width, height));

    editDelete(e);
    const std::vector<Colour> cleared = e.doc.picReal.pixels();
    QVERIFY(std::all_of(cleared.begin(), cleared.end(), [](Colour c) { return c == Transparent; }));
    QVERIFY(e.file.Modified);
    QCOMPARE(e.history.UndoSteps.size(), steps + 1);
    QCOMPARE(f.clipboard.picture(), filled(2, 2, Blue)); // Delete leaves the clipboard alone
}

// Crosses four situations without a finished selection with four commands. One pair is left out,
// which makes 15 rows.
void TestClipboard::rulesHoldWhenCommandsRun_data() {
    QTest::addColumn<int>("situation");
    QTest::addColumn<Command>("command");
    const char* situations[] = {"nothing selected", "selection cancelled", "picture floating",
                                "new region being dragged"};
    // By their Edit menu items.
    const std::pair<int, Command> items[] = {
        {3, editCut}, {4, editCopy}, {7, editDelete}, {9, editCancelSelect}};
    for (int s = 0; s < 4; ++s)
        for (const auto& [index, command] : items)
            if (s != 2 || index != 9) // Cancel Select takes a floating picture away
                QTest::addRow("%s, item %d", situations[s], index) << s << command;
}

// With no selection (whatever stale rectangle the fields still hold) Cut,
// Copy, Delete and Cancel Select do nothing, whichever way they are reached.
void TestClipboard::rulesHoldWhenCommandsRun() {
    QFETCH(int, situation);
    QFETCH(Command, command);
    EditorFixture f(cmdRegion_Click);
    Editor& e = f.editor;
    paintDistinct(e);
    f.clipboard.setPicture(filled(1, 1, Red));
    // Leaves the rectangle 3..7 x 3..5 in the selection fields. The situations below take the
    // selection away in different ways, and a command that trusted the fields alone would still
    // act on that rectangle.
    select(e, {35, 35}, {72, 58});
    switch (situation) {
    case 0: cmdRegion_Click(e); break;
    case 1: editCancelSelect(e); break;
    case 2: floatPastedPicture(e, filled(2, 2, Blue)); break;
    // Press and move without a release: while the region is still being dragged it does not count
    // as a selection.
    case 3:
        picContainer_MouseDown(e, 1, 0, 155, 155);
        picContainer_MouseMove(e, 1, 0, 205, 205);
        break;
    }
    // The precondition of every row. If a selection still existed, the comparison below would test
    // the wrong thing.
    QVERIFY(!selectionExists(e));
    const Snapshot before(e);
    command(e);
    QVERIFY(Snapshot(e) == before);
}

void TestClipboard::nothingToPaste() {
    // To the seam a clipboard with text only holds no picture, like an empty one.
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    QVERIFY(!clipboardHoldsPicture(e));
    // One snapshot covers all three commands, so none of them may change the image, the tool, the
    // undo list or the clipboard. No message may appear either.
    const Snapshot before(e);
    editPaste(e);
    editClearClipboard(e);
    PasteFromClipboard(e); // the pop-up's Paste: nothing pasted before either
    QVERIFY(Snapshot(e) == before);
    QVERIFY(f.dialogs.messages.empty());

    f.clipboard.setPicture(filled(1, 1, Red));
    QVERIFY(clipboardHoldsPicture(e));
    editClearClipboard(e);
    QVERIFY(!f.clipboard.hasPicture());
    QVERIFY(!clipboardHoldsPicture(e));
}

// Cancel Select removes the selection, not the tool: both frames disappear, and a second drag
// selects again without another click on the region tool.
void TestClipboard::cancelSelect() {
    EditorFixture f(cmdRegion_Click);
    Editor& e = f.editor;
    paintDistinct(e);
    select(e, {35, 35}, {72, 58});
    editCancelSelect(e);
    QVERIFY(!e.view.shRect.visible && !e.view.picMove.visible);
    QVERIFY(e.tool.selRegion() && e.view.Timer1Enabled); // the tool stays armed
    QVERIFY(!selectionExists(e)); // Cut, Copy and Delete off
    select(e, {35, 35}, {72, 58}); // and selects again
    QVERIFY(selectionExists(e));
}

// The last column is the picture's size times the cell size, which depends on the image: 10 for 32
// x 32, 7 for 48 x 48 (48 * 7 = 336) and 13 for 24 x 24 (5 * 13 = 65, 3 * 13 = 39).
void TestClipboard::pasteFloatsAtTopLeft_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSizeF>("picMove");
    QTest::newRow("16 x 16 into 32 x 32") << 32 << QSize(16, 16) << QSizeF(160, 160);
    QTest::newRow("1 x 1") << 32 << QSize(1, 1) << QSizeF(10, 10);
    QTest::newRow("whole 48 x 48") << 48 << QSize(48, 48) << QSizeF(336, 336);
    QTest::newRow("5 x 3 into 24 x 24") << 24 << QSize(5, 3) << QSizeF(65, 39);
}

void TestClipboard::pasteFloatsAtTopLeft() {
    QFETCH(int, size);
    QFETCH(QSize, picture);
    QFETCH(QSizeF, picMove);
    EditorFixture f(cmdPencil_Click, size, size);
    Editor& e = f.editor;
    paintDistinct(e);
    const std::vector<Colour> image = e.doc.picReal.pixels();
    f.clipboard.setPicture(filled(picture.width(), picture.height(), Red));
    f.dialogs.imports.push_back(std::nullopt); // must not be asked

    editPaste(e);

    // The scripted answer is still in the queue, so a picture that fits was pasted without the
    // import step.
    QCOMPARE(f.dialogs.imports.size(), std::size_t(1));
    QVERIFY(e.tool.okToMove() && e.tool.selRegion() && e.file.Modified);
    const Overlay& m = e.view.picMove;
    QVERIFY(!m.visible);
    // The moving box starts at (4, 4), while the visible frame starts at (0, 0) and is 4 larger
    // each way: a 16 x 16 picture with cells of 10 gives a box of 160 and a frame of 164.
    QCOMPARE(QRectF(m.left, m.top, m.width, m.height), QRectF(QPointF(4, 4), picMove));
    const Overlay& r = e.view.shRect;
    QVERIFY(r.visible);
    QCOMPARE(QRectF(r.left, r.top, r.width, r.height), QRectF(QPointF(0, 0), picMove + QSizeF(4, 4)));
    QVERIFY(!selectionExists(e)); // a floating picture is no selection to cut
    // Shown magnified at the top-left; the image itself waits for the drop.
    QCOMPARE(cellColour(e, picture.width() - 1, picture.height() - 1), Red);
    // Checks that the first pixel right of the picture still shows the image. A picture as wide as
    // the image has no such pixel, so that row skips the check.
    if (picture.width() < size) QCOMPARE(cellColour(e, picture.width(), 0), image[std::size_t(picture.width())]);
    QVERIFY(e.doc.picReal.pixels() == image);
}

void TestClipboard::pasteDropUndo() {
    EditorFixture f(cmdRegion_Click);
    Editor& e = f.editor;
    paintDistinct(e);
    const std::vector<Colour> image = e.doc.picReal.pixels();
    QImage picture = filled(16, 16, Red);
    for (int i = 0; i < 16; ++i) picture.setPixel(i, i, toQRgb(Transparent)); // a see-through diagonal
    f.clipboard.setPicture(picture);
    const auto steps = e.history.UndoSteps.size();

    editPaste(e);
    picContainer_MouseDown(e, 1, 0, 5, 5);
    // The drag is 240 right and 100 down, so the picture lands with its corner at pixel (24, 10).
    // Its columns 24..39 are cut at 31, which keeps eight of the sixteen.
    picContainer_MouseMove(e, 1, 0, 245, 105); // half of it beyond the right edge
    picContainer_MouseUp(e, 1, 0, 245, 105);

    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int sx = x - 24, sy = y - 10;
            // No upper limit on sx is needed, because x ends at 31 and sx therefore at 7. Where sx
            // equals sy lies the see-through diagonal, and the image must show there.
            const bool red = sx >= 0 && sy >= 0 && sy < 16 && sx != sy;
            QCOMPARE(e.doc.picReal.pixel(x, y), red ? Red : image[std::size_t(y * 32 + x)]);
        }
    // Paste and drop together add one step, so a single Undo takes the whole paste back.
    QCOMPARE(e.history.UndoSteps.size(), steps + 1);
    QVERIFY(e.tool.selRegion() && !e.tool.okToMove());
    UndoStep(e);
    QVERIFY(e.doc.picReal.pixels() == image);
}

// The rows sit on both sides of the limit: alpha 127 and below becomes see-through, 128 and above
// is painted.
void TestClipboard::pastedAlpha_data() {
    QTest::addColumn<int>("alpha");
    QTest::addColumn<bool>("seeThrough");
    QTest::newRow("0") << 0 << true;
    QTest::newRow("127") << 127 << true;
    QTest::newRow("128") << 128 << false;
    QTest::newRow("255") << 255 << false;
}

void TestClipboard::pastedAlpha() {
    QFETCH(int, alpha);
    QFETCH(bool, seeThrough);
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    paintDistinct(e);
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 0, 255, 255));
    picture.setPixel(1, 1, qRgba(255, 0, 0, alpha));
    f.clipboard.setPicture(picture);
    const Colour under = e.doc.picReal.pixel(1, 1);

    editPaste(e);
    QCOMPARE(e.sel.picCB.pixel(1, 1) == Transparent, seeThrough);
    // A press and release at the same point drops the picture where it floats, at the top-left
    // corner.
    picContainer_MouseDown(e, 1, 0, 5, 5);
    picContainer_MouseUp(e, 1, 0, 5, 5);
    QCOMPARE(e.doc.picReal.pixel(0, 0), Blue);
    if (seeThrough)
        QCOMPARE(e.doc.picReal.pixel(1, 1), under);
    else
        QVERIFY(e.doc.picReal.pixel(1, 1) != under && e.doc.picReal.pixel(1, 1) != Transparent);
    if (alpha == 255) QCOMPARE(e.doc.picReal.pixel(1, 1), Red);
}

void TestClipboard::largerThanImage_data() {
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QSize>("answer");
    QTest::addColumn<QSize>("pasted");
    QTest::newRow("import cancelled") << false << QSize() << QSize();
    QTest::newRow("whole picture fitted") << true << QSize(32, 32) << QSize(32, 32);
    QTest::newRow("a smaller area") << true << QSize(20, 10) << QSize(20, 10);
    // An answer of 40 x 40 does not fit a 32 x 32 image either, so it is cut to 32 x 32 and not
    // asked for again.
    QTest::newRow("an answer larger than the image") << true << QSize(40, 40) << QSize(32, 32);
}

// A 100 x 80 clipboard picture does not fit the image, so the import step decides what is pasted.
// An empty answer stands for a cancelled import.
void TestClipboard::largerThanImage() {
    QFETCH(bool, accepted);
    QFETCH(QSize, answer);
    QFETCH(QSize, pasted);
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    paintDistinct(e);
    // A previous paste, discarded by Cancel Select, keeps its picture set.
    floatPastedPicture(e, filled(3, 3, Blue));
    editCancelSelect(e);
    e.file.Modified = false;
    f.clipboard.setPicture(filled(100, 80, Red));
    std::optional<Dialogs::ImportResult> fitted;
    if (accepted) fitted = Dialogs::ImportResult{filled(answer.width(), answer.height(), Green)};
    f.dialogs.imports.push_back(fitted);
    const Snapshot before(e);

    editPaste(e);

    QVERIFY(f.dialogs.imports.empty()); // the import step was asked
    if (!accepted) {
        QVERIFY(Snapshot(e) == before); // not even Modified or the tool
        // The 3 x 3 picture of the earlier paste must still be set, so a cancelled import may not
        // overwrite it.
        QCOMPARE(e.sel.picCB.width(), 3);
        return;
    }
    QVERIFY(e.tool.okToMove() && e.file.Modified);
    QCOMPARE(QSize(e.sel.picCB.width(), e.sel.picCB.height()), pasted);
    QCOMPARE(e.sel.picCB.pixel(0, 0), Green);
    QCOMPARE(QSizeF(e.view.picMove.width, e.view.picMove.height), QSizeF(pasted * 10));
}

// The limit is 16384 on each side. A known size above it is refused with no read at all; an
// unknown size has to be read once before it can be refused; and an allowed size may still turn
// out to be unreadable.
void TestClipboard::clipboardLimits_data() {
    QTest::addColumn<QSize>("claimed");
    QTest::addColumn<QSize>("content");
    QTest::addColumn<int>("reads");         // how often the pixels were read
    QTest::addColumn<QString>("message");   // a part of the message shown; empty: none
    QTest::newRow("20000 x 20000") << QSize(20000, 20000) << QSize() << 0 << "too large";
    QTest::newRow("16385 across") << QSize(16385, 1) << QSize() << 0 << "16385 x 1 pixels";
    QTest::newRow("16385 down") << QSize(1, 16385) << QSize() << 0 << "at most 16384 x 16384";
    QTest::newRow("size unknown, 16385 read") << QSize() << QSize(16385, 1) << 1 << "too large";
    QTest::newRow("10000 x 10000 unreadable") << QSize(10000, 10000) << QSize() << 1 << "cannot be read";
    QTest::newRow("16384 across goes to the import") << QSize(16384, 1) << QSize(16384, 1) << 1 << "";
}

void TestClipboard::clipboardLimits() {
    QFETCH(QSize, claimed);
    QFETCH(QSize, content);
    QFETCH(int, reads);
    QFETCH(QString, message);
    test::ScriptedDialogs dialogs;
    MemorySettings settings;
    ClaimingClipboard clipboard;
    clipboard.claimed = claimed;
    // An invalid content size leaves the picture null, which is how the clipboard plays an
    // unreadable picture.
    if (content.isValid()) clipboard.content = filled(content.width(), content.height(), Red);
    // The editor is built by hand to take the claiming clipboard. Its dialogs, settings and
    // clipboard are declared before it and so are destroyed after it.
    Editor e{dialogs, settings, clipboard};
    test::startUp(e);
    cmdPencil_Click(e);
    const Snapshot before(e);
    // The snapshot above has just read the clipboard once, so counting starts again here. The
    // check after the paste likewise comes before the second snapshot.
    clipboard.reads = 0;

    editPaste(e);

    QCOMPARE(clipboard.reads, reads);
    QVERIFY(Snapshot(e) == before);
    if (message.isEmpty()) {
        QVERIFY(dialogs.messages.empty());
        return;
    }
    QCOMPARE(dialogs.messages.size(), std::size_t(1));
    QVERIFY2(dialogs.messages[0].text.contains(message), qPrintable(dialogs.messages[0].text));
    QCOMPARE(dialogs.messages[0].title, QStringLiteral("Pixelvane"));
}

// The two paste commands differ. editPaste needs a picture on the clipboard, while
// PasteFromClipboard can float the previous picture again, as long as it was cancelled and not
// dropped.
void TestClipboard::pasteReusesPreviousPicture() {
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    f.clipboard.setPicture(filled(2, 2, Blue));
    editPaste(e);
    editCancelSelect(e); // discards the floating picture, keeps its set
    f.clipboard.clear();
    editPaste(e); // the rule: no picture on the clipboard
    QVERIFY(!e.tool.okToMove());

    PasteFromClipboard(e); // the pop-up's Paste floats the previous picture again
    QVERIFY(e.tool.okToMove());
    QCOMPARE(cellColour(e, 1, 1), Blue);
    picContainer_MouseDown(e, 1, 0, 5, 5);
    picContainer_MouseUp(e, 1, 0, 5, 5);
    QCOMPARE(e.doc.picReal.pixel(1, 1), Blue);

    const Snapshot dropped(e);
    PasteFromClipboard(e); // the drop used the set up
    QVERIFY(Snapshot(e) == dropped);
}

// Entries are wrapped in Command because the value must have exactly the column's type. The
// captureless lambdas adapt handlers that do not fit the plain one-argument form.
void TestClipboard::floatingPictureDroppedBefore_data() {
    QTest::addColumn<Command>("command");
    QTest::newRow("flip") << Command(mnuHorz_Click);
    QTest::newRow("rotate") << Command(mnuRotateLeft_Click);
    QTest::newRow("shift") << Command(cmdMoveR_Click);
    QTest::newRow("blur") << Command(cmdBlur_Click);
    QTest::newRow("gray") << Command(cmdGray_Click);
    QTest::newRow("icon size") << Command([](Editor& e) { mnuSize_Click(e); });
    QTest::newRow("new, not confirmed")
        << Command([](Editor& e) { mnuNew_Click(e, [](Editor&) { return false; }); });
    QTest::newRow("pencil") << Command(cmdPencil_Click);
    QTest::newRow("region tool") << Command(cmdRegion_Click);
    QTest::newRow("another paste") << Command(editPaste);
}

// Whatever comes next, a floating picture is stamped where it shows, as one
// step of its own, and never stays armed once the canvas stops showing it.
void TestClipboard::floatingPictureDroppedBefore() {
    QFETCH(Command, command);
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    paintDistinct(e);
    // Built up as the expected image: the picture as painted, plus the five red pixels of the 3 x
    // 2 paste. Its transparent corner at (10, 7) leaves the image pixel as it was.
    std::vector<Colour> stamped = e.doc.picReal.pixels();
    QImage picture = filled(3, 2, Red);
    picture.setPixel(0, 0, toQRgb(Transparent));
    f.clipboard.setPicture(picture);
    f.dialogs.iconSizes.push_back(QSize(32, 32));
    editPaste(e);
    picContainer_MouseDown(e, 1, 0, 5, 5);
    // The button is not released, so the command arrives in the middle of a drag. That is why the
    // end of the test also checks that the picture's drag is no longer active.
    picContainer_MouseMove(e, 1, 0, 105, 75); // shows at pixel (10, 7)
    for (int y = 7; y < 9; ++y)
        for (int x = 10; x < 13; ++x)
            if (x != 10 || y != 7) stamped[std::size_t(y * 32 + x)] = Red;
    const std::size_t steps = e.history.UndoSteps.size();

    command(e);

    // Also guards the next line, which reads the first step added after the paste. That step must
    // hold the stamped image alone, before the command's own change.
    QVERIFY(e.history.UndoSteps.size() > steps);
    QVERIFY(e.history.UndoSteps[steps].picture() == stamped);
    QCOMPARE(e.tool.okToMove(), command == Command(editPaste)); // the new paste floats
    QVERIFY(!e.tool.picture.active);
}

void TestClipboard::cancelSelectDiscardsFloatingPicture() {
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    paintDistinct(e);
    const std::vector<Colour> image = e.doc.picReal.pixels();
    const std::vector<Colour> canvas = e.view.picContainer.pixels();
    const std::size_t steps = e.history.UndoSteps.size();
    floatPastedPicture(e, filled(4, 4, Red));
    // A floating picture can be cancelled although it is no selection, so Cancel Select has a
    // wider condition than Cut, Copy and Delete.
    QVERIFY(canCancelSelect(e) && !selectionExists(e));

    editCancelSelect(e);

    QVERIFY(!e.tool.okToMove() && !e.view.shRect.visible && e.tool.selRegion());
    QVERIFY(e.doc.picReal.pixels() == image);
    // The canvas showed the floating picture, so it must be painted back to exactly what it was,
    // with no step recorded.
    QVERIFY(e.view.picContainer.pixels() == canvas);
    QCOMPARE(e.history.UndoSteps.size(), steps);
    QVERIFY(!canCancelSelect(e));
    picContainer_MouseDown(e, 1, 0, 5, 5); // a press now starts a region, stamps nothing
    picContainer_MouseUp(e, 1, 0, 5, 5);
    QVERIFY(e.doc.picReal.pixels() == image);
}

// Transparent pixels leave with alpha 0, so the copy comes back transparent
// under whatever the transparent colour has become meanwhile.
void TestClipboard::copyCarriesAlpha() {
    EditorFixture f(cmdRegion_Click);
    Editor& e = f.editor;
    paintDistinct(e);
    e.doc.picReal.setPixel(1, 0, Transparent);
    MyPaint(e);
    select(e, {1, 1}, {25, 15}); // 3 x 2 at the corner
    editCopy(e);
    const QImage copied = f.clipboard.picture();
    QVERIFY(copied.hasAlphaChannel());
    // The mask clears only the alpha byte: the pixel keeps its colour bits and becomes fully
    // see-through.
    QCOMPARE(copied.pixel(1, 0), toQRgb(Transparent) & 0x00FFFFFFu);
    QCOMPARE(copied.pixel(2, 1), toQRgb(e.doc.picReal.pixel(2, 1)));

    const Colour magenta = RGB(255, 0, 255);
    // Changing the transparent colour between copy and paste shows that alpha, not colour, carries
    // the transparency: the pixel comes back magenta, while the opaque pixel (2, 1) keeps its
    // colour.
    e.doc.TransparentColor = magenta;
    editPaste(e);
    QCOMPARE(e.sel.picCB.pixel(1, 0), magenta);
    QCOMPARE(e.sel.picCB.pixel(2, 1), e.doc.picReal.pixel(2, 1));
}

// Runs with a core application only, without a GUI one. QImage works that way, but a test that
// needed QPixmap or a widget would not.
QTEST_GUILESS_MAIN(TestClipboard)
#include "tst_clipboard.moc"
