#pragma once
// --convert to a file of several images, or of one image kept as it is:
// every image of .ico and .cur sources, pictures with their alpha, sizes
// made from the largest image, a depth and a storage per image.

#include "cli/cli_failure.h"
#include "document/colour.h"
#include "formats/icon_family.h"

#include <QList>
#include <QPoint>
#include <QStringList>
#include <optional>

namespace pv {

struct FamilyOptions {
    QList<int> sizes;             // made from the largest source image; none: the sources
    std::optional<int> depth;     // for every image; else each its own or the default
    std::optional<int> pngFrom;   // images this large and larger are PNG; 0: none
    // One: the first image's, scaled to the others; with sizes, the largest
    // source's. Several: one an image, in order (hotspot_list.h).
    QList<QPoint> hotspots;
    Colour transparent = RGB(197, 197, 197);
};

// Whether one picture source to an .ico or .cur target still goes the
// one-image road of the editor's Open: everything but icons, cursors and
// small pictures with soft alpha.
bool keepsOneImageRoad(const QString& source);

// One source as --convert reads it: an icon or cursor file as the family it
// holds, an X11 cursor as its first frame, a picture as one 32-bit image of a
// cursor family (PNG from 256 a side).
std::optional<CliFailure> readFamilySource(const QString& path, const FamilyOptions& options,
                                           IconFamily& family);

// Writes `target` (.ico, .cur, .png or .bmp) from `sources`, in order.
std::optional<CliFailure> convertFamily(const QStringList& sources, const QString& target,
                                        const FamilyOptions& options);

} // namespace pv
