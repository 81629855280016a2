#pragma once
// File > Test as Windows Shows It: the document as Save would write it, read
// back the way Windows gets it, in the window that draws it as Windows does.

#include "document/editor.h"
#include "formats/icon_family.h"

namespace pv {

// The images of the file Save would write for the document now (the colours
// reduced to its depth, the other images of its file beside it), decoded
// again; no image when the writer refuses the document.
IconFamily familyForPreview(const Editor& e);

// Shows familyForPreview(e) through the dialogs seam.
void mnuWindowsLook_Click(Editor& e);

} // namespace pv
