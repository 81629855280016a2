#pragma once
// The icon and cursor writer: one image a file, at 1, 4, 8 or 24 bits, with
// its AND mask, encoded as bytes (write_icon_file.h puts them on disk).
//
// File layout (little-endian), one image starting at offset 22:
//   0  directory header  idReserved 0, idType 1 (icon) or 2 (cursor), idCount 1
//   6  directory entry   bWidth, bHeight (not doubled), bColorCount, bReserved,
//                        wPlanes, wBitCount (a cursor's hotspot X and Y),
//                        dwBytesInRes, dwImageOffset = 22
//  22  info header      BitmapInfoHeader (bitmap_info_header.h), biHeight = 2 x height
//  62  colour table      2, 16 or 256 entries of blue, green, red, 0; none at 24 bits
//      XOR bitmap        bottom row first, rows padded to 4 bytes
//      AND bitmap        1 bit a pixel, 1 = transparent, bottom row first, padded

#include "document/colour.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace pv {

constexpr int IconDirectoryBytes = 22; // header + one entry

// Bytes in one bitmap row of `width` pixels at `bits` per pixel, padded to 4.
constexpr int iconRowStride(int width, int bits) {
    return ((width * bits + 31) / 32) * 4;
}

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
