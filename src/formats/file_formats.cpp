/*
 * Keeps one table of file formats and answers every question about names, leading bytes and dialog
 * filters by walking it from the top. Where several rows could match, the first one wins, so row
 * order matters to lookups as well as to the filters. The pointers and references handed out lead
 * into that static list and stay valid while the program runs.
 */
#include "formats/file_formats.h"

#include "formats/ani_reader.h"
#include "formats/metafile.h"
#include "formats/png_decoder.h"
#include "formats/xcursor_codec.h"

#include <QFileInfo>
#include <QtEndian>

namespace pv {
namespace {

// ICONDIR: reserved 0, then type 1 (icon) or 2 (cursor).
bool iconDirectoryOf(const QByteArray& head, quint16 type) {
    // Four bytes are compared, but all six of the header must be there; the size test comes first
    // so that the reads stay inside the data. Bytes 00 00 02 00 match type 2, a cursor.
    return head.size() >= 6 && qFromLittleEndian<quint16>(head.constData()) == 0 &&
           qFromLittleEndian<quint16>(head.constData() + 2) == type;
}

bool sniffIcon(const QByteArray& head) {
    return iconDirectoryOf(head, 1);
}
bool sniffCursor(const QByteArray& head) {
    return iconDirectoryOf(head, 2);
}
bool sniffBitmap(const QByteArray& head) {
    return head.startsWith("BM");
}
bool sniffJpeg(const QByteArray& head) {
    return head.startsWith("\xFF\xD8\xFF");
}
bool sniffGif(const QByteArray& head) {
    // The common start of GIF87a and GIF89a.
    return head.startsWith("GIF8");
}

using R = PictureReader;
using W = FileWriter;

// Built on the first call. A field a row leaves out takes the default in FileFormat: the X11
// cursor has no extension and no Open group, so it is found by content alone, and PNG has a writer
// but no saveAsIndex, so Save As does not offer it.
const QList<FileFormat>& table() {
    static const QList<FileFormat> formats = {
        {.format = Format::Icon,
         .name = "icon",
         .extensions = {"ico"},
         .sniff = sniffIcon,
         .reader = R::Icon,
         .readsUnknownContent = true,
         .openGroups = IconsGroup,
         .saveAsIndex = 1,
         .saveAsName = "Icons",
         .writer = W::Icon},
        {.format = Format::Cursor,
         .name = "cursor",
         .extensions = {"cur"},
         .sniff = sniffCursor,
         .reader = R::Icon,
         .readsUnknownContent = true,
         .openGroups = IconsGroup,
         .saveAsIndex = 3,
         .saveAsName = "Cursors",
         .writer = W::Cursor},
        {.format = Format::AnimatedCursor,
         .name = "animated cursor",
         .extensions = {"ani"},
         .sniff = looksLikeAni,
         .reader = R::AnimatedCursor,
         .readsUnknownContent = true,
         .openGroups = IconsGroup},
        {.format = Format::Xcursor,
         .name = "X11 cursor",
         .sniff = looksLikeXcursor,
         .reader = R::Xcursor,
         .opensByContent = true},
        {.format = Format::Bitmap,
         .name = "bitmap",
         .extensions = {"bmp"},
         .sniff = sniffBitmap,
         .reader = R::Qt,
         .openGroups = ImagesGroup | PicturesGroup,
         .saveAsIndex = 2,
         .saveAsName = "Bitmaps",
         .writer = W::Bitmap},
        {.format = Format::Jpeg,
         .name = "JPEG",
         .extensions = {"jpg", "jpeg"},
         .sniff = sniffJpeg,
         .reader = R::Qt,
         .openGroups = PicturesGroup},
        {.format = Format::Gif,
         .name = "GIF",
         .extensions = {"gif"},
         .sniff = sniffGif,
         .reader = R::Qt,
         .openGroups = PicturesGroup},
        {.format = Format::Png,
         .name = "PNG",
         .extensions = {"png"},
         .sniff = looksLikePng,
         .reader = R::Png,
         .openGroups = PicturesGroup,
         .writer = W::Png},
        {.format = Format::Metafile,
         .name = "metafile",
         .extensions = {"wmf"},
         .sniff = looksLikeMetafile,
         .reader = R::Metafile,
         .readsUnknownContent = true,
         .openGroups = PicturesGroup},
    };
    return formats;
}

struct Group {
    OpenGroup group;
    const char* name;
};
const Group OpenGroups[] = {
    {IconsGroup, "Icons"}, {ImagesGroup, "Images"}, {PicturesGroup, "Pictures"}};

// Takes a mask of OpenGroup bits and lists a row once however many of them it shares. ImagesGroup
// alone gives "*.bmp"; PicturesGroup gives "*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.wmf".
QString patternsOf(unsigned groups) {
    QStringList patterns;
    for (const FileFormat& f : table())
        if (f.openGroups & groups)
            for (const QString& extension : f.extensions)
                patterns << QStringLiteral("*.") + extension;
    return patterns.join(QLatin1Char(';'));
}

// The patterns appear twice, once in the visible label and once as the filter itself: "Images
// (*.bmp)|*.bmp".
QString filterEntry(const char* name, const QString& patterns) {
    return QString::fromLatin1(name) + QStringLiteral(" (") + patterns + QStringLiteral(")|") +
           patterns;
}

} // namespace

const QList<FileFormat>& fileFormats() {
    return table();
}

// Expects the extension without its dot. Only the argument is lowered, so the table's extensions
// must be lower case to be found.
const FileFormat* formatOfExtension(const QString& extension) {
    const QString lower = extension.toLower();
    for (const FileFormat& f : table())
        if (f.extensions.contains(lower)) return &f;
    return nullptr;
}

const FileFormat* formatOfName(const QString& path) {
    const QString extension = QFileInfo(path).suffix();
    return extension.isEmpty() ? nullptr : formatOfExtension(extension);
}

bool isNamedAs(const QString& path, Format format) {
    const FileFormat* named = formatOfName(path);
    return named && named->format == format;
}

FileWriter writerOfName(const QString& path) {
    const FileFormat* named = formatOfName(path);
    return named ? named->writer : FileWriter::None;
}

// Each row must set sniff, because it is called here without a null check although the field
// defaults to nullptr.
const FileFormat* formatOfContent(const QByteArray& head) {
    for (const FileFormat& f : table())
        if (f.sniff(head)) return &f;
    return nullptr;
}

// Recognised content is not enough: an icon's bytes find their row but give nullptr here, since
// only the X11 cursor row sets opensByContent.
const FileFormat* openedByContent(const QByteArray& head) {
    const FileFormat* format = formatOfContent(head);
    return format && format->opensByContent ? format : nullptr;
}

bool looksLikeIconFile(const QByteArray& head) {
    return sniffIcon(head) || sniffCursor(head);
}

// Remembers the row of index 1 while searching, as the fallback for an index past the last. Some
// row must therefore have saveAsIndex 1, or the final dereference has nothing to point at.
const FileFormat& saveAsFormat(int index) {
    const FileFormat* first = nullptr;
    for (const FileFormat& f : table()) {
        if (f.saveAsIndex == index) return f;
        if (f.saveAsIndex == 1) first = &f;
    }
    return *first;
}

QString openPatterns() {
    // One pass over the union of the groups, so "*.bmp", which is in two of them, is listed once.
    return patternsOf(IconsGroup | ImagesGroup | PicturesGroup);
}

QString openFilterGroups() {
    QStringList entries;
    for (const Group& g : OpenGroups)
        entries << filterEntry(g.name, patternsOf(g.group));
    return entries.join(QLatin1Char('|'));
}

QString saveAsFilter() {
    QStringList entries;
    // Ends through the fallback of saveAsFormat: index 4 gives back the icon row, whose own index
    // is 1, and the mismatch breaks the loop. The indices must run from 1 without a gap, or the
    // rows after the gap are lost. The order is Icons, Bitmaps, Cursors, not that of the table.
    for (int index = 1;; ++index) {
        const FileFormat& f = saveAsFormat(index);
        if (f.saveAsIndex != index) break;
        // Needs at least one extension in each row that has a saveAsIndex.
        entries << filterEntry(f.saveAsName, QStringLiteral("*.") + f.extensions.first());
    }
    return entries.join(QLatin1Char('|'));
}

} // namespace pv
