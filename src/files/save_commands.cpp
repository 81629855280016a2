/*
 * Writes the document as an icon, bitmap or cursor and guards unsaved work. Save As picks the
 * format from the dialog's filter, Save from the last three letters of the path. Icons are encoded
 * and written directly; cursors first become a scratch icon, which the hotspot dialog turns into
 * the target file. Both are then loaded back into the canvas, while bitmaps are not. Modified is
 * cleared only after all steps of a save have succeeded, and the prompts rely on the returned
 * result to decide whether work may be dropped.
 */
#include "files/save_commands.h"

#include "document/canvas.h"
#include "document/recent_files.h"
#include "formats/bmp_writer.h"
#include "formats/ico_codec.h"
#include "formats/whole_file.h"
#include "files/document_file.h"
#include "files/paths.h"
#include "formats/picture_loader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pv {
namespace {

void say(Editor& e, const QString& text) {
    e.dialogs.message(text, Editor::AppName, Dialogs::Buttons::Ok, Dialogs::Icon::None);
}

// The 24-bit copy of the document that the writers encode.
std::optional<QImage> sourceCopy(Editor& e, int failureMessage) {
    // The copy is brought to exactly IconWidth x IconHeight: a larger image is cropped at the
    // right and bottom, a smaller one padded. A null image stays null and is caught below.
    QImage copy = e.doc.picReal.toImage();
    if (copy.size() != QSize(e.doc.IconWidth, e.doc.IconHeight))
        copy = copy.copy(0, 0, e.doc.IconWidth, e.doc.IconHeight);
    if (copy.isNull() || e.doc.IconWidth < 1 || e.doc.IconHeight < 1) {
        say(e, e.lang.msg(failureMessage));
        return std::nullopt;
    }
    return copy;
}

// Encoding finishes before the target is touched, so an image the encoder refuses (empty bytes,
// error 5) leaves an existing file alone. Error 75 can come only from the write.
bool writeIcon(Editor& e, const QString& path, const QImage& source, int depth) {
    const QByteArray bytes = encodeIcon(source, e.doc.TransparentColor, depth);
    if (bytes.isEmpty()) {
        showCommandError(e, ErrInvalidArgument,
                         QStringLiteral("an image of %1 x %2 pixels cannot be written at %3 bits")
                             .arg(source.width())
                             .arg(source.height())
                             .arg(depth));
        return false;
    }
    QString error;
    if (!writeWholeFile(path, bytes, &error)) {
        showCommandError(e, ErrPathFileAccess,
                         QStringLiteral("cannot write %1: %2").arg(path, error));
        return false;
    }
    return true;
}

bool writeBitmap(Editor& e, const QString& path) {
    QString error;
    const QImage image = e.doc.picReal.toImage().copy(0, 0, e.doc.IconWidth, e.doc.IconHeight);
    if (writeBitmapFile(path, image, &error)) return true;
    showCommandError(e, ErrPathFileAccess, QStringLiteral("cannot write %1: %2").arg(path, error));
    return false;
}

// The icon a cursor is made from, in the per-user scratch folder.
bool writeScratchIcon(Editor& e, const QImage& source, int depth) {
    // mkpath also succeeds when the folder already exists, so this can run before each scratch
    // write.
    const QString folder = QFileInfo(e.file.tempIconPath).absolutePath();
    if (!QDir().mkpath(folder)) {
        showCommandError(e, ErrPathFileAccess,
                         QStringLiteral("cannot create the folder %1").arg(folder));
        return false;
    }
    return writeIcon(e, e.file.tempIconPath, source, depth);
}

// ".ico", ".bmp" or ".cur" for the Save As filter at `index` (1-based).
QString saveAsExtension(int index) {
    // An index other than 2 or 3 means an icon, matching the default branch in mnuSave_Click.
    return index == 2 ? QStringLiteral(".bmp") : index == 3 ? QStringLiteral(".cur") : QStringLiteral(".ico");
}

// Callers go on only with Done. Declined and Failed both end the save as incomplete, but only
// Failed has shown an error.
enum class Reload { Done, Declined, Failed };

// Shows what the written file holds. A picture larger than the document is
// scaled into it; with a question (Save As), only when the user agrees.
Reload reloadDocument(Editor& e, const QString& path, const QString& question) {
    const LoadedPicture loaded = loadPicture(path, e.doc.TransparentColor);
    if (!loaded.ok()) {
        showCommandError(e, ErrInvalidPicture,
                         QStringLiteral("cannot read back %1: %2").arg(path, loaded.error));
        return Reload::Failed;
    }
    QImage picture = loaded.image;
    if (picture.width() > e.doc.IconWidth || picture.height() > e.doc.IconHeight) {
        // An empty question means scale without asking, which is how mnuNormalSave_Click calls
        // this.
        if (!question.isEmpty() &&
            e.dialogs.message(question, e.lang.msg(14), Dialogs::Buttons::YesNo,
                              Dialogs::Icon::Question) == Dialogs::Answer::No)
            return Reload::Declined;
        // Ignoring the aspect ratio fills the document exactly: a 64 x 32 picture in a 32 x 32
        // document becomes 32 x 32. The fast transformation picks existing pixels, so no blended
        // colours appear.
        picture = picture.scaled(e.doc.IconWidth, e.doc.IconHeight, Qt::IgnoreAspectRatio,
                                 Qt::FastTransformation);
    }
    e.doc.picReal.setBackColor(e.doc.TransparentColor);
    e.doc.picReal.setPicture(picture);
    MyPaint(e);
    e.refresh();
    return Reload::Done;
}

QString sizeQuestion(const Editor& e, const QString& lead) {
    return lead + QStringLiteral(" %1x%2 ").arg(e.doc.IconWidth).arg(e.doc.IconHeight) + e.lang.msg(13);
}

bool saveIconAs(Editor& e, const QString& path) {
    const std::optional<int> depth = e.dialogs.askSaveDepth();
    if (!depth) return false;
    setDocumentPath(e, path);
    // Kept so that a later Save can repeat this depth without asking.
    e.file.SaveDepth = *depth;
    const auto source = sourceCopy(e, 11);
    if (!source || !writeIcon(e, path, *source, e.file.SaveDepth)) return false;
    return reloadDocument(e, path, sizeQuestion(e, QString())) == Reload::Done;
}

bool saveCursorAs(Editor& e, const QString& path) {
    const auto answer =
        e.dialogs.message(e.lang.msg(18), e.lang.msg(19), Dialogs::Buttons::YesNo, Dialogs::Icon::Question);
    // Any answer but Yes gives a 1-bit cursor.
    e.file.SaveDepth = answer == Dialogs::Answer::Yes ? 24 : 1;
    if (!writeDocumentScratchIcon(e, e.file.SaveDepth)) return false;
    // The dialog gets only paths, so the scratch icon must already be on disk. The document takes
    // the new path only after the dialog succeeds.
    if (!e.dialogs.setCursorHotspot(e.file.tempIconPath, path)) return false;
    setDocumentPath(e, path);
    return reloadDocument(e, path, sizeQuestion(e, e.lang.msg(12))) == Reload::Done;
}

} // namespace

// Message 27 replaces the 11 of the icon saves when there is no usable image; the scratch file is
// then not touched.
bool writeDocumentScratchIcon(Editor& e, int depth) {
    const auto source = sourceCopy(e, 27);
    return source && writeScratchIcon(e, *source, depth);
}

bool mnuSave_Click(Editor& e) {
    Dialogs::FileRequest request;
    request.filter = QString::fromLatin1(SaveAsFilter);
    // The name offered ends as the filter the dialog restores does, so that
    // Enter does not write a cursor into a file named .ico.
    applyRememberedFolder(e.settings, SaveAsDirKey, SaveAsIndexKey, request);
    // N4P is empty for a path without a slash, and then no name is offered. For /tmp/a.ico with
    // filter 3 restored, the name a.ico is given the extension .cur.
    const QString name = N4P(e.file.lblPath);
    if (!name.isEmpty()) request.fileName = withExtension(name, saveAsExtension(request.filterIndex));
    const auto choice =
        chooseFile(e.dialogs, e.settings, request, SaveAsDirKey, SaveAsIndexKey, true);
    if (!choice) return false;
    const QString path = choice->path;

    // The format follows the filter, not the extension typed.
    switch (choice->filterIndex) {
    case 2:
        if (!writeBitmap(e, path)) return false;
        setDocumentPath(e, path);
        break;
    case 3:
        if (!saveCursorAs(e, path)) return false;
        break;
    default:
        if (!saveIconAs(e, path)) return false;
        break;
    }
    // Failed or cancelled branches have returned by now, so Modified stays set for them.
    e.file.Modified = false;
    e.refresh();
    addRecentFile(e, path);
    return true;
}

bool mnuNormalSave_Click(Editor& e) {
    const QString path = e.file.lblPath;
    if (path.isEmpty() || path == e.lang.msg(10)) return mnuSave_Click(e);
    const QString kind = path.right(3).toUpper();
    if (kind == QLatin1String("ICO")) {
        const auto source = sourceCopy(e, 11);
        if (!source || !writeIcon(e, path, *source, e.file.SaveDepth)) return false;
        if (reloadDocument(e, path, {}) != Reload::Done) return false;
    } else if (kind == QLatin1String("BMP")) {
        if (!writeBitmap(e, path)) return false;
    } else if (kind == QLatin1String("CUR")) {
        // A cursor keeps its depth, but the hotspot is asked for again on each Save.
        if (!writeDocumentScratchIcon(e, e.file.SaveDepth)) return false;
        if (!e.dialogs.setCursorHotspot(e.file.tempIconPath, path)) return false;
        setDocumentPath(e, path);
        if (reloadDocument(e, path, {}) != Reload::Done) return false;
    } else {
        // A name Save cannot tell the format of: ask, rather than write nothing.
        return mnuSave_Click(e);
    }
    e.file.Modified = false;
    e.refresh();
    return true;
}

bool ConfirmSaveChanges(Editor& e) {
    if (!e.file.Modified) return true;
    switch (e.dialogs.message(e.lang.msg(24), e.lang.msg(25), Dialogs::Buttons::YesNoCancel,
                              Dialogs::Icon::Question)) {
    case Dialogs::Answer::Yes:
        // A Save As that is cancelled or fails returns false, so the caller keeps the document
        // just as on Cancel.
        return mnuSave_Click(e);
    case Dialogs::Answer::No:
        return true;
    default:
        return false;
    }
}

bool QueryUnload(Editor& e) {
    bool close = true;
    if (e.file.Modified) {
        const auto answer = e.dialogs.message(e.lang.msg(4), e.lang.msg(5),
                                              Dialogs::Buttons::YesNoCancel, Dialogs::Icon::Question);
        // A Save As that did not complete keeps the window and the work.
        close = answer == Dialogs::Answer::No ||
                (answer == Dialogs::Answer::Yes && mnuSave_Click(e));
    }
    // Runs even when the window stays open; the next cursor save or export writes the scratch icon
    // anew.
    QFile::remove(e.file.tempIconPath);
    return close;
}

} // namespace pv
