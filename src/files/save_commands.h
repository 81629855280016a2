#pragma once
// Save, Save As and the save-changes prompt of the main window.
//
// Both save commands write through the icon writer and then reload the
// document from the written file, so the canvas shows what the file holds
// (the reduced colours of a 4-bit icon, say). Errors are shown as
// "Error # <number> - <description>"; the numbers are stable:
//   5   the writer refused the image (a depth or size it cannot encode)
//   75  a file or folder could not be written (the old file stays as it was)
//   481 the written file could not be read back

#include "document/editor.h"

namespace pv {

inline constexpr int ErrInvalidArgument = 5;
inline constexpr int ErrPathFileAccess = 75;
inline constexpr int ErrInvalidPicture = 481;

inline constexpr char SaveAsDirKey[] = "cdSaveAsDirSetting";
inline constexpr char SaveAsIndexKey[] = "cdSaveAsIndexSetting";

// Save As: true only when it completed (the file written and reloaded).
bool mnuSave_Click(Editor& e);
// Save: repeats the document's format and depth without asking; an untitled
// document, or one whose name ends in none of ICO, BMP, CUR, goes to Save As.
// True when the file was written.
bool mnuNormalSave_Click(Editor& e);
// True: the caller may discard the document. Yes runs Save As and passes on
// whether it completed; No gives true; Cancel false.
bool ConfirmSaveChanges(Editor& e);

// The document as the scratch icon (e.file.tempIconPath) at `depth` bits,
// for the hotspot window to make a cursor of; false once the reason is shown.
bool writeDocumentScratchIcon(Editor& e, int depth);

// Closing the editor: unsaved work asks (messages 4 and 5) whether to save;
// true when the window may close. The scratch icon is removed either way.
bool QueryUnload(Editor& e);

} // namespace pv
