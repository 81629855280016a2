// The region tool and the floating pasted picture on the editor state:
// positions in canvas units, 32 x 32 (cells of 10) unless a row says otherwise.

#include "document/canvas.h"
#include "document/history.h"
#include "support/editor_fixture.h"
#include "support/test_pictures.h"
#include "tools/pasted_picture.h"
#include "tools/pointer.h"
#include "tools/selection.h"
#include "tools/tool_state.h"

#include <QSignalSpy>
#include <QTest>
#include <algorithm>

using namespace pv;
using pv::test::EditorFixture;
using pv::test::Transparent;

namespace {

constexpr Colour Red = RGB(255, 0, 0), Blue = RGB(0, 0, 255), Green = RGB(0, 160, 0);

// Every message reads "message <n>", so a test sees which one was shown.
void numberMessages(Editor& e) {
    // Message n sits at index n, from 0 to 44, so the text "message 23" proves that entry 23 was
    // looked up. The table is cleared first because leftover entries would shift the numbering.
    e.lang.MessageTable.clear();
    for (int i = 0; i < 45; ++i) e.lang.MessageTable << QStringLiteral("message %1").arg(i);
}

// Drags with button 1 in canvas units, with a single move to the end point before the release
// there. At 32 x 32, (35, 35) to (72, 58) selects pixels 3 to 7 across and 3 to 5 down.
void select(Editor& e, QPointF from, QPointF to) {
    picContainer_MouseDown(e, 1, 0, from.x(), from.y());
    picContainer_MouseMove(e, 1, 0, to.x(), to.y());
    picContainer_MouseUp(e, 1, 0, to.x(), to.y());
}

// A w x h picture: red, with a transparent pixel where (x + y) % 3 == 0.
QImage dottedPicture(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, toQRgb((x + y) % 3 == 0 ? Transparent : Red));
    return image;
}

// The image filled with a pattern of its own, redrawn and recorded.
void paintBackground(Editor& e) {
    // Columns alternate, even ones Green and odd ones Blue. Neither is Red or Transparent, so a
    // stamped pixel, a hole and the untouched image can be told apart.
    for (int y = 0; y < e.doc.IconHeight; ++y)
        for (int x = 0; x < e.doc.IconWidth; ++x) e.doc.picReal.setPixel(x, y, (x % 2) ? Blue : Green);
    MyPaint(e);
    // The background needs a step of its own: undoing a later drop then returns to this pattern
    // and not to the picture the fixture started with.
    RecordStep(e);
}

// Samples the middle of a cell, because the grid lines run along cell edges. With cells of 10,
// pixel 4 is read at 45.
Colour cellColour(const Editor& e, int px, int py) {
    return e.view.picContainer.point(px * e.doc.CellWidth + e.doc.CellWidth / 2.0,
                                     py * e.doc.CellHeight + e.doc.CellHeight / 2.0);
}

} // namespace

// Drives the region tool and the floating picture through the same mouse handlers, with no window.
// Each test builds its own EditorFixture, so no state passes from one test or row to the next. A
// slot whose name ends in _data supplies the rows for the slot it is named after.
class TestSelection : public QObject {
    Q_OBJECT
  private slots:
    void region_data();
    void region();
    void tooSmall_data();
    void tooSmall();
    void newSelectionReplacesOld();
    void selectionOutlivesHiddenPicMove();
    void pressOnPicMove_data();
    void pressOnPicMove();

    void pastedDrag_data();
    void pastedDrag();
    void noRedrawWithinOnePixel();
    void dropKeepsImageUnderTransparentPixels();
    void toolChangeDropsPicture();
    void dragAfterUndoShowsTheImage();
    void handCursor_data();
    void handCursor();
};

void TestSelection::region_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    // A QRect serves here only as a pair of points. When the drag runs left or up, its low corner
    // exceeds its high one, and the comparison still works because nothing normalizes it.
    QTest::addColumn<QRect>("corners"); // XLo, YLo, XHi, YHi after the move
    QTest::addColumn<QRect>("frame");   // before it grows around picMove
    QTest::addColumn<QRect>("pixels");  // xDelLo..xdelHi, yDelLo..ydelHi
    QTest::addColumn<QRect>("clip");    // what Copy takes

    auto corners = [](int xlo, int ylo, int xhi, int yhi) { return QRect(QPoint(xlo, ylo), QPoint(xhi, yhi)); };
    // Both ends are inclusive pixel numbers, so 3 to 7 is five pixels, the width given in the clip
    // column.
    auto range = [](int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); };
    // XLo and YLo belong to the pressed cell and XHi and YHi to the moving end. Here 35 goes down
    // to the cell edge 30 and 72 goes up to 80, so both end cells are taken whole.
    QTest::newRow("down-right") << 32 << QPointF(35, 35) << QPointF(72, 58) << corners(30, 30, 80, 60)
                                << QRect(30, 30, 50, 30) << range(3, 3, 7, 5) << QRect(3, 3, 5, 3);
    // Dragging back, the anchor switches to the far edge of its cell, 40 instead of 30. Otherwise
    // the pressed pixel 3 would drop out of the selection.
    QTest::newRow("up-left") << 32 << QPointF(35, 35) << QPointF(12, 18) << corners(40, 40, 10, 10)
                             << QRect(10, 10, 30, 30) << range(1, 1, 3, 3) << QRect(1, 1, 3, 3);
    // The anchor edge is chosen for each axis on its own: x runs right from 30, y runs up from 40.
    QTest::newRow("up-right") << 32 << QPointF(35, 35) << QPointF(72, 18) << corners(30, 40, 80, 10)
                              << QRect(30, 10, 50, 30) << range(3, 1, 7, 3) << QRect(3, 1, 5, 3);
    QTest::newRow("down-left") << 32 << QPointF(35, 35) << QPointF(12, 58) << corners(40, 30, 10, 60)
                               << QRect(10, 30, 30, 30) << range(1, 3, 3, 5) << QRect(1, 3, 3, 3);
    // A move of three units is enough for one pixel, since 38 goes up to the cell edge at 40.
    QTest::newRow("inside the first cell") << 32 << QPointF(35, 35) << QPointF(38, 38)
                                           << corners(30, 30, 40, 40) << QRect(30, 30, 10, 10)
                                           << range(3, 3, 3, 3) << QRect(3, 3, 1, 1);
    // The move stops one unit short of the far edge; the release restores the last cell.
    QTest::newRow("beyond bottom-right") << 32 << QPointF(35, 35) << QPointF(500, 900)
                                         << corners(30, 30, 319, 319) << QRect(30, 30, 289, 289)
                                         << range(3, 3, 31, 31) << QRect(3, 3, 29, 29);
    // Positions left of or above the canvas are held at 0. With the anchor at 40 that leaves
    // pixels 0 to 3.
    QTest::newRow("far beyond top-left") << 32 << QPointF(35, 35) << QPointF(-5000, -70000)
                                         << corners(40, 40, 0, 0) << QRect(0, 0, 40, 40)
                                         << range(0, 0, 3, 3) << QRect(0, 0, 4, 4);
    QTest::newRow("16: cells of 20") << 16 << QPointF(25, 45) << QPointF(70, 10) << corners(20, 60, 80, 0)
                                     << QRect(20, 0, 60, 60) << range(1, 0, 3, 2) << QRect(1, 0, 3, 3);
    // The limit comes from cell size times image size, not from the width of the canvas: 24 cells
    // of 13 end at 312, so the move stops at 311.
    QTest::newRow("24: whole image") << 24 << QPointF(1, 1) << QPointF(4000, 4000)
                                     << corners(0, 0, 311, 311) << QRect(0, 0, 311, 311)
                                     << range(0, 0, 23, 23) << QRect(0, 0, 24, 24);
    // 48 cells of 7 make 336, so here the limit of 335 lies beyond 320 canvas units.
    QTest::newRow("48: whole image") << 48 << QPointF(1, 1) << QPointF(4000, 4000)
                                     << corners(0, 0, 335, 335) << QRect(0, 0, 335, 335)
                                     << range(0, 0, 47, 47) << QRect(0, 0, 48, 48);
}

void TestSelection::region() {
    QFETCH(int, size);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QRect, corners);
    QFETCH(QRect, frame);
    QFETCH(QRect, pixels);
    QFETCH(QRect, clip);
    EditorFixture f(cmdRegion_Click, size, size);
    Editor& e = f.editor;
    // Kept to show at the end that selecting left the canvas pixels alone.
    const std::vector<Colour> before = e.view.picContainer.pixels();

    picContainer_MouseDown(e, 1, 0, from.x(), from.y());
    QVERIFY(e.tool.region.active);
    QVERIFY(!selectionExists(e));
    picContainer_MouseMove(e, 1, 0, to.x(), to.y());
    // The corners and the bare frame have to be read before the release, which grows the frame and
    // can adjust the last cell.
    QCOMPARE(QRect(QPoint(e.tool.region.XLo, e.tool.region.YLo), QPoint(e.tool.region.XHi, e.tool.region.YHi)), corners);
    QVERIFY(e.view.shRect.visible);
    QCOMPARE(QRectF(e.view.shRect.left, e.view.shRect.top, e.view.shRect.width, e.view.shRect.height),
             QRectF(frame));
    QVERIFY(!selectionExists(e)); // not while the drag lasts
    picContainer_MouseUp(e, 1, 0, to.x(), to.y());

    QVERIFY(!e.tool.region.active);
    QVERIFY(selectionExists(e));
    // These are pixel numbers, worked out at the release from corners in canvas units. A far edge
    // of 80 with cells of 10 gives 7 as the last pixel, because the edge itself belongs to the
    // next cell.
    QCOMPARE(QRect(QPoint(e.sel.xDelLo, e.sel.yDelLo), QPoint(e.sel.xdelHi, e.sel.ydelHi)), pixels);
    QCOMPARE(e.sel.picClip, clip);
    const Overlay& m = e.view.picMove;
    QVERIFY(m.visible);
    QCOMPARE(QRectF(m.left, m.top, m.width, m.height), QRectF(frame));
    // The crawling frame lies just outside picMove.
    const Overlay& r = e.view.shRect;
    // One unit is added on every side: a frame of 50 x 30 at (30, 30) becomes 52 x 32 at (29, 29).
    QCOMPARE(QRectF(r.left, r.top, r.width, r.height), QRectF(frame.adjusted(-1, -1, 1, 1)));
    QVERIFY(e.view.Timer1Enabled);
    QCOMPARE(f.dialogs.messages.size(), std::size_t(0));

    // picMove shows the canvas under it, grid lines included, pixel for pixel.
    const Surface& c = e.view.picContainer;
    const Surface& shown = e.view.picMovePicture;
    const int x1 = c.toPixelX(frame.left()), y1 = c.toPixelY(frame.top());
    // The expected size is the difference of two converted edges, not a converted width. Where
    // units and screen pixels differ, rounding the width by itself could be one pixel off.
    QCOMPARE(shown.width(), c.toPixelX(frame.left() + frame.width()) - x1);
    QCOMPARE(shown.height(), c.toPixelY(frame.top() + frame.height()) - y1);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != c.pixel(x1 + x, y1 + y)) QFAIL("picMove differs from the canvas");
    // The top left of the selection is a cell corner, where two grid lines meet, so the copy has
    // to begin with the grid colour.
    QCOMPARE(shown.pixel(0, 0), GridOlive);
    QVERIFY(c.pixels() == before); // selecting never draws on the canvas

    // A move without a button afterwards leaves the selection alone.
    picContainer_MouseMove(e, 0, 0, 5, 5);
    // r refers to the live overlay, not to a copy, so this reads the frame as it is after the
    // move.
    QCOMPARE(QRectF(r.left, r.top, r.width, r.height), QRectF(frame.adjusted(-1, -1, 1, 1)));
    QVERIFY(selectionExists(e));
}

void TestSelection::tooSmall_data() {
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QList<QPointF>>("moves");
    QTest::newRow("press and release on one point") << QPointF(35, 35) << QList<QPointF>{};
    // x = 30 is exactly the left edge of the pressed cell, so the move takes in no column, however
    // far down it goes. One at 38 would take the whole cell.
    QTest::newRow("moves within the anchor's column") << QPointF(35, 35) << QList<QPointF>{{30, 80}, {30, 90}};
    // 320 is 32 cells of 10, just past pixel 31, so there is no cell left to cover further out.
    QTest::newRow("from the last canvas unit outward") << QPointF(320, 100)
                                                      << QList<QPointF>{{330, 150}, {600, 600}};
}

void TestSelection::tooSmall() {
    QFETCH(QPointF, from);
    QFETCH(QList<QPointF>, moves);
    EditorFixture f(cmdRegion_Click);
    Editor& e = f.editor;
    numberMessages(e);
    select(e, {35, 35}, {72, 58}); // an earlier selection goes too
    // Counted after the earlier selection, so that only the rejected one is measured.
    const auto steps = e.history.UndoSteps.size();

    picContainer_MouseDown(e, 1, 0, from.x(), from.y());
    for (const QPointF& p : moves) picContainer_MouseMove(e, 1, 0, p.x(), p.y());
    // The release returns to the press point in every row, so the moves alone decide whether a
    // region was opened.
    picContainer_MouseUp(e, 1, 0, from.x(), from.y());

    QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
    QCOMPARE(f.dialogs.messages[0].text, QStringLiteral("message 23"));
    QCOMPARE(f.dialogs.messages[0].title, QStringLiteral("Pixelvane"));
    QVERIFY(f.dialogs.messages[0].buttons == Dialogs::Buttons::Ok);
    QVERIFY(!selectionExists(e));
    QVERIFY(!e.view.shRect.visible && !e.view.picMove.visible);
    // A rejected drag leaves the region tool chosen and ready for another try, and the timer keeps
    // running although the frame is hidden.
    QVERIFY(e.tool.selRegion() && !e.tool.region.active && e.view.Timer1Enabled);
    QCOMPARE(e.history.UndoSteps.size(), steps);
}

void TestSelection::newSelectionReplacesOld() {
    EditorFixture f(cmdRegion_Click);
    Editor& e = f.editor;
    select(e, {35, 35}, {72, 58});
    // The next press must land outside the old picMove, which covers x 30 to 80 and y 30 to 60,
    // for it to belong to the canvas.
    QVERIFY(!picMoveHit(e, 150, 150));
    // 155 goes down to 150, 201 up to 210 and 181 up to 190: 60 x 40 units, or pixels 15 to 20 by
    // 15 to 18.
    select(e, {155, 155}, {201, 181});
    QCOMPARE(QRect(QPoint(e.sel.xDelLo, e.sel.yDelLo), QPoint(e.sel.xdelHi, e.sel.ydelHi)),
             QRect(QPoint(15, 15), QPoint(20, 18)));
    QCOMPARE(QRectF(e.view.picMove.left, e.view.picMove.top, e.view.picMove.width, e.view.picMove.height),
             QRectF(150, 150, 60, 40));
    // (40, 40) lay inside the old selection, so a hit here would mean that the old area still
    // answers.
    QVERIFY(!picMoveHit(e, 40, 40));
}

// Filters hide picMove and keep the frame: the selection is still there to
// cut, and presses on it reach the canvas again.
void TestSelection::selectionOutlivesHiddenPicMove() {
    EditorFixture f(cmdRegion_Click);
    Editor& e = f.editor;
    select(e, {35, 35}, {72, 58});
    // Only the overlay's flag changes. The hit test depends on it, while the existence of the
    // selection does not.
    e.view.picMove.visible = false;
    QVERIFY(selectionExists(e));
    QVERIFY(!picMoveHit(e, 50, 45));
}

// The selection covers x from 30 to 80 and y from 30 to 60. Left and top edges count as inside,
// right and bottom edges do not.
void TestSelection::pressOnPicMove_data() {
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<bool>("hit");
    QTest::newRow("inside") << QPointF(50, 45) << true;
    QTest::newRow("left and top edges") << QPointF(30, 30) << true;
    QTest::newRow("just inside the far corner") << QPointF(79.9, 59.9) << true;
    QTest::newRow("right edge") << QPointF(80, 45) << false;
    QTest::newRow("bottom edge") << QPointF(50, 60) << false;
    // The crawling frame reaches out to 29, so 29.5 is on the frame but not on picMove.
    QTest::newRow("on the frame outside") << QPointF(29.5, 45) << false;
}

void TestSelection::pressOnPicMove() {
    QFETCH(QPointF, at);
    QFETCH(bool, hit);
    EditorFixture f(cmdRegion_Click);
    Editor& e = f.editor;
    numberMessages(e);
    select(e, {35, 35}, {72, 58});
    QCOMPARE(picMoveHit(e, at.x(), at.y()), hit);
    // The picMove handler is meant for presses that hit, so the rows that miss end here.
    if (!hit) return;
    QSignalSpy popUp(&e, &Editor::popUpMenuRequested);

    picMove_MouseDown(e, 1, 0, at.x(), at.y());
    QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
    QCOMPARE(f.dialogs.messages[0].text, QStringLiteral("message 26"));
    QCOMPARE(popUp.count(), 0);

    picMove_MouseDown(e, 2, 0, at.x(), at.y());
    // Still one message: button 2 asks for the menu and does not repeat what button 1 showed.
    QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
    QCOMPARE(popUp.count(), 1);
    // The menu request carries the press position unchanged, in canvas units.
    QCOMPARE(popUp.at(0).at(0).toDouble(), at.x());
    QCOMPARE(popUp.at(0).at(1).toDouble(), at.y());
    QVERIFY(selectionExists(e)); // neither press touches the selection
}

void TestSelection::pastedDrag_data() {
    QTest::addColumn<QList<QPointF>>("moves"); // after a press at (5, 5)
    QTest::addColumn<QPoint>("dropPixel");     // where the picture's corner lands
    QTest::newRow("no move: the top-left corner") << QList<QPointF>{} << QPoint(0, 0);
    QTest::newRow("two cells right, one down") << QList<QPointF>{{27, 13}} << QPoint(2, 1);
    QTest::newRow("in small steps") << QList<QPointF>{{9, 9}, {14, 9}, {26, 14}, {31, 18}}
                                    << QPoint(2, 1);
    // Columns 24 to 31 take the picture's first eight columns, and the other eight are cut off.
    QTest::newRow("half beyond the right edge") << QList<QPointF>{{245, 5}} << QPoint(24, 0);
    QTest::newRow("half beyond the bottom edge") << QList<QPointF>{{5, 245}} << QPoint(0, 24);
    // The corner may lie outside the image: picture column 0 is lost and column 1 lands on image
    // column 0.
    QTest::newRow("one cell beyond the left edge") << QList<QPointF>{{-12, 5}} << QPoint(-1, 0);
    // 3276 is 32767 / 10 rounded down, so 90000 is held at the 16-bit limit and does not wrap
    // round to some place nearer the image.
    QTest::newRow("far outside") << QList<QPointF>{{-5000, 90000}} << QPoint(-500, 3276);
    // Extreme positions leave no offset behind: the later move lands as if it had been the only
    // one.
    QTest::newRow("far outside and back") << QList<QPointF>{{1e9, -1e9}, {105, 55}} << QPoint(10, 5);
}

void TestSelection::pastedDrag() {
    QFETCH(QList<QPointF>, moves);
    QFETCH(QPoint, dropPixel);
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    paintBackground(e);
    const std::vector<Colour> image = e.doc.picReal.pixels();
    const QImage picture = dottedPicture(16, 16);
    const auto steps = e.history.UndoSteps.size();

    floatPastedPicture(e, picture);
    // The picture floats at the top left corner, so (5, 5) takes hold of it inside its first
    // pixel.
    picContainer_MouseDown(e, 1, 0, 5, 5);
    QVERIFY(e.tool.picture.active);
    for (const QPointF& p : moves) picContainer_MouseMove(e, 1, 0, p.x(), p.y());
    // Without a move there is no dragged preview to look at, and the far outside row has nothing
    // of the picture on the canvas.
    if (!moves.isEmpty() && dropPixel.x() > -50 && dropPixel.y() < 50) {
        // The preview sits where the drop will stamp.
        const int cx = std::clamp(dropPixel.x() + 1, 0, 31), cy = std::clamp(dropPixel.y() + 1, 0, 31);
        const int sx = cx - dropPixel.x(), sy = cy - dropPixel.y();
        if (sx >= 0 && sx < 16 && sy >= 0 && sy < 16)
            QCOMPARE(cellColour(e, cx, cy), (sx + sy) % 3 == 0 ? image[std::size_t(cy * 32 + cx)] : Red);
    }
    // The release comes at (0, 0), away from the last move. The drop has to use the place where
    // the picture was last shown, not the release position.
    picContainer_MouseUp(e, 1, 0, 0, 0);

    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Works out the expected image independently of the tool. With the corner at (2, 1),
            // image pixel (2, 1) meets a transparent dot and keeps its colour, while (3, 1) turns
            // Red.
            const int sx = x - dropPixel.x(), sy = y - dropPixel.y();
            const bool covered = sx >= 0 && sx < 16 && sy >= 0 && sy < 16 && (sx + sy) % 3 != 0;
            const Colour expected = covered ? Red : image[std::size_t(y * 32 + x)];
            if (e.doc.picReal.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 wrong").arg(x).arg(y)));
        }
    // Each drop records exactly one step, even the far outside one that changes no pixel.
    QCOMPARE(e.history.UndoSteps.size(), steps + 1);
    QCOMPARE(cellColour(e, 31, 31), e.doc.picReal.pixel(31, 31)); // the canvas redrawn
    QVERIFY(e.tool.selRegion() && !e.tool.okToMove() && !e.tool.picture.active);
    // The floating picture is given up after the drop, so a further drag cannot stamp it again.
    QCOMPARE(e.sel.picCB.width(), 0);
    QVERIFY(!e.view.shRect.visible);

    // One undo must take away the whole stamp, which shows that the drop was not recorded in
    // parts.
    UndoStep(e);
    QVERIFY(e.doc.picReal.pixels() == image);
}

void TestSelection::noRedrawWithinOnePixel() {
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    floatPastedPicture(e, dottedPicture(4, 4));
    picContainer_MouseDown(e, 1, 0, 5, 5);
    // Taken after the press, so any difference below comes from a move.
    const std::vector<Colour> canvas = e.view.picContainer.pixels();

    picContainer_MouseMove(e, 1, 0, 9.4, 1); // pixel (0, 0) still
    QVERIFY(e.view.picContainer.pixels() == canvas);
    // As long as the picture stays on its pixel, the frame keeps crawling around it.
    QVERIFY(e.view.shRect.visible && e.view.Timer1Enabled);
    QCOMPARE(e.view.shRect.left, 0.0);

    picContainer_MouseMove(e, 1, 0, 15, 5); // pixel (1, 0)
    QVERIFY(e.view.picContainer.pixels() != canvas);
    // The first real move hides the frame and stops its timer, yet its position still follows the
    // picture: one pixel is 10 units.
    QVERIFY(!e.view.shRect.visible && !e.view.Timer1Enabled);
    QCOMPARE(e.view.shRect.left, 10.0);
}

void TestSelection::dropKeepsImageUnderTransparentPixels() {
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    paintBackground(e);
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, toQRgb(Transparent));
    picture.setPixel(1, 0, toQRgb(Red));
    floatPastedPicture(e, picture);
    // Checked before any press: floating the picture is enough to draw its preview.
    QCOMPARE(cellColour(e, 0, 0), Green); // the preview shows the canvas through
    QCOMPARE(cellColour(e, 1, 0), Red);
    picContainer_MouseDown(e, 1, 0, 5, 5);
    // A press and release without a move stamps the picture where it floats.
    picContainer_MouseUp(e, 1, 0, 5, 5);
    QCOMPARE(e.doc.picReal.pixel(0, 0), Green);
    QCOMPARE(e.doc.picReal.pixel(1, 0), Red);
}

// Mid-drag, a tool change stamps the picture where it shows, as one step;
// the release then ends a pencil stroke.
void TestSelection::toolChangeDropsPicture() {
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    paintBackground(e);
    const std::vector<Colour> image = e.doc.picReal.pixels();
    const auto steps = e.history.UndoSteps.size();
    const QImage picture = dottedPicture(8, 8);
    floatPastedPicture(e, picture);
    picContainer_MouseDown(e, 1, 0, 5, 5);
    picContainer_MouseMove(e, 1, 0, 45, 45); // shows at pixel (4, 4)

    cmdPencil_Click(e);
    QVERIFY(!e.tool.okToMove() && !e.tool.picture.active && !e.view.shRect.visible && e.tool.pixelDraw());
    // The tool change itself records the drop, before any release arrives.
    QCOMPARE(e.history.UndoSteps.size(), steps + 1);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // With the corner at (4, 4), image pixel (4, 4) stays as it was and (5, 4) turns Red.
            const int sx = x - 4, sy = y - 4;
            const bool stamped = sx >= 0 && sy >= 0 && sx < 8 && sy < 8 && (sx + sy) % 3 != 0;
            QCOMPARE(e.doc.picReal.pixel(x, y), stamped ? Red : image[std::size_t(y * 32 + x)]);
            // Checks every cell, so a trace of the dragged preview left anywhere on the canvas
            // would fail.
            QCOMPARE(cellColour(e, x, y), e.doc.picReal.pixel(x, y)); // shown as it is
        }
    picContainer_MouseUp(e, 1, 0, 45, 45);
    QCOMPARE(e.history.UndoSteps.size(), steps + 2);
}

void TestSelection::dragAfterUndoShowsTheImage() {
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    picContainer_MouseDown(e, 1, 0, 155, 155); // a stroke to undo
    picContainer_MouseUp(e, 1, 0, 155, 155);
    floatPastedPicture(e, dottedPicture(4, 4));
    // The picture is still floating, but the canvas no longer shows it. Canvas pixels saved before
    // this point are out of date.
    UndoStep(e); // redraws the canvas in full, without the picture
    picContainer_MouseDown(e, 1, 0, 5, 5);
    picContainer_MouseMove(e, 1, 0, 105, 105);
    // The undone stroke was at pixel (15, 15). Putting back canvas pixels saved before Undo would
    // make it reappear here. The picture covers only pixels 10 to 13, so it cannot hide that.
    QCOMPARE(cellColour(e, 15, 15), Transparent); // the image after Undo
    QCOMPARE(cellColour(e, 0, 0), Transparent);   // where the picture was
    QCOMPARE(e.view.picContainer.point(205, 205), Transparent);
    QCOMPARE(e.view.picContainer.point(200, 100), GridOlive); // the grid is there
    // This is the picture's pixel (1, 0), which is Red. Its corner at (10, 10) is a transparent
    // dot and would prove nothing.
    QCOMPARE(cellColour(e, 11, 10), Red);                     // the picture at its new place
}

void TestSelection::handCursor_data() {
    QTest::addColumn<bool>("floating");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<bool>("hand");
    // A 4 x 4 picture: the frame is (0, 0) to (44, 44).
    QTest::newRow("inside") << true << QPointF(20, 20) << true;
    // Both edges are outside for the cursor, unlike the hit test for picMove, which counts the
    // left and top edges as inside.
    QTest::newRow("on the left edge") << true << QPointF(0, 20) << false;
    QTest::newRow("on the far edge") << true << QPointF(44, 20) << false;
    QTest::newRow("just inside the far corner") << true << QPointF(43.9, 43.9) << true;
    QTest::newRow("outside") << true << QPointF(100, 20) << false;
    // (40, 40) lies well inside the selection: the hand is for a floating picture only.
    QTest::newRow("a selection, no picture") << false << QPointF(40, 40) << false;
}

void TestSelection::handCursor() {
    QFETCH(bool, floating);
    QFETCH(QPointF, at);
    QFETCH(bool, hand);
    EditorFixture f(cmdRegion_Click);
    Editor& e = f.editor;
    if (floating)
        floatPastedPicture(e, dottedPicture(4, 4));
    else
        select(e, {35, 35}, {72, 58});
    // Read after the setup, because choosing a tool or floating a picture may already set a
    // cursor.
    const int before = e.view.canvasCursor;
    // Button 0 makes this a plain hover, with no drag under way.
    picContainer_MouseMove(e, 0, 0, at.x(), at.y());
    QCOMPARE(e.view.canvasCursor, hand ? HandCursor : before);
    // Leaving the frame keeps the hand; the next tool change sets the cursor.
    picContainer_MouseMove(e, 0, 0, 300, 300);
    QCOMPARE(e.view.canvasCursor, hand ? HandCursor : before);
}

// Runs on a QCoreApplication without a GUI, so tests added here must not create widgets.
QTEST_GUILESS_MAIN(TestSelection)
#include "tst_selection.moc"
