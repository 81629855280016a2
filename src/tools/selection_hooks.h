#pragma once
// The canvas gestures of the region tool and of a pasted picture floating over
// the canvas. The pointer dispatch calls these; for now they only keep the drag
// flags consistent (press sets, release clears) and touch nothing else, until
// the selection work fills them in.

#include "document/editor.h"

namespace pv {

// Region tool (selRegion): press, every move, release.
void regionPress(Editor& e, int button, double x, double y);
void regionMove(Editor& e, int button, double x, double y);
void regionRelease(Editor& e, int button, double x, double y);

// Pasted picture (okToMove): press starts the drag, moves drag it, release
// stamps it into the image.
void pastedPress(Editor& e, int button, double x, double y);
void pastedMove(Editor& e, int button, double x, double y);
void pastedDrop(Editor& e, int button, double x, double y);

// Shows the closed hand while the pointer is over a floating pasted picture.
void handCursorTest(Editor& e, double x, double y);

} // namespace pv
