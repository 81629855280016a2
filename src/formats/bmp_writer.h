#pragma once
// The bitmap branch of the save commands: a 24-bit Windows bitmap.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace pv {

// The whole file of an uncompressed 24-bit BMP; empty for a null image.
QByteArray encodeBitmap(const QImage& image);

// Writes `image` as an uncompressed 24-bit BMP, replacing the file only once
// all of it is written; false with a readable reason otherwise.
bool writeBitmapFile(const QString& path, const QImage& image, QString* error = nullptr);

} // namespace pv
