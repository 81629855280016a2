#pragma once
// A new 32 x 32 document from the icon the desktop shows for any file.

#include "document/editor.h"

namespace pv {

inline constexpr char ExtractFilter[] = "All Files (*.*)|*.*";
inline constexpr char ExtractDirKey[] = "cdExtractDirSetting";
inline constexpr char ExtractIndexKey[] = "cdExtractIndexSetting";
// The file dialog's caption, "Extract Icon".
inline constexpr int ExtractTitleMessage = 43;

// Replaces the document with the file's icon at 32 x 32. A file that cannot
// be read shows the load error box and leaves the document as it was; a file
// for which no icon is found gives an empty 32 x 32 image. True when the
// document was replaced.
bool EXTRACT_FILE(Editor& e, const QString& path);

// Extract Icon: asks to save changes, then the file dialog; the undo history
// is reset only once the icon has been taken.
void mnuExtract_Click(Editor& e);

} // namespace pv
