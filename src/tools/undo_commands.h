#pragma once
// Undo and redo as the Edit menu and the toolbar run them: the keyboard
// focus stays where it is.

#include "document/editor.h"

namespace pv {

void editUndo(Editor& e); // Edit menu item 0
void editRedo(Editor& e); // Edit menu item 1

} // namespace pv
