#pragma once
// The composer's Export Set: File > Export Cursor Set opened on the folder
// the frames come from, for a folder of cursors named by their roles.

#include "ani/ani_composer.h"

namespace pv {

// The folder of the first frame, else the folder the composer lists.
QString cursorSetSource(const AniComposer& composer);

// mnuExportCursorSet_Click on that folder; true once the set is written.
bool cmdExportSet_Click(Editor& e, const AniComposer& composer);

} // namespace pv
