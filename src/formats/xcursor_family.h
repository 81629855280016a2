#pragma once
// X11 cursor files read as cursor families: each nominal size becomes an
// image of the family with its hotspot, and an animation (several images of
// one nominal size, in file order) becomes frames, each holding every size.
// The rate of a frame is its delay in sixtieths of a second,
// round(ms * 60 / 1000), at least 1.
//
// A size whose animation has fewer images than the longest one shows its
// last image for the rest. Images larger than 256 a side, which no icon
// file can hold, are left out.

#include "formats/ani_family.h"
#include "formats/xcursor_codec.h"

namespace pv {

struct XcursorFamilies {
    AnimatedCursor cursor; // one frame for a still cursor
    QString error;
    bool ok() const { return error.isEmpty(); }
};

XcursorFamilies xcursorToFamilies(const XcursorFile& file);
// The bytes read by decodeXcursor first.
XcursorFamilies decodeXcursorFamilies(const QByteArray& bytes);

// A delay in milliseconds as a rate in 1/60 s.
quint32 millisecondsToAniRate(quint32 ms);

} // namespace pv
