#pragma once
// The composer's Create X11 Cursor: the same frames and interval as Create
// ANI, written as one X11 cursor whose images follow the frame list.

#include "ani/ani_composer.h"

namespace pv {

// The message shown once the file is written.
inline constexpr int XcursorSavedMessage = 45;

// Create's checks, the save dialog of X11 cursors, then the frames read and
// converted (one image a frame, each shown for the interval's rate) and the
// file written. The written path, or nothing when the command stopped (its
// reason shown) or the dialog was cancelled.
std::optional<QString> cmdCreateXcursor_Click(Editor& e, const AniComposer& composer);

} // namespace pv
