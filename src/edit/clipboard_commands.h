#pragma once
// The Edit menu's selection and clipboard commands. Each checks its rule when
// it runs, so a shortcut or toolbar button whose item would be disabled does
// nothing. The rules:
//   selectionExists (tools/selection.h): Cut, Copy, Delete
//   canCancelSelect:                     Cancel Select
//   clipboardHoldsPicture:               Paste, Clear Clipboard
//   Select All:                          always

#include "document/editor.h"

namespace pv {

// Larger clipboard pictures are refused before they are read.
constexpr int MaxClipboardSide = 16384;

bool clipboardHoldsPicture(const Editor& e);
// A selection exists or a pasted picture floats.
bool canCancelSelect(const Editor& e);

void editCut(Editor& e);            // Edit menu item 3
void editCopy(Editor& e);           // item 4
void editPaste(Editor& e);          // item 5
void editDelete(Editor& e);         // item 7
void editClearClipboard(Editor& e); // item 8
// Item 9 (and Escape): hides the selection, the tool staying armed; or
// takes a floating pasted picture away, the image unchanged.
void editCancelSelect(Editor& e);
void mnuSelectAll_Click(Editor& e);

// Paste itself, without the clipboard rule (the pop-up's Paste): the
// clipboard's picture floats over the canvas at its top-left, fitted through
// the import step when it is larger than the image; without a picture there
// the previous paste's picture floats again. A refused or cancelled paste
// changes nothing.
void PasteFromClipboard(Editor& e);

} // namespace pv
