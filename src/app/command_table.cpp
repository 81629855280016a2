/*
 * Holds the main window's commands as one constant array and answers lookups over it. Small
 * constexpr builders make the rows: item or tool starts one, and onBar, withKey and checkable
 * return it with further fields filled. Callers find a row by button name, key or object name,
 * then isCommandEnabled weighs its rule before the row's function runs on the Editor. The table
 * itself never changes; the rule functions read the current state from the Editor at each call.
 */
#include "app/command_table.h"

#include "ani/ani_composer.h"
#include "ani/ani_viewer.h"
#include "app/help.h"
#include "edit/clipboard_commands.h"
#include "edit/family_commands.h"
#include "edit/family_sizes.h"
#include "edit/filters.h"
#include "edit/icon_size.h"
#include "edit/image_depth.h"
#include "edit/new_image.h"
#include "edit/transforms.h"
#include "files/cursor_set_export.h"
#include "files/extract_command.h"
#include "files/file_association.h"
#include "files/image_from_file.h"
#include "files/open_commands.h"
#include "files/preview_family.h"
#include "files/save_commands.h"
#include "files/xcursor_export.h"
#include "tools/selection.h"
#include "tools/tool_state.h"
#include "document/history.h"
#include "tools/undo_commands.h"
#include "tools/view_commands.h"

#include <QString>
#include <array>

namespace pv {
namespace {

constexpr int Shift = 1, Ctrl = 2;
// The codes windowsKeyCode returns for these keys. Letters stand in the rows as capital literals:
// 'P' is 80, the code a press of that key gives, while 'p' would be 112 and never match.
constexpr int KeyEnter = 13, KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40, KeyEscape = 27;

bool canUndo(const Editor& e) { return canUndoStep(e); }
bool canRedo(const Editor& e) { return canRedoStep(e); }
bool undoShown(const Editor& e) { return e.view.cmdUndoVisible; }
bool redoShown(const Editor& e) { return e.view.cmdRedoVisible; }
// Save borrows the rule of the Save As row, so a rule added there governs both. The row named
// mnuSave must stay in the table, because the lookup's result is dereferenced, and its rule must
// not be this function, which would then call itself without end.
bool saveAsOffered(const Editor& e) { return isCommandEnabled(*commandNamed(QStringLiteral("mnuSave")), e); }

// Row helpers keep the table one line a command.
constexpr Command item(const char* menu, const char* name, const char* caption,
                       const char* shortcut, void (*run)(Editor&),
                       bool (*enabled)(const Editor&) = nullptr) {
    // The values follow the field order of Command, so a field added or moved there must be
    // matched here and in separator, tool and effect. An omitted rule stays nullptr, which
    // isCommandEnabled takes as runnable at any time.
    return {name, menu, caption, shortcut, nullptr, Bar::None, 0, {}, run, enabled, nullptr};
}
// The row comes in by value and is handed back altered, and checkable, onBar and withKey touch
// different fields, so they can nest around item in any order.
constexpr Command checkable(Command c, bool (*checked)(const Editor&)) {
    c.checked = checked;
    return c;
}
// With no run function the row is never enabled. Several separators share the default name "-", so
// commandNamed finds only the first of them; one that must be found needs its own name, as
// MnuEditOpts_2 has.
constexpr Command separator(const char* menu, const char* name = "-") {
    return {name, menu, "-", "", nullptr, Bar::None, 0, {}, nullptr, nullptr, nullptr};
}
// Adds a button to a menu row, so both share one run function and one rule. Toolbar slots run from
// 0 to 9 without a repeat, with 7 and 8 held by cmdUndo and cmdRedo.
constexpr Command onBar(Command c, Bar bar, const char* button, int slot) {
    c.bar = bar;
    c.button = button;
    c.slot = slot;
    return c;
}
// Sets the key that HotKeys looks up, which is separate from the shortcut text: MnuEditOpts_9
// keeps "Alt+Backspace" as its shortcut and gets Escape here.
constexpr Command withKey(Command c, int key, int shift) {
    c.hotKey = {key, shift};
    return c;
}
// The row has no menu and no rule, so it can run at any time. Its shift sum is matched exactly:
// 'R' with 0 is cmdRect, with 1 cmdFillBox, with 2 neither.
constexpr Command tool(const char* name, const char* button, int slot, void (*run)(Editor&),
                       int key, int shift = 0) {
    return {name, nullptr, "", "", button, Bar::ToolBox, slot, {key, shift}, run, nullptr, nullptr};
}
// Builds the same row as tool; what sets an effect apart is its slot, from FirstEffectSlot (12,
// cmdInverse) upwards. The shift has no default, so each effect row states it.
constexpr Command effect(const char* name, const char* button, int slot, void (*run)(Editor&),
                         int key, int shift) {
    return {name, nullptr, "", "", button, Bar::ToolBox, slot, {key, shift}, run, nullptr, nullptr};
}

// Item rows refer to their menu by these exact spellings, "nmuEffects" and "MnuEdit" included, so
// a name changed here has to change in its rows too.
const Menu menus[] = {
    {"mnuFileMenu", "&File"},          {"MnuEdit", "E&dit"},
    {"nmuEffects", "&Effects"},        {"mnuViewMenu", "&View"},
    {"mnuImageMenu", "&Image"},
    {"mnuAniMenu", "&Animated Cursur"},
    {"mnuHelp", "&Help"},              {"mnuPopUp", ""}, // the floating selection's pop-up
};

// Order counts: lookups return the first match, so a name, button or key repeated lower down is
// never reached, and an AnyShift row hides later rows with its key. A handler needing a second
// argument, such as mnuNew_Click, is wrapped in a lambda that must capture nothing, because run is
// a plain function pointer.
const Command commands[] = {
    // --- File ---------------------------------------------------------------
    onBar(item("mnuFileMenu", "mnuNew", "&New", "Ctrl+N",
               [](Editor& e) { mnuNew_Click(e, ConfirmSaveChanges); }),
          Bar::ToolBar, "New", 0),
    onBar(item("mnuFileMenu", "mnuOpen", "&Open", "Ctrl+O", mnuOpen_Click), Bar::ToolBar, "Open", 1),
    separator("mnuFileMenu"),
    item("mnuFileMenu", "mnuExtract", "&Extract Icon from a file", "Ctrl+E", mnuExtract_Click),
    separator("mnuFileMenu"),
    // Save, its button as its menu item, runs only while Save As is offered.
    onBar(item("mnuFileMenu", "mnuNormalSave", "Save", "Ctrl+S",
               [](Editor& e) { mnuNormalSave_Click(e); }, saveAsOffered),
          Bar::ToolBar, "Save", 2),
    item("mnuFileMenu", "mnuSave", "&Save As", "Ctrl+U; Ctrl+Shift+S", [](Editor& e) { mnuSave_Click(e); }),
    item("mnuFileMenu", "mnuExportXcursor", "Export as X11 Cursor...", "",
         [](Editor& e) { mnuExportXcursor_Click(e); }),
    item("mnuFileMenu", "mnuWindowsLook", "Test as &Windows Shows It...", "", mnuWindowsLook_Click),
    item("mnuFileMenu", "mnuExportCursorSet", "Export Cursor &Set...", "",
         [](Editor& e) { mnuExportCursorSet_Click(e); }),
    item("mnuFileMenu", "mnuSize", "Icon Size", "Ctrl+I", mnuSize_Click),
    separator("mnuFileMenu"),
    item("mnuFileMenu", RecentFilesAnchor, "Recent Files", "",
         [](Editor& e) { mnuRecentFiles_Click(e, 0); }),
    separator("mnuFileMenu"),
    item("mnuFileMenu", "mnuAssoc", "A&ssociate program with ico files", "", mnuAssoc_Click),
    separator("mnuFileMenu"),
    item("mnuFileMenu", "mnuExit", "E&xit", "Ctrl+Q", [](Editor& e) { e.requestClose(); }),

    // --- Edit ---------------------------------------------------------------
    item("MnuEdit", "MnuEditOpts_0", "&Undo", "Ctrl+Z", editUndo, canUndo),
    item("MnuEdit", "MnuEditOpts_1", "&Redo", "Ctrl+Y; Ctrl+Shift+Z", editRedo, canRedo),
    separator("MnuEdit", "MnuEditOpts_2"),
    onBar(item("MnuEdit", "MnuEditOpts_3", "Cu&t", "Ctrl+X", editCut, selectionExists),
          Bar::ToolBar, "Cut", 3),
    onBar(item("MnuEdit", "MnuEditOpts_4", "&Copy", "Ctrl+C", editCopy, selectionExists),
          Bar::ToolBar, "Copy", 4),
    onBar(item("MnuEdit", "MnuEditOpts_5", "&Paste", "Ctrl+V", editPaste, clipboardHoldsPicture),
          Bar::ToolBar, "Paste", 5),
    separator("MnuEdit", "MnuEditOpts_6"),
    onBar(item("MnuEdit", "MnuEditOpts_7", "&Delete", "Del", editDelete, selectionExists),
          Bar::ToolBar, "Delete", 6),
    item("MnuEdit", "MnuEditOpts_8", "C&lear Clipboard", "Shift+Del", editClearClipboard,
         clipboardHoldsPicture),
    withKey(item("MnuEdit", "MnuEditOpts_9", "C&ancel Select", "Alt+Backspace", editCancelSelect,
                 canCancelSelect),
            KeyEscape, AnyShift),
    // Enter drops a floating pasted picture where it shows; Escape (above) takes it away.
    {"dropPastedPicture", nullptr, "", "", nullptr, Bar::None, 0, {KeyEnter, AnyShift},
     dropFloatingPicture, pictureFloats, nullptr},
    item("MnuEdit", "mnuSelectAll", "Select All", "Ctrl+A", mnuSelectAll_Click),
    // The toolbar's Undo and Redo are the hidden buttons: they follow what
    // the buttons show, which an extracted icon hides whatever the history.
    {"cmdUndo", nullptr, "", "", "Undo", Bar::ToolBar, 7, {}, editUndo, undoShown, nullptr},
    {"cmdRedo", nullptr, "", "", "Redo", Bar::ToolBar, 8, {}, editRedo, redoShown, nullptr},

    // --- Effects ------------------------------------------------------------
    item("nmuEffects", "mnuHorz", "Flip &Horizonally", "F5", mnuHorz_Click),
    item("nmuEffects", "mnuVert", "Flip &Vertically", "F6", mnuVert_Click),
    item("nmuEffects", "mnuRotateLeft", "Rotate +90", "F7", mnuRotateLeft_Click),
    item("nmuEffects", "mnuRotateRight", "Rotate -90", "F8", mnuRotateRight_Click),

    // --- View: the canvas's zoom and grid ---------------------------------------
    item("mnuViewMenu", "mnuZoomIn", "Zoom &In", "Ctrl++; Ctrl+=", mnuZoomIn_Click, canZoomIn),
    item("mnuViewMenu", "mnuZoomOut", "Zoom &Out", "Ctrl+-", mnuZoomOut_Click, canZoomOut),
    item("mnuViewMenu", "mnuZoomFit", "&Fit", "Ctrl+0", mnuZoomFit_Click, isZoomed),
    separator("mnuViewMenu"),
    checkable(item("mnuViewMenu", "mnuGrid", "&Grid", "", mnuGrid_Click), gridChecked),
    // --- The images of an icon or cursor -----------------------------------------
    item("mnuImageMenu", "mnuAddImage", "&Add Image...", "", mnuAddImage_Click),
    item("mnuImageMenu", "mnuAddImageFromFile", "Add Image from &File...", "", mnuAddImageFromFile_Click),
    item("mnuImageMenu", "mnuRemoveImage", "&Remove Image", "", mnuRemoveImage_Click, canRemoveImage),
    item("mnuImageMenu", "mnuEverySize", "Make Every &Size...", "", mnuEverySize_Click),
    item("mnuImageMenu", "mnuScaleHotspot", "Scale &Hotspot to Every Size", "", mnuScaleHotspot_Click,
         canScaleHotspot),
    item("mnuImageMenu", "mnuImageDepth", "Image &Depth...", "", mnuImageDepth_Click),
    separator("mnuImageMenu"),
    item("mnuImageMenu", "mnuNextImage", "&Next Image", "Ctrl+PgDown", mnuNextImage_Click, hasNextImage),
    item("mnuImageMenu", "mnuPreviousImage", "&Previous Image", "Ctrl+PgUp", mnuPreviousImage_Click,
         hasPreviousImage),

    // --- Animated cursors and help -------------------------------------------
    item("mnuAniMenu", "mnuAni", "&Create", "Ctrl+R", mnuAni_Click),
    item("mnuAniMenu", "nmuAni", "&View", "Ctrl+W", nmuAni_Click),
    onBar(item("mnuHelp", "mnuHelpContent", "&Contents", "F1", mnuHelpContent_Click),
          Bar::ToolBar, "Help", 9),
    item("mnuHelp", "mnuHelpAbout", "&About", "", mnuHelpAbout_Click),

    // --- Pop-up menu of the floating selection --------------------------------
    item("mnuPopUp", "mnuPopCut", "Cu&t", "", editCut),
    item("mnuPopUp", "mnuPopCopy", "&Copy", "", editCopy),
    item("mnuPopUp", "mnuPopPaste", "&Paste", "", PasteFromClipboard),
    separator("mnuPopUp"),
    item("mnuPopUp", "mnuPopDelete", "&Delete", "", editDelete),
    item("mnuPopUp", "mnuPopCancel", "C&ancel Select", "", cmdRegion_Click),

    // --- Tool box: canvas tools, then effects and shifts ------------------------
    tool("cmdPencil", "Pencil", 0, cmdPencil_Click, 'P'),
    tool("cmdErase", "Eraser", 1, cmdErase_Click, 'E'),
    tool("cmdLine", "Line", 2, cmdLine_Click, 'L'),
    tool("cmdFlood", "Flood", 3, cmdFlood_Click, 'F'),
    tool("cmdRect", "Rect", 4, cmdRect_Click, 'R'),
    tool("cmdFillBox", "FilledRect", 5, cmdFillBox_Click, 'R', Shift),
    tool("cmdCircleDraw", "Ellipse", 6, cmdCircleDraw_Click, 'C'),
    tool("cmdFillCircleDraw", "FilledEllipse", 7, cmdFillCircleDraw_Click, 'C', Shift),
    tool("cmdText", "Text", 8, cmdText_Click, 'T'),
    tool("cmdRegion", "Region", 9, cmdRegion_Click, 'I'),
    tool("cmdPicker", "Picker", 10, cmdPicker_Click, 'P', Shift),
    tool("cmdChanger", "Changer", 11, cmdChanger_Click, 'G'),
    effect("cmdInverse", "Inverse", 12, cmdInverse_Click, 'S', 0),
    effect("cmdGray", "Gray", 13, cmdGray_Click, 'Y', 0),
    effect("cmdSharp", "Sharp", 14, cmdSharp_Click, 'H', 0),
    effect("cmdBlur", "Blur", 15, cmdBlur_Click, 'B', 0),
    effect("cmdMoveU", "MoveU", 16, cmdMoveU_Click, KeyUp, Ctrl),
    effect("cmdMoveD", "MoveD", 17, cmdMoveD_Click, KeyDown, Ctrl),
    effect("cmdMoveL", "MoveL", 18, cmdMoveL_Click, KeyLeft, Ctrl),
    effect("cmdMoveR", "MoveR", 19, cmdMoveR_Click, KeyRight, Ctrl),
};

} // namespace

// A view of the static array, not a copy, so it stays valid for the whole run, as do the row
// pointers the lookups return.
std::span<const Command> commandTable() { return commands; }
std::span<const Menu> menuTable() { return menus; }

// A row without a run function is refused before its rule is asked. The answer holds only until
// the Editor's state changes, so ask again just before running.
bool isCommandEnabled(const Command& c, const Editor& e) {
    return c.run && (!c.enabled || c.enabled(e));
}

// Rows without a button are passed over before names are compared. "Pencil" gives the cmdPencil
// row, while "pencil" gives nullptr because case counts.
const Command* commandForButton(const QString& button) {
    for (const Command& c : commands)
        if (c.button && button == QLatin1String(c.button)) return &c;
    return nullptr;
}

// The nonzero test matters because windowsKeyCode gives 0 for keys it does not know: without it,
// such a key pressed with no modifier would match the first row, mnuNew, whose hotKey is {0, 0}.
// Through AnyShift, Escape finds MnuEditOpts_9 even with Ctrl held.
const Command* commandForHotKey(int keyCode, int shift) {
    for (const Command& c : commands)
        if (c.hotKey.key && c.hotKey.key == keyCode &&
            (c.hotKey.shift == AnyShift || c.hotKey.shift == shift))
            return &c;
    // A plain Up (38 with shift 0) ends here, since the arrow rows ask for Ctrl, 2.
    return nullptr;
}

const Command* commandNamed(const QString& objectName) {
    for (const Command& c : commands)
        if (objectName == QLatin1String(c.name)) return &c;
    return nullptr;
}

} // namespace pv
