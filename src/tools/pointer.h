#pragma once
// The canvas's three pointer handlers, which hand each event to the armed
// tool's press, move or release (one switch on e.tool.armed), and the tools
// that act on single pixels or at one click: pencil, eraser, picker,
// changer, fill and text placement. Positions arrive in canvas units as
// floating-point; buttons are 1 (left), 2 (right), 4 (middle), or for a move
// the sum of the buttons held.

#include "document/editor.h"
#include "pixel_under.h"

namespace pv {

void picContainer_MouseDown(Editor& e, int button, int shift, double x, double y);
void picContainer_MouseMove(Editor& e, int button, int shift, double x, double y);
void picContainer_MouseUp(Editor& e, int button, int shift, double x, double y);

// The pointer over the window background: readouts emptied, "Paste" follows
// the clipboard.
void Form1_MouseMove(Editor& e);

// One brush stamp in the stroke's penColor: the image pixels of the square
// around (px, py) and the insides of their cells on the canvas. Outside
// pixels are dropped.
void stampBrush(Editor& e, int px, int py);

} // namespace pv
