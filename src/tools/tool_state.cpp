#include "tool_state.h"

#include "document/canvas.h"
#include "document/history.h"
#include "pixel_under.h"

#include <algorithm>

namespace pv {

namespace {

enum class Preview { None, Rect, FilledRect, Oval, FilledOval };

struct ToolSetup {
    const char* name; // tool-box name
    bool brushBox;    // frameBW shown
    Preview preview;
    int cursor;
    bool focusCanvas = true; // all but the picker
};

// Steps shared by every tool button but the region tool; `setFlags` runs
// between clearing the switches and setting up the preview.
template <class SetFlags> void armTool(Editor& e, const ToolSetup& t, SetFlags setFlags) {
    dropFloatingPicture(e);
    e.view.frameBWVisible = t.brushBox;
    setSwitchesFalse(e);
    setFlags();
    if (t.preview != Preview::None) {
        const bool solid = t.preview == Preview::FilledRect || t.preview == Preview::FilledOval;
        e.view.Shape1.oval = t.preview == Preview::Oval || t.preview == Preview::FilledOval;
        e.view.Shape1.solid = solid;
        e.doc.picReal.fillStyle = solid ? FillStyle::Solid : FillStyle::Transparent;
    }
    if (t.focusCanvas) e.focusCanvas();
    e.view.canvasCursor = t.cursor;
    e.view.armedTool = QString::fromLatin1(t.name);
    // The keyboard focus then goes back to the main window, whose key preview
    // sees every key anyway; the view only needs to re-read the state.
    e.refresh();
}

} // namespace

void setSwitchesFalse(Editor& e) {
    // A pasted picture never dropped leaves the canvas as it found it, unless
    // a full redraw has already taken it away with the canvas's stored copy.
    if (e.tool.okToMove && e.view.picContainer.hasPicture()) e.view.picContainer.clearDrawing();
    e.tool.pixelDraw = e.tool.eraseIt = false;
    e.tool.lineDraw = e.tool.rectDraw = e.tool.fillBoxDraw = false;
    e.tool.circleDraw = e.tool.fillCircleDraw = false;
    e.tool.floodDraw = e.tool.textDraw = e.tool.pickColor = e.tool.ChangeColor = false;
    e.tool.selRegion = e.tool.okToMove = false;
    e.view.Timer1Enabled = false;
    e.view.shRect.visible = false;
    e.tool.regionDrag = e.tool.moveDrag = false;
    e.view.picMove.visible = false;
    e.view.picMovePicture.clearPicture();
    e.refresh();
}

bool pictureFloats(const Editor& e) {
    return e.tool.okToMove && e.sel.picCBmask.width() > 0;
}

void dropFloatingPicture(Editor& e) {
    if (!pictureFloats(e)) return;
    SelectionState& s = e.sel;
    const QPoint p = pixelUnderFrameCorner(e);
    // Parts beyond the image are dropped by the combination itself.
    e.doc.picReal.andWith(s.picCBmask, p.x(), p.y());
    e.doc.picReal.orWith(s.picCBsprite, p.x(), p.y());
    s.picCB = Surface();
    s.picCBmask = Surface();
    s.picCBsprite = Surface();
    e.doc.picReal.keepDrawing();
    RecordStep(e);
    MyPaint(e);
    e.refresh();
    cmdRegion_Click(e);
    e.tool.moveDrag = false;
}

void discardFloatingPicture(Editor& e) {
    if (!e.tool.okToMove) return;
    setSwitchesFalse(e); // the canvas as it was before the picture was laid
    cmdRegion_Click(e);
}

void cmdPencil_Click(Editor& e) {
    armTool(e, {"Pencil", true, Preview::None, CursorTarget}, [&] { e.tool.pixelDraw = true; });
}

void cmdErase_Click(Editor& e) {
    armTool(e, {"Eraser", true, Preview::None, CursorRing}, [&] {
        e.tool.pixelDraw = true;
        e.tool.eraseIt = true;
    });
}

void cmdLine_Click(Editor& e) {
    armTool(e, {"Line", true, Preview::None, CursorTarget}, [&] { e.tool.lineDraw = true; });
}

void cmdFlood_Click(Editor& e) {
    armTool(e, {"Flood", false, Preview::None, CursorTarget}, [&] { e.tool.floodDraw = true; });
}

void cmdRect_Click(Editor& e) {
    armTool(e, {"Rect", true, Preview::Rect, CursorCross}, [&] { e.tool.rectDraw = true; });
}

void cmdFillBox_Click(Editor& e) {
    armTool(e, {"FilledRect", false, Preview::FilledRect, CursorCross},
            [&] { e.tool.fillBoxDraw = true; });
}

void cmdCircleDraw_Click(Editor& e) {
    armTool(e, {"Ellipse", true, Preview::Oval, CursorCross}, [&] { e.tool.circleDraw = true; });
}

void cmdFillCircleDraw_Click(Editor& e) {
    armTool(e, {"FilledEllipse", false, Preview::FilledOval, CursorCross},
            [&] { e.tool.fillCircleDraw = true; });
}

void cmdText_Click(Editor& e) {
    armTool(e, {"Text", false, Preview::None, CursorIBeam}, [&] { e.tool.textDraw = true; });
}

void cmdPicker_Click(Editor& e) {
    armTool(e, {"Picker", false, Preview::None, CursorTarget, false}, [&] { e.tool.pickColor = true; });
}

void cmdChanger_Click(Editor& e) {
    armTool(e, {"Changer", false, Preview::None, CursorTarget}, [&] { e.tool.ChangeColor = true; });
}

void cmdRegion_Click(Editor& e) {
    dropFloatingPicture(e);
    // Nothing is selected until a region is dragged; the brush box keeps its state.
    e.EnableSkinButt(QStringLiteral("Cut"), false);
    e.EnableSkinButt(QStringLiteral("Copy"), false);
    e.EnableSkinButt(QStringLiteral("Delete"), false);
    setSwitchesFalse(e);
    e.view.canvasCursor = CursorCross;
    e.tool.selRegion = true;
    e.view.Timer1Enabled = true;
    e.tool.moveDrag = false;
    e.view.armedTool = QStringLiteral("Region");
    e.refresh();
}

void cmbBW_Click(Editor& e, const QString& text) {
    bool ok = false;
    const double n = text.trimmed().toDouble(&ok);
    if (!ok) return;
    // The list offers 1 to 9 pixels; anything else from code is held to that range.
    e.tool.BrushWidth = toInt16(std::clamp((n - 1) / 2, 0.0, 4.0));
    e.refresh();
}

} // namespace pv
