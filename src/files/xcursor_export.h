#pragma once
// File > Export as X11 Cursor: the document as a cursor file of the X11
// desktop, made through the hotspot window at 24 bits. The document, its
// path and whether it is modified stay as they were: an export is a copy.

#include "document/editor.h"

#include <optional>

namespace pv {

// An X11 cursor has no extension, so the one filter shows every file.
inline constexpr char XcursorFilter[] = "X11 Cursors, any name (*)|*";
inline constexpr char XcursorDirKey[] = "cdXcursorDirSetting";
inline constexpr char XcursorIndexKey[] = "cdXcursorIndexSetting";

// The save dialog for an X11 cursor under its remembered folder; nullopt
// when cancelled.
std::optional<QString> askXcursorTarget(Editor& e, const QString& suggestedName);

// Asks the target, then the hotspot; true once the file is written. A
// failure shows "Error # 75" (writing) or "Error # 481" (reading the
// hotspot window's cursor back).
bool mnuExportXcursor_Click(Editor& e);

} // namespace pv
