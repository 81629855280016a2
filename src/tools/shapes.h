#pragma once
// Line, rectangle and ellipse tools: previews over the canvas while dragging
// (Line2, Shape1 as data, in canvas units), then the shape drawn into picReal at
// actual size on release, from the press pixel, with the brush offsets.

#include "document/editor.h"

namespace pv {

void linePreview(Editor& e, int button, double x, double y);
void rectPreview(Editor& e, int button, double x, double y);
// Centred on the press point: the whole width and height are the distances dragged.
void ellipsePreview(Editor& e, int button, double x, double y);

void finishLine(Editor& e, int button, double x, double y);
void finishRect(Editor& e, int button, double x, double y);
// The ellipse takes its size from the last preview, not from the release
// position. Copies whose aspect would divide by zero are left out; when none
// is left the release ends with the preview hidden and nothing recorded, and
// false is returned.
bool finishEllipse(Editor& e, int button);

} // namespace pv
