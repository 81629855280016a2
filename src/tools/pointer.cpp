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
    for (int i = -bw; i <= bw; ++i)
        for (int j = -bw; j <= bw; ++j) {
            e.doc.picReal.setPixel(px + j, py + i, e.tool.penColor);
            paintCellInside(e, px + j, py + i, e.tool.penColor);
        }
}

namespace {

Colour freehandColour(const Editor& e, int button) {
    return e.tool.eraseIt ? e.doc.TransparentColor : e.tool.buttonColour(button);
}

void freehandPress(Editor& e, int button, QPoint p) {
    e.tool.canDraw = true;
    e.file.Modified = true;
    e.tool.penColor = freehandColour(e, button);
    stampBrush(e, p.x(), p.y());
    e.tool.lastStamp = p;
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

void freehandMove(Editor& e, int button, QPoint p) {
    e.file.Modified = true;
    e.tool.penColor = freehandColour(e, button);
    stampLine(e, e.tool.lastStamp, p);
    e.tool.lastStamp = p;
}

void freehandRelease(Editor& e) {
    e.tool.canDraw = false;
    MyPaint(e);
    RecordStep(e);
}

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

void changerRelease(Editor& e) {
    RecordStep(e);
    e.dialogs.processEvents();
    e.doc.picReal.keepDrawing();
    MyPaint(e);
    e.refresh();
}

void fill(Editor& e, int button, QPoint p) {
    e.file.Modified = true;
    e.doc.picReal.fillStyle = FillStyle::Solid;
    e.doc.picReal.fillColor = e.tool.buttonColour(button);
    // A seed outside the image reads -1 and fills nothing; the step is recorded anyway.
    e.doc.picReal.floodFillSurface(p.x(), p.y(), e.doc.picReal.fillColor);
    e.doc.picReal.keepDrawing();
    RecordStep(e);
    MyPaint(e);
    e.refresh();
}

} // namespace

void picContainer_MouseDown(Editor& e, int button, int, double x, double y) {
    const int border = (2 * e.tool.BrushWidth + 1) * e.doc.CellWidth;
    e.view.Shape1.borderWidth = border;
    e.view.Line2.borderWidth = border;
    const QPoint p = pixelUnderPointer(e, x, y);

    if (e.tool.okToMove) return pastedPress(e, button, x, y);
    if (e.tool.ChangeColor) return changerPress(e, button, x, y);
    if (e.tool.selRegion) return regionPress(e, button, x, y);
    if (e.tool.pickColor) return pickColour(e, button, x, y);

    if (e.tool.textDraw) textPress(e, button, p);
    if (e.tool.floodDraw) fill(e, button, p);
    if (e.tool.lineDraw) {
        e.tool.lineOKDraw = true;
    } else if (e.tool.rectDraw || e.tool.fillBoxDraw) {
        e.tool.rectOKDraw = true;
    } else if (e.tool.circleDraw || e.tool.fillCircleDraw) {
        e.tool.circleOKDraw = true;
    } else if (e.tool.pixelDraw) {
        return freehandPress(e, button, p);
    }
    e.tool.startX = x;
    e.tool.startY = y;
}

void picContainer_MouseMove(Editor& e, int button, int, double x, double y) {
    showPointerReadouts(e, x, y);
    handCursorTest(e, x, y);

    if (e.tool.moveDrag) {
        pastedMove(e, button, x, y);
    } else if (e.tool.selRegion) {
        regionMove(e, button, x, y);
    } else if (!e.tool.pickColor && !e.tool.floodDraw) {
        if (e.tool.lineOKDraw)
            linePreview(e, button, x, y);
        else if ((e.tool.rectDraw || e.tool.fillBoxDraw) && e.tool.rectOKDraw)
            rectPreview(e, button, x, y);
        else if ((e.tool.circleDraw || e.tool.fillCircleDraw) && e.tool.circleOKDraw)
            ellipsePreview(e, button, x, y);
        else if (e.tool.pixelDraw && e.tool.canDraw)
            freehandMove(e, button, pixelUnderPointer(e, x, y));
    }
    // A move changes what the canvas and the readouts show (and pixels,
    // which the refresh names itself); any more it refreshes where it does.
    e.refresh(Changes::Canvas | Changes::Readouts);
}

void picContainer_MouseUp(Editor& e, int button, int, double x, double y) {
    if (e.tool.pickColor || e.tool.floodDraw) return;
    if (e.tool.moveDrag) return pastedDrop(e, button, x, y);
    if (e.tool.selRegion) return regionRelease(e, button, x, y);
    if (e.tool.lineDraw) return finishLine(e, button, x, y);

    if (e.tool.ChangeColor) changerRelease(e);
    if (e.tool.rectDraw || e.tool.fillBoxDraw) {
        finishRect(e, button, x, y);
    } else if (e.tool.circleDraw || e.tool.fillCircleDraw) {
        if (!finishEllipse(e, button)) return;
    } else {
        // Also a release whose press was elsewhere: the stroke is closed all the same.
        if (e.tool.pixelDraw) freehandRelease(e);
        return;
    }
    e.refresh();
}

void Form1_MouseMove(Editor& e) {
    e.view.readoutColour.reset();
    e.view.readoutCell.reset();
    e.refresh(Changes::Readouts);
    e.EnableSkinButt(QStringLiteral("Paste"), e.clipboard.hasPicture());
}

} // namespace pv
