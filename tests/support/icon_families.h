#pragma once
// Icon families for the tests: images of several sizes and depths whose
// colours and alpha change across them, and the blocks of a written file.

#include "formats/icon_dir_entry.h"
#include "formats/icon_family.h"

#include <QByteArray>
#include <QImage>
#include <QList>

namespace pv::test {

// Colours that change across the image, alpha as `alpha` says (x, y).
template <typename Alpha>
QImage shaded(int side, Alpha alpha) {
    QImage im(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            im.setPixel(x, y, qRgba(x * 255 / side, y * 255 / side, 90, alpha(x, y)));
    return im;
}

// At 32 bits alpha runs across the image; below, one diagonal is clear.
inline IconImage iconImage(int side, int depth, bool png, QPoint hotspot = {}) {
    IconImage im;
    im.depth = depth;
    im.png = png;
    im.hotspot = hotspot;
    if (depth == 32)
        im.pixels = shaded(side, [side](int x, int y) { return (x + y) * 255 / (2 * side - 2); });
    else
        im.pixels = shaded(side, [](int x, int y) { return x == y ? 0 : 255; });
    return im;
}

// 16, 32 and 48 px at 8, 24 and 32 bits, and a 256 px PNG.
inline IconFamily fourImages(bool cursor) {
    IconFamily family;
    family.isCursor = cursor;
    family.images = {iconImage(16, 8, false, {3, 4}), iconImage(32, 24, false, {30, 1}),
                     iconImage(48, 32, false, {0, 47}), iconImage(256, 32, true, {128, 9})};
    return family;
}

// The image blocks of a file, in directory order.
inline QList<QByteArray> blocksOf(const QByteArray& bytes) {
    QList<QByteArray> blocks;
    for (const IconDirEntry& entry : readIconDirectory(bytes).entries)
        blocks << bytes.mid(entry.imageOffset, entry.bytesInRes);
    return blocks;
}

} // namespace pv::test
