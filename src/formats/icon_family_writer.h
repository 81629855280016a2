#pragma once
// Icon and cursor files written from a family of images (icon_family.h).
//
// File layout (little-endian): the directory (icon_dir_entry.h), one entry a
// image, then the images' blocks back to back, the PNG blocks first and
// each kind in entry order:
//   a bitmap block  BitmapInfoHeader (biHeight = 2 x height), a colour table
//                   of 2, 16 or 256 entries (blue, green, red, 0) at 1, 4 and
//                   8 bits, the XOR bitmap, then the AND mask (1 = transparent);
//                   rows bottom first, padded to 4 bytes
//   a PNG block     a whole PNG file, 8-bit RGBA
//
// The entry carries, by depth: bColorCount 0/16/0/0/0, wPlanes 5/0/0/1/1,
// wBitCount 1/0/0/24/32 (PNG: 0, 1, 32); a cursor's wPlanes and wBitCount
// hold its hotspot instead. The 1-bit wPlanes of 5 and the zeros at 4 and 8
// bits are what the editor has always written.

#include "document/colour.h"
#include "formats/icon_dir_entry.h"
#include "formats/icon_family.h"

#include <QByteArray>

namespace pv {

// Below 32 bits a pixel of alpha under 128 is transparent (mask set, colour
// black); any other is blended over `transparent` (alpha_rule.h) and, at 1, 4
// and 8 bits, reduced to the fixed table (palettes.h). At 32 bits the pixels
// go in as they are, with the mask set where alpha is under 128. A PNG image
// is reduced the same way first when its depth is below 32. Empty when the
// family has no image, or an image is not 1..256 a side or has another depth.
QByteArray encodeIconFamily(const IconFamily& family, Colour transparent = RGB(197, 197, 197));

// The file of these entries and their blocks (one each), laid out as above;
// each entry's size and offset are filled in here.
QByteArray iconFile(int type, QList<IconDirEntry> entries, const QList<QByteArray>& blocks);

} // namespace pv
