#pragma once
// What an icon or cursor file holds, image by image, without decoding the
// pixels: for listings such as the command line's --info.

#include "formats/ico_reader.h"

#include <QList>
#include <QPoint>

namespace pv {

struct IconImageInfo {
    int width = 0;
    int height = 0;
    int depth = 0; // bits per pixel from the image's own header (PNG: 32); 0 unreadable
    bool png = false;
    bool isCursor = false;
    QPoint hotspot; // cursors only
};

// One entry per directory entry, in file order; empty with the reason when
// the directory itself is unreadable.
QList<IconImageInfo> describeIcon(const QByteArray& bytes, QString* reason = nullptr);

// The entry decodeIcon shows: of the entries of the first one's size, the
// one with the most bits per pixel (the first on a tie). -1 when there is none.
int shownIconEntry(const QList<IconImageInfo>& images);

} // namespace pv
