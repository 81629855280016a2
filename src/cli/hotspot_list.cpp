/*
 * Turns the text of --hotspot into points and gives them to the images of a cursor. parseHotspots
 * checks only the form and range of the numbers; whether a point lies in its picture is known
 * first in applyHotspots, which has the images.
 */
#include "cli/hotspot_list.h"

#include <QStringList>

namespace pv {

std::optional<QList<QPoint>> parseHotspots(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    // Empty parts are kept by the split, so "3,4," has three parts and fails here, while "3,,4,5"
    // has four and fails at the number below.
    if (parts.size() < 2 || parts.size() % 2) return std::nullopt;
    QList<int> values;
    for (const QString& part : parts) {
        bool ok = false;
        const int v = part.trimmed().toInt(&ok);
        if (!ok || v < 0 || v > 255) return std::nullopt;
        values.append(v);
    }
    QList<QPoint> spots;
    for (qsizetype i = 0; i < values.size(); i += 2)
        spots.append(QPoint(values[i], values[i + 1]));
    return spots;
}

CliFailure hotspotOutside(const IconImage& image, const QString& where) {
    return CliFailure{where, QStringLiteral("the hotspot %1,%2 lies outside the %3 x %4 picture")
                                 .arg(image.hotspot.x())
                                 .arg(image.hotspot.y())
                                 .arg(image.pixels.width())
                                 .arg(image.pixels.height())};
}

std::optional<CliFailure> applyHotspots(QList<IconImage>& images, const QList<QPoint>& hotspots,
                                        const QString& where) {
    // No --hotspot given: the images keep the hotspots they have.
    if (hotspots.isEmpty() || images.isEmpty()) return std::nullopt;
    if (hotspots.size() != 1 && hotspots.size() != images.size())
        return usageError(QStringLiteral("--hotspot"),
                          QStringLiteral("gives %1 hotspots for %2 images: give one, or one "
                                         "for each image")
                              .arg(hotspots.size())
                              .arg(images.size()));
    const QSize firstSize = images[0].pixels.size();
    for (qsizetype i = 0; i < images.size(); ++i) {
        IconImage& image = images[i];
        // A single hotspot is checked against image 0 and then scaled: 4,4 on 32 x 32 becomes 6,6
        // on 48 x 48. When a later pair of a list fails, the images before it have already been
        // changed.
        if (hotspots.size() > 1 || i == 0) {
            image.hotspot = hotspots[hotspots.size() > 1 ? i : 0];
            if (!image.pixels.rect().contains(image.hotspot))
                return hotspotOutside(image, where);
        } else {
            image.hotspot = scaledHotspot(hotspots[0], firstSize, image.pixels.size());
        }
    }
    return std::nullopt;
}

} // namespace pv
