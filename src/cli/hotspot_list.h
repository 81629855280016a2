#pragma once
// --hotspot for cursors of several images: one X,Y for the first image,
// scaled to each other one (round(x * w_i / w_0)), or a list of pairs
// "X,Y,X,Y,..." with one pair for each image in order.

#include "cli/cli_failure.h"
#include "formats/icon_family.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <optional>

namespace pv {

// The pairs of "X,Y[,X,Y...]", each 0..255; nothing when the text is not
// such a list.
std::optional<QList<QPoint>> parseHotspots(const QString& text);

// "the hotspot X,Y lies outside the W x H picture", at `where`.
CliFailure hotspotOutside(const IconImage& image, const QString& where);

// Sets the images' hotspots from the list; a failure when the count is
// neither 1 nor the number of images, or a hotspot lies outside its image.
std::optional<CliFailure> applyHotspots(QList<IconImage>& images, const QList<QPoint>& hotspots,
                                        const QString& where);

} // namespace pv
