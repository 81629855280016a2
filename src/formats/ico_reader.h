#pragma once
// The icon and cursor reader: ICO and CUR files at 1, 4, 8, 24 and 32 bits per
// pixel and PNG-compressed entries, decoded from bytes. Every size and offset
// is checked against the bytes at hand before anything is allocated, and a
// refusal says why in a short sentence.

#include "document/colour.h"
#include "formats/icon_dir_entry.h" // readIconDirectory, for callers that reach it from here

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

namespace pv {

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

// The index of the entry decodeIcon takes, in directory order.
int chosenIconEntry(const QByteArray& bytes, const IconDirInfo& dir);

} // namespace pv
