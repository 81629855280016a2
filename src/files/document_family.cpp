/*
 * Keeps all images of an icon or cursor file beside the one on the canvas, so that saving can
 * write the file back with its other images. keepDocumentFamily fills e.family on opening,
 * encodeDocumentFamily builds the bytes for saving, and rereadWrittenFamily then takes those bytes
 * as the new starting point. Each image carries its original record and data block together with
 * asRead, its flat look at reading time; comparing against asRead decides whether the original
 * bytes can be used again.
 */
#include "files/document_family.h"

#include "edit/family_commands.h"
#include "formats/alpha_rule.h"
#include "formats/ico_reader.h"
#include "formats/icon_family_reader.h"
#include "formats/icon_family_writer.h"
#include "formats/outside_file.h"

namespace pv {
namespace {

// current indexes both dir.entries and the decoded images; readFamily gives a result only when the
// two are equally long and the index is not negative.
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
    // The directory and the decoded images are walked by one index later, so a differing count
    // makes the file unusable as a family.
    if (!read.decoded.ok() || read.decoded.family.images.size() != read.dir.entries.size())
        return std::nullopt;
    read.current = chosenIconEntry(bytes, read.dir);
    if (read.current < 0) return std::nullopt;
    return read;
}

bool needsFamily(const ReadFamily& read) {
    const IconImage& shown = read.decoded.family.images.at(read.current);
    // The one-image writer knows no alpha and no inverted pixels.
    return read.dir.entries.size() > 1 || shown.depth == 32 || shown.png || !shown.inverted.isNull();
}

// Every image of `read` as the family keeps it; each shown as the one-image
// reader shows it, over the transparent colour.
QList<FamilyImage> imagesOf(const QByteArray& bytes, const ReadFamily& read, Colour transparent) {
    QList<FamilyImage> images;
    // Transparent places are filled with this colour, giving flat pictures that can be compared
    // without alpha.
    const QRgb clear = toQRgb(transparent);
    for (int i = 0; i < read.dir.entries.size(); ++i) {
        const IconDirEntry& entry = read.dir.entries.at(i);
        const IconImage& image = read.decoded.family.images.at(i);
        FamilyImage kept;
        StoredIconImage& stored = kept.stored;
        stored.pixels = image.pixels.convertToFormat(QImage::Format_ARGB32);
        stored.depth = image.depth;
        stored.png = image.png;
        stored.hotspot = image.hotspot;
        stored.inverted = image.inverted;
        // The raw directory record and image data are kept byte for byte. The third record, i = 2,
        // starts two record lengths after the header.
        stored.entry = bytes.mid(IconDirHeader::Bytes + i * IconDirEntry::Bytes, IconDirEntry::Bytes);
        stored.block = bytes.mid(qsizetype(entry.imageOffset), qsizetype(entry.bytesInRes));
        const DecodedIconImage flat = decodeIconEntry(bytes, read.dir.type, entry, &clear);
        // When the single entry does not decode, the flat look is made from the pixels the family
        // reader delivered.
        kept.asRead = flat.ok() ? flat.image.pixels.convertToFormat(QImage::Format_RGB32)
                                : flattenOnto(stored.pixels, transparent);
        // Starting out equal to asRead is what marks the image as untouched.
        kept.shown = kept.asRead;
        kept.depth = stored.depth;
        kept.hotspot = stored.hotspot;
        images.push_back(kept);
    }
    return images;
}

bool sameFlat(const QImage& a, const QImage& b) {
    // Both sides go to one format without alpha first, so only size and visible colours count.
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

} // namespace

std::optional<FamilyOrigin> familyOriginOf(const QByteArray& bytes) {
    const auto read = readFamily(bytes);
    if (!read || !needsFamily(*read)) return std::nullopt;
    const IconImage& shown = read->decoded.family.images.at(read->current);
    return FamilyOrigin{shown.depth, shown.hotspot, read->decoded.family.isCursor};
}

void keepDocumentFamily(Editor& e, const QString& path) {
    // Cleared before anything can fail, so an early return leaves no images of a previous file
    // behind.
    e.family.clear();
    const OutsideFile file = readOutsideFile(path, LargestFamilyFile, QStringLiteral("an icon file"));
    if (!file.ok()) return;
    const QByteArray& bytes = file.bytes;
    const auto read = readFamily(bytes);
    if (!read || !needsFamily(*read)) return;
    e.family.images = imagesOf(bytes, *read, e.doc.TransparentColor);
    e.family.isCursor = read->decoded.family.isCursor;
    e.family.current = read->current;
    // As the canvas shows it, which is what the pixels left alone are told by.
    e.family.images[read->current].asRead =
        e.doc.picReal.toImage().copy(0, 0, e.doc.IconWidth, e.doc.IconHeight).convertToFormat(QImage::Format_RGB32);
    e.family.images[read->current].shown = e.family.images[read->current].asRead;
}

QByteArray encodeDocumentFamily(const Editor& e, const QImage& current, int depth, QPoint hotspot,
                                std::optional<bool> asCursor) {
    const QList<FamilyImage>& images = e.family.images;
    // Without a valid current image there is no place for the canvas picture.
    if (!e.family.holds(e.family.current)) return {};
    const bool cursor = asCursor.value_or(e.family.isCursor);
    const bool sameKind = cursor == e.family.isCursor;
    const int count = int(images.size());
    QList<QByteArray> entries, blocks;
    for (int i = 0; i < count; ++i) {
        const FamilyImage& image = images.at(i);
        const bool isCurrent = i == e.family.current;
        // The canvas values passed in stand for the current image; what e.family holds for it may
        // be behind.
        const QImage& flat = isCurrent ? current : image.shown;
        const int d = isCurrent ? depth : image.depth;
        const QPoint spot = isCurrent ? hotspot : image.hotspot;
        // Stored bytes are used again only if kind, colours and depth all match, and in a cursor
        // the hotspot as well. In an icon a moved hotspot changes nothing.
        const bool untouched = sameKind && !image.stored.block.isEmpty() && sameFlat(flat, image.asRead) &&
                               d == image.stored.depth && (!cursor || spot == image.stored.hotspot);
        if (untouched) {
            entries << image.stored.entry;
            blocks << image.stored.block;
            continue;
        }
        IconFamily one;
        one.isCursor = cursor;
        // A changed image is encoded as a file of its own with one image, then cut apart: the
        // record follows the header, and the data begins after both, at Head.
        one.images.push_back(imageToWrite(image, flat, d, spot, e.doc.TransparentColor));
        const QByteArray written = encodeIconFamily(one, e.doc.TransparentColor);
        if (written.isEmpty()) return {};
        constexpr int Head = IconDirHeader::Bytes + IconDirEntry::Bytes;
        entries << written.mid(IconDirHeader::Bytes, IconDirEntry::Bytes);
        blocks << written.mid(Head);
    }
    QList<IconDirEntry> records;
    // entries and blocks were filled in step, so record i belongs to block i.
    for (const QByteArray& entry : entries)
        records.append(IconDirEntry::read(reinterpret_cast<const uchar*>(entry.constData())));
    return iconFile(cursor ? 2 : 1, records, blocks);
}

bool rereadWrittenFamily(Editor& e, const QByteArray& bytes) {
    const auto read = readFamily(bytes);
    // The images are paired with the old ones by position below, so the count must agree. Nothing
    // in e has been changed up to here.
    if (!read || read->dir.entries.size() != e.family.images.size()) return false;
    QList<FamilyImage> images = imagesOf(bytes, *read, e.doc.TransparentColor);
    for (int i = 0; i < images.size(); ++i) {
        // Moved across before the old list is replaced; fresh images from the file come without a
        // history.
        images[i].history = std::move(e.family.images[i].history);
        images[i].vectorSource = std::move(e.family.images[i].vectorSource); // the file cannot hold it
    }
    e.family.images = std::move(images);
    e.family.isCursor = read->decoded.family.isCursor;
    // Uses the family's own current index, not the entry readFamily chose, so the user stays on
    // the same image.
    const FamilyImage& current = e.family.images.at(e.family.current);
    e.doc.picReal.setBackColor(e.doc.TransparentColor);
    e.doc.picReal.setPicture(current.asRead);
    e.file.depth = current.depth;
    // An icon leaves the document's hotspot as it was.
    if (e.family.isCursor) e.file.hotspot = current.hotspot;
    return true;
}

} // namespace pv
