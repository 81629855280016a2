#pragma once
// Every command of the main window as one row: where it shows (menu item,
// toolbar or tool box button), how it is reached from the keyboard, what it
// runs on the editor state and when it may run. Menus, the toolbar, the tool
// box and HotKeys are all built from this table; a new command is a new row.

#include "document/editor.h"

#include <span>

namespace pv {

enum class Bar { None, ToolBox, ToolBar };
// Tool box slots before this one hold the canvas tools, after it the effects.
inline constexpr int FirstEffectSlot = 12;

// The Recent Files item that the list of recent files replaces.
inline constexpr char RecentFilesAnchor[] = "mnuRecentFiles_0";

// A key of HotKeys: Windows key code and shift sum (1 Shift, 2 Ctrl, 4 Alt).
struct HotKey {
    int key = 0;       // 0: none
    int shift = 0;     // AnyShift: whatever modifiers are held
};
inline constexpr int AnyShift = -1;

struct Command {
    const char* name;      // object name of the menu item or of the tool's button
    const char* menu;      // object name of its menu; nullptr when in none
    const char* caption;   // as stored, before the language file; "-" a separator
    const char* shortcut;  // QKeySequence text of the menu item; "; " between a second key
    const char* button;    // toolbar or tool box name ("Pencil", "Open"); nullptr
    Bar bar;
    int slot;              // position in its bar
    HotKey hotKey;
    void (*run)(Editor&);             // nullptr: not built yet, shown disabled
    // nullptr: whenever it exists. The menu item, the button and the key of
    // the row are enabled, shown and run by this one rule.
    bool (*enabled)(const Editor&);
    // A menu item that shows a check mark by this rule; nullptr: none.
    bool (*checked)(const Editor&) = nullptr;
};

struct Menu {
    const char* name;
    const char* caption;
};

std::span<const Command> commandTable();
std::span<const Menu> menuTable();

// Whether a row can run now: it exists and its rule holds.
bool isCommandEnabled(const Command& c, const Editor& e);

// The row of a button name (exact compare) or of a key; nullptr when none.
const Command* commandForButton(const QString& button);
const Command* commandForHotKey(int keyCode, int shift);
const Command* commandNamed(const QString& objectName);

} // namespace pv
