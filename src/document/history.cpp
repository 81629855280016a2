#include "history.h"

#include "canvas.h"
#include "editor.h"

namespace pv {

namespace {

void showAvailability(Editor& e, bool redoFirst) {
    auto undo = [&] {
        e.view.cmdUndoVisible = e.history.canUndo();
        e.EnableSkinButt(QStringLiteral("Undo"), e.view.cmdUndoVisible);
    };
    auto redo = [&] {
        e.view.cmdRedoVisible = e.history.canRedo();
        e.EnableSkinButt(QStringLiteral("Redo"), e.view.cmdRedoVisible);
    };
    if (redoFirst) { redo(); undo(); } else { undo(); redo(); }
}

void restore(Editor& e, const HistoryStep& step) {
    if (step.width != e.doc.IconWidth || step.height != e.doc.IconHeight) {
        setIconSize(e, step.width, step.height);
        RESIZE_PIX(e);
    }
    QImage image(step.width, step.height, QImage::Format_RGB32);
    for (int y = 0; y < step.height; ++y)
        for (int x = 0; x < step.width; ++x)
            image.setPixel(x, y, toQRgb(step.picture[std::size_t(y) * step.width + x]));
    e.doc.picReal.setPicture(image);
    MyPaint(e);
    e.refresh();
}

} // namespace

void ClearHistory(Editor& e) {
    e.history.UndoSteps.clear();
    e.history.RedoSteps.clear();
}

void RecordStep(Editor& e) {
    e.doc.picReal.keepDrawing();
    e.history.UndoSteps.push_back({e.doc.picReal.pixels(), e.doc.IconWidth, e.doc.IconHeight});
    showAvailability(e, false);
}

void UndoStep(Editor& e) {
    if (!e.history.canUndo()) return;
    e.history.RedoSteps.push_back(std::move(e.history.UndoSteps.back()));
    e.history.UndoSteps.pop_back();
    restore(e, e.history.UndoSteps.back());
    showAvailability(e, false);
}

void RedoStep(Editor& e) {
    if (!e.history.canRedo()) return;
    e.history.UndoSteps.push_back(std::move(e.history.RedoSteps.back()));
    e.history.RedoSteps.pop_back();
    restore(e, e.history.UndoSteps.back());
    showAvailability(e, true);
}

} // namespace pv
