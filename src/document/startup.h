#pragma once
// The document's part of start-up, without a window: the main window calls
// it, and so do tests that need an editor as a user first sees it.

#include "editor.h"

namespace pv {

// A blank image of width x height in the transparent colour, the canvas
// drawn, the size text and the preview frame fitted. History untouched.
void showBlankDocument(Editor& e, int width, int height);

// The start-up state: 8-bit saves, a blank 32 x 32 image, the thinnest
// brush, the recent files read, the first history step recorded.
void startUpDocument(Editor& e);

} // namespace pv
