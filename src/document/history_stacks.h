#pragma once
// The undo history as data: two stacks of whole-image snapshots, each with
// the size it was recorded at. The commands that show a step on the editor
// (RecordStep, UndoStep, ...) live in history.h.
//
// A snapshot keeps only what differs from the one it was recorded on top of,
// as runs over the changed rectangle, and shares that older snapshot; every
// so often one is kept whole. Snapshots never change once made, so moving one
// between the stacks moves a pointer, and any snapshot can be brought back
// from its own chain whatever was recorded, undone or redone since.

#include "colour.h"

#include <QImage>

#include <cstdint>
#include <memory>
#include <vector>

namespace pv {

struct HistoryStepData;

class HistoryStep {
  public:
    HistoryStep() = default;

    std::int16_t width() const;  // IconWidth when recorded
    std::int16_t height() const; // IconHeight when recorded
    // Every pixel as a colour, row by row.
    std::vector<Colour> picture() const;

    // Where the step's pixels live: two entries with the same storage are the
    // same snapshot, not copies.
    const void* storage() const { return m_snapshot.get(); }

  private:
    friend class History;
    explicit HistoryStep(std::shared_ptr<const HistoryStepData> s) : m_snapshot(std::move(s)) {}
    std::shared_ptr<const HistoryStepData> m_snapshot;
};

class History {
  public:
    std::vector<HistoryStep> UndoSteps; // the last one is the image shown
    std::vector<HistoryStep> RedoSteps; // the last one comes back first
    // How many UndoSteps there were at the family's last change of its list:
    // the steps up to here are older than that change, so Undo takes the
    // change back before them.
    std::size_t listMark = 0;

    bool canUndo() const { return UndoSteps.size() > 1; }
    bool canRedo() const { return !RedoSteps.empty(); }

    void clear();
    // Appends a snapshot of `picture` (ARGB32, width x height) to UndoSteps.
    void record(const QImage& picture, int width, int height);
    // Move the top entry from one stack to the other; false when there is
    // nothing to move.
    bool undo();
    bool redo();
    // The picture of a step (ARGB32); the step last asked for or recorded is
    // kept at hand, so showing the top of a stack is a copy, not a rebuild.
    const QImage& pictureOf(const HistoryStep& step) const;

    // After this many snapshots in a chain, the next one is kept whole: it
    // bounds the work of bringing a step back.
    static constexpr int MaxChain = 64;

  private:
    mutable std::shared_ptr<const HistoryStepData> m_shown;
    mutable QImage m_shownPixels;
};

} // namespace pv
