#include "formats/file_formats.h"

#include "formats/ani_reader.h"
#include "formats/metafile.h"
#include "formats/png_decoder.h"

#include <QFileInfo>
#include <QtEndian>

namespace pv {
namespace {

// ICONDIR: reserved 0, then type 1 (icon) or 2 (cursor).
bool iconDirectoryOf(const QByteArray& head, quint16 type) {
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
    return head.startsWith("GIF8");
}

using R = PictureReader;
using W = FileWriter;

const QList<FileFormat>& table() {
    static const QList<FileFormat> formats = {
        {Format::Icon, "icon", {"ico"}, sniffIcon, R::Icon, true, IconsGroup, 1, "Icons", W::Icon},
        {Format::Cursor,
         "cursor",
         {"cur"},
         sniffCursor,
         R::Icon,
         true,
         IconsGroup,
         3,
         "Cursors",
         W::Cursor},
        {Format::AnimatedCursor,
         "animated cursor",
         {"ani"},
         looksLikeAni,
         R::AnimatedCursor,
         true,
         IconsGroup,
         0,
         nullptr,
         W::None},
        {Format::Bitmap,
         "bitmap",
         {"bmp"},
         sniffBitmap,
         R::Qt,
         false,
         ImagesGroup | PicturesGroup,
         2,
         "Bitmaps",
         W::Bitmap},
        {Format::Jpeg,
         "JPEG",
         {"jpg", "jpeg"},
         sniffJpeg,
         R::Qt,
         false,
         PicturesGroup,
         0,
         nullptr,
         W::None},
        {Format::Gif, "GIF", {"gif"}, sniffGif, R::Qt, false, PicturesGroup, 0, nullptr, W::None},
        {Format::Png,
         "PNG",
         {"png"},
         looksLikePng,
         R::Png,
         false,
         PicturesGroup,
         0,
         nullptr,
         W::Png},
        {Format::Metafile,
         "metafile",
         {"wmf"},
         looksLikeMetafile,
         R::Metafile,
         true,
         PicturesGroup,
         0,
         nullptr,
         W::None},
    };
    return formats;
}

struct Group {
    OpenGroup group;
    const char* name;
};
const Group OpenGroups[] = {
    {IconsGroup, "Icons"}, {ImagesGroup, "Images"}, {PicturesGroup, "Pictures"}};

QString patternsOf(unsigned groups) {
    QStringList patterns;
    for (const FileFormat& f : table())
        if (f.openGroups & groups)
            for (const QString& extension : f.extensions)
                patterns << QStringLiteral("*.") + extension;
    return patterns.join(QLatin1Char(';'));
}

QString filterEntry(const char* name, const QString& patterns) {
    return QString::fromLatin1(name) + QStringLiteral(" (") + patterns + QStringLiteral(")|") +
           patterns;
}

} // namespace

const QList<FileFormat>& fileFormats() {
    return table();
}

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

const FileFormat* formatOfContent(const QByteArray& head) {
    for (const FileFormat& f : table())
        if (f.sniff(head)) return &f;
    return nullptr;
}

bool looksLikeIconFile(const QByteArray& head) {
    return sniffIcon(head) || sniffCursor(head);
}

const FileFormat& saveAsFormat(int index) {
    const FileFormat* first = nullptr;
    for (const FileFormat& f : table()) {
        if (f.saveAsIndex == index) return f;
        if (f.saveAsIndex == 1) first = &f;
    }
    return *first;
}

QString openPatterns() {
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
    for (int index = 1;; ++index) {
        const FileFormat& f = saveAsFormat(index);
        if (f.saveAsIndex != index) break;
        entries << filterEntry(f.saveAsName, QStringLiteral("*.") + f.extensions.first());
    }
    return entries.join(QLatin1Char('|'));
}

} // namespace pv
