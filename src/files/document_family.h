#pragma once
// The other images of the document's own icon or cursor file: kept beside
// the one on the canvas when the file is opened, and written back by Save
// around it, each as it was read.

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

// After `path` became the document's own file and picReal shows its chosen
// image: keeps every image of it in e.file, or none when it needs no family.
void keepDocumentFamily(Editor& e, const QString& path);

// The file Save writes for a document with a family: every image as read,
// in order, and the current one made from `current` (picReal at actual size)
// at `depth` and, in a cursor, `hotspot`. A pixel the user left as it was
// keeps its alpha; one in the transparent colour is transparent; any other
// is opaque. Left wholly untouched, the current image too is written as
// read. Empty when the writer refuses the current image.
QByteArray encodeDocumentFamily(const Editor& e, const QImage& current, int depth, QPoint hotspot);

} // namespace pv
