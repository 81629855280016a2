#pragma once
// Arming the canvas tools: the armed tool, the brush box, the preview
// shape's form and the canvas cursor. The toolbar, the hot keys and start-up
// all arm tools through these Click handlers.

#include "document/editor.h"

namespace pv {

// Canvas cursors, as indexes of the cursor table (5 is the closed hand).
enum CanvasCursor {
    CursorTarget = 0,
    CursorRing = 1,
    CursorCross = 2,
    CursorArrow = 3,
    CursorIBeam = 4,
    CursorHand = 5
};

// Disarms the tool (Tool::None until one is armed), ends a region or
// picture drag, stops the crawl, hides the selection frame and the floating
// selection, and takes a pasted picture not yet dropped off the canvas. A
// stroke or shape in progress keeps its drag.
void setSwitchesFalse(Editor& e);

// The tool-box name of the button shown pressed for `tool` ("Pencil"); a
// floating picture is the region tool's. Empty for Tool::None.
QString toolBoxName(Tool tool);

// Whether a pasted picture floats over the canvas, not yet dropped.
bool pictureFloats(const Editor& e);
// Stamps a floating picture into the image where it shows, as one history
// step, and re-arms the region tool. Commands that change the image as a
// whole or change the tool run this first, so a picture never stays armed
// once the canvas stops showing it. Nothing when no picture floats.
void dropFloatingPicture(Editor& e);
// Takes a floating picture off the canvas, the image unchanged, and re-arms
// the region tool; its picture set stays for a paste without a clipboard picture.
void discardFloatingPicture(Editor& e);

void cmdPencil_Click(Editor& e);
void cmdErase_Click(Editor& e);
void cmdLine_Click(Editor& e);
void cmdFlood_Click(Editor& e);
void cmdRect_Click(Editor& e);
void cmdFillBox_Click(Editor& e);
void cmdCircleDraw_Click(Editor& e);
void cmdFillCircleDraw_Click(Editor& e);
void cmdText_Click(Editor& e);
void cmdPicker_Click(Editor& e);
void cmdChanger_Click(Editor& e);
void cmdRegion_Click(Editor& e);

// The brush list names the widths it draws ("1", "3", "5", "7", "9"):
// BrushWidth = (width - 1) / 2, held to 0 .. 4. Text that is not a number
// leaves the width as it is.
void cmbBW_Click(Editor& e, const QString& text);

} // namespace pv
