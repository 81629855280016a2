#pragma once
// The two readout boxes beside the canvas: the colour under the pointer
// (lblRGB) and the pointer's cell (lblMsePos). The palette and swatches use the
// same colour format, so it lives here, below both.

#include "document/editor.h"

namespace pv {

// "R=r\r\nG=g\r\nB=b\r\n" + message 38 + value; -1 splits as -1, 0, 0.
QString colourReadout(const Editor& e, Colour c);
// Message 28 + the position words (" (X,Y) is ") + column + "," + row, 1-based
// by floor(x / cell).
QString positionReadout(const Editor& e, double x, double y);
// Both readouts for the pointer at (x, y) canvas units: position and canvas
// colour over a pixel of the image, both empty anywhere else (a drag held
// past the canvas, Select All's far point).
void showPointerReadouts(Editor& e, double x, double y);

// The readouts as the boxes word them: empty when there is none.
QString colourReadoutText(const Editor& e);
QString positionReadoutText(const Editor& e);

} // namespace pv
