#include "undo_commands.h"

#include "document/family_history.h"
#include "document/history.h"
#include "tool_state.h"

namespace pv {

void editUndo(Editor& e) {
    // A picture still floating belongs to no step; the list's undo would
    // leave it over another image.
    if (familyStepIsNext(e) && pictureFloats(e)) discardFloatingPicture(e);
    undoLastChange(e);
}

void editRedo(Editor& e) {
    if (!e.history.canRedo() && !e.family.redoSteps.empty() && pictureFloats(e)) discardFloatingPicture(e);
    redoLastChange(e);
}

} // namespace pv
