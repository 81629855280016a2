/*
 * Makes an X11 cursor from the open document in a chain of steps: ask for the target, write the
 * scratch icon, let the hotspot window turn it into a .cur, convert that .cur to frames in memory,
 * and write the frames out. Each step that is cancelled or fails ends the command with false, and
 * the target is written only by the last one.
 */
#include "files/xcursor_export.h"

#include "document/recent_files.h"
#include "files/document_file.h"
#include "files/paths.h"
#include "files/save_commands.h"
#include "formats/xcursor_convert.h"

#include <QFile>
#include <QFileInfo>

namespace pv {

std::optional<QString> askXcursorTarget(Editor& e, const QString& suggestedName) {
    Dialogs::FileRequest request;
    request.filter = QString::fromLatin1(XcursorFilter);
    request.fileName = suggestedName;
    const auto choice =
        chooseFile(e.dialogs, e.settings, request, XcursorDirKey, XcursorIndexKey, true);
    if (!choice || choice->path.isEmpty()) return std::nullopt;
    return choice->path;
}

bool mnuExportXcursor_Click(Editor& e) {
    const auto target = askXcursorTarget(e, QFileInfo(N4P(e.file.lblPath)).completeBaseName());
    if (!target) return false;
    // No message here: writeDocumentScratchIcon has already shown the reason when it gives false.
    if (!writeDocumentScratchIcon(e, 24)) return false;
    // The hotspot window writes a .cur beside the scratch icon; it is only a step.
    const QString cursor = QFileInfo(e.file.tempIconPath).absolutePath() + "/export.cur";
    const bool chosen = e.dialogs.setCursorHotspot(e.file.tempIconPath, cursor, std::nullopt);
    const XcursorConversion x = chosen ? convertCursorFile(cursor) : XcursorConversion();
    // Removed before the outcome is looked at, so that cancelling, a failed conversion and success
    // all pass through here; x already holds the converted frames.
    QFile::remove(cursor);
    if (!chosen) return false;
    if (!x.ok()) {
        showCommandError(e, ErrInvalidPicture,
                         QStringLiteral("cannot read back %1: %2").arg(cursor, x.error));
        return false;
    }
    QString error;
    if (!writeXcursorFile(*target, x.frames, &error)) {
        showCommandError(e, ErrPathFileAccess,
                         QStringLiteral("cannot write %1: %2").arg(*target, error));
        return false;
    }
    return true;
}

} // namespace pv
