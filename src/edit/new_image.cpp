#include "new_image.h"

#include "document/canvas.h"
#include "document/history.h"
#include "tools/tool_state.h"

namespace pv {

void mnuNew_Click(Editor& e, const std::function<bool(Editor&)>& confirmSaveChanges) {
    dropFloatingPicture(e); // so that the question to save sees it
    if (confirmSaveChanges && !confirmSaveChanges(e)) return;
    ClearHistory(e);
    setSwitchesFalse(e);

    e.doc.picReal.clearPicture();
    e.view.picContainer.clearPicture();
    e.doc.picReal.setBackColor(e.doc.TransparentColor);
    e.view.picContainer.setBackColor(e.doc.TransparentColor);
    // The same redraw as everywhere else: an empty grid, in the colour that
    // follows the canvas background just set.
    MyPaint(e);

    const QString name = e.lang.msg(10);
    e.file.lblPath = name;
    e.file.caption = name + QStringLiteral(" - ") + Editor::AppName;
    e.file.txtTitle = name;
    e.file.depth = 0;
    e.file.hotspot.reset();
    e.family.clear();
    e.file.proposedName.clear();
    e.refresh();
    cmdPencil_Click(e);

    RecordStep(e);
    e.file.Modified = false;
}

} // namespace pv
