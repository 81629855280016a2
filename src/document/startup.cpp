/*
 * Brings the editor to a blank image: the transparent colour is set before the drawing that uses
 * it, and the first history step is recorded last.
 */
#include "startup.h"

#include "canvas.h"
#include "canvas_view.h"
#include "history.h"
#include "recent_files.h"

namespace pv {

void showBlankDocument(Editor& e, int width, int height) {
    setIconSize(e, width, height);
    e.doc.picReal.clearPicture();
    e.doc.picReal.resize(width, height);
    // With no picture stored, this fills the whole image.
    e.doc.picReal.setBackColor(e.doc.TransparentColor);
    e.view.picContainer.setBackColor(e.doc.TransparentColor);
    MyPaint(e);
    e.refresh();
}

void startUpDocument(Editor& e) {
    e.file.SaveDepth = 8;
    e.tool.BrushWidth = 0;
    e.doc.TransparentColor = RGB(197, 197, 197);
    LoadRecnetFiles(e);
    loadGridSetting(e);
    showBlankDocument(e, 32, 32);
    RecordStep(e);
}

} // namespace pv
