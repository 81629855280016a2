/*
 * Press sets regionDrag or moveDrag in e.tool and release clears it; button and position are
 * ignored, and the moves and the cursor test do nothing.
 */
#include "selection_hooks.h"

namespace pv {

void regionPress(Editor& e, int, double, double) {
    e.tool.regionDrag = true;
}

void regionMove(Editor&, int, double, double) {}

void regionRelease(Editor& e, int, double, double) {
    e.tool.regionDrag = false;
}

void pastedPress(Editor& e, int, double, double) {
    e.tool.moveDrag = true;
}

void pastedMove(Editor&, int, double, double) {}

void pastedDrop(Editor& e, int, double, double) {
    e.tool.moveDrag = false;
}

void handCursorTest(Editor&, double, double) {}

} // namespace pv
