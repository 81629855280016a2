#include "files/save_commands.h"

#include "document/canvas.h"
#include "document/recent_files.h"
#include "formats/bmp_writer.h"
#include "formats/file_formats.h"
#include "formats/ico_codec.h"
#include "formats/ico_reader.h"
#include "formats/whole_file.h"
#include "files/document_family.h"
#include "files/document_file.h"
#include "files/paths.h"
#include "edit/family_commands.h"
#include "formats/icon_info.h"
#include "formats/picture_loader.h"

#include <algorithm>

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

// The icon writer's bytes for the document at `depth`; empty once the reason is shown.
QByteArray encodeDocumentIcon(Editor& e, const QImage& source, int depth) {
    const QByteArray bytes = encodeIcon(source, e.doc.TransparentColor, depth);
    if (bytes.isEmpty())
        showCommandError(e, ErrInvalidArgument,
                         QStringLiteral("an image of %1 x %2 pixels cannot be written at %3 bits")
                             .arg(source.width())
                             .arg(source.height())
                             .arg(depth));
    return bytes;
}

bool writeFileBytes(Editor& e, const QString& path, const QByteArray& bytes) {
    QString error;
    if (!writeWholeFile(path, bytes, &error)) {
        showCommandError(e, ErrPathFileAccess,
                         QStringLiteral("cannot write %1: %2").arg(path, error));
        return false;
    }
    return true;
}

bool writeIcon(Editor& e, const QString& path, const QImage& source, int depth) {
    const QByteArray bytes = encodeDocumentIcon(e, source, depth);
    return !bytes.isEmpty() && writeFileBytes(e, path, bytes);
}

// A cursor written straight from the document, at its depth and hotspot
// (kept inside the image, which may have changed size since).
bool writeCursor(Editor& e, const QString& path, int depth, QPoint hotspot) {
    const auto source = sourceCopy(e, 27);
    if (!source) return false;
    const QByteArray icon = encodeDocumentIcon(e, *source, depth);
    if (icon.isEmpty()) return false;
    const int x = std::clamp(hotspot.x(), 0, e.doc.IconWidth - 1);
    const int y = std::clamp(hotspot.y(), 0, e.doc.IconHeight - 1);
    return writeFileBytes(e, path, encodeCursor(icon, x, y));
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

// Numbered as the format table places them in Save As.
enum class Kind { Icon = 1, Bitmap = 2, Cursor = 3, Unknown = 0 };

// The kind a file name asks for by its extension.
Kind kindOfName(const QString& path) {
    const QString name = N4P(path).isEmpty() ? path : N4P(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0) return Kind::Unknown;
    const FileFormat* format = formatOfExtension(name.mid(dot + 1));
    return format ? Kind(format->saveAsIndex) : Kind::Unknown;
}

bool hasExtension(const QString& path) {
    const QString name = N4P(path).isEmpty() ? path : N4P(path);
    return name.lastIndexOf(QLatin1Char('.')) > 0;
}

// ".ico", ".bmp" or ".cur" for the Save As filter at `index` (1-based).
QString saveAsExtension(int index) {
    return QLatin1Char('.') + saveAsFormat(index).extensions.first();
}

// The hotspot a cursor file holds, as written: that of the image the canvas shows.
std::optional<QPoint> hotspotOfChosen(const QByteArray& bytes) {
    const QList<IconImageInfo> images = describeIcon(bytes);
    const int chosen = chosenIconEntry(bytes, readIconDirectory(bytes));
    if (chosen < 0 || chosen >= images.size() || !images.at(chosen).isCursor) return std::nullopt;
    return images.at(chosen).hotspot;
}

std::optional<QPoint> hotspotOfFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return hotspotOfChosen(file.read(1 << 20));
}

// The file is now the document's own, written at `depth` (0: a bitmap).
void ownFile(Editor& e, const QString& path, int depth, std::optional<QPoint> hotspot) {
    setDocumentPath(e, path);
    e.file.depth = depth;
    e.file.hotspot = hotspot;
    e.file.proposedName.clear();
}

enum class Reload { Done, Declined, Failed };
Reload reloadDocument(Editor& e, const QString& path, const QString& question);

// Writes every image of the family to `path` as a cursor or an icon, the
// one on the canvas at `depth` (and, in a cursor, at `hotspot`); the
// document then shows what the file holds, on the same image.
bool saveFamily(Editor& e, const QString& path, int depth, QPoint hotspot, bool asCursor) {
    const auto source = sourceCopy(e, 11);
    if (!source) return false;
    const QByteArray bytes = encodeDocumentFamily(e, *source, depth, hotspot, asCursor);
    if (bytes.isEmpty()) {
        showCommandError(e, ErrInvalidArgument,
                         QStringLiteral("an image of %1 x %2 pixels cannot be written at %3 bits")
                             .arg(source->width())
                             .arg(source->height())
                             .arg(depth));
        return false;
    }
    if (!writeFileBytes(e, path, bytes)) return false;
    ownFile(e, path, depth, asCursor ? std::optional<QPoint>(hotspot) : std::nullopt);
    if (!rereadWrittenFamily(e, bytes)) {
        showCommandError(e, ErrInvalidPicture, QStringLiteral("cannot read back %1").arg(path));
        return false;
    }
    MyPaint(e);
    e.refresh();
    return true;
}

// Save As of a family of several images: every image goes, each at its own
// depth, so the depth window is not asked. A family that becomes a cursor
// takes the current image's hotspot from the hotspot window; the others
// keep theirs.
bool saveFamilyAs(Editor& e, const QString& path, bool asCursor) {
    const int depth = e.file.depth > 0 ? e.file.depth : 32;
    QPoint hotspot = e.file.hotspot.value_or(QPoint());
    if (asCursor && !e.family.isCursor) {
        if (!writeDocumentScratchIcon(e, depth == 32 ? 24 : depth)) return false;
        if (!e.dialogs.setCursorHotspot(e.file.tempIconPath, path, e.file.hotspot)) return false;
        hotspot = hotspotOfFile(path).value_or(hotspot);
    }
    return saveFamily(e, path, depth, hotspot, asCursor);
}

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
    // The depth window starts at the document's own depth, if it has one.
    const std::optional<int> depth = e.dialogs.askSaveDepth(e.file.depth);
    if (!depth) return false;
    if (*depth == 32) {
        // Alpha needs the family writer; the image read keeps its own alpha.
        makeFamilyOfCanvas(e);
        e.file.depth = 32;
        return saveFamily(e, path, 32, QPoint(), false);
    }
    // Below 32 bits one image goes as it always did; what the file it came
    // from held stays there.
    e.family.clear();
    ownFile(e, path, *depth, std::nullopt);
    e.file.SaveDepth = *depth;
    const auto source = sourceCopy(e, 11);
    if (!source || !writeIcon(e, path, *source, *depth)) return false;
    return reloadDocument(e, path, sizeQuestion(e, QString())) == Reload::Done;
}

bool saveCursorAs(Editor& e, const QString& path) {
    const auto answer =
        e.dialogs.message(e.lang.msg(18), e.lang.msg(19), Dialogs::Buttons::YesNo, Dialogs::Icon::Question);
    e.file.SaveDepth = answer == Dialogs::Answer::Yes ? 24 : 1;
    if (!writeDocumentScratchIcon(e, e.file.SaveDepth)) return false;
    if (!e.dialogs.setCursorHotspot(e.file.tempIconPath, path, e.file.hotspot)) return false;
    ownFile(e, path, e.file.SaveDepth, hotspotOfFile(path));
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
    request.filter = saveAsFilter();
    applyRememberedFolder(e.settings, SaveAsDirKey, SaveAsIndexKey, request);
    // A document with a file of its own is offered under its name and kind;
    // one without, under the name it came by, ending as the filter does.
    if (!isUntitled(e)) {
        request.fileName = N4P(e.file.lblPath);
        if (const Kind kind = kindOfName(e.file.lblPath); kind != Kind::Unknown)
            request.filterIndex = int(kind);
    } else if (!e.file.proposedName.isEmpty()) {
        // A cursor (an animated cursor's frame) is offered as a cursor.
        if (kindOfName(e.file.proposedName) == Kind::Cursor) request.filterIndex = int(Kind::Cursor);
        request.fileName = withExtension(e.file.proposedName, saveAsExtension(request.filterIndex));
    }
    // The document's own kind wins over the remembered filter.
    const auto choice = askFile(e.dialogs, e.settings, request, SaveAsDirKey, SaveAsIndexKey, true);
    if (!choice) return false;
    // The name decides the format; the filter only gives a bare name its extension.
    QString path = choice->path;
    if (!hasExtension(path)) path += saveAsExtension(choice->filterIndex);
    Kind kind = kindOfName(path);
    if (kind == Kind::Unknown)
        kind = Kind(saveAsFormat(choice->filterIndex).saveAsIndex);

    switch (kind) {
    case Kind::Bitmap:
        if (!writeBitmap(e, path)) return false;
        ownFile(e, path, 0, std::nullopt);
        break;
    case Kind::Cursor:
    case Kind::Icon:
        if (e.family.count() > 1) {
            if (!saveFamilyAs(e, path, kind == Kind::Cursor)) return false;
            break;
        }
        // One image goes at the depth the window asks.
        if (kind == Kind::Cursor) e.family.clear();
        if (!(kind == Kind::Cursor ? saveCursorAs(e, path) : saveIconAs(e, path))) return false;
        break;
    default:
        if (!saveIconAs(e, path)) return false;
        break;
    }
    e.file.Modified = false;
    e.refresh();
    addRecentFile(e, path);
    return true;
}

bool mnuNormalSave_Click(Editor& e) {
    // A document that has no file of its own yet (extracted, a picture, New)
    // asks where to go, and Save As asks before replacing a file.
    if (isUntitled(e)) return mnuSave_Click(e);
    const QString path = e.file.lblPath;
    const int depth = e.file.depth > 0 ? e.file.depth : e.file.SaveDepth;
    const Kind kind = kindOfName(path);
    if (kind == Kind::Icon && depth == 32) makeFamilyOfCanvas(e); // only the family writer knows alpha
    if (!e.family.isEmpty() && kind == (e.family.isCursor ? Kind::Cursor : Kind::Icon)) {
        if (!saveFamily(e, path, depth, e.file.hotspot.value_or(QPoint()), e.family.isCursor)) return false;
        e.file.Modified = false;
        e.refresh();
        return true;
    }
    // A bitmap holds one picture: the other images are not dropped unasked.
    if (e.family.count() > 1) return mnuSave_Click(e);
    switch (kind) {
    case Kind::Icon: {
        const auto source = sourceCopy(e, 11);
        if (!source || !writeIcon(e, path, *source, depth)) return false;
        ownFile(e, path, depth, std::nullopt);
        if (reloadDocument(e, path, {}) != Reload::Done) return false;
        break;
    }
    case Kind::Bitmap:
        if (!writeBitmap(e, path)) return false;
        break;
    case Kind::Cursor:
        if (e.file.hotspot) {
            if (!writeCursor(e, path, depth, *e.file.hotspot)) return false;
        } else {
            // A cursor name without a hotspot yet: the hotspot window chooses one.
            if (!writeDocumentScratchIcon(e, depth)) return false;
            if (!e.dialogs.setCursorHotspot(e.file.tempIconPath, path, std::nullopt)) return false;
        }
        ownFile(e, path, depth, hotspotOfFile(path));
        if (reloadDocument(e, path, {}) != Reload::Done) return false;
        break;
    default:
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
