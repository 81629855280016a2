/*
 * Turns the zoom and scroll held in the editor's view state into what the canvas shows, and maps
 * pointer positions to canvas units and back. A zoom of 0 means Fit; any other value is screen
 * pixels per image pixel. Zoom changes pass through the scroll clamp, which takes its limits from
 * the viewport calculation, and applyCanvasView then hands span and origin to the surface. At Fit
 * the mappings read the surface's scale, so that must be set first; zoomed, they use the
 * document's cell sizes.
 */
#include "canvas_view.h"

#include "canvas_geometry.h"
#include "recent_files.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pv {

namespace {

// Whole cell sizes the zoom steps through.
constexpr std::array<int, 16> Steps{1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 16, 20, 24, 28, 32};
static_assert(Steps.front() == SmallestCell && Steps.back() == LargestCell);

// The tighter axis decides for images that are not square: 32 x 16 at Fit shows cells of 10 by 20,
// so this gives 10.
double shownCell(const Editor& e) { return std::min(shownCellWidth(e), shownCellHeight(e)); }

// Rounds down where plain division truncates, so a position just left of the image lands in cell
// -1, not 0: floorDiv(-1, 8) is -1.
int floorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

// The cap stays just under half a unit short of the cell's far edge, so rounding cannot reach the
// next cell. With zoom 32 and cell 10, pixel 31 would give 9.84 and round to 10; capped at
// 9.499999 it rounds to 9.
double unitsOf(double pos, int origin, int zoom, int cell) {
    const int q = int(std::floor(pos)) + origin;
    const int k = floorDiv(q, zoom);
    return std::min((q + 0.5) * cell / zoom, double(k) * cell + cell - 0.5 - 1e-6);
}

} // namespace

double shownCellWidth(const Editor& e) {
    if (e.view.zoom > 0) return e.view.zoom;
    return e.doc.IconWidth > 0 ? double(CanvasSpan) / e.doc.IconWidth : 0.0;
}

double shownCellHeight(const Editor& e) {
    if (e.view.zoom > 0) return e.view.zoom;
    return e.doc.IconHeight > 0 ? double(CanvasSpan) / e.doc.IconHeight : 0.0;
}

int zoomStepIn(const Editor& e) {
    const double now = shownCell(e);
    // From 48 x 48 at Fit (6.67) this finds 7, and zoomStepOut finds 6.
    for (int s : Steps)
        if (s > now + 1e-9) return s;
    return 0;
}

int zoomStepOut(const Editor& e) {
    const double now = shownCell(e);
    for (auto it = Steps.rbegin(); it != Steps.rend(); ++it)
        if (*it < now - 1e-9) return *it;
    return 0;
}

bool gridShown(const Editor& e) { return e.view.gridWanted && shownCell(e) >= SmallestGridCell; }

void loadGridSetting(Editor& e) {
    e.view.gridWanted =
        e.settings.read(DialogSection, GridKey, QStringLiteral("1")).trimmed() != QLatin1String("0");
}

CanvasViewport canvasViewport(const Editor& e) {
    CanvasViewport v;
    v.view = QSize(CanvasPixels, CanvasPixels);
    const int z = e.view.zoom;
    // At Fit the largest scroll stays (0, 0), so setScroll resets any leftover scroll.
    if (z <= 0) return v;
    // The far grid line is part of the picture.
    const int w = e.doc.IconWidth * z + 1, h = e.doc.IconHeight * z + 1;
    v.horizontalBar = w > CanvasPixels;
    v.verticalBar = h > CanvasPixels;
    // A bar takes room from the other way, which may need a bar then.
    if (v.horizontalBar && !v.verticalBar) v.verticalBar = h > CanvasPixels - CanvasBarThickness;
    // For example, 40 x 48 at zoom 8 is 321 x 385: the width fits until the vertical bar leaves
    // only 305 pixels.
    if (v.verticalBar && !v.horizontalBar) v.horizontalBar = w > CanvasPixels - CanvasBarThickness;
    v.view = QSize(CanvasPixels - (v.verticalBar ? CanvasBarThickness : 0),
                   CanvasPixels - (v.horizontalBar ? CanvasBarThickness : 0));
    v.largestScroll = QPoint(std::max(0, w - v.view.width()), std::max(0, h - v.view.height()));
    return v;
}

void setScroll(Editor& e, QPoint scroll) {
    const QPoint most = canvasViewport(e).largestScroll;
    e.view.scroll = QPoint(std::clamp(scroll.x(), 0, most.x()), std::clamp(scroll.y(), 0, most.y()));
}

void setZoom(Editor& e, int cell, QPointF anchor) {
    // The image point under the anchor, in image pixels.
    const double ix = (anchor.x() + e.view.scroll.x()) / std::max(shownCellWidth(e), 1e-9);
    // Both coordinates must be taken before the zoom is overwritten, since the shown cell size
    // depends on it. The lower bound avoids dividing by zero for an empty image.
    const double iy = (anchor.y() + e.view.scroll.y()) / std::max(shownCellHeight(e), 1e-9);
    e.view.zoom = cell > 0 ? std::clamp(cell, SmallestCell, LargestCell) : 0;
    if (e.view.zoom == 0) {
        e.view.scroll = QPoint();
        return;
    }
    // With anchor 100, no scroll and zoom 8 to 16, the image point is 12.5 and the new scroll 100.
    setScroll(e, QPoint(int(std::lround(ix * e.view.zoom - anchor.x())),
                        int(std::lround(iy * e.view.zoom - anchor.y()))));
}

void applyCanvasView(Editor& e) {
    Surface& c = e.view.picContainer;
    setScroll(e, e.view.scroll); // the image may have changed size since
    if (e.view.zoom > 0) {
        c.setScaleSpan(e.doc.IconWidth * e.view.zoom, e.doc.IconHeight * e.view.zoom);
        c.setPixelOrigin(e.view.scroll.x(), e.view.scroll.y());
    } else {
        c.setScaleSpan(CanvasSpan, CanvasSpan);
        c.setPixelOrigin(0, 0);
    }
}

QPointF canvasToUnits(const Editor& e, QPointF pos) {
    const int z = e.view.zoom;
    if (z <= 0) {
        const Surface& c = e.view.picContainer;
        return {pos.x() * c.scaleWidth() / CanvasSpan, pos.y() * c.scaleHeight() / CanvasSpan};
    }
    return {unitsOf(pos.x(), e.view.scroll.x(), z, e.doc.CellWidth),
            unitsOf(pos.y(), e.view.scroll.y(), z, e.doc.CellHeight)};
}

QPointF unitsToCanvas(const Editor& e, QPointF units) {
    const int z = e.view.zoom;
    if (z <= 0) {
        const Surface& c = e.view.picContainer;
        // A scale of zero counts as 1 to keep the division defined.
        const double sw = c.scaleWidth() ? c.scaleWidth() : 1, sh = c.scaleHeight() ? c.scaleHeight() : 1;
        return {units.x() * CanvasSpan / sw, units.y() * CanvasSpan / sh};
    }
    const double cw = e.doc.CellWidth ? e.doc.CellWidth : 1, ch = e.doc.CellHeight ? e.doc.CellHeight : 1;
    return {units.x() * z / cw - e.view.scroll.x(), units.y() * z / ch - e.view.scroll.y()};
}

} // namespace pv
