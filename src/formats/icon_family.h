#pragma once
// An icon or cursor file as what it holds: an ordered list of images, each
// with its own size, pixels with alpha, depth, storage and hotspot. The
// reader and the writer (icon_family_reader.h, icon_family_writer.h) turn
// such a family into bytes and back.

#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>

namespace pv {

struct IconImage {
    QImage pixels;     // ARGB32, straight alpha; 1..256 a side
    int depth = 32;    // 1, 4, 8, 24 or 32 bits per pixel
    bool png = false;  // stored as PNG (always 32-bit RGBA) rather than as a bitmap
    QPoint hotspot;    // cursors only
    // Where a bitmap of 1, 4, 8 or 24 bits shows the screen inverted (mask
    // bit 1, colour white, as Windows' own I-beam does): Grayscale8 of the
    // pixels' size, non-zero there; null when no pixel is. Such a pixel is
    // white with alpha 0 in `pixels`, as a reader that knows no inversion
    // shows it. Not stored at 32 bits, where alpha decides.
    QImage inverted;
};

// An empty mask of inverted pixels for an image of this size.
inline QImage invertedMask(QSize size) {
    QImage mask(size, QImage::Format_Grayscale8);
    mask.fill(0);
    return mask;
}

// A hotspot of an image of `from` pixels moved onto one of `to` pixels:
// round(x * to.width / from.width), likewise y, kept inside.
inline QPoint scaledHotspot(QPoint spot, QSize from, QSize to) {
    const auto scale = [](int v, int a, int b) {
        return qBound(0, int((qint64(v) * b * 2 + a) / (2 * qint64(a))), b - 1);
    };
    return QPoint(scale(spot.x(), from.width(), to.width()),
                  scale(spot.y(), from.height(), to.height()));
}

struct IconFamily {
    bool isCursor = false;
    QList<IconImage> images;
};

} // namespace pv
