#pragma once
// The editor's own pictures: toolbar and tool-box icons, canvas cursors.
// Everything is drawn in code, so no picture files ship with the program.

#include "app/tool_drawings.h"
#include "document/editor.h" // HandCursor

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace pv {

// The picture of a toolbar or tool-box button ("Pencil", "Undo", ...), with a
// greyed disabled form. Unknown names give a null icon. Drawn once, then cached.
QIcon toolIcon(const QString& buttonName);

// The canvas cursors by the editor's index (ViewState::canvasCursor): 0..4
// target, eraser ring, thin cross, arrow, I-beam, and HandCursor, the closed
// hand shown while a pasted picture is dragged. An index out of range gives
// the arrow of the platform.
QCursor canvasCursor(int index);

// The images and hot spots behind the cursors, 0..HandCursor; null / (-1,-1)
// out of range. Black shapes with a white halo on transparent.
QPixmap cursorPixmap(int index);
QPoint cursorHotSpot(int index);

} // namespace pv
