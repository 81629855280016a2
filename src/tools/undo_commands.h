#pragma once
// The four entry points of undo and redo: the hidden buttons give the canvas
// the keyboard focus afterwards, the Edit menu items do not.

#include "document/editor.h"

namespace pv {

void cmdUndo_Click(Editor& e);
void cmdRedo_Click(Editor& e);
void editUndo(Editor& e); // Edit menu item 0
void editRedo(Editor& e); // Edit menu item 1

} // namespace pv
