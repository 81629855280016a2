#pragma once
// Actual size is the screen's own pixels: a preview draws one image pixel to
// one device pixel, whatever the scale factor (at 1.5 a logical-size drawing
// would alternate one- and two-pixel columns).

#include <QImage>
#include <QPointF>

class QPainter;

namespace pv {

// Draws `image` one pixel to a device pixel, its top left corner on the first
// whole device pixel at or after `logical`.
void drawAtDevicePixels(QPainter& painter, QPointF logical, QImage image);

} // namespace pv
