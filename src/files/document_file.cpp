#include "files/document_file.h"

#include "document/canvas.h"
#include "document/history.h"
#include "document/recent_files.h"
#include "files/document_family.h"
#include "files/paths.h"
#include "formats/ani_reader.h"
#include "formats/icon_info.h"
#include "formats/outside_file.h"
#include "tools/tool_state.h"

#include <QFileInfo>

namespace pv {

QString withExtension(const QString& path, const QString& extension) {
    // The extension is replaced, not the last four characters cut: a name
    // without an extension would otherwise lose part of its folder.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // The dot counts only past the first character of the file name. In /a.b/icon the last dot
    // belongs to the folder and in /a/.icon it starts the name, so both stay whole and get the
    // extension added; /a/x.tar.cur loses just .cur.
    const QString stem = dot > slash + 1 ? path.left(dot) : path;
    return stem + extension;
}

QString proposedNameFor(const QString& sourcePath) {
    return withExtension(N4P(sourcePath), QStringLiteral(".ico"));
}

void setDocumentPath(Editor& e, const QString& path) {
    e.file.lblPath = path;
    e.file.txtTitle = N4P(path);
    e.file.caption = e.file.txtTitle + QStringLiteral(" - ") + Editor::AppName;
    e.refresh();
}

DocumentOrigin originOfFile(const QString& path) {
    DocumentOrigin origin;
    origin.proposedName = proposedNameFor(path);
    if (!QFileInfo(path).isFile()) return origin; // a pipe would not give its bytes twice
    // Anything larger than a family Save could write back is not one of
    // those, whatever its header says.
    const OutsideFile file = readOutsideFile(path, LargestFamilyFile, QStringLiteral("an icon file"));
    if (!file.ok()) return origin;
    const QByteArray& bytes = file.bytes;
    if (looksLikeAni(bytes)) {
        // The first frame of an animated cursor is a cursor: the first Save
        // offers one, at the frame's hotspot.
        const AniFile ani = parseAni(bytes);
        const QList<IconImageInfo> frame =
            ani.ok() && !ani.frames.isEmpty() ? describeIcon(ani.frames.front()) : QList<IconImageInfo>();
        if (frame.size() == 1 && frame.front().isCursor) {
            origin.hotspot = frame.front().hotspot;
            origin.proposedName = withExtension(N4P(path), QStringLiteral(".cur"));
        }
        return origin;
    }
    // Save writes such a file back whole, every image as it was read.
    if (const auto family = familyOriginOf(bytes)) {
        origin.path = path;
        origin.depth = family->depth;
        if (family->isCursor) origin.hotspot = family->hotspot;
        return origin;
    }
    const QList<IconImageInfo> images = describeIcon(bytes);
    const bool classic = images.size() == 1 && !images.front().png &&
                         QList<int>{1, 4, 8, 24}.contains(images.front().depth);
    if (!classic) return origin;
    const IconImageInfo& image = images.front();
    origin.path = path;
    origin.depth = image.depth;
    if (image.isCursor) origin.hotspot = image.hotspot;
    return origin;
}

DocumentOrigin cursorOriginFor(const QString& path, QPoint hotspot) {
    return {{}, 0, hotspot, withExtension(N4P(path), QStringLiteral(".cur"))};
}

void setDocumentOrigin(Editor& e, const DocumentOrigin& origin) {
    e.file.depth = origin.depth;
    e.file.hotspot = origin.hotspot;
    e.family.clear(); // the file's family, if any, is read after
    e.file.proposedName = origin.path.isEmpty() ? origin.proposedName : QString();
    if (origin.path.isEmpty())
        setUntitled(e);
    else
        setDocumentPath(e, origin.path);
}

bool isUntitled(const Editor& e) {
    return !e.file.lblPath.contains(QLatin1Char('/'));
}

void setUntitled(Editor& e) {
    // As New names it.
    const QString name = e.lang.msg(10);
    e.file.lblPath = name;
    e.file.txtTitle = name;
    e.file.caption = name + QStringLiteral(" - ") + Editor::AppName;
    e.refresh();
}

void showDocumentPicture(Editor& e, const QImage& picture) {
    // The size goes in first, so that RESIZE_PIX gives the surfaces the picture's dimensions
    // before the picture is put in.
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
    e.view.cmdRedoVisible = false;
    e.file.Modified = false;
    setSwitchesFalse(e);
}

void commitLoadedDocument(Editor& e, const QImage& picture, const DocumentOrigin& origin,
                          const QString& sourcePath) {
    resetForNewDocument(e);
    showDocumentPicture(e, picture.convertToFormat(QImage::Format_RGB32));
    setDocumentOrigin(e, origin);
    cmdPencil_Click(e);
    RecordStep(e);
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
    // The number is filled in first and the description last, so a percent sign in the description
    // is not taken for a placeholder.
    return QStringLiteral("Error # %1 - %2").arg(number).arg(description);
}

void showCommandError(Editor& e, int number, const QString& description) {
    e.dialogs.message(commandErrorText(number, description), Editor::AppName,
                      Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
}

} // namespace pv
