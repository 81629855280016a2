#pragma once
// Fixed geometry of the main window's canvas, apart from the canvas
// commands so that the editor state can use it.

#include <QRect>

namespace pv {

constexpr int CanvasPixels = 321;
constexpr int CanvasSpan = 320; // the scale spans 320 pixels; the last one holds the far grid line

} // namespace pv
