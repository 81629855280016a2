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

void MyPaint(Editor& e);
void RESIZE_PIX(Editor& e);

// Paints the inside of the cell of image pixel (px, py) on the canvas: the
// pixels the full redraw gives that cell, its grid lines left as they are.
// Nothing for a pixel outside the image.
void paintCellInside(Editor& e, int px, int py, Colour c);

// Whether canvas column px (row py) carries a grid line, from the canvas
// geometry as MyPaint last set it: an image pixel may well be olive.
bool isGridColumn(const Editor& e, int px);
bool isGridRow(const Editor& e, int py);

} // namespace pv
