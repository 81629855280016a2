#pragma once
// Pictures opened as documents: icons and cursors through our own decoder,
// metafiles through libwmf, bitmaps, JPEG, GIF and PNG through Qt.

#include "document/colour.h"

#include <QImage>
#include <QString>

namespace pv {

struct LoadedPicture {
    QImage image;  // RGB32, transparent pixels already in the transparent colour
    QString error; // a readable English reason when loading failed
    bool ok() const { return error.isEmpty() && !image.isNull(); }
};

// Pictures larger than this in either direction are refused before decoding.
constexpr int MaxPictureSide = 8192;

LoadedPicture loadPicture(const QString& path, Colour transparent);

// Renders a metafile (WMF, placeable or not) at its own size at 96 dpi.
LoadedPicture loadMetafile(const QByteArray& bytes, Colour transparent);

// An RGB32 image of `image` laid over the transparent colour: pixels with
// alpha below 128 become exactly that colour, the others are blended onto it
// and made opaque (as a drawn icon leaves its background showing through
// half-transparent edges).
QImage flattenOnto(const QImage& image, Colour transparent);

} // namespace pv
