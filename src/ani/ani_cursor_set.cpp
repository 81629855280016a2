/*
 * Hands the folder of the composer's first frame, or its listed folder while there are no frames,
 * to the cursor-set export.
 */
#include "ani/ani_cursor_set.h"

#include "files/cursor_set_export.h"

#include <QFileInfo>

namespace pv {

QString cursorSetSource(const AniComposer& composer) {
    if (!composer.frames.isEmpty()) return QFileInfo(composer.frames.first()).absolutePath();
    return composer.folder();
}

bool cmdExportSet_Click(Editor& e, const AniComposer& composer) {
    return mnuExportCursorSet_Click(e, cursorSetSource(composer));
}

} // namespace pv
