#pragma once
// Which image pixel a canvas position names: shared by every tool.

#include "document/editor.h"

#include <QPoint>

namespace pv {

// Image pixel of one canvas coordinate: round(units) div cell, halves to even,
// truncating toward zero, so a pointer just left of the canvas still gives 0
// and the last canvas pixels give IconWidth. Far positions saturate at the
// 16-bit range instead of wrapping.
int pixelUnder(double units, int cell);
QPoint pixelUnderPointer(const Editor& e, double x, double y);
// The image pixel under canvas pixel `pos` at the zoom and scroll shown: the
// canvas's units (canvasToUnits) as the tools read them.
QPoint pixelAtCanvas(const Editor& e, QPointF pos);

// The pixel in which the frame of a pasted picture has its corner, 2 units
// inward: where the picture shows and where it is dropped.
QPoint pixelUnderFrameCorner(const Editor& e);

} // namespace pv
