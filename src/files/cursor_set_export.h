#pragma once
// File > Export Cursor Set: a Windows cursor set with its install.inf from
// an X11 cursor theme or a folder of role-named cursors, by the conversion
// --wincursors runs (formats/windows_cursor_set.h), asked for in one window
// and reported in one message: the cursors written, the source files of no
// role, or the error.

#include "document/editor.h"

#include <optional>

namespace pv {

// The folders last used, remembered in the dialogs' section of the settings.
inline constexpr char CursorSetSourceKey[] = "cdCursorSetSourceSetting";
inline constexpr char CursorSetOutKey[] = "cdCursorSetOutSetting";

// The numbered messages of the language file.
inline constexpr int MsgCursorSetWritten = 90;  // %1 the scheme; the folder follows
inline constexpr int MsgCursorSetFiles = 91;    // %1 how many, %2 their names
inline constexpr int MsgCursorSetNoRole = 92;   // %1 the names
inline constexpr int MsgCursorSetFailed = 93;   // %1 where: why
inline constexpr int MsgCursorSetFolders = 94;
inline constexpr int MsgCursorSetSizes = 95;    // %1 and %2 the least and most
inline constexpr int MsgCursorSetMore = 96;     // %1 how many more names

// What is wrong with a filled window, as the message that says so: both
// folders given, sizes empty or a list parseXcursorSizes takes.
std::optional<int> cursorSetFormProblem(const Dialogs::CursorSetForm& form);
// The message text of a problem (the sizes' bounds filled in).
QString cursorSetProblemText(const LanguageState& lang, int message);

// Asks through the cursor-set window, opened on `source` (empty: the folder
// last used) with the scheme's name that folder gives, then converts
// everything and writes the set. True once it is written; the outcome is one
// message either way, nothing when cancelled.
bool mnuExportCursorSet_Click(Editor& e, const QString& source = {});

} // namespace pv
