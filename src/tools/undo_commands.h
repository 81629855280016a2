#pragma once
// Undo and redo as the Edit menu and the toolbar run them, of the canvas
// image or of the family's list (document/family_history.h): the keyboard
// focus stays where it is.

#include "document/editor.h"

namespace pv {

void editUndo(Editor& e); // Edit menu item 0
void editRedo(Editor& e); // Edit menu item 1

} // namespace pv
