#include "tool_state.h"

#include "document/canvas.h"
#include "document/history.h"
#include "pixel_under.h"

#include <algorithm>

namespace pv {

namespace {

enum class Preview { None, Rect, FilledRect, Oval, FilledOval };

struct ToolSetup {
    Tool tool;
    const char* name; // tool-box name
    bool brushBox;    // frameBW shown
    Preview preview;
    int cursor;
    bool focusCanvas = true; // all but the picker
};

// The region tool arms by steps of its own and takes only its name and cursor from here.
constexpr ToolSetup setups[] = {
    {Tool::Pencil, "Pencil", true, Preview::None, CursorTarget},
    {Tool::Eraser, "Eraser", true, Preview::None, CursorRing},
    {Tool::Line, "Line", true, Preview::None, CursorTarget},
    {Tool::Flood, "Flood", false, Preview::None, CursorTarget},
    {Tool::Rect, "Rect", true, Preview::Rect, CursorCross},
    {Tool::FilledRect, "FilledRect", false, Preview::FilledRect, CursorCross},
    {Tool::Ellipse, "Ellipse", true, Preview::Oval, CursorCross},
    {Tool::FilledEllipse, "FilledEllipse", false, Preview::FilledOval, CursorCross},
    {Tool::Text, "Text", false, Preview::None, CursorIBeam},
    {Tool::Picker, "Picker", false, Preview::None, CursorTarget, false},
    {Tool::Changer, "Changer", false, Preview::None, CursorTarget},
    {Tool::Region, "Region", false, Preview::None, CursorCross},
};

const ToolSetup* setupOf(Tool tool) {
    for (const ToolSetup& t : setups)
        if (t.tool == tool) return &t;
    return nullptr;
}

// The steps of every tool button but the region tool.
void armTool(Editor& e, Tool tool) {
    const ToolSetup& t = *setupOf(tool);
    dropFloatingPicture(e);
    e.view.frameBWVisible = t.brushBox;
    setSwitchesFalse(e);
    e.tool.armed = t.tool;
    if (t.preview != Preview::None) {
        const bool solid = t.preview == Preview::FilledRect || t.preview == Preview::FilledOval;
        e.view.Shape1.oval = t.preview == Preview::Oval || t.preview == Preview::FilledOval;
        e.view.Shape1.solid = solid;
        e.doc.picReal.fillStyle = solid ? FillStyle::Solid : FillStyle::Transparent;
    }
    if (t.focusCanvas) e.focusCanvas();
    e.view.canvasCursor = t.cursor;
    // The keyboard focus then goes back to the main window, whose key preview
    // sees every key anyway; the view only needs to re-read the state.
    e.refresh();
}

} // namespace

void setSwitchesFalse(Editor& e) {
    // A pasted picture never dropped leaves the canvas as it found it, unless
    // a full redraw has already taken it away with the canvas's stored copy.
    if (e.tool.okToMove() && e.view.picContainer.hasPicture()) e.view.picContainer.clearDrawing();
    e.tool.armed = Tool::None;
    e.tool.region.active = e.tool.picture.active = false;
    e.view.Timer1Enabled = false;
    e.view.shRect.visible = false;
    e.view.picMove.visible = false;
    e.view.picMovePicture.clearPicture();
    e.refresh();
}

QString toolBoxName(Tool tool) {
    const ToolSetup* t = setupOf(tool == Tool::Pasted ? Tool::Region : tool);
    return t ? QString::fromLatin1(t->name) : QString();
}

bool pictureFloats(const Editor& e) {
    return e.tool.okToMove() && e.sel.picCBmask.width() > 0;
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
}

void discardFloatingPicture(Editor& e) {
    if (!e.tool.okToMove()) return;
    setSwitchesFalse(e); // the canvas as it was before the picture was laid
    cmdRegion_Click(e);
}

void cmdPencil_Click(Editor& e) { armTool(e, Tool::Pencil); }
void cmdErase_Click(Editor& e) { armTool(e, Tool::Eraser); }
void cmdLine_Click(Editor& e) { armTool(e, Tool::Line); }
void cmdFlood_Click(Editor& e) { armTool(e, Tool::Flood); }
void cmdRect_Click(Editor& e) { armTool(e, Tool::Rect); }
void cmdFillBox_Click(Editor& e) { armTool(e, Tool::FilledRect); }
void cmdCircleDraw_Click(Editor& e) { armTool(e, Tool::Ellipse); }
void cmdFillCircleDraw_Click(Editor& e) { armTool(e, Tool::FilledEllipse); }
void cmdText_Click(Editor& e) { armTool(e, Tool::Text); }
void cmdPicker_Click(Editor& e) { armTool(e, Tool::Picker); }
void cmdChanger_Click(Editor& e) { armTool(e, Tool::Changer); }

void cmdRegion_Click(Editor& e) {
    dropFloatingPicture(e);
    // Nothing is selected until a region is dragged, so Cut, Copy and Delete
    // are off; the brush box keeps its state.
    setSwitchesFalse(e);
    e.view.canvasCursor = setupOf(Tool::Region)->cursor;
    e.tool.armed = Tool::Region;
    e.view.Timer1Enabled = true;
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
