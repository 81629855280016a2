#pragma once
// A pasted picture floating over the canvas: laid at the top-left in a frame,
// dragged cell by cell, stamped into the image on release. It is drawn into
// the canvas's drawing while the canvas's stored picture keeps the canvas
// without it, so each step of the drag starts from a clean canvas.

#include "document/editor.h"

#include <QImage>
#include <optional>

namespace pv {

// Re-arms the region tool (dropping a picture that floats already) and
// floats `picture` (actual size; pixels of the transparent colour are its
// transparent ones) at the canvas's top-left, with the frame shRect around
// it; okToMove is then set and the document counts as modified. Without a
// picture the previous paste's picture set floats again.
void floatPastedPicture(Editor& e, const std::optional<QImage>& picture);

// The magnified picture on the canvas with its corner at (x0, y0) units:
// where the picture is transparent the canvas shows through.
void drawPastedPreview(Editor& e, int x0, int y0);
// A floating picture laid again on a canvas redrawn at another zoom or
// scroll; nothing when none floats.
void redrawPastedPicture(Editor& e);

// Pasted picture (okToMove): press starts the drag, moves drag it, release
// stamps it into the image.
void pastedPress(Editor& e, int button, double x, double y);
void pastedMove(Editor& e, int button, double x, double y);
void pastedDrop(Editor& e, int button, double x, double y);

// The hand cursor while the pointer lies inside the frame of a floating
// picture. Nothing sets it back on leaving; the next tool change does.
void handCursorTest(Editor& e, double x, double y);

} // namespace pv
