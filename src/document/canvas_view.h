#pragma once
// How the canvas shows the image: Fit (the image stretched over the canvas
// by the cell sizes, as ever) or zoomed by a whole cell size, scrolled inside
// the fixed canvas; where the grid has room; and the one mapping between a
// position on the canvas and canvas units that every tool reads.

#include "editor.h"

#include <QPointF>
#include <QSize>

namespace pv {

inline constexpr int SmallestCell = 1;
inline constexpr int LargestCell = 32;
// The grid needs a cell of this many screen pixels to leave room for the image.
inline constexpr int SmallestGridCell = 4;
// The scroll bars lie inside the canvas, over its right and bottom edges.
inline constexpr int CanvasBarThickness = 16;

// Screen pixels per image pixel as shown: the zoom, or what Fit's stretch
// gives (10 at 32 x 32, 6.67 at 48 x 48).
double shownCellWidth(const Editor& e);
double shownCellHeight(const Editor& e);

// The zoom one step in or out from what is shown; 0 when there is none.
int zoomStepIn(const Editor& e);
int zoomStepOut(const Editor& e);

bool gridShown(const Editor& e);
// View > Grid in the settings, under DialogSection: "0" off, else on.
inline constexpr char GridKey[] = "Grid";
void loadGridSetting(Editor& e);

struct CanvasViewport {
    QSize view;             // the canvas pixels left for the image
    bool horizontalBar = false, verticalBar = false;
    QPoint largestScroll;
};
CanvasViewport canvasViewport(const Editor& e);

// To `cell` (0: Fit), keeping the image point under `anchor` (canvas
// pixels) where it is as far as the scroll range allows.
void setZoom(Editor& e, int cell, QPointF anchor);
void setScroll(Editor& e, QPoint scroll); // held to the scroll range

// The canvas surface's span and origin for the zoom and the scroll; MyPaint
// sets them before every redraw.
void applyCanvasView(Editor& e);

// Canvas pixel -> units, as the pointer handlers take them, and back. At Fit
// the scale spans 320 of the 321 pixels. Zoomed, a pixel gives the units of
// its centre, held inside its cell so that the tools' rounding of units to
// image pixels lands on the cell the pixel shows.
QPointF canvasToUnits(const Editor& e, QPointF pos);
QPointF unitsToCanvas(const Editor& e, QPointF units);

} // namespace pv
