#pragma once
// One picture made at another size by area averaging: each new pixel is the
// mean of the old pixels it covers, each weighted by how much of it it
// covers and by its alpha (premultiplied), so that clear pixels lend no
// colour to their neighbours. Growing by a whole factor repeats pixels
// exactly; shrinking is a box filter.

#include <QImage>
#include <QSize>

namespace pv {

// `source` in any format; the result is ARGB32 with straight alpha (a pixel
// of alpha 0 is transparent black). Null for an empty size or source.
QImage resampleArea(const QImage& source, QSize size);

} // namespace pv
