/*
 * Connects the viewer's commands to the dialogs and the player: one function picks a path, another
 * loads it and reports a refusal.
 */
#include "ani/ani_viewer.h"

#include "ani/ani_composer.h"
#include "document/recent_files.h"
#include "files/document_file.h"
#include "files/save_commands.h"

namespace pv {

std::optional<QString> cmdOpen_Click(Editor& e) {
    Dialogs::FileRequest request;
    request.filter = QString::fromLatin1(AniFilter);
    request.mustExist = true;
    const auto choice =
        chooseFile(e.dialogs, e.settings, request, QString::fromLatin1(ViewAniDirKey),
                   QString::fromLatin1(ViewAniIndexKey), false);
    if (!choice) return std::nullopt;
    return choice->path;
}

bool loadForViewing(Editor& e, AniPlayer& player, const QString& path) {
    QString error;
    // A refused file leaves the player's earlier frames loaded, because load() changes nothing on
    // failure.
    if (player.load(path, &error)) return true;
    showCommandError(e, ErrInvalidPicture, error);
    return false;
}

void nmuAni_Click(Editor& e) { e.dialogs.viewAnimatedCursor(e); }

} // namespace pv
