#pragma once
// The View menu: zoom by whole cell sizes, Fit, the grid, and the scrolling
// of a zoomed canvas by its bars and the wheel.

#include "document/editor.h"

#include <QPointF>

namespace pv {

void mnuZoomIn_Click(Editor& e);  // about the middle of the view
void mnuZoomOut_Click(Editor& e);
void mnuZoomFit_Click(Editor& e);
void mnuGrid_Click(Editor& e);    // and kept in the settings

bool canZoomIn(const Editor& e);
bool canZoomOut(const Editor& e);
bool isZoomed(const Editor& e);
bool gridChecked(const Editor& e);

// `steps` zoom steps (in when positive) about canvas pixel `anchor`: Ctrl+wheel.
void zoomCanvasAt(Editor& e, int steps, QPointF anchor);
// Scrolls a zoomed canvas to `scroll` (screen pixels off the top left, held
// to the range); nothing at Fit.
void scrollCanvasTo(Editor& e, QPoint scroll);

} // namespace pv
