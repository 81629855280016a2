#pragma once
// What the tests build their pictures from: the transparent colour a new
// document starts with, and a small picture in blue with a yellow diagonal
// and a transparent top-right corner.

#include "document/colour.h"
#include "document/surface.h"

#include <QImage>

namespace pv::test {

inline constexpr Colour Transparent = RGB(197, 197, 197);

inline QImage picture(int w, int h, Colour transparent = Transparent) {
    QImage im(w, h, QImage::Format_RGB32);
    im.fill(qRgb(30, 90, 160));
    for (int i = 0; i < qMin(w, h); ++i)
        im.setPixel(i, i, qRgb(250, 250, 0));
    im.setPixel(w - 1, 0, toQRgb(transparent));
    return im;
}

} // namespace pv::test
