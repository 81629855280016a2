#pragma once
// Which command a toolbar button or a key press runs. The tool buttons, Undo
// and Redo are handled here directly; everything else is reached through
// CommandHooks, which the main window fills with its menu commands.

#include "document/editor.h"

#include <QString>
#include <functional>

namespace pv {

struct CommandHooks {
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    // Effects and shifts.
    Action cmdInverse, cmdGray, cmdSharp, cmdBlur;
    Action cmdMoveU, cmdMoveD, cmdMoveR, cmdMoveL;
    // File and help menu items.
    Action mnuNew, mnuOpen, mnuNormalSave, mnuHelpContent;
    // Edit menu items 3 (Cut), 4 (Copy), 5 (Paste), 7 (Delete), 9 (Cancel Select).
    Action editCut, editCopy, editPaste, editDelete, editCancelSelect;

    // Whether the menu item behind a toolbar button is enabled.
    Condition mnuNewEnabled, mnuOpenEnabled, mnuSaveEnabled;
    Condition editCutEnabled, editCopyEnabled, editPasteEnabled, editDeleteEnabled;
};
// An empty Action does nothing; an empty Condition counts as enabled.

// The element-clicked event of the toolbar and tool box: a disabled button or
// an unknown name does nothing. Names compare exactly ("Pencil", "Undo", ...).
void skinButtonClicked(Editor& e, const QString& name, const CommandHooks& hooks);

// Key presses on the main window. keyCode uses the Windows key codes ('A' ..
// 'Z' = 65 .. 90, Escape 27, Left/Up/Right/Down 37 .. 40); shift is the sum of
// 1 (Shift), 2 (Ctrl) and 4 (Alt).
void HotKeys(Editor& e, int keyCode, int shift, const CommandHooks& hooks);

// Converters for the widget code: a Qt key to the code above (0 for keys that
// have none here), and the modifiers to the shift sum.
int windowsKeyCode(int qtKey);
int shiftState(Qt::KeyboardModifiers modifiers);

} // namespace pv
