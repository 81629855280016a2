#include "files/document_family.h"

#include "formats/ico_reader.h"
#include "formats/icon_family_reader.h"
#include "formats/icon_family_writer.h"
#include "formats/outside_file.h"


namespace pv {
namespace {

struct ReadFamily {
    IconDirInfo dir;
    DecodedIconFamily decoded;
    int current = -1;
};

std::optional<ReadFamily> readFamily(const QByteArray& bytes) {
    ReadFamily read;
    read.dir = readIconDirectory(bytes);
    if (!read.dir.ok()) return std::nullopt;
    read.decoded = decodeIconFamily(bytes);
    if (!read.decoded.ok() || read.decoded.family.images.size() != read.dir.entries.size())
        return std::nullopt;
    read.current = chosenIconEntry(bytes, read.dir);
    if (read.current < 0) return std::nullopt;
    const IconImage& shown = read.decoded.family.images.at(read.current);
    const bool needed = read.dir.entries.size() > 1 || shown.depth == 32 || shown.png;
    if (!needed) return std::nullopt;
    return read;
}

// The pixels of the current image as they go out: what the user did not
// change keeps its alpha and its inverted pixels.
IconImage currentImageOf(const Editor& e, const QImage& current, int depth, QPoint hotspot) {
    const StoredIconImage& stored = e.file.family.at(e.file.currentImage);
    const QImage asRead = e.file.currentAsRead.convertToFormat(QImage::Format_RGB32);
    const QImage flat = current.convertToFormat(QImage::Format_RGB32);
    const bool sameSize = asRead.size() == flat.size() && stored.pixels.size() == flat.size();
    const QRgb clear = toQRgb(e.doc.TransparentColor) | 0xff000000u;
    IconImage out;
    out.depth = depth;
    out.png = stored.png;
    out.hotspot = QPoint(qBound(0, hotspot.x(), flat.width() - 1), qBound(0, hotspot.y(), flat.height() - 1));
    out.pixels = QImage(flat.size(), QImage::Format_ARGB32);
    const bool keepsInverted = sameSize && !stored.inverted.isNull();
    if (keepsInverted) out.inverted = invertedMask(flat.size());
    for (int y = 0; y < flat.height(); ++y) {
        const QRgb* now = reinterpret_cast<const QRgb*>(flat.constScanLine(y));
        QRgb* to = reinterpret_cast<QRgb*>(out.pixels.scanLine(y));
        for (int x = 0; x < flat.width(); ++x) {
            const QRgb p = now[x] | 0xff000000u;
            if (sameSize && p == (reinterpret_cast<const QRgb*>(asRead.constScanLine(y))[x] | 0xff000000u)) {
                to[x] = reinterpret_cast<const QRgb*>(stored.pixels.constScanLine(y))[x];
                if (keepsInverted) out.inverted.scanLine(y)[x] = stored.inverted.constScanLine(y)[x];
            } else {
                to[x] = p == clear ? 0u : p;
            }
        }
    }
    return out;
}

} // namespace

std::optional<FamilyOrigin> familyOriginOf(const QByteArray& bytes) {
    const auto read = readFamily(bytes);
    if (!read) return std::nullopt;
    const IconImage& shown = read->decoded.family.images.at(read->current);
    return FamilyOrigin{shown.depth, shown.hotspot, read->decoded.family.isCursor};
}

void keepDocumentFamily(Editor& e, const QString& path) {
    e.file.family.clear();
    e.file.currentImage = -1;
    constexpr qint64 Largest = 1 << 24; // seven 256 px bitmaps fit many times over
    const OutsideFile file = readOutsideFile(path, Largest, QStringLiteral("an icon file"));
    if (!file.ok()) return;
    const QByteArray& bytes = file.bytes;
    const auto read = readFamily(bytes);
    if (!read) return;
    for (int i = 0; i < read->dir.entries.size(); ++i) {
        const IconDirEntry& entry = read->dir.entries.at(i);
        const IconImage& image = read->decoded.family.images.at(i);
        StoredIconImage stored;
        stored.pixels = image.pixels.convertToFormat(QImage::Format_ARGB32);
        stored.depth = image.depth;
        stored.png = image.png;
        stored.hotspot = image.hotspot;
        stored.inverted = image.inverted;
        stored.entry = bytes.mid(IconDirHeader::Bytes + i * IconDirEntry::Bytes, IconDirEntry::Bytes);
        stored.block = bytes.mid(qsizetype(entry.imageOffset), qsizetype(entry.bytesInRes));
        e.file.family.push_back(stored);
    }
    e.file.familyIsCursor = read->decoded.family.isCursor;
    e.file.currentImage = read->current;
    e.file.currentAsRead = e.doc.picReal.toImage().copy(0, 0, e.doc.IconWidth, e.doc.IconHeight);
}

QByteArray encodeDocumentFamily(const Editor& e, const QImage& current, int depth, QPoint hotspot) {
    const QList<StoredIconImage>& images = e.file.family;
    if (e.file.currentImage < 0 || e.file.currentImage >= images.size()) return {};
    const StoredIconImage& stored = images.at(e.file.currentImage);
    QByteArray currentEntry = stored.entry;
    QByteArray currentBlock = stored.block;
    const bool untouched = current.convertToFormat(QImage::Format_RGB32) ==
                               e.file.currentAsRead.convertToFormat(QImage::Format_RGB32) &&
                           depth == stored.depth && (!e.file.familyIsCursor || hotspot == stored.hotspot);
    if (!untouched) {
        IconFamily one;
        one.isCursor = e.file.familyIsCursor;
        one.images.push_back(currentImageOf(e, current, depth, hotspot));
        const QByteArray written = encodeIconFamily(one, e.doc.TransparentColor);
        if (written.isEmpty()) return {};
        constexpr int Head = IconDirHeader::Bytes + IconDirEntry::Bytes;
        currentEntry = written.mid(IconDirHeader::Bytes, IconDirEntry::Bytes);
        currentBlock = written.mid(Head);
    }
    QList<IconDirEntry> entries;
    QList<QByteArray> blocks;
    for (int i = 0; i < int(images.size()); ++i) {
        const bool isCurrent = i == e.file.currentImage;
        blocks.append(isCurrent ? currentBlock : images.at(i).block);
        entries.append(IconDirEntry::read(reinterpret_cast<const uchar*>(
            (isCurrent ? currentEntry : images.at(i).entry).constData())));
    }
    return iconFile(e.file.familyIsCursor ? 2 : 1, entries, blocks);
}

} // namespace pv
