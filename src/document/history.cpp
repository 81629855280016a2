#include "history.h"

#include "canvas.h"

namespace pv {

namespace {

void showAvailability(Editor& e) {
    e.view.cmdUndoVisible = e.history.canUndo();
    e.view.cmdRedoVisible = e.history.canRedo();
    e.EnableSkinButt();
}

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
    e.history.record(pixels, w, h);
    if (!unchanged) e.history.RedoSteps.clear();
    showAvailability(e);
}

void UndoStep(Editor& e) {
    if (!e.history.undo()) return;
    restore(e, e.history.UndoSteps.back());
    showAvailability(e);
}

void RedoStep(Editor& e) {
    if (!e.history.redo()) return;
    restore(e, e.history.UndoSteps.back());
    showAvailability(e);
}

} // namespace pv
