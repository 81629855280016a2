/*
 * Regroups the flat image list of an X11 cursor into animation frames that each hold every usable
 * size. Images are gathered by nominal size; the longest group sets the number of frames and their
 * rates.
 */
#include "formats/xcursor_family.h"

#include "formats/ani_writer.h"

#include <QMap>
#include <algorithm>
#include <cmath>

namespace pv {

quint32 millisecondsToAniRate(quint32 ms) {
    // In the default rounding mode halves go to the even number: 25 ms is 1.5 and gives 2. A delay
    // of 0 is raised to 1.
    const double rate = std::nearbyint(double(ms) * 60 / 1000);
    return quint32(std::clamp(rate, 1.0, double(AniMaxRate)));
}

XcursorFamilies xcursorToFamilies(const XcursorFile& file) {
    XcursorFamilies out;
    if (!file.ok()) {
        out.error = file.error;
        return out;
    }
    QMap<int, QList<const XcursorFrame*>> bySize; // smallest first
    for (const XcursorFrame& f : file.frames)
        if (f.image.width() <= 256 && f.image.height() <= 256) bySize[f.nominalSize].append(&f);
    if (bySize.isEmpty()) {
        out.error = QStringLiteral("every image of the X11 cursor is larger than 256 x 256");
        return out;
    }
    const QList<const XcursorFrame*>* longest = &bySize.first();
    // On a tie the smallest size keeps its place, so its delays are the ones used.
    for (const auto& images : bySize)
        if (images.size() > longest->size()) longest = &images;
    AnimatedCursor& c = out.cursor;
    for (qsizetype i = 0; i < longest->size(); ++i) {
        IconFamily family;
        family.isCursor = true;
        for (const auto& images : bySize) {
            // With one image at 24 and three at 32, the 24 image repeats in all three frames.
            const XcursorFrame& f = *images[qMin(i, images.size() - 1)];
            IconImage image;
            image.pixels = f.image.convertToFormat(QImage::Format_ARGB32);
            image.depth = 32;
            image.png = qMax(f.image.width(), f.image.height()) >= 256;
            image.hotspot = f.hotspot;
            family.images.append(image);
        }
        c.frames.append(family);
        c.rates.append(millisecondsToAniRate((*longest)[i]->delayMs));
    }
    return out;
}

XcursorFamilies decodeXcursorFamilies(const QByteArray& bytes) {
    return xcursorToFamilies(decodeXcursor(bytes));
}

} // namespace pv
