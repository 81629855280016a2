#include "formats/picture_loader.h"

#include "formats/ani_reader.h"
#include "formats/bitmap_info_header.h"
#include "formats/file_formats.h"
#include "formats/ico_reader.h"
#include "formats/metafile.h"
#include "formats/outside_file.h"
#include "formats/png_decoder.h"
#include "formats/xcursor_codec.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>
#include <climits>
#include <optional>

namespace pv {
namespace {

// Icon files and metafiles are small; anything far beyond the largest real
// one is not worth reading into memory.
constexpr qint64 MaxIconFileBytes = 64 * 1024 * 1024;
// Qt's own ceiling for one decoded image, in MB: what our pixel limit allows,
// for the canvases our header checks cannot foresee.
constexpr int QtAllocationLimitMB = 128;

LoadedPicture failure(const QString& reason) {
    return {{}, reason};
}

QString tooLarge(QSize size) {
    return QStringLiteral("the picture is too large (%1 x %2 pixels; at most %3 pixels a side "
                          "and %4 million in all)")
        .arg(size.width())
        .arg(size.height())
        .arg(MaxPictureSide)
        .arg(MaxPicturePixels / (1024 * 1024));
}

bool fits(QSize size) {
    return size.width() <= MaxPictureSide && size.height() <= MaxPictureSide &&
           qint64(size.width()) * size.height() <= MaxPicturePixels;
}

// Qt's bitmap reader does not tell the size before reading, so it comes from
// the info header after the 14-byte BITMAPFILEHEADER.
QSize bitmapHeaderSize(const QByteArray& head) {
    if (!head.startsWith("BM")) return {};
    const auto* p = reinterpret_cast<const uchar*>(head.constData());
    const auto info = BitmapInfoHeader::read(p + 14, head.size() - 14);
    if (!info) return {};
    const auto side = [](qint32 v) { return int(qMin<qint64>(qAbs(qint64(v)), INT_MAX)); };
    return {side(info->width), side(info->height)};
}

// Qt's GIF reader reports the first frame's size but sizes its canvas by the
// logical screen and by where the frames lie. The size that counts is the
// largest of them: the screen (header, then width and height), and the
// extent of the first image descriptor, found after the colour table and any
// extension blocks.
QSize gifCanvasSize(const QByteArray& head) {
    const auto* p = reinterpret_cast<const uchar*>(head.constData());
    const qsizetype n = head.size();
    if (n < 13 || !head.startsWith("GIF8")) return {};
    int w = qFromLittleEndian<quint16>(p + 6), h = qFromLittleEndian<quint16>(p + 8);
    qsizetype at = 13 + ((p[10] & 0x80) ? 3 * (2 << (p[10] & 7)) : 0);
    while (at < n) {
        if (p[at] == 0x21) { // extension: label, then sub-blocks to a zero length
            at += 2;
            while (at < n && p[at] != 0)
                at += 1 + p[at];
            ++at;
            continue;
        }
        if (p[at] == 0x2C && at + 9 <= n) {
            w = qMax(w, qFromLittleEndian<quint16>(p + at + 1) + qFromLittleEndian<quint16>(p + at + 5));
            h = qMax(h, qFromLittleEndian<quint16>(p + at + 3) + qFromLittleEndian<quint16>(p + at + 7));
        }
        break;
    }
    return {w, h};
}

// The whole of a small file; empty with `error` set when it is too large.
QByteArray readSmall(QIODevice& device, const QString& what, QString& error) {
    // read(n) would set aside n bytes whatever the file holds: ask for its size.
    QByteArray bytes = device.size() <= MaxIconFileBytes ? device.readAll() : QByteArray();
    if (device.size() > MaxIconFileBytes || bytes.size() > MaxIconFileBytes) {
        error = QStringLiteral("the file is too large to be %1").arg(what);
        return {};
    }
    return bytes;
}

LoadedPicture fromIcon(const DecodedIcon& icon) {
    if (!icon.ok()) return failure(icon.error);
    LoadedPicture picture{icon.image.convertToFormat(QImage::Format_RGB32), {}};
    if (icon.isCursor) picture.hotspot = icon.hotspot;
    return picture;
}

LoadedPicture loadIcon(QIODevice& device, Colour transparent) {
    QString error;
    const QByteArray bytes = readSmall(device, QStringLiteral("an icon or cursor"), error);
    if (!error.isEmpty()) return failure(error);
    return fromIcon(decodeIcon(bytes, transparent));
}

LoadedPicture loadAniFirstFrame(QIODevice& device, Colour transparent) {
    QString error;
    const QByteArray bytes = readSmall(device, QStringLiteral("an animated cursor"), error);
    if (!error.isEmpty()) return failure(error);
    return fromIcon(decodeFirstAniFrame(parseAni(bytes), transparent));
}

// The image an X11 cursor opens as: the first of the nominal size nearest the
// usual 32 (32 itself, else the smallest above, else the largest), so that an
// animation gives its first frame.
const XcursorFrame* openedXcursorImage(const XcursorFile& file) {
    constexpr int Wanted = 32;
    const XcursorFrame* best = nullptr;
    const auto better = [](int size, int than) {
        if (than == Wanted) return false;
        if (size == Wanted) return true;
        if (than > Wanted) return size > Wanted && size < than;
        return size > than; // every size so far below: any larger one is nearer
    };
    for (const XcursorFrame& frame : file.frames)
        if (!best || better(frame.nominalSize, best->nominalSize)) best = &frame;
    return best;
}

LoadedPicture loadXcursor(QIODevice& device, const QString& name, Colour transparent) {
    QString error;
    const QByteArray bytes = readSmall(device, QStringLiteral("an X11 cursor"), error);
    if (!error.isEmpty()) return failure(error);
    const XcursorFile file = decodeXcursor(bytes);
    if (!file.ok())
        return failure(QStringLiteral("%1 is not a readable X11 cursor: %2").arg(name, file.error));
    const XcursorFrame* image = openedXcursorImage(file);
    if (!image) return failure(QStringLiteral("%1 is an X11 cursor without images").arg(name));
    LoadedPicture picture{flattenOnto(image->image, transparent), {}};
    picture.hotspot = image->hotspot;
    return picture;
}

LoadedPicture loadMetafileFrom(QIODevice& device, Colour transparent) {
    QString error;
    const QByteArray bytes = readSmall(device, QStringLiteral("a metafile"), error);
    if (!error.isEmpty()) return failure(error);
    const DrawnMetafile drawn = loadMetafile(bytes, transparent);
    return {drawn.image, drawn.error};
}

// The picture keeps its alpha.
LoadedPicture fromPng(const DecodedPng& png, const QString& name) {
    if (png.tooLarge) return failure(tooLarge(png.size));
    if (!png.ok()) return failure(QStringLiteral("%1 is damaged: %2").arg(name, png.error));
    return {png.image, {}};
}

LoadedPicture loadPng(QIODevice& device, const QString& name, Colour transparent) {
    LoadedPicture picture = fromPng(decodePng(device, MaxPictureSide, MaxPicturePixels), name);
    if (picture.ok()) picture.image = flattenOnto(picture.image, transparent);
    return picture;
}

// The formats Qt reads for us; any other plug-in it may have stays unused.
bool isQtFormat(const QByteArray& format) {
    return format == "bmp" || format == "jpeg" || format == "gif";
}

QString notAPicture(const QString& name) {
    return QStringLiteral("%1 is not a picture in a format that can be opened").arg(name);
}

// BMP, JPEG and GIF through Qt's readers, sized from the header first; none
// when the content is in none of those formats. The picture keeps its alpha.
std::optional<LoadedPicture> decodeWithQt(QIODevice& device, const QString& name) {
    const QByteArray head = device.peek(64);
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(QtAllocationLimitMB);
    const QByteArray format = reader.format(); // detected from the content
    if (!reader.canRead() || !isQtFormat(format)) return std::nullopt;
    // Refuse huge pictures from the header alone, before anything is allocated.
    QSize size = format == "gif" ? gifCanvasSize(device.peek(4096)) : reader.size();
    if (!size.isValid()) size = bitmapHeaderSize(head);
    if (size.isValid() && !fits(size)) return failure(tooLarge(size));
    QImage image;
    if (!reader.read(&image))
        return failure(QStringLiteral("%1 is damaged: %2").arg(name, reader.errorString()));
    if (!fits(image.size())) return failure(tooLarge(image.size()));
    return LoadedPicture{image, {}};
}

// The reader of our own for a format; none for those Qt reads.
std::optional<LoadedPicture> readOwn(PictureReader reader, QIODevice& device, const QString& name,
                                     Colour transparent) {
    switch (reader) {
    case PictureReader::Icon: return loadIcon(device, transparent);
    case PictureReader::AnimatedCursor: return loadAniFirstFrame(device, transparent);
    case PictureReader::Xcursor: return loadXcursor(device, name, transparent);
    case PictureReader::Metafile: return loadMetafileFrom(device, transparent);
    case PictureReader::Png: return loadPng(device, name, transparent);
    case PictureReader::Qt: break;
    }
    return std::nullopt;
}

} // namespace

LoadedPicture loadPictureFrom(QIODevice& device, const QString& name, Colour transparent) {
    // Our own decoder reads every icon: Qt's refuses some that we write.
    if (const FileFormat* format = formatOfContent(device.peek(64)))
        if (auto own = readOwn(format->reader, device, name, transparent)) return *own;

    std::optional<LoadedPicture> picture = decodeWithQt(device, name);
    if (!picture) {
        // Unknown content: let the name pick the reader that explains best.
        const FileFormat* named = formatOfName(name);
        if (named && named->readsUnknownContent)
            if (auto own = readOwn(named->reader, device, name, transparent)) return *own;
        return failure(notAPicture(name));
    }
    if (picture->ok()) picture->image = flattenOnto(picture->image, transparent);
    return *picture;
}

QSize offeredPictureSize(const QByteArray& bytes) {
    if (looksLikePng(bytes)) return pngHeaderSize(bytes);
    if (bytes.startsWith("GIF8")) return gifCanvasSize(bytes.left(4096));
    const QSize bitmap = bitmapHeaderSize(bytes.left(64));
    if (bitmap.isValid()) return bitmap;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return isQtFormat(reader.format()) ? reader.size() : QSize();
}

LoadedPicture decodeOfferedPicture(const QByteArray& bytes) {
    return decodePictureWithAlpha(bytes, QStringLiteral("the picture on the clipboard"));
}

LoadedPicture decodePictureWithAlpha(const QByteArray& bytes, const QString& name) {
    if (looksLikePng(bytes)) return fromPng(decodePng(bytes, MaxPictureSide, MaxPicturePixels), name);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return decodeWithQt(buffer, name).value_or(failure(notAPicture(name)));
}

LoadedPicture loadPicture(const QString& path, Colour transparent) {
    const OutsideFile file =
        readOutsideFile(path, MaxPictureFileBytes, QStringLiteral("a picture"));
    if (!file.ok()) return failure(file.error);
    QBuffer buffer;
    buffer.setData(file.bytes);
    buffer.open(QIODevice::ReadOnly);
    return loadPictureFrom(buffer, QFileInfo(path).fileName(), transparent);
}

} // namespace pv
