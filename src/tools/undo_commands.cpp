/*
 * Runs a history step; the button handlers then call focusCanvas whatever the step did.
 */
#include "undo_commands.h"

#include "document/history.h"

namespace pv {

void cmdUndo_Click(Editor& e) {
    UndoStep(e);
    e.focusCanvas();
}

void cmdRedo_Click(Editor& e) {
    RedoStep(e);
    e.focusCanvas();
}

void editUndo(Editor& e) {
    UndoStep(e);
}

void editRedo(Editor& e) {
    RedoStep(e);
}

} // namespace pv
