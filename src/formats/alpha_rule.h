#pragma once
// The one rule by which every picture with an alpha channel (32-bit and PNG
// icon entries, program icons, PNG and GIF pictures, theme icons) comes into
// a document that has no alpha, so that an image converts alike from any
// format: alpha below 128 is the transparent colour; alpha 128 and above is
// the pixel's colour blended over the transparent colour, made opaque.

#include "document/colour.h"

#include <QImage>
#include <QRgb>

namespace pv {

// `argb` (not premultiplied) laid over the opaque colour `back`.
inline QRgb overTransparent(QRgb argb, QRgb back) {
    const int a = qAlpha(argb);
    if (a < 128) return back | 0xFF000000u;
    if (a == 255) return argb;
    const auto blend = [a](int fg, int bg) { return (fg * a + bg * (255 - a) + 127) / 255; };
    return qRgb(blend(qRed(argb), qRed(back)), blend(qGreen(argb), qGreen(back)),
                blend(qBlue(argb), qBlue(back)));
}

// An RGB32 copy of `image` with the rule applied to every pixel; images
// without alpha are only converted.
QImage flattenOnto(const QImage& image, Colour transparent);

} // namespace pv
