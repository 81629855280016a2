#include "shapes.h"

#include "document/canvas.h"
#include "document/history.h"
#include "pointer.h"

#include <cmath>

namespace pv {

namespace {

QPoint startPixel(const Editor& e) {
    return pixelUnderPointer(e, e.startX, e.startY);
}

// The common tail of every finished shape.
void commitShape(Editor& e) {
    RecordStep(e);
    e.dialogs.processEvents();
    e.picReal.keepDrawing();
    MyPaint(e);
    e.refresh();
}

} // namespace

void linePreview(Editor& e, int button, double x, double y) {
    e.Line2.x1 = e.startX;
    e.Line2.y1 = e.startY;
    e.Line2.x2 = x;
    e.Line2.y2 = y;
    e.Line2.borderColor = e.buttonColour(button);
    e.Line2.visible = true;
}

void rectPreview(Editor& e, int button, double x, double y) {
    Overlay& s = e.Shape1;
    s.left = x > e.startX ? e.startX : x;
    s.top = y > e.startY ? e.startY : y;
    s.width = std::abs(x - e.startX);
    s.height = std::abs(y - e.startY);
    s.borderColor = s.fillColor = e.buttonColour(button);
    s.visible = true;
}

void ellipsePreview(Editor& e, int button, double x, double y) {
    Overlay& s = e.Shape1;
    s.width = std::abs(x - e.startX);
    s.height = std::abs(y - e.startY);
    s.visible = true;
    s.left = x > e.startX ? e.startX - s.width / 2 : x + s.width / 2;
    s.top = y > e.startY ? e.startY - s.height / 2 : y + s.height / 2;
    s.borderColor = s.fillColor = e.buttonColour(button);
}

void finishLine(Editor& e, int button, double x, double y) {
    e.Modified = true;
    const Colour c = e.buttonColour(button);
    if (e.lineOKDraw) {
        const QPoint s = startPixel(e), p = pixelUnderPointer(e, x, y);
        const int bw = e.BrushWidth;
        for (int i = -bw; i <= bw; ++i)
            for (int j = -bw; j <= bw; ++j) {
                e.picReal.line(s.x() + j, s.y() + i, p.x() + j, p.y() + i, c);
                e.picReal.pset(p.x() + j, p.y() + i, c); // the line leaves out its end
            }
        RecordStep(e);
    }
    e.dialogs.processEvents();
    e.picReal.keepDrawing();
    MyPaint(e);
    e.refresh();
    e.lineOKDraw = false;
    e.Line2.visible = false;
}

void finishRect(Editor& e, int button, double x, double y) {
    e.Modified = true;
    const Colour c = e.buttonColour(button);
    const QPoint s = startPixel(e), p = pixelUnderPointer(e, x, y);
    if (e.rectDraw) {
        e.Shape1.solid = false;
        e.dialogs.processEvents();
        const int bw = e.BrushWidth;
        for (int i = -bw; i <= bw; ++i)
            for (int j = -bw; j <= bw; ++j)
                e.picReal.box(s.x() + j, s.y() + i, p.x() + j, p.y() + i, c);
        e.Shape1.visible = false;
        e.rectOKDraw = false;
    }
    if (e.fillBoxDraw) {
        e.picReal.fillBox(s.x(), s.y(), p.x(), p.y(), c); // one box whatever the brush
        e.Shape1.visible = false;
        e.rectOKDraw = false;
    }
    commitShape(e);
}

bool finishEllipse(Editor& e, int button) {
    e.Modified = true;
    const Colour c = e.buttonColour(button);
    e.picReal.fillColor = c;
    const int w = pixelUnder(e.Shape1.width, e.CellWidth);
    const int h = pixelUnder(e.Shape1.height, e.CellHeight);
    const QPoint s = startPixel(e);
    int drawn = 0;
    auto draw = [&](int aspectTop, int aspectBottom) {
        if (aspectBottom == 0) return; // no such ellipse: a preview narrower than a cell
        e.picReal.ellipse(s.x(), s.y(), w / 2.0, c, double(aspectTop) / aspectBottom);
        ++drawn;
    };
    if (e.circleDraw) {
        e.Shape1.solid = false;
        e.dialogs.processEvents();
        const int bw = e.BrushWidth;
        for (int i = -bw; i <= bw; ++i)
            for (int j = -bw; j <= bw; ++j)
                draw(h + i, w + j);
    } else if (e.fillCircleDraw) {
        draw(h, w);
    }
    e.Shape1.visible = false;
    e.circleOKDraw = false;
    if (drawn == 0) {
        e.refresh(); // the hidden preview must disappear
        return false;
    }
    commitShape(e);
    return true;
}

} // namespace pv
