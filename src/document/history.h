#pragma once
// The undo and redo commands on the editor state. The stacks themselves are
// in history_stacks.h.

#include "editor.h"

namespace pv {

void ClearHistory(Editor& e);
// Keeps the drawing of picReal and appends a snapshot of it; a snapshot that
// differs from the one below empties the redo list.
void RecordStep(Editor& e);
// The canvas image's steps alone; Edit > Undo and Redo also take back
// changes to the family's list (family_history.h).
void UndoStep(Editor& e);
void RedoStep(Editor& e);

// Whether Undo takes back a change to the family's list rather than a step
// of the canvas image: there is one, and the image has no step newer.
bool familyStepIsNext(const Editor& e);
// What Edit > Undo and Redo can do, of the image or of the list.
bool canUndoStep(const Editor& e);
bool canRedoStep(const Editor& e);
// The toolbar's Undo and Redo follow canUndoStep and canRedoStep.
void showUndoAvailability(Editor& e);

} // namespace pv
