/*
 * Reduces canvas units to image pixel indices, one axis at a time through pixelUnder; the results
 * are not limited to the image.
 */
#include "pixel_under.h"

#include "document/canvas_view.h"

#include <algorithm>
#include <cmath>

namespace pv {

int pixelUnder(double units, int cell) {
    // NaN would pass through the clamp, and converting it to int is undefined.
    if (cell == 0 || std::isnan(units)) return 0;
    const double r = std::clamp(roundHalfEven(units), -32768.0, 32767.0);
    return divTrunc(int(r), cell);
}

QPoint pixelUnderPointer(const Editor& e, double x, double y) {
    return {pixelUnder(x, e.doc.CellWidth), pixelUnder(y, e.doc.CellHeight)};
}

QPoint pixelAtCanvas(const Editor& e, QPointF pos) {
    const QPointF u = canvasToUnits(e, pos);
    return pixelUnderPointer(e, u.x(), u.y());
}

QPoint pixelUnderFrameCorner(const Editor& e) {
    return pixelUnderPointer(e, e.view.shRect.left + 2, e.view.shRect.top + 2);
}

} // namespace pv
