#pragma once
// The images of the document's own icon or cursor file: read into e.family
// when the file is opened, and written back by Save around the one on the
// canvas, each that nobody touched as it was read.

#include "document/editor.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace pv {

// Whether Save can write `bytes` back whole: an icon or cursor that the
// family reader takes and that needs it, having more than one image or the
// one the canvas shows at 32 bits, as PNG or with pixels that invert the
// screen. Gives that image's depth and hotspot.
struct FamilyOrigin {
    int depth = 0;
    QPoint hotspot;
    bool isCursor = false;
};
std::optional<FamilyOrigin> familyOriginOf(const QByteArray& bytes);
// The largest icon or cursor file read as a family: seven 256 px bitmaps fit
// many times over.
inline constexpr qint64 LargestFamilyFile = 1 << 24;

// After `path` became the document's own file and picReal shows its chosen
// image: keeps every image of it in e.family, or none when it needs no family.
void keepDocumentFamily(Editor& e, const QString& path);

// The file Save writes for a document with a family: every image in order,
// the current one made from `current` (picReal at actual size) at `depth`
// and, in a cursor, `hotspot`. In every image a pixel the user left as it
// was keeps its alpha; one in the transparent colour is transparent; any
// other is opaque. An image left wholly untouched is written as read, unless
// the file changes kind (`asCursor`). Empty when the writer refuses an image.
QByteArray encodeDocumentFamily(const Editor& e, const QImage& current, int depth, QPoint hotspot,
                                std::optional<bool> asCursor = std::nullopt);

// After Save wrote `bytes` from the family: every image now is what the file
// holds (the canvas too, in the colours of its depth), the current one and
// every image's history staying. False when the bytes cannot be read back.
bool rereadWrittenFamily(Editor& e, const QByteArray& bytes);

} // namespace pv
