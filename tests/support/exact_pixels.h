#pragma once
// Pixels that icon files store exactly, for the codec tests.

#include "document/surface.h"
#include "formats/palettes.h"

#include <QImage>

namespace pv::test {

// Pixels a file of `depth` bits holds exactly: table colours at 1, 4 and 8
// bits, opaque or clear (transparent black) below 32 bits, any alpha at 32.
inline QImage exact(int w, int h, int depth, int seed = 0) {
    QImage image(w, h, QImage::Format_ARGB32);
    const Palette* palette = paletteForDepth(depth);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int n = x * 7 + y * 13 + seed * 5;
            QRgb c = qRgb((n * 37) & 0xFF, (n * 11 + y) & 0xFF, (x * y + seed) & 0xFF);
            if (palette) c = toQRgb(palette->colour(n % palette->size()));
            if (depth == 32) c = qRgba(qRed(c), qGreen(c), qBlue(c), (n * 29) & 0xFF);
            else if ((x + 2 * y + seed) % 5 == 0) c = 0;
            image.setPixel(x, y, c);
        }
    return image;
}

} // namespace pv::test
