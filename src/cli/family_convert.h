#pragma once
// --convert to a file of several images, or of one image kept as it is:
// every image of .ico and .cur sources, pictures with their alpha, sizes
// made from the largest image, a depth and a storage per image.

#include "cli/cli_failure.h"
#include "document/colour.h"

#include <QList>
#include <QPoint>
#include <QStringList>
#include <optional>

namespace pv {

struct FamilyOptions {
    QList<int> sizes;             // made from the largest source image; none: the sources
    std::optional<int> depth;     // for every image; else each its own or the default
    std::optional<int> pngFrom;   // images this large and larger are PNG; 0: none
    std::optional<QPoint> hotspot; // of every image; with sizes, of the largest source
    Colour transparent = RGB(197, 197, 197);
};

// Whether one picture source to an .ico or .cur target still goes the
// one-image road of the editor's Open: everything but icons, cursors and
// small pictures with soft alpha.
bool keepsOneImageRoad(const QString& source);

// Writes `target` (.ico, .cur, .png or .bmp) from `sources`, in order.
std::optional<CliFailure> convertFamily(const QStringList& sources, const QString& target,
                                        const FamilyOptions& options);

} // namespace pv
