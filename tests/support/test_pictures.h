#pragma once
// A small picture for the file tests: blue, a yellow diagonal and a
// transparent top-right corner.

#include "document/colour.h"

#include <QImage>

namespace pv::test {

inline QImage diagonalPicture(int w, int h, Colour transparent = RGB(197, 197, 197)) {
    QImage im(w, h, QImage::Format_RGB32);
    im.fill(qRgb(30, 90, 160));
    for (int i = 0; i < qMin(w, h); ++i)
        im.setPixel(i, i, qRgb(250, 250, 0));
    im.setPixel(w - 1, 0, toQRgb(transparent));
    return im;
}

} // namespace pv::test
