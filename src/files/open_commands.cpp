#include "files/open_commands.h"

#include "document/canvas.h"
#include "document/recent_files.h"
#include "document/startup.h"
#include "edit/palette.h"
#include "files/document_family.h"
#include "files/document_file.h"
#include "files/extract_command.h"
#include "files/save_commands.h"
#include "formats/file_formats.h"
#include "formats/read_icon_size.h"
#include "formats/picture_loader.h"
#include "formats/xcursor_codec.h"
#include "tools/tool_state.h"

#include <QFile>
#include <QFileInfo>

namespace pv {
namespace {

constexpr int LargestDirect = 64;
constexpr int LargestFamilyImage = 256;

enum class Kind { Icon, Bitmap, Other };

Kind kindOf(const QByteArray& head) {
    if (looksLikeIconFile(head)) return Kind::Icon;
    const FileFormat* format = formatOfContent(head);
    return format && format->format == Format::Bitmap ? Kind::Bitmap : Kind::Other;
}


// The size a picture larger than an icon is fitted to: what the file's header
// says for icons and bitmaps (lowered to 64), 64 x 64 for other pictures,
// whose headers hold no such size. The kind decides which rule of the header
// reader applies, whatever the file is called.
bool importTarget(const QByteArray& head, Kind kind, QSize& target, QString& error) {
    if (kind == Kind::Other) {
        target = {LargestDirect, LargestDirect};
        return true;
    }
    std::int16_t w = 0, h = 0;
    const bool fits = ReadIconSize(
        head, kind == Kind::Icon ? QStringLiteral("a.ico") : QStringLiteral("a.bmp"), w, h);
    // A target needs two positive sides, since the import result is compared with it.
    if (!fits || w <= 0 || h <= 0) {
        error = QStringLiteral("the file gives a picture size of %1 x %2").arg(w).arg(h);
        return false;
    }
    target = {w, h};
    return true;
}

// The first bytes of a regular file; nothing for a pipe or device, whose
// bytes would be gone before the loader reads them.
QByteArray headOf(const QString& path) {
    if (!QFileInfo(path).isFile()) return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(64) : QByteArray();
}

// Whether the file is an icon or cursor that the document keeps whole.
bool opensAsFamily(const QString& path) {
    if (!QFileInfo(path).isFile()) return false;
    QFile file(path);
    constexpr qint64 Largest = 1 << 24;
    if (!file.open(QIODevice::ReadOnly) || file.size() > Largest) return false;
    const QByteArray bytes = file.read(Largest);
    return looksLikeIconFile(bytes.left(64)) && familyOriginOf(bytes).has_value();
}

} // namespace

QString openFilter(const Editor& e) {
    const QString all = openPatterns();
    return e.lang.msg(AllSupportedMessage) + QStringLiteral(" (") + all + QStringLiteral(")|") + all +
           QLatin1Char('|') + openFilterGroups();
}

// The marker under OpenFiltersKey makes this run once: a stored "2" becomes "3", and the next call
// returns at the first line. With no readable number only the marker is written.
void shiftStoredOpenIndex(SettingsStore& settings) {
    if (!settings.read(DialogSection, OpenFiltersKey).isEmpty()) return;
    bool ok = false;
    const int index = settings.read(DialogSection, OpenIndexKey).trimmed().toInt(&ok);
    if (ok) settings.write(DialogSection, OpenIndexKey, QString::number(index + 1));
    settings.write(DialogSection, OpenFiltersKey, QStringLiteral("4"));
}

bool isPictureName(const QString& path) {
    const FileFormat* format = formatOfName(path);
    return format && format->openGroups != NoGroup;
}

bool OPEN_FILE(Editor& e, const QString& path) {
    const LoadedPicture loaded = loadPicture(path, e.doc.TransparentColor);
    if (!loaded.ok()) {
        showLoadError(e, path, loaded.error);
        return false;
    }
    QImage picture = loaded.image;
    std::optional<Dialogs::ImportResult> imported;
    // An image of an icon family is edited at its own size, up to the largest
    // an icon holds; other pictures larger than an icon go to the import.
    const int largest = opensAsFamily(path) ? LargestFamilyImage : LargestDirect;
    if (picture.width() > largest || picture.height() > largest) {
        QFile file(path);
        const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(64) : QByteArray();
        QSize target;
        QString error;
        if (!importTarget(head, kindOf(head), target, error)) {
            showLoadError(e, path, error);
            return false;
        }
        Dialogs::ImportRequest request;
        request.picture = picture;
        request.IconWidth = target.width();
        request.IconHeight = target.height();
        request.TransparentColor = e.doc.TransparentColor;
        request.transparentText = transparentColourLabel(e);
        imported = e.dialogs.importPicture(request);
        if (!imported || imported->picture.size() != target)
            return false; // cancelled: the document stays
        picture = imported->picture;
    }
    // Pictures up to 64 x 64 take their own size: for icons and bitmaps that
    // is the size their header gives, and other pictures have no such header.

    DocumentOrigin origin = originOfFile(path);
    if (imported) origin = DocumentOrigin{{}, 0, std::nullopt, proposedNameFor(path)};
    else if (loaded.hotspot && looksLikeXcursor(headOf(path)))
        origin = cursorOriginFor(path, *loaded.hotspot);
    commitLoadedDocument(e, picture, origin, path);
    if (!imported && !origin.path.isEmpty()) keepDocumentFamily(e, path);
    if (imported && imported->CellWidth > 0 && imported->CellHeight > 0) {
        // The canvas cells follow the imported area, not the image size.
        e.doc.CellWidth = imported->CellWidth;
        e.doc.CellHeight = imported->CellHeight;
        MyPaint(e);
    }
    return true;
}

void mnuOpen_Click(Editor& e) {
    if (!ConfirmSaveChanges(e)) return;
    Dialogs::FileRequest request;
    request.filter = openFilter(e);
    request.mustExist = true;
    shiftStoredOpenIndex(e.settings);
    const auto choice = chooseFile(e.dialogs, e.settings, request, OpenDirKey, OpenIndexKey, false);
    if (!choice) return;
    OPEN_FILE(e, choice->path);
}

bool loadGivenFile(Editor& e, const QString& path) {
    if (path.isEmpty()) return false;
    return isPictureName(path) || openedByContent(headOf(path)) ? OPEN_FILE(e, path)
                                                                : EXTRACT_FILE(e, path);
}

void dropFile(Editor& e, const QString& path) {
    // The old document's history goes with it, so unsaved work is asked about.
    if (path.isEmpty() || !ConfirmSaveChanges(e)) return;
    loadGivenFile(e, path);
}

void openHandedOver(Editor& e, const QStringList& paths) {
    if (paths.isEmpty() || !ConfirmSaveChanges(e)) return;
    loadGivenFile(e, paths.front());
    tellNotOpened(e, paths.mid(1));
}

void mnuRecentFiles_Click(Editor& e, int index) {
    if (index < 0 || index >= e.file.RecentFileList.size()) return;
    const QString path = e.file.RecentFileList.at(index);
    if (!path.isEmpty() && ConfirmSaveChanges(e)) OPEN_FILE(e, path);
}

void tellNotOpened(Editor& e, const QStringList& others) {
    if (others.isEmpty()) return;
    e.dialogs.message(e.lang.msg(NotOpenedMessage) + QStringLiteral("\n\n") +
                          others.join(QLatin1Char('\n')),
                      Editor::AppName, Dialogs::Buttons::Ok, Dialogs::Icon::Information);
}

void startUpDocument(Editor& e, const QStringList& paths) {
    startUpDocument(e);
    if (!paths.isEmpty()) loadGivenFile(e, paths.front());
    cmdPencil_Click(e);
    e.file.Modified = false;
    tellNotOpened(e, paths.mid(1));
}

} // namespace pv
