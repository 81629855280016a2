#pragma once
// The bitmap branch of the save commands: a 24-bit Windows bitmap.
//
// Layout (little-endian): BITMAPFILEHEADER, 14 bytes ("BM", file size, two
// reserved words, offset of the pixels = 54); the info header
// (bitmap_info_header.h: biHeight positive, bottom row first, 24 bits, no
// compression); then the rows, blue, green, red, each padded to 4 bytes.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace pv {

// The file's bytes; empty for a null image.
QByteArray encodeBitmap(const QImage& image);

// Writes `image` as an uncompressed 24-bit BMP, replacing the file only once
// all of it is written; false with a readable reason otherwise.
bool writeBitmapFile(const QString& path, const QImage& image, QString* error = nullptr);

} // namespace pv
