#include "undo_commands.h"

#include "document/history.h"

namespace pv {

void editUndo(Editor& e) {
    UndoStep(e);
}

void editRedo(Editor& e) {
    RedoStep(e);
}

} // namespace pv
