#pragma once
// Whole-image snapshots: the last undo entry is always the image shown.

#include "surface.h"

#include <cstdint>
#include <vector>

namespace pv {

struct HistoryStep {
    std::vector<Colour> picture; // width x height pixels, row by row
    std::int16_t width = 0;
    std::int16_t height = 0;
};

struct History {
    std::vector<HistoryStep> UndoSteps;
    std::vector<HistoryStep> RedoSteps;
    bool canUndo() const { return UndoSteps.size() > 1; }
    bool canRedo() const { return !RedoSteps.empty(); }
};

class Editor;

void ClearHistory(Editor& e);
void RecordStep(Editor& e);
void UndoStep(Editor& e);
void RedoStep(Editor& e);

} // namespace pv
