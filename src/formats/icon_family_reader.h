#pragma once
// Icon and cursor files decoded image by image, every image as it is stored:
// bitmap entries at 1, 4, 8, 24 and 32 bits and PNG entries. Every size and
// offset is checked against the bytes at hand before anything is allocated,
// and a refusal says why in a short sentence.

#include "formats/icon_dir_entry.h"
#include "formats/icon_family.h"

#include <QByteArray>
#include <QRgb>
#include <QString>

namespace pv {

struct DecodedIconFamily {
    IconFamily family;
    QString error; // why the file was refused; empty on success
    bool ok() const { return error.isEmpty(); }
};

// Every image of the file, in directory order. The picture's own header
// decides each image's size (the bitmap info header, or a PNG's IHDR); a
// pixel whose mask bit is set has alpha 0, and a 32-bit image with alpha
// keeps it as it is (Windows ignores the mask there). A 32-bit image whose
// alpha is zero everywhere is taken as one written without alpha: only its
// mask counts. PNG entries have depth 32. Refused as a whole when any image
// is unreadable.
DecodedIconFamily decodeIconFamily(const QByteArray& bytes);

struct DecodedIconImage {
    IconImage image;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// One entry's image, of a file of `type` (1 icon, 2 cursor). With
// `flatOver`, the one-image reader's form (ico_reader.h): RGB32, a masked
// pixel in that colour even where a 32-bit image's alpha shows it, and alpha
// by the rule of alpha_rule.h, in one pass.
DecodedIconImage decodeIconEntry(const QByteArray& bytes, int type, const IconDirEntry& entry,
                                 const QRgb* flatOver = nullptr);

// Bits per pixel of an entry's block (PNG: 32), for choosing among entries;
// -1 when the block does not lie inside the file.
int iconEntryBits(const QByteArray& bytes, const IconDirEntry& entry);

} // namespace pv
