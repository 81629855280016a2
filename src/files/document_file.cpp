#include "files/document_file.h"

#include "document/canvas.h"
#include "document/history.h"
#include "document/recent_files.h"
#include "files/paths.h"
#include "tools/tool_state.h"

namespace pv {

QString withExtension(const QString& path, const QString& extension) {
    // The extension is replaced, not the last four characters cut: a name
    // without an extension would otherwise lose part of its folder.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > slash + 1 ? path.left(dot) : path;
    return stem + extension;
}

QString documentPathFor(const QString& openedPath) {
    return withExtension(openedPath, QStringLiteral(".ico"));
}

void setDocumentPath(Editor& e, const QString& path) {
    e.file.lblPath = path;
    e.file.txtTitle = N4P(path);
    e.file.caption = e.file.txtTitle + QStringLiteral(" - ") + Editor::AppName;
    e.refresh();
}

void showDocumentPicture(Editor& e, const QImage& picture) {
    setIconSize(e, picture.width(), picture.height());
    RESIZE_PIX(e); // the surfaces, the size text and the preview frame
    e.doc.picReal.setBackColor(e.doc.TransparentColor);
    e.doc.picReal.setPicture(picture);
    MyPaint(e);
    e.refresh();
}

void resetForNewDocument(Editor& e) {
    ClearHistory(e);
    e.view.cmdUndoVisible = false;
    e.file.Modified = false;
    setSwitchesFalse(e);
}

void commitLoadedDocument(Editor& e, const QImage& picture, const QString& documentPath,
                          const QString& sourcePath, UndoAfterLoad undo) {
    showDocumentPicture(e, picture.convertToFormat(QImage::Format_RGB32));
    setDocumentPath(e, documentPath);
    cmdPencil_Click(e);
    RecordStep(e);
    e.view.cmdUndoVisible = undo == UndoAfterLoad::FromHistory && e.history.canUndo();
    e.EnableSkinButt();
    e.file.Modified = false;
    addRecentFile(e, sourcePath);
}

QString loadErrorText(const QString& path, const QString& reason) {
    const QString lead = QStringLiteral("Error: ");
    if (path.isEmpty() || reason.contains(path)) return lead + reason;
    return lead + path + QStringLiteral(": ") + reason;
}

void showLoadError(Editor& e, const QString& path, const QString& reason) {
    e.dialogs.message(loadErrorText(path, reason), Editor::AppName, Dialogs::Buttons::Ok,
                      Dialogs::Icon::Exclamation);
}

QString commandErrorText(int number, const QString& description) {
    return QStringLiteral("Error # %1 - %2").arg(number).arg(description);
}

void showCommandError(Editor& e, int number, const QString& description) {
    e.dialogs.message(commandErrorText(number, description), Editor::AppName,
                      Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
}

} // namespace pv
