#pragma once
// The magnified canvas and the document size rules.

#include "canvas_geometry.h"
#include "editor.h"

namespace pv {

constexpr Colour GridOlive = 0x00004040;
constexpr Colour GridPink = 0x00FFC0FF;

// round(320 / size), halves to even.
std::int16_t cellSizeFor(int iconSize);
// Sets IconWidth/IconHeight and the cell sizes (no resampling).
void setIconSize(Editor& e, int width, int height);
// " Width =32 ; Height = 32"
QString sizeText(const Editor& e);
// The red backing: 4 pixels larger than the preview, 2 up and left.
void fitShape3(Editor& e);

void MyPaint(Editor& e);
void RESIZE_PIX(Editor& e);

// Paints the inside of one cell of the canvas, leaving its grid lines.
void paintCellInside(Editor& e, int px, int py, Colour c);

} // namespace pv
