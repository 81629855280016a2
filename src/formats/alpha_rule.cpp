/*
 * Strips the alpha channel from a picture by passing each pixel through overTransparent, giving an
 * opaque RGB32 image of the same size.
 */
#include "formats/alpha_rule.h"

#include "document/surface.h"

namespace pv {

QImage flattenOnto(const QImage& image, Colour transparent) {
    if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB32);
    // overTransparent needs colours that are not premultiplied; premultiplied ones would be scaled
    // by their alpha twice.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size(), QImage::Format_RGB32);
    if (out.isNull()) return out;
    const QRgb back = toQRgb(transparent);
    const int width = source.width();
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x)
            dst[x] = overTransparent(in[x], back);
    }
    return out;
}

} // namespace pv
