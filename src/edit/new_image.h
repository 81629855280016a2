#pragma once
// New (Ctrl+N, toolbar "New"): a blank image of the present size.

#include "document/editor.h"

#include <functional>

namespace pv {

// Asks `confirmSaveChanges` first (the save prompt lives in a layer above
// this one, so the caller passes it in: ConfirmSaveChanges of the file
// commands); false there changes nothing. Then a fresh history, no tool
// state or selection, every pixel in the present transparent colour, the
// untitled name (message 10), the pencil armed, one history step, and no
// unsaved changes.
void mnuNew_Click(Editor& e, const std::function<bool(Editor&)>& confirmSaveChanges);

} // namespace pv
