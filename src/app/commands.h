#pragma once
// Toolbar clicks and key presses of the main window, dispatched through the
// command table.

#include "document/editor.h"

#include <QString>

namespace pv {

// Runs a row of the command table if it may run now.
void runCommand(Editor& e, const struct Command& c);

// The element-clicked event of the toolbar and tool box: a button whose row
// may not run now (the rule the button shows) or an unknown name does
// nothing. Names compare exactly ("Pencil", "Undo", ...).
void skinButtonClicked(Editor& e, const QString& name);

// Key presses on the main window. keyCode uses the Windows key codes ('A' ..
// 'Z' = 65 .. 90, Escape 27, Left/Up/Right/Down 37 .. 40); shift is the sum of
// 1 (Shift), 2 (Ctrl) and 4 (Alt).
void HotKeys(Editor& e, int keyCode, int shift);

// Converters for the widget code: a Qt key to the code above (0 for keys that
// have none here), and the modifiers to the shift sum.
int windowsKeyCode(int qtKey);
int shiftState(Qt::KeyboardModifiers modifiers);

} // namespace pv
