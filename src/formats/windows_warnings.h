#pragma once
// What Windows will make of an icon or cursor file that the eye may miss:
// sizes it has to scale from another image, a large image stored the costly
// way, and the colours a reduction to fewer bits would merge.

#include "document/colour.h"
#include "formats/icon_family.h"

#include <QList>

namespace pv {

struct WindowsWarning {
    enum class Kind {
        MissingSize, // no image of side x side pixels
        NotPng,      // image `image`, 256 x 256, is stored as a bitmap
        Merged,      // image `image` keeps `after` of its `before` colours at `depth` bits
    };
    Kind kind = Kind::MissingSize;
    int side = 0;  // MissingSize
    int image = -1; // NotPng, Merged: its place in the family
    int depth = 0, before = 0, after = 0; // Merged
    friend bool operator==(const WindowsWarning&, const WindowsWarning&) = default;
};

// The sizes Windows asks an icon for (small, standard, large and extra large
// icons); a cursor, for the standard pointer only.
inline constexpr int IconSides[] = {16, 32, 48, 256};
inline constexpr int CursorSides[] = {32};

// In this order: each missing size, smallest first; each 256 x 256 bitmap;
// then, for `reductionDepth` (1, 4 or 8), each image whose colours the
// writer's reduction (palettes.h, the clear pixels left out and any other
// blended over `transparent` as the writer does) would merge, in family order.
QList<WindowsWarning> windowsWarnings(const IconFamily& family, int reductionDepth,
                                      Colour transparent = RGB(197, 197, 197));

// The distinct colours of the image's pixels that the writer keeps (alpha
// 128 and over, not inverted), before and after the reduction to `depth` bits.
struct ColourCount {
    int before = 0, after = 0;
};
ColourCount reducedColours(const IconImage& image, int depth, Colour transparent);

} // namespace pv
