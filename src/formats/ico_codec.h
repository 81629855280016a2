#pragma once
// The one-image icon and cursor writer of the editor's documents: an RGB
// picture with a key colour for transparency, at 1, 4, 8 or 24 bits, written
// as a family of one image (icon_family_writer.h has the layout), so that
// the image block starts at offset 22.

#include "document/colour.h"
#include "formats/bitmap_info_header.h" // iconRowStride, for callers that reach it from here

#include <QByteArray>
#include <QImage>
#include <QString>

namespace pv {

constexpr int IconDirectoryBytes = 22; // header + one entry


// Encodes `source` (any format; read as RGB, alpha ignored) as a one-image
// icon file. Pixels equal to `transparent` become transparent with a black
// colour value; every other pixel keeps its colour, reduced to the fixed
// table at 1, 4 and 8 bits. Empty for a depth other than 1, 4, 8, 24 or a
// size outside 1..256 (256 is stored as 0 in the entry).
//
// The entry carries, by depth: bColorCount 0/16/0/0, wPlanes 5/0/0/1,
// wBitCount 1/0/0/24. The 1-bit wPlanes of 5 is what the editor has always
// written; readers that trust the entry over the info header refuse it.
QByteArray encodeIcon(const QImage& source, Colour transparent, int depth);

// Turns a one-image icon file into a cursor: idType 2, the hotspot in wPlanes
// (X) and wBitCount (Y), everything else and the image block copied. The
// hotspot is stored as a 16-bit two's-complement value (a value outside
// -32768..65535 wraps); keeping it inside the image is the caller's choice.
// Empty when `iconFile` is not a well-formed one-image icon whose block
// starts at offset 22.
QByteArray encodeCursor(const QByteArray& iconFile, int hotspotX, int hotspotY);

} // namespace pv
