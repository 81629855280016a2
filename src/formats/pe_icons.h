#pragma once
// Icons stored in Windows programs and libraries (PE files): the first icon
// group of the resource tree, drawn at 32 x 32 from its best image for that:
// the smallest of at least 32 x 32 (shrunk), else the largest (enlarged).

#include "document/colour.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace pv {

struct PeIconResult {
    QImage image; // 32 x 32 RGB32, transparent pixels in the transparent colour
    QString error;
    bool ok() const { return error.isEmpty() && !image.isNull(); }
};

// True when the bytes start like a PE file ("MZ" and a "PE\0\0" header where
// e_lfanew points); says nothing about its resources.
bool isPeFile(const QByteArray& file);

// Never crashes or allocates beyond the file's own size on damaged input;
// errors are short English sentences ("no icon resources", ...).
PeIconResult extractPeIcon(const QByteArray& file, Colour transparent);

} // namespace pv
