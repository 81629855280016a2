#pragma once
// The common ending of the commands that replace the whole image at once
// (transforms and colour filters): one history step, a redraw, unsaved.

#include "document/canvas.h"
#include "document/history.h"

namespace pv {

// The image becomes `result` (same size as the image), recorded as one step.
inline void commitImage(Editor& e, const Surface& result) {
    e.doc.picReal.setPicture(result.toImage());
    RecordStep(e);
    MyPaint(e);
    e.refresh();
    e.file.Modified = true;
}

} // namespace pv
