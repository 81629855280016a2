#include "pointer.h"

#include "document/canvas.h"
#include "document/history.h"
#include "readouts.h"
#include "pasted_picture.h"
#include "selection.h"
#include "shapes.h"
#include "text_tool.h"

#include <algorithm>
#include <cmath>

namespace pv {

void stampBrush(Editor& e, int px, int py) {
    const int bw = e.tool.BrushWidth;
    const Colour c = e.tool.freehand.penColor;
    for (int i = -bw; i <= bw; ++i)
        for (int j = -bw; j <= bw; ++j) {
            e.doc.picReal.setPixel(px + j, py + i, c);
            paintCellInside(e, px + j, py + i, c);
        }
}

namespace {

// Every tool handles the press, the move and the release with these.
using PointerEvent = void (*)(Editor& e, int button, double x, double y);
struct PointerHandlers {
    PointerEvent press, move, release;
};

void nothing(Editor&, int, double, double) {}

// The press that began a shape, text or fill: the shapes draw from it.
void beginAt(Editor& e, int, double x, double y) {
    e.tool.startX = x;
    e.tool.startY = y;
}

// --- pencil and eraser ---

Colour freehandColour(const Editor& e, int button) {
    return e.tool.eraseIt() ? e.doc.TransparentColor : e.tool.buttonColour(button);
}

void freehandPress(Editor& e, int button, double x, double y) {
    FreehandDrag& d = e.tool.freehand;
    const QPoint p = pixelUnderPointer(e, x, y);
    d.active = true;
    e.file.Modified = true;
    d.penColor = freehandColour(e, button);
    stampBrush(e, p.x(), p.y());
    d.lastStamp = p;
}

// Stamps from the last stamp (already drawn) to `to`, one stamp a pixel
// along the longer axis, so a fast stroke is a line and not separate dabs.
// Stamps that cannot reach the image are skipped: the pointer may be far off.
void stampLine(Editor& e, QPoint from, QPoint to) {
    const int dx = to.x() - from.x(), dy = to.y() - from.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 0) return stampBrush(e, to.x(), to.y());
    const int reach = e.tool.BrushWidth;
    for (int i = 1; i <= steps; ++i) {
        const int x = from.x() + int(std::lround(double(dx) * i / steps));
        const int y = from.y() + int(std::lround(double(dy) * i / steps));
        if (x + reach < 0 || y + reach < 0 || x - reach >= e.doc.IconWidth || y - reach >= e.doc.IconHeight)
            continue;
        stampBrush(e, x, y);
    }
}

void strokeTo(Editor& e, int button, QPoint p) {
    FreehandDrag& d = e.tool.freehand;
    e.file.Modified = true;
    d.penColor = freehandColour(e, button);
    stampLine(e, d.lastStamp, p);
    d.lastStamp = p;
}

void freehandRelease(Editor& e, int, double, double) {
    e.tool.freehand.active = false;
    MyPaint(e);
    RecordStep(e);
}

// --- line, rectangle, ellipse ---

// A line whose drag still runs is previewed whichever drawing tool is armed
// meanwhile; true when it was.
bool lineMove(Editor& e, int button, double x, double y) {
    if (!e.tool.line.active) return false;
    linePreview(e, button, x, y);
    return true;
}

void drawingMove(Editor& e, int button, double x, double y) {
    lineMove(e, button, x, y);
}

void freehandMove(Editor& e, int button, double x, double y) {
    if (!lineMove(e, button, x, y) && e.tool.freehand.active) strokeTo(e, button, pixelUnderPointer(e, x, y));
}

void linePress(Editor& e, int button, double x, double y) {
    e.tool.line.active = true;
    beginAt(e, button, x, y);
}

void rectPress(Editor& e, int button, double x, double y) {
    e.tool.rect.active = true;
    beginAt(e, button, x, y);
}

void rectMove(Editor& e, int button, double x, double y) {
    if (!lineMove(e, button, x, y) && e.tool.rect.active) rectPreview(e, button, x, y);
}

void rectRelease(Editor& e, int button, double x, double y) {
    finishRect(e, button, x, y);
    e.refresh();
}

void ellipsePress(Editor& e, int button, double x, double y) {
    e.tool.ellipse.active = true;
    beginAt(e, button, x, y);
}

void ellipseMove(Editor& e, int button, double x, double y) {
    if (!lineMove(e, button, x, y) && e.tool.ellipse.active) ellipsePreview(e, button, x, y);
}

void ellipseRelease(Editor& e, int button, double, double) {
    if (finishEllipse(e, button)) e.refresh();
}

// --- picker, changer, fill, text ---

// The picker reads the magnified canvas; on a grid line it takes the cell
// to the right of it, below it, or both at a crossing: one screen pixel on,
// since one unit may not leave the line (48 x 48).
void pickColour(Editor& e, int button, double x, double y) {
    const Surface& canvas = e.view.picContainer;
    int px = canvas.toPixelX(x), py = canvas.toPixelY(y);
    if (isGridColumn(e, px)) ++px;
    if (isGridRow(e, py)) ++py;
    const Colour c = canvas.pixel(px, py);
    if (c == NoColour) return; // past the far grid line: nothing to pick
    (button == 1 ? e.tool.PicMseColor : e.tool.PicMseColorR) = c;
    e.refresh();
}

void changerPress(Editor& e, int button, double x, double y) {
    e.file.Modified = true;
    const Colour target = e.view.picContainer.point(x, y);
    const Colour replacement = e.tool.buttonColour(button);
    if (replacement == target) return;
    for (int px = 0; px < e.doc.IconWidth; ++px)
        for (int py = 0; py < e.doc.IconHeight; ++py)
            if (e.doc.picReal.pixel(px, py) == target) e.doc.picReal.setPixel(px, py, replacement);
}

void changerRelease(Editor& e, int, double, double) {
    RecordStep(e);
    e.dialogs.processEvents();
    e.doc.picReal.keepDrawing();
    MyPaint(e);
    e.refresh();
}

void fillPress(Editor& e, int button, double x, double y) {
    const QPoint p = pixelUnderPointer(e, x, y);
    e.file.Modified = true;
    e.doc.picReal.fillStyle = FillStyle::Solid;
    e.doc.picReal.fillColor = e.tool.buttonColour(button);
    // A seed outside the image reads -1 and fills nothing; the step is recorded anyway.
    e.doc.picReal.floodFillSurface(p.x(), p.y(), e.doc.picReal.fillColor);
    e.doc.picReal.keepDrawing();
    RecordStep(e);
    MyPaint(e);
    e.refresh();
    beginAt(e, button, x, y);
}

void textToolPress(Editor& e, int button, double x, double y) {
    textPress(e, button, pixelUnderPointer(e, x, y));
    beginAt(e, button, x, y);
}

// --- a floating pasted picture: dragged from a press, else the region tool's moves ---

void pictureMove(Editor& e, int button, double x, double y) {
    (e.tool.picture.active ? pastedMove : regionMove)(e, button, x, y);
}

void pictureRelease(Editor& e, int button, double x, double y) {
    (e.tool.picture.active ? pastedDrop : regionRelease)(e, button, x, y);
}

PointerHandlers handlersOf(Tool tool) {
    switch (tool) {
    case Tool::Pencil:
    case Tool::Eraser: return {freehandPress, freehandMove, freehandRelease};
    case Tool::Line: return {linePress, drawingMove, finishLine};
    case Tool::Flood: return {fillPress, nothing, nothing};
    case Tool::Rect:
    case Tool::FilledRect: return {rectPress, rectMove, rectRelease};
    case Tool::Ellipse:
    case Tool::FilledEllipse: return {ellipsePress, ellipseMove, ellipseRelease};
    case Tool::Text: return {textToolPress, drawingMove, nothing};
    case Tool::Picker: return {pickColour, nothing, nothing};
    case Tool::Changer: return {changerPress, drawingMove, changerRelease};
    case Tool::Region: return {regionPress, regionMove, regionRelease};
    case Tool::Pasted: return {pastedPress, pictureMove, pictureRelease};
    case Tool::None: break;
    }
    return {beginAt, drawingMove, nothing};
}

} // namespace

void picContainer_MouseDown(Editor& e, int button, int, double x, double y) {
    const int border = (2 * e.tool.BrushWidth + 1) * e.doc.CellWidth;
    e.view.Shape1.borderWidth = border;
    e.view.Line2.borderWidth = border;
    handlersOf(e.tool.armed).press(e, button, x, y);
}

void picContainer_MouseMove(Editor& e, int button, int, double x, double y) {
    showPointerReadouts(e, x, y);
    handCursorTest(e, x, y);
    handlersOf(e.tool.armed).move(e, button, x, y);
    // A move changes what the canvas and the readouts show (and pixels,
    // which the refresh names itself); any more it refreshes where it does.
    e.refresh(Changes::Canvas | Changes::Readouts);
}

// Also a release whose press was elsewhere: a stroke is closed all the same.
void picContainer_MouseUp(Editor& e, int button, int, double x, double y) {
    handlersOf(e.tool.armed).release(e, button, x, y);
}

void Form1_MouseMove(Editor& e) {
    e.view.readoutColour.reset();
    e.view.readoutCell.reset();
    e.refresh(Changes::Readouts);
    e.EnableSkinButt(); // Paste follows the clipboard
}

} // namespace pv
