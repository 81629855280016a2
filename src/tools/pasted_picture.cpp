#include "pasted_picture.h"

#include "document/canvas.h"
#include "document/history.h"
#include "pixel_under.h"
#include "tool_state.h"

#include <algorithm>
#include <vector>

namespace pv {

namespace {

constexpr Colour White = RGB(255, 255, 255);
constexpr Colour Black = 0;

// picCB and the two halves of the AND/OR combination: the mask keeps the
// target where it is white, the sprite then supplies the other pixels.
void preparePictureSet(Editor& e, const QImage& picture) {
    SelectionState& s = e.sel;
    s.picCB = Surface::fromImage(picture);
    const int w = s.picCB.width(), h = s.picCB.height();
    s.picCBmask = Surface(w, h, Black);
    s.picCBsprite = Surface(w, h, Black);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Colour c = s.picCB.pixel(x, y);
            const bool transparent = c == e.doc.TransparentColor;
            s.picCBmask.setPixel(x, y, transparent ? White : Black);
            s.picCBsprite.setPixel(x, y, transparent ? Black : c);
        }
}

// The canvas as it was before the picture was laid on it. A full redraw
// since (Undo, say) dropped that stored copy; the redraw is then the clean canvas.
void restoreCanvasUnderPicture(Editor& e) {
    Surface& c = e.view.picContainer;
    if (c.hasPicture()) {
        c.clearDrawing();
    } else {
        MyPaint(e);
        c.keepDrawing();
    }
}

void drawPreviewAtFrame(Editor& e) {
    const QPoint p = pixelUnderFrameCorner(e);
    drawPastedPreview(e, e.doc.CellWidth * p.x(), e.doc.CellHeight * p.y());
}

} // namespace

void floatPastedPicture(Editor& e, const std::optional<QImage>& picture) {
    if (!picture && e.sel.picCB.width() == 0) return; // nothing pasted before: nothing to float
    // Re-arming drops a picture that still floats, and with it the set kept for a re-paste.
    const SelectionState kept = e.sel;
    cmdRegion_Click(e);
    if (!picture) {
        e.sel.picCB = kept.picCB;
        e.sel.picCBmask = kept.picCBmask;
        e.sel.picCBsprite = kept.picCBsprite;
    }
    e.view.picContainer.keepDrawing();
    e.file.Modified = true;
    e.tool.armed = Tool::Pasted;
    e.view.shRect.visible = false;
    e.view.picMove.visible = false;
    if (picture) {
        e.dialogs.processEvents();
        preparePictureSet(e, *picture);
    }
    const int w = e.sel.picCB.width(), h = e.sel.picCB.height();
    Overlay& m = e.view.picMove;
    m.width = double(e.doc.CellWidth) * w;
    m.height = double(e.doc.CellHeight) * h;
    m.left = 4;
    m.top = 4;
    Overlay& r = e.view.shRect;
    r.left = 0;
    r.top = 0;
    r.width = m.width + 4;
    r.height = m.height + 4;
    r.visible = true;
    drawPreviewAtFrame(e);
    e.dialogs.processEvents();
    e.refresh();
}

void drawPastedPreview(Editor& e, int x0, int y0) {
    Surface& c = e.view.picContainer;
    const Surface& mask = e.sel.picCBmask;
    const Surface& sprite = e.sel.picCBsprite;
    const int w = mask.width(), h = mask.height();
    if (w <= 0 || h <= 0 || sprite.width() != w || sprite.height() != h) return;
    const int px = c.toPixelX(x0), py = c.toPixelY(y0);
    const int pw = c.toPixelX(x0 + double(e.doc.CellWidth) * w) - px;
    const int ph = c.toPixelY(y0 + double(e.doc.CellHeight) * h) - py;
    if (pw <= 0 || ph <= 0) return;
    // Only the part on the canvas: the picture may have been dragged far off it.
    const int tx0 = std::max(0, -px), tx1 = std::min(pw, c.width() - px);
    const int ty0 = std::max(0, -py), ty1 = std::min(ph, c.height() - py);
    if (tx0 >= tx1 || ty0 >= ty1) return;
    const std::size_t n = std::size_t(tx1 - tx0);
    std::vector<int> column(n);
    for (int tx = tx0; tx < tx1; ++tx) column[std::size_t(tx - tx0)] = int(std::int64_t(tx) * w / pw);
    // One source row serves several canvas rows: look its pixels up once.
    std::vector<Colour> masks(n), sprites(n);
    int rowShown = -1;
    for (int ty = ty0; ty < ty1; ++ty) {
        const int sy = int(std::int64_t(ty) * h / ph);
        if (sy != rowShown) {
            for (std::size_t i = 0; i < n; ++i) {
                masks[i] = mask.pixel(column[i], sy);
                sprites[i] = sprite.pixel(column[i], sy);
            }
            rowShown = sy;
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (masks[i] == White && sprites[i] == Black) continue; // the canvas shows through
            const int x = px + tx0 + int(i), y = py + ty;
            c.setPixel(x, y, (c.pixel(x, y) & masks[i]) | sprites[i]);
        }
    }
}

void redrawPastedPicture(Editor& e) {
    if (!e.tool.okToMove()) return;
    e.view.picContainer.keepDrawing();
    drawPreviewAtFrame(e);
}

void pastedPress(Editor& e, int, double x, double y) {
    PictureDrag& s = e.tool.picture;
    s.active = true;
    const QPoint p = pixelUnderPointer(e, x, y);
    s.prevX = std::int16_t(p.x());
    s.prevY = std::int16_t(p.y());
    s.grabX = toInt16(x - e.view.shRect.left);
    s.grabY = toInt16(y - e.view.shRect.top);
}

void pastedMove(Editor& e, int, double x, double y) {
    PictureDrag& s = e.tool.picture;
    const QPoint p = pixelUnderPointer(e, x, y);
    // Within one pixel nothing changes: no redraw at all.
    if (p.x() != s.prevX || p.y() != s.prevY) {
        e.view.Timer1Enabled = false;
        e.view.shRect.visible = false; // until the drop
        restoreCanvasUnderPicture(e);
        e.view.shRect.left = x - s.grabX;
        e.view.shRect.top = y - s.grabY;
        drawPreviewAtFrame(e);
    }
    s.prevX = std::int16_t(p.x());
    s.prevY = std::int16_t(p.y());
}

void pastedDrop(Editor& e, int, double, double) {
    dropFloatingPicture(e);
}

void handCursorTest(Editor& e, double x, double y) {
    if (!e.tool.okToMove()) return;
    const Overlay& r = e.view.shRect;
    // The frame's far edges as single-precision sums.
    const float right = float(r.left) + float(r.width), bottom = float(r.top) + float(r.height);
    if (r.left < x && x < right && r.top < y && y < bottom) e.view.canvasCursor = HandCursor;
}

} // namespace pv
