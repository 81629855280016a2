#pragma once
// The icon and cursor reader: ICO and CUR files at 1, 4, 8, 24 and 32 bits per
// pixel and PNG-compressed entries, decoded from bytes. Every size and offset
// is checked against the bytes at hand before anything is allocated, and a
// refusal says why in a short sentence.

#include "document/colour.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <cstdint>

namespace pv {

struct IconDirEntry {
    int width = 0;  // 1..256; the file stores 256 as 0
    int height = 0; // likewise
    int colorCount = 0;
    int reserved = 0;
    int planes = 0;   // a cursor's hotspot X
    int bitCount = 0; // a cursor's hotspot Y
    quint32 bytesInRes = 0;
    quint32 imageOffset = 0;
};

struct IconDirInfo {
    int type = 0; // 1 icon, 2 cursor
    QList<IconDirEntry> entries;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// The directory header and entries; the image blocks are not looked at.
IconDirInfo readIconDirectory(const QByteArray& bytes);

struct DecodedIcon {
    QImage image; // RGB32; transparent pixels hold the transparent colour
    int width = 0;
    int height = 0;
    bool isCursor = false;
    QPoint hotspot; // cursors only
    QString error;  // why the file was refused; empty on success
    bool ok() const { return error.isEmpty() && !image.isNull(); }
};

// Decodes one image of an icon or cursor file. The entry is chosen by the
// first directory entry's size; of the entries of that size, the one with the
// most bits per pixel is taken (the first on a tie). The picture's own header
// (the bitmap info header, or a PNG's IHDR) decides its size, as other
// readers do, so entries of 0 or of a size the image does not have still
// open; sizes above 256 are refused. A pixel whose mask bit is set comes out
// as `transparent`; alpha (32-bit and PNG entries) follows the rule of
// alpha_rule.h. A 32-bit image whose alpha is zero everywhere is taken as one
// written without alpha, and only its mask counts.
DecodedIcon decodeIcon(const QByteArray& bytes, Colour transparent);

// The document size for a file about to be opened, from its first bytes
// (at least 41 are looked at; missing bytes count as 0): an icon entry of
// 1..64 x 1..64 gives its size; else a name ending in ICO or CUR (any case)
// gives 32 x 32; else the bitmap info header's width and |height|, each
// lowered to 64 when larger (zero and negative widths pass through for the
// caller to refuse). False, with both sizes 32, when the width does not fit
// 16 bits.
bool ReadIconSize(const QByteArray& head, const QString& path, std::int16_t& width,
                  std::int16_t& height);

} // namespace pv
