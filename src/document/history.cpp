#include "history.h"

#include "canvas.h"

#include <algorithm>

namespace pv {

bool familyStepIsNext(const Editor& e) {
    // An image's first step is what it was when it came onto the canvas,
    // never something done to it.
    return !e.family.undoSteps.empty() &&
           e.history.UndoSteps.size() <= std::max<std::size_t>(e.history.listMark, 1);
}

bool canUndoStep(const Editor& e) { return familyStepIsNext(e) || e.history.canUndo(); }
bool canRedoStep(const Editor& e) { return e.history.canRedo() || !e.family.redoSteps.empty(); }

void showUndoAvailability(Editor& e) {
    e.view.cmdUndoVisible = canUndoStep(e);
    e.view.cmdRedoVisible = canRedoStep(e);
    e.EnableSkinButt();
}

namespace {

void restore(Editor& e, const HistoryStep& step) {
    const int w = step.width(), h = step.height();
    if (w != e.doc.IconWidth || h != e.doc.IconHeight) {
        setIconSize(e, w, h);
        RESIZE_PIX(e);
    }
    const QImage& image = e.history.pictureOf(step);
    e.doc.picReal.setPicture(image);
    MyPaint(e);
    e.refresh();
}

} // namespace

void ClearHistory(Editor& e) {
    e.history.clear();
}

void RecordStep(Editor& e) {
    Surface& pic = e.doc.picReal;
    pic.keepDrawing();
    const int w = e.doc.IconWidth, h = e.doc.IconHeight;
    QImage pixels;
    if (pic.width() == w && pic.height() == h) {
        pixels = pic.image();
    } else if (w > 0 && h > 0) {
        // A step always holds IconWidth x IconHeight pixels, so that bringing
        // it back never reads past its picture.
        pixels = QImage(w, h, QImage::Format_ARGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) pixels.setPixel(x, y, toQRgb(pic.pixel(x, y)));
    }
    // A step that changes the image ends what could be redone; one that
    // changes nothing (Copy) keeps it.
    const std::vector<HistoryStep>& undo = e.history.UndoSteps;
    const bool unchanged = !undo.empty() && undo.back().width() == w && undo.back().height() == h &&
                           e.history.pictureOf(undo.back()) == pixels;
    const bool first = undo.empty();
    e.history.record(pixels, w, h);
    if (!unchanged) {
        e.history.RedoSteps.clear();
        // An image's first step, as it comes onto the canvas, is no edit.
        if (!first) e.family.redoSteps.clear();
    }
    showUndoAvailability(e);
}

void UndoStep(Editor& e) {
    if (!e.history.undo()) return;
    restore(e, e.history.UndoSteps.back());
    showUndoAvailability(e);
}

void RedoStep(Editor& e) {
    if (!e.history.redo()) return;
    restore(e, e.history.UndoSteps.back());
    showUndoAvailability(e);
}

} // namespace pv
