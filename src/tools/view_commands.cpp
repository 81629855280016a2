/*
 * Zoom, scroll and grid commands change the view state first and then redraw the canvas through
 * redrawView. Zoom 0 means Fit, and a step function returning 0 means there is no further step
 * that way. Zoom and scroll commands that change nothing skip the redraw.
 */
#include "view_commands.h"

#include "document/canvas.h"
#include "document/canvas_view.h"
#include "document/recent_files.h"
#include "pasted_picture.h"
#include "selection.h"

namespace pv {

namespace {

// The canvas at the new zoom or scroll, with what lives in its pixels: a
// floating picture and picMove's copy of the canvas.
void redrawView(Editor& e) {
    // The canvas is painted first because the floating picture and picMove's copy depend on its
    // new pixels.
    MyPaint(e);
    redrawPastedPicture(e);
    recopyPicMove(e);
    e.refresh(Changes::Canvas | Changes::Commands);
}

QPointF viewMiddle(const Editor& e) {
    const QSize v = canvasViewport(e).view;
    return {v.width() / 2.0, v.height() / 2.0};
}

void zoomTo(Editor& e, int cell, QPointF anchor) {
    if (cell == e.view.zoom) return;
    setZoom(e, cell, anchor);
    redrawView(e);
}

} // namespace

bool canZoomIn(const Editor& e) { return zoomStepIn(e) != 0; }
bool canZoomOut(const Editor& e) { return zoomStepOut(e) != 0; }
bool isZoomed(const Editor& e) { return e.view.zoom != 0; }
bool gridChecked(const Editor& e) { return e.view.gridWanted; }

void mnuZoomIn_Click(Editor& e) {
    if (const int cell = zoomStepIn(e)) zoomTo(e, cell, viewMiddle(e));
}

void mnuZoomOut_Click(Editor& e) {
    if (const int cell = zoomStepOut(e)) zoomTo(e, cell, viewMiddle(e));
}

void mnuZoomFit_Click(Editor& e) { zoomTo(e, 0, {}); }

// Each step keeps the same anchor, and a single redraw follows the last one. With steps 3 and one
// step left, the first loop stops at 2, so the second never runs.
void zoomCanvasAt(Editor& e, int steps, QPointF anchor) {
    const int was = e.view.zoom;
    for (; steps > 0; --steps) {
        const int next = zoomStepIn(e);
        if (!next) break;
        setZoom(e, next, anchor);
    }
    for (; steps < 0; ++steps) {
        const int next = zoomStepOut(e);
        if (!next) break;
        setZoom(e, next, anchor);
    }
    if (was != e.view.zoom) redrawView(e);
}

void scrollCanvasTo(Editor& e, QPoint scroll) {
    const QPoint was = e.view.scroll;
    setScroll(e, scroll);
    // Compared after setScroll, which may have held the request to the range.
    if (e.view.scroll != was) redrawView(e);
}

void mnuGrid_Click(Editor& e) {
    e.view.gridWanted = !e.view.gridWanted;
    e.settings.write(DialogSection, GridKey,
                     e.view.gridWanted ? QStringLiteral("1") : QStringLiteral("0"));
    redrawView(e);
}

} // namespace pv
