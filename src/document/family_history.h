#pragma once
// Undo for the family's list: a change to it (an image added, removed or
// made, a depth changed) keeps the family as it was before, and Undo brings
// that back whole, images, histories and all. The pixel steps of each image
// stay in that image's history (history.h); Undo takes the list change back
// once the image on the canvas has no step newer than it
// (`familyStepIsNext`). Switching images is not a step.

#include "editor.h"

namespace pv {

// The canvas image as the family keeps it: RGB32, IconWidth x IconHeight.
QImage canvasImage(const Editor& e);

// The canvas image goes back into its entry, with its history.
void storeCurrentImage(Editor& e);
// Image `index` comes onto the canvas with its history.
void enterFamilyImage(Editor& e, int index);

// The family as it is now, the canvas image put back into the list.
FamilyListState familyListNow(const Editor& e);
// A change to the list is done: `before` becomes the step Undo takes back,
// and what could be redone, of the list or any image, is gone.
void recordFamilyStep(Editor& e, FamilyListState before);

// Edit > Undo and Redo: the newest step, of the canvas image or of the list.
void undoLastChange(Editor& e);
void redoLastChange(Editor& e);

} // namespace pv
