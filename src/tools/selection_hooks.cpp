#include "selection_hooks.h"

namespace pv {

void regionPress(Editor& e, int, double, double) {
    e.regionDrag = true;
}

void regionMove(Editor&, int, double, double) {}

void regionRelease(Editor& e, int, double, double) {
    e.regionDrag = false;
}

void pastedPress(Editor& e, int, double, double) {
    e.moveDrag = true;
}

void pastedMove(Editor&, int, double, double) {}

void pastedDrop(Editor& e, int, double, double) {
    e.moveDrag = false;
}

void handCursorTest(Editor&, double, double) {}

} // namespace pv
