#pragma once
// Image > Image Depth: the depth an image of the family is written at (1, 4,
// 8, 24 or 32) and whether a 32-bit one goes as PNG, for the image on the
// canvas or for every image.
//
// Nothing is reduced here: the canvas keeps its pixels and Save reduces them
// (alpha and colours, alpha_rule.h) and then shows what the file holds, so
// the change is not a history step; Undo after Save undoes pixel edits only.

#include "document/editor.h"

namespace pv {

// Image `index` (a classic document's one image for 0) as the window opens
// on it: its depth, and PNG where it is one or is 256 px wide or high.
Dialogs::ImageDepth imageDepthOf(const Editor& e, int index);

// Image `index` is written at `depth`, as PNG when `png` and at 32 bits.
// A classic document becomes a family of its one image first.
void setImageDepth(Editor& e, int index, int depth, bool png);

void mnuImageDepth_Click(Editor& e);

} // namespace pv
