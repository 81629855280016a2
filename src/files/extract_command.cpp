#include "files/extract_command.h"

#include "document/recent_files.h"
#include "files/document_file.h"
#include "files/save_commands.h"
#include "formats/shell_icon.h"

namespace pv {
namespace {
constexpr int ExtractedSize = 32;
}

bool EXTRACT_FILE(Editor& e, const QString& path) {
    QString error;
    QImage icon = extractFileIcon(path, e.doc.TransparentColor, &error);
    if (icon.isNull() && !error.isEmpty()) {
        showLoadError(e, path, error);
        return false;
    }
    // No icon for a readable file: the empty image, as the document's
    // background shows it.
    QImage picture(ExtractedSize, ExtractedSize, QImage::Format_RGB32);
    picture.fill(toQRgb(e.doc.TransparentColor));
    if (!icon.isNull()) {
        if (icon.size() != picture.size())
            icon = icon.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        picture = icon.convertToFormat(QImage::Format_RGB32);
    }

    // Never saved yet: the first Save asks where, offering "<stem>.ico". The
    // source file goes into the recent files.
    commitLoadedDocument(e, picture, DocumentOrigin{{}, 0, std::nullopt, proposedNameFor(path)}, path);
    return true;
}

void mnuExtract_Click(Editor& e) {
    if (!ConfirmSaveChanges(e)) return;
    Dialogs::FileRequest request;
    request.filter = QString::fromLatin1(ExtractFilter);
    request.mustExist = true;
    request.title = e.lang.msg(ExtractTitleMessage);
    const auto choice =
        chooseFile(e.dialogs, e.settings, request, ExtractDirKey, ExtractIndexKey, false);
    if (!choice) return;
    EXTRACT_FILE(e, choice->path);
}

} // namespace pv
