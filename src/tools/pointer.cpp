#include "pointer.h"

#include "document/canvas.h"
#include "document/history.h"
#include "readouts.h"
#include "selection_hooks.h"
#include "shapes.h"

#include <algorithm>
#include <cmath>

namespace pv {

int pixelUnder(double units, int cell) {
    if (cell == 0 || std::isnan(units)) return 0;
    const double r = std::clamp(roundHalfEven(units), -32768.0, 32767.0);
    return divTrunc(int(r), cell);
}

QPoint pixelUnderPointer(const Editor& e, double x, double y) {
    return {pixelUnder(x, e.CellWidth), pixelUnder(y, e.CellHeight)};
}

void stampBrush(Editor& e, int px, int py) {
    const int bw = e.BrushWidth;
    for (int i = -bw; i <= bw; ++i)
        for (int j = -bw; j <= bw; ++j) {
            e.picReal.setPixel(px + j, py + i, e.penColor);
            paintCellInside(e, px + j, py + i, e.penColor);
        }
}

namespace {

Colour freehandColour(const Editor& e, int button) {
    return e.eraseIt ? e.TransparentColor : e.buttonColour(button);
}

void freehandPress(Editor& e, int button, QPoint p) {
    e.canDraw = true;
    e.Modified = true;
    e.penColor = freehandColour(e, button);
    stampBrush(e, p.x(), p.y());
}

void freehandMove(Editor& e, int button, QPoint p) {
    // Only the touched cells: a fast stroke leaves separate dabs, no line.
    e.Modified = true;
    e.penColor = freehandColour(e, button);
    stampBrush(e, p.x(), p.y());
}

void freehandRelease(Editor& e) {
    e.canDraw = false;
    MyPaint(e);
    RecordStep(e);
}

// The picker reads the magnified canvas; on a grid line it takes the cell
// to the lower right.
void pickColour(Editor& e, int button, double x, double y) {
    Colour c = e.picContainer.point(x, y);
    if (c == GridOlive) c = e.picContainer.point(x + 1, y + 1);
    if (c == NoColour) return; // past the far grid line: nothing to pick
    (button == 1 ? e.PicMseColor : e.PicMseColorR) = c;
    e.refresh();
}

void changerPress(Editor& e, int button, double x, double y) {
    e.Modified = true;
    const Colour target = e.picContainer.point(x, y);
    const Colour replacement = e.buttonColour(button);
    if (replacement == target) return;
    for (int px = 0; px < e.IconWidth; ++px)
        for (int py = 0; py < e.IconHeight; ++py)
            if (e.picReal.pixel(px, py) == target) e.picReal.setPixel(px, py, replacement);
}

void changerRelease(Editor& e) {
    RecordStep(e);
    e.dialogs.processEvents();
    e.picReal.keepDrawing();
    MyPaint(e);
    e.refresh();
}

void fill(Editor& e, int button, QPoint p) {
    e.Modified = true;
    e.picReal.fillStyle = FillStyle::Solid;
    e.picReal.fillColor = e.buttonColour(button);
    // A seed outside the image reads -1 and fills nothing; the step is recorded anyway.
    e.picReal.floodFillSurface(p.x(), p.y(), e.picReal.fillColor);
    e.picReal.keepDrawing();
    RecordStep(e);
    MyPaint(e);
    e.refresh();
}

void placeText(Editor& e, int button, QPoint p) {
    e.Modified = true;
    e.picReal.foreColor = e.buttonColour(button); // the text dialog's colour too
    e.TextX = p.x();
    e.TextY = p.y();
    e.dialogs.processEvents();
    e.dialogs.placeText(e.TextX, e.TextY);
    // Also after Cancel: the step then equals the one below it.
    e.picReal.keepDrawing();
    RecordStep(e);
    MyPaint(e);
    e.refresh();
}

} // namespace

void picContainer_MouseDown(Editor& e, int button, int, double x, double y) {
    const int border = (2 * e.BrushWidth + 1) * e.CellWidth;
    e.Shape1.borderWidth = border;
    e.Line2.borderWidth = border;
    const QPoint p = pixelUnderPointer(e, x, y);

    if (e.okToMove) return pastedPress(e, button, x, y);
    if (e.ChangeColor) return changerPress(e, button, x, y);
    if (e.selRegion) return regionPress(e, button, x, y);
    if (e.pickColor) return pickColour(e, button, x, y);

    if (e.textDraw) placeText(e, button, p);
    if (e.floodDraw) fill(e, button, p);
    if (e.lineDraw) {
        e.lineOKDraw = true;
    } else if (e.rectDraw || e.fillBoxDraw) {
        e.rectOKDraw = true;
    } else if (e.circleDraw || e.fillCircleDraw) {
        e.circleOKDraw = true;
    } else if (e.pixelDraw) {
        return freehandPress(e, button, p);
    }
    e.startX = x;
    e.startY = y;
}

void picContainer_MouseMove(Editor& e, int button, int, double x, double y) {
    e.lblMsePos = positionReadout(e, x, y);
    e.lblRGB = colourReadout(e, e.picContainer.point(x, y));
    handCursorTest(e, x, y);

    if (e.moveDrag) {
        pastedMove(e, button, x, y);
    } else if (e.selRegion) {
        regionMove(e, button, x, y);
    } else if (!e.pickColor && !e.floodDraw) {
        if (e.lineOKDraw)
            linePreview(e, button, x, y);
        else if ((e.rectDraw || e.fillBoxDraw) && e.rectOKDraw)
            rectPreview(e, button, x, y);
        else if ((e.circleDraw || e.fillCircleDraw) && e.circleOKDraw)
            ellipsePreview(e, button, x, y);
        else if (e.pixelDraw && e.canDraw)
            freehandMove(e, button, pixelUnderPointer(e, x, y));
    }
    e.refresh();
}

void picContainer_MouseUp(Editor& e, int button, int, double x, double y) {
    if (e.pickColor || e.floodDraw) return;
    if (e.moveDrag) return pastedDrop(e, button, x, y);
    if (e.selRegion) return regionRelease(e, button, x, y);
    if (e.lineDraw) return finishLine(e, button, x, y);

    if (e.ChangeColor) changerRelease(e);
    if (e.rectDraw || e.fillBoxDraw) {
        finishRect(e, button, x, y);
    } else if (e.circleDraw || e.fillCircleDraw) {
        if (!finishEllipse(e, button)) return;
    } else {
        // Also a release whose press was elsewhere: the stroke is closed all the same.
        if (e.pixelDraw) freehandRelease(e);
        return;
    }
    e.refresh();
}

void Form1_MouseMove(Editor& e) {
    e.lblRGB.clear();
    e.lblMsePos.clear();
    e.EnableSkinButt(QStringLiteral("Paste"), e.clipboardHasImage());
}

} // namespace pv
