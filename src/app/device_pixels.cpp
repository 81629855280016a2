#include "app/device_pixels.h"

#include <QPainter>
#include <QPaintDevice>
#include <cmath>

namespace pv {

void drawAtDevicePixels(QPainter& painter, QPointF logical, QImage image) {
    // Logical to device coordinates: the world, the widget's place in its
    // window and the scale factor.
    const QTransform toDevice = painter.deviceTransform();
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QPointF at = toDevice.map(logical);
    // A hair below a whole number is that number, not the next.
    const QPointF snapped(std::ceil(at.x() - 1e-6), std::ceil(at.y() - 1e-6));
    image.setDevicePixelRatio(ratio);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(toDevice.inverted().map(snapped), image);
    painter.restore();
}

} // namespace pv
