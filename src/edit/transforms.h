#pragma once
// Flips, quarter turns and one-pixel wrap-around shifts of the whole image.
// The pixel rules are pure functions on surfaces; the commands drop the
// selection first and end with one history step.

#include "document/editor.h"

namespace pv {

// --- the pixel rules: a new surface from an untouched old one -----------------
Surface flippedHorizontally(const Surface& old); // column W-1 becomes column 0
Surface flippedVertically(const Surface& old);   // row H-1 becomes row 0
// A W x H surface turns into H x W: nothing is cut off and nothing is made up.
Surface rotatedCounterClockwise(const Surface& old); // right column -> top row
Surface rotatedClockwise(const Surface& old);        // left column, bottom up -> top row
// new(x, y) = old((x - dx) mod W, (y - dy) mod H): what leaves one edge
// comes back at the other.
Surface shiftedWrapped(const Surface& old, int dx, int dy);

// --- the commands (menu items, tool buttons and hot keys) ---------------------
void mnuHorz_Click(Editor& e);        // F5
void mnuVert_Click(Editor& e);        // F6
void mnuRotateLeft_Click(Editor& e);  // F7, "Rotate +90", counter-clockwise
void mnuRotateRight_Click(Editor& e); // F8, "Rotate -90", clockwise
void cmdMoveU_Click(Editor& e);       // Ctrl+Up
void cmdMoveD_Click(Editor& e);       // Ctrl+Down
void cmdMoveL_Click(Editor& e);       // Ctrl+Left
void cmdMoveR_Click(Editor& e);       // Ctrl+Right

} // namespace pv
