#include "selection.h"

#include "pixel_under.h"
#include "tool_state.h"

#include <algorithm>
#include <cstdlib>

namespace pv {

namespace {

void say(Editor& e, int index) {
    e.dialogs.message(e.lang.msg(index), Editor::AppName, Dialogs::Buttons::Ok, Dialogs::Icon::None);
}

// Both corners as the pointer lies from the anchor; on the anchor's own row
// or column (exactly) they stay as they were.
void placeCorners(Editor& e, double x, double y) {
    RegionDrag& s = e.tool.region;
    const int cw = e.doc.CellWidth, ch = e.doc.CellHeight;
    const QPoint p = pixelUnderPointer(e, x, y);
    const bool left = x < s.anchorX, right = x > s.anchorX;
    const bool up = y < s.anchorY, down = y > s.anchorY;
    if (!(left || right) || !(up || down)) return;
    // So that the anchor cell and the cell under the pointer both lie inside.
    s.XLo = left ? s.anchorX + cw : s.anchorX;
    s.XHi = left ? cw * p.x() : cw * (p.x() + 1);
    s.YLo = up ? s.anchorY + ch : s.anchorY;
    s.YHi = up ? ch * p.y() : ch * (p.y() + 1);
}

// The move keeps the corners one unit inside the canvas's far edges; where a
// cell is one unit (256 pixels and more), that unit is the last pixel itself.
void clampCorners(Editor& e) {
    RegionDrag& s = e.tool.region;
    const int w = int(e.view.picContainer.scaleWidth()), h = int(e.view.picContainer.scaleHeight());
    const int lastX = e.doc.CellWidth > 1 ? w - 1 : w, lastY = e.doc.CellHeight > 1 ? h - 1 : h;
    auto clamp = [](int& v, int last) {
        if (v < 0) v = 0;
        if (v > last) v = last;
    };
    clamp(s.XHi, lastX);
    clamp(s.YHi, lastY);
    clamp(s.XLo, lastX);
    clamp(s.YLo, lastY);
}

void placeFrame(Editor& e) {
    const RegionDrag& s = e.tool.region;
    Overlay& r = e.view.shRect;
    r.width = std::abs(s.XHi - s.XLo);
    r.height = std::abs(s.YHi - s.YLo);
    r.visible = true;
    if (s.XHi == s.XLo || s.YHi == s.YLo) return; // position as it was
    r.left = std::min(s.XLo, s.XHi);
    r.top = std::min(s.YLo, s.YHi);
}

// picMove shows the canvas under the selection, grid included.
void copyCanvasToPicMove(Editor& e, const QRect& units) {
    const Surface& c = e.view.picContainer;
    // Both edges are converted to surface pixels and cut to the canvas; if nothing remains, the
    // picture is empty and the loops do not run.
    const int x1 = std::max(0, c.toPixelX(units.left()));
    const int y1 = std::max(0, c.toPixelY(units.top()));
    const int x2 = std::min(c.width(), c.toPixelX(units.left() + units.width()));
    const int y2 = std::min(c.height(), c.toPixelY(units.top() + units.height()));
    Surface& m = e.view.picMovePicture;
    m = Surface(std::max(0, x2 - x1), std::max(0, y2 - y1), c.backColor());
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) m.setPixel(x - x1, y - y1, c.pixel(x, y));
}

} // namespace

void regionPress(Editor& e, int, double x, double y) {
    RegionDrag& s = e.tool.region;
    s.active = true;
    const QPoint p = pixelUnderPointer(e, x, y);
    s.anchorX = e.doc.CellWidth * p.x();
    s.anchorY = e.doc.CellHeight * p.y();
    s.XLo = s.XHi = s.anchorX;
    s.YLo = s.YHi = s.anchorY;
    e.view.shRect.width = 0;
    e.view.shRect.height = 0;
}

void regionMove(Editor& e, int, double x, double y) {
    placeCorners(e, x, y);
    clampCorners(e);
    if (e.tool.region.active) placeFrame(e);
}

void regionRelease(Editor& e, int, double, double) {
    RegionDrag& s = e.tool.region;
    SelectionState& sel = e.sel;
    Overlay& r = e.view.shRect;
    if (s.active) {
        e.doc.picReal.keepDrawing();
        e.view.picContainer.keepDrawing();
        e.dialogs.processEvents();
        const double cw = e.doc.CellWidth, ch = e.doc.CellHeight;
        const QRect units(toInt16(r.left), toInt16(r.top), toInt16(r.width), toInt16(r.height));
        // The move stopped one unit short of the far edges; the last cell is whole again.
        if (s.XHi > e.doc.IconWidth * cw - cw) s.XHi = int(e.doc.IconWidth * cw);
        if (s.YHi > e.doc.IconHeight * ch - ch) s.YHi = int(e.doc.IconHeight * ch);
        sel.picClip = QRect(toInt16(r.left / cw), toInt16(r.top / ch),
                          toInt16(std::abs(s.XHi / cw - s.XLo / cw)),
                          toInt16(std::abs(s.YHi / ch - s.YLo / ch)));
        if (r.width < 2 || r.height < 2) {
            say(e, 23);
            cmdRegion_Click(e);
            return;
        }
        Overlay& m = e.view.picMove;
        m.left = r.left;
        m.top = r.top;
        m.width = r.width;
        m.height = r.height;
        copyCanvasToPicMove(e, units);
        m.visible = true;
        sel.xDelLo = toInt16(r.left / cw);
        sel.xdelHi = toInt16((r.left + r.width) / cw) - 1;
        sel.yDelLo = toInt16(r.top / ch);
        sel.ydelHi = toInt16((r.top + r.height) / ch) - 1;
    }
    s.active = false;
    // The crawling frame lies just outside picMove.
    r.left -= 1;
    r.top -= 1;
    r.width += 2;
    r.height += 2;
    e.refresh(); // Cut, Copy and Delete follow selectionExists
}

bool selectionExists(const Editor& e) {
    return e.view.shRect.visible && !e.tool.region.active && !e.tool.okToMove();
}

void recopyPicMove(Editor& e) {
    const Overlay& m = e.view.picMove;
    if (!m.visible || e.tool.okToMove()) return;
    copyCanvasToPicMove(e, QRect(toInt16(m.left), toInt16(m.top), toInt16(m.width), toInt16(m.height)));
}

bool picMoveHit(const Editor& e, double x, double y) {
    const Overlay& m = e.view.picMove;
    return m.visible && x >= m.left && x < m.left + m.width && y >= m.top && y < m.top + m.height;
}

void picMove_MouseDown(Editor& e, int button, int, double x, double y) {
    if (button == 2)
        emit e.popUpMenuRequested(x, y);
    else
        say(e, 26);
}

} // namespace pv
