#pragma once
// The region tool and the floating selection picMove. Dragging with the region
// tool selects a rectangle of whole pixels: the crawling frame shRect shows it,
// picMove lies over it with a copy of the canvas there, and e.sel holds its
// pixels for the Edit commands. Positions are canvas units.

#include "document/editor.h"

namespace pv {

// Region tool (selRegion): press, every move (button held or not), release.
void regionPress(Editor& e, int button, double x, double y);
void regionMove(Editor& e, int button, double x, double y);
void regionRelease(Editor& e, int button, double x, double y);

// Whether a selection made with the region tool is there to cut, copy, delete,
// cancel or filter: its frame is shown and no new drag is under way. The frame
// around a floating pasted picture is no selection (its pixel fields are stale).
bool selectionExists(const Editor& e);

// picMove covers the selection, so a press there is its own and never
// reaches the canvas; the window routes presses by this test.
bool picMoveHit(const Editor& e, double x, double y);
// Right button: asks for the pop-up menu (Editor::popUpMenuRequested);
// any other: the hint, message 26.
void picMove_MouseDown(Editor& e, int button, int shift, double x, double y);

// picMove's copy of the canvas taken again, after the canvas was redrawn at
// another zoom or scroll; nothing without a selection.
void recopyPicMove(Editor& e);

} // namespace pv
