#pragma once
// Pictures opened as documents: icons and cursors through our own decoder
// (an animated cursor gives its first frame; an X11 cursor its image of the
// nominal size nearest 32, the first of an animation),
// PNG through libpng with our limits, metafiles through libwmf, and bitmaps,
// JPEG and GIF through Qt. Each is refused early, with a one-line reason,
// when its header asks for more than the limits below.

#include "document/colour.h"
#include "formats/alpha_rule.h" // flattenOnto, for callers that reach it from here

#include <QIODevice>
#include <QImage>
#include <QPoint>
#include <QString>
#include <optional>

namespace pv {

struct LoadedPicture {
    QImage image;  // RGB32, transparent pixels already in the transparent colour
    QString error; // a readable English reason when loading failed
    // A cursor's hotspot, also that of an animated cursor's first frame.
    std::optional<QPoint> hotspot;
    bool ok() const { return error.isEmpty() && !image.isNull(); }
};

// Pictures wider or higher than this, or of more pixels than the second
// limit (128 MB at four bytes a pixel), are refused before decoding.
constexpr int MaxPictureSide = 8192;
constexpr qint64 MaxPicturePixels = 32 * 1024 * 1024;
// A picture file is read whole first; the largest picture allowed above,
// uncompressed at four bytes a pixel, fits twice over.
constexpr qint64 MaxPictureFileBytes = 256 * 1024 * 1024;

LoadedPicture loadPicture(const QString& path, Colour transparent);

// The same from an open device; `name` is the file name used in messages
// and, when the content says nothing, its extension picks the reader.
LoadedPicture loadPictureFrom(QIODevice& device, const QString& name, Colour transparent);

// A picture another program offers on the clipboard, encoded (PNG, BMP, JPEG
// or GIF), read under the same limits as Open. Its size comes from the header
// alone (invalid when unknown); the decoded picture keeps its alpha.
QSize offeredPictureSize(const QByteArray& bytes);
LoadedPicture decodeOfferedPicture(const QByteArray& bytes);
// The same for a file's bytes already read, its messages naming it `name`.
LoadedPicture decodePictureWithAlpha(const QByteArray& bytes, const QString& name);

} // namespace pv
