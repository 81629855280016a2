#pragma once
// Our cursors as X11 cursors. A cursor becomes one image with its hotspot; an
// icon one image held at its centre; an animated cursor one image a step, in
// step order, each shown for its rate (1/60 s, the "rate" chunk's when there
// is one) turned into milliseconds. The transparent colour becomes alpha 0.
//
// Every image comes at its own nominal size, the larger side of the picture
// (of the first step's picture for an animation, so that all steps stay one
// animation). Extra nominal sizes are scaled from it pixel by pixel, so pixel
// art stays sharp: each pixel of the scaled picture takes the source pixel
// it falls on, which is a whole k x k block when the sizes are k times apart.

#include "formats/xcursor_codec.h"

#include <QList>
#include <QString>
#include <optional>

namespace pv {

// Extra nominal sizes given on the command line lie within this range.
inline constexpr int MinXcursorSize = 8;
inline constexpr int MaxXcursorSize = 256;

// "24,32,48": whole numbers from MinXcursorSize to MaxXcursorSize, repeats
// dropped; nullopt for anything else. The command line's --sizes and the
// cursor-set window read their lists by it.
std::optional<QList<int>> parseXcursorSizes(const QString& text);

struct XcursorConversion {
    QList<XcursorFrame> frames; // by nominal size, smallest first; steps in order within a size
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// The delay of one animated-cursor step of `rate` sixtieths of a second, in
// whole milliseconds (rounded to nearest).
quint32 aniRateToMilliseconds(quint32 rate);

// The pictures of an icon, cursor or animated cursor (told apart by their
// bytes), then each extra size that differs from the own one.
XcursorConversion convertToXcursor(const QByteArray& cursorBytes, const QList<int>& extraSizes = {});
// The same from a file (refused before reading when larger than the
// animated cursors' limit).
XcursorConversion convertCursorFile(const QString& path, const QList<int>& extraSizes = {});

// One image at another nominal size: the picture scaled by nominalSize /
// frame.nominalSize, the hotspot onto the first pixel that shows the source's
// hotspot pixel, still inside the picture.
XcursorFrame scaledXcursorFrame(const XcursorFrame& frame, int nominalSize);

} // namespace pv
