/*
 * Undoes and redoes changes to the family's list by swapping whole FamilyListState copies, while
 * pixel steps go on to UndoStep and RedoStep. A list change needs familyListNow before it and
 * recordFamilyStep after it. A switch of image needs storeCurrentImage before enterFamilyImage,
 * because the current image's newest pixels, depth, hotspot and history live in the editor, not in
 * its list entry.
 */
#include "family_history.h"

#include "canvas.h"
#include "history.h"

#include <utility>

namespace pv {
namespace {

void keepCanvasIn(FamilyImage& image, const Editor& e) {
    image.shown = canvasImage(e);
    // A depth of 0 or less leaves the entry's own depth standing.
    if (e.file.depth > 0) image.depth = e.file.depth;
    if (e.family.isCursor && e.file.hotspot) image.hotspot = *e.file.hotspot;
}

void restoreFamilyList(Editor& e, FamilyListState state) {
    e.view.shRect.visible = false;
    e.view.picMove.visible = false;
    e.family.images = std::move(state.images);
    e.family.isCursor = state.isCursor;
    e.family.current = state.current;
    if (e.family.holds(e.family.current)) {
        enterFamilyImage(e, e.family.current);
    } else {
        // A document of one classic image: the canvas is the whole of it.
        if (state.canvas.width() != e.doc.IconWidth || state.canvas.height() != e.doc.IconHeight) {
            setIconSize(e, state.canvas.width(), state.canvas.height());
            RESIZE_PIX(e);
        }
        e.view.picContainer.clearPicture();
        e.doc.picReal.setBackColor(e.doc.TransparentColor);
        e.doc.picReal.setPicture(state.canvas);
        // No list entry carries this history, so it comes straight from the state.
        e.history = std::move(state.history);
        MyPaint(e);
    }
    // Set after enterFamilyImage, which takes both from the entry: the state also holds what an
    // entry cannot, such as no hotspot at all.
    e.file.depth = state.depth;
    e.file.hotspot = state.hotspot;
    showUndoAvailability(e);
    e.refresh();
}

} // namespace

QImage canvasImage(const Editor& e) {
    return e.doc.picReal.toImage().copy(0, 0, e.doc.IconWidth, e.doc.IconHeight).convertToFormat(QImage::Format_RGB32);
}

void storeCurrentImage(Editor& e) {
    // Needs a valid current index. The swap leaves the entry's old history in the editor until
    // enterFamilyImage clears it away.
    FamilyImage& image = e.family.images[e.family.current];
    keepCanvasIn(image, e);
    std::swap(image.history, e.history);
}

void enterFamilyImage(Editor& e, int index) {
    e.family.current = index;
    FamilyImage& image = e.family.images[index];
    std::swap(image.history, e.history);
    image.history.clear();
    e.file.depth = image.depth;
    if (e.family.isCursor) e.file.hotspot = image.hotspot;
    setIconSize(e, image.shown.width(), image.shown.height());
    RESIZE_PIX(e);
    e.view.picContainer.clearPicture();
    e.doc.picReal.setBackColor(e.doc.TransparentColor);
    e.doc.picReal.setPicture(image.shown);
    MyPaint(e);
    // An image without steps gets its base step here. RecordStep spares the family's redo list for
    // a first step, so entering such an image during an undo keeps the redo.
    if (e.history.UndoSteps.empty())
        RecordStep(e);
    else
        showUndoAvailability(e);
    e.refresh();
}

FamilyListState familyListNow(const Editor& e) {
    FamilyListState state;
    state.images = e.family.images;
    state.isCursor = e.family.isCursor;
    state.current = e.family.current;
    state.canvas = canvasImage(e);
    state.history = e.history;
    state.depth = e.file.depth;
    state.hotspot = e.file.hotspot;
    if (e.family.holds(e.family.current)) {
        FamilyImage& image = state.images[e.family.current];
        keepCanvasIn(image, e);
        // Copied, not swapped, since the editor goes on using its history; the copied steps share
        // their snapshots.
        image.history = e.history;
    }
    return state;
}

void recordFamilyStep(Editor& e, FamilyListState before) {
    // A new step ends every redo: none could come back over the change.
    before.history.RedoSteps.clear();
    for (FamilyImage& image : before.images) image.history.RedoSteps.clear();
    e.family.undoSteps.push_back(std::move(before));
    e.family.redoSteps.clear();
    e.history.RedoSteps.clear();
    // With 3 steps now, the mark is 3: a fourth step is undone first, then the list change, then
    // the older three.
    e.history.listMark = e.history.UndoSteps.size();
    for (int i = 0; i < e.family.count(); ++i) {
        if (i == e.family.current) continue; // its history is e.history
        History& h = e.family.images[i].history;
        h.RedoSteps.clear();
        h.listMark = h.UndoSteps.size();
    }
    showUndoAvailability(e);
}

void undoLastChange(Editor& e) {
    if (!familyStepIsNext(e)) return UndoStep(e);
    FamilyListState back = std::move(e.family.undoSteps.back());
    e.family.undoSteps.pop_back();
    // Taken before the restore overwrites the canvas, and pushed directly, because
    // recordFamilyStep would empty the redo list.
    e.family.redoSteps.push_back(familyListNow(e));
    restoreFamilyList(e, std::move(back));
}

void redoLastChange(Editor& e) {
    // A step of the canvas image undone since the list change was undone
    // comes back first.
    if (e.history.canRedo() || e.family.redoSteps.empty()) return RedoStep(e);
    FamilyListState again = std::move(e.family.redoSteps.back());
    e.family.redoSteps.pop_back();
    e.family.undoSteps.push_back(familyListNow(e));
    restoreFamilyList(e, std::move(again));
}

} // namespace pv
