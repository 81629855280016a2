#pragma once
// An image written to disk as a one-image icon file, whole or not at all.

#include "document/colour.h"

#include <QImage>
#include <QString>

namespace pv {

// Encodes and writes; false with a readable reason on an unsupported depth or
// size, or when the file cannot be written.
bool WriteIconFile(const QString& path, const QImage& source, Colour transparent, int depth,
                   QString* error = nullptr);

} // namespace pv
