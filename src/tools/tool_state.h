#pragma once
// Arming the canvas tools: one set of flags per tool, the brush box, the
// preview shape's form and the canvas cursor. The toolbar, the hot keys and
// start-up all arm tools through these Click handlers.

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

// Clears every tool flag, stops the crawl, hides the selection frame and the
// floating selection, and takes a pasted picture not yet dropped off the
// canvas. The drag flags of a stroke or shape in progress stay.
void setSwitchesFalse(Editor& e);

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

// The brush list ("1" .. "5"): BrushWidth = number - 1, held to 0 .. 4. Text
// that is not a number leaves the width as it is.
void cmbBW_Click(Editor& e, const QString& text);

} // namespace pv
