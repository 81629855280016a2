/*
 * Dragging writes only the overlay data in e.view, while releasing the button draws into picReal
 * and clears the tool's active flag. The finish functions turn the press and release points into
 * image pixels through the same mapping, draw one copy per brush offset, then store, repaint and
 * refresh. finishEllipse reads its size back from Shape1, so ellipsePreview must have run for the
 * drag before it.
 */
#include "shapes.h"

#include "document/canvas.h"
#include "document/history.h"
#include "pixel_under.h"

#include <cmath>

namespace pv {

namespace {

QPoint startPixel(const Editor& e) {
    return pixelUnderPointer(e, e.tool.startX, e.tool.startY);
}

// The common tail of every finished shape.
void commitShape(Editor& e) {
    RecordStep(e);
    e.dialogs.processEvents();
    e.doc.picReal.keepDrawing();
    MyPaint(e);
    e.refresh();
}

} // namespace

void linePreview(Editor& e, int button, double x, double y) {
    e.view.Line2.x1 = e.tool.startX;
    e.view.Line2.y1 = e.tool.startY;
    e.view.Line2.x2 = x;
    e.view.Line2.y2 = y;
    e.view.Line2.borderColor = e.tool.buttonColour(button);
    e.view.Line2.visible = true;
}

// The smaller coordinate becomes the corner, so a drag in any direction gives a positive size:
// from x 10 to x 4, left is 4 and width 6.
void rectPreview(Editor& e, int button, double x, double y) {
    Overlay& s = e.view.Shape1;
    s.left = x > e.tool.startX ? e.tool.startX : x;
    s.top = y > e.tool.startY ? e.tool.startY : y;
    s.width = std::abs(x - e.tool.startX);
    s.height = std::abs(y - e.tool.startY);
    s.borderColor = s.fillColor = e.tool.buttonColour(button);
    s.visible = true;
}

void ellipsePreview(Editor& e, int button, double x, double y) {
    Overlay& s = e.view.Shape1;
    s.width = std::abs(x - e.tool.startX);
    s.height = std::abs(y - e.tool.startY);
    s.visible = true;
    // Width and height must be set before this, since the corner is worked out from them. From 100
    // to 140 the width is 40 and left is 80; dragging to 60 instead gives 60 + 20, again 80.
    s.left = x > e.tool.startX ? e.tool.startX - s.width / 2 : x + s.width / 2;
    s.top = y > e.tool.startY ? e.tool.startY - s.height / 2 : y + s.height / 2;
    s.borderColor = s.fillColor = e.tool.buttonColour(button);
}

void finishLine(Editor& e, int button, double x, double y) {
    e.file.Modified = true;
    const Colour c = e.tool.buttonColour(button);
    if (e.tool.line.active) {
        const QPoint s = startPixel(e), p = pixelUnderPointer(e, x, y);
        const int bw = e.tool.BrushWidth;
        // Both ends shift together, so BrushWidth 1 draws nine parallel copies, a 3 by 3 square
        // brush.
        for (int i = -bw; i <= bw; ++i)
            for (int j = -bw; j <= bw; ++j) {
                e.doc.picReal.line(s.x() + j, s.y() + i, p.x() + j, p.y() + i, c);
                e.doc.picReal.pset(p.x() + j, p.y() + i, c); // the line leaves out its end
            }
        // Recorded only when a line was in progress, unlike commitShape, which records each time;
        // the repaint below runs either way.
        RecordStep(e);
    }
    e.dialogs.processEvents();
    e.doc.picReal.keepDrawing();
    MyPaint(e);
    e.refresh();
    e.tool.line.active = false;
    e.view.Line2.visible = false;
}

void finishRect(Editor& e, int button, double x, double y) {
    e.file.Modified = true;
    const Colour c = e.tool.buttonColour(button);
    const QPoint s = startPixel(e), p = pixelUnderPointer(e, x, y);
    if (e.tool.armed == Tool::Rect) {
        e.view.Shape1.solid = false;
        e.dialogs.processEvents();
        const int bw = e.tool.BrushWidth;
        for (int i = -bw; i <= bw; ++i)
            for (int j = -bw; j <= bw; ++j)
                e.doc.picReal.box(s.x() + j, s.y() + i, p.x() + j, p.y() + i, c);
        e.view.Shape1.visible = false;
        e.tool.rect.active = false;
    }
    if (e.tool.armed == Tool::FilledRect) {
        e.doc.picReal.fillBox(s.x(), s.y(), p.x(), p.y(), c); // one box whatever the brush
        e.view.Shape1.visible = false;
        e.tool.rect.active = false;
    }
    commitShape(e);
}

bool finishEllipse(Editor& e, int button) {
    e.file.Modified = true;
    const Colour c = e.tool.buttonColour(button);
    // Both ellipse tools share one drawing call; armTool has already set picReal.fillStyle to
    // solid or transparent.
    e.doc.picReal.fillColor = c;
    const int w = pixelUnder(e.view.Shape1.width, e.doc.CellWidth);
    const int h = pixelUnder(e.view.Shape1.height, e.doc.CellHeight);
    const QPoint s = startPixel(e);
    int drawn = 0;
    auto draw = [&](int aspectTop, int aspectBottom) {
        if (aspectBottom == 0) return; // no such ellipse: a preview narrower than a cell
        e.doc.picReal.ellipse(s.x(), s.y(), w / 2.0, c, double(aspectTop) / aspectBottom);
        ++drawn;
    };
    if (e.tool.armed == Tool::Ellipse) {
        e.view.Shape1.solid = false;
        e.dialogs.processEvents();
        const int bw = e.tool.BrushWidth;
        // The offsets change the aspect, not the centre or radius: 12 by 6 with BrushWidth 1 gives
        // aspects from 5/13 to 7/11. At w 1, the copies with j = -1 are skipped.
        for (int i = -bw; i <= bw; ++i)
            for (int j = -bw; j <= bw; ++j)
                draw(h + i, w + j);
    } else if (e.tool.armed == Tool::FilledEllipse) {
        draw(h, w);
    }
    e.view.Shape1.visible = false;
    e.tool.ellipse.active = false;
    if (drawn == 0) {
        e.refresh(); // the hidden preview must disappear
        return false;
    }
    commitShape(e);
    return true;
}

} // namespace pv
