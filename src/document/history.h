#pragma once
// The undo and redo commands on the editor state. The stacks themselves are
// in history_stacks.h.

#include "editor.h"

namespace pv {

void ClearHistory(Editor& e);
// Keeps the drawing of picReal and appends a snapshot of it; a snapshot that
// differs from the one below empties the redo list.
void RecordStep(Editor& e);
void UndoStep(Editor& e);
void RedoStep(Editor& e);

} // namespace pv
