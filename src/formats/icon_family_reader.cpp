/*
 * Turns the bytes of an icon or cursor file into a family of images, or into a sentence that says
 * why it was refused. decodeIconFamily reads the directory and passes its entries one by one to
 * decodeIconEntry, which locates the entry's block and sends it to the PNG or the bitmap decoder.
 * The helpers that can fail return an empty string on success and the reason otherwise, with their
 * results in reference parameters. A block points into the caller's bytes, so these must stay
 * alive and unchanged during the call.
 */
#include "formats/icon_family_reader.h"

#include "document/surface.h"
#include "formats/alpha_rule.h"
#include "formats/bitmap_info_header.h"
#include "formats/little_endian.h"
#include "formats/png_decoder.h"

namespace pv {

namespace {

// decodeIconFamily may put "image 3: " in front of these reasons, so they start in lower case and
// carry no full stop.
const QString Truncated = QStringLiteral("the icon data is truncated");
const QString BadSize = QStringLiteral("the icon image size is not supported");
const QString BadHeader = QStringLiteral("the icon image header is invalid");
const QString BadDepth = QStringLiteral("the icon has an unsupported number of bits per pixel");
const QString Compressed = QStringLiteral("the icon image is compressed in an unsupported way");
const QString BadTable = QStringLiteral("the icon colour table is invalid");
const QString BadPng = QStringLiteral("the PNG image in the icon cannot be decoded");

constexpr int MaxSide = 256;

// One entry's image block, already checked to lie inside the file.
struct Block {
    const uchar* data = nullptr;
    qint64 size = 0;
    // Wraps the bytes without copying them; the result is valid only as long as the file's buffer
    // is.
    QByteArray bytes() const {
        return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    }
    bool isPng() const { return looksLikePng(bytes()); }
};

QString blockOf(const QByteArray& bytes, const IconDirEntry& e, Block& block) {
    // Added in 64 bits: an offset of 0xFFFFFFF0 and a size of 0x20 give 4294967312 and are
    // refused, where a 32-bit sum would wrap to 16 and pass.
    const qint64 end = qint64(e.imageOffset) + qint64(e.bytesInRes);
    if (e.bytesInRes == 0 || end > bytes.size()) return Truncated;
    block.data = reinterpret_cast<const uchar*>(bytes.constData()) + e.imageOffset;
    block.size = e.bytesInRes;
    return {};
}

QString decodePngBlock(const Block& block, const QRgb* flatOver, QImage& out) {
    if (block.size < 24) return Truncated;
    const DecodedPng png = decodePng(block.bytes(), MaxSide, qint64(MaxSide) * MaxSide);
    if (png.tooLarge) return BadSize;
    if (!png.ok()) return BadPng;
    out = flatOver ? flattenOnto(png.image, fromQRgb(*flatOver))
                   : png.image.convertToFormat(QImage::Format_ARGB32);
    return {};
}

// The picture's height. Other readers let the bitmap header decide, and so do
// we: it stacks colour and mask, so it counts twice the rows, except in files
// whose header gives the rows once and whose entry agrees with that.
int rowsOf(const BitmapInfoHeader& info, const IconDirEntry& e) {
    // With an entry height of 32, a header height of 64 or of 32 both give 32 rows. When the two
    // disagree the header wins: entry 16 and header 64 also give 32. An entry of 256 is kept out
    // of the undoubled case, so a header height of 256 then means 128 rows.
    if (qint64(info.height) == 2 * qint64(e.height)) return e.height;
    if (info.height == e.height && e.height < MaxSide) return e.height; // not doubled
    return info.height / 2;
}

QString decodeBitmap(const Block& block, const IconDirEntry& e, const QRgb* flatOver, QImage& out,
                     int& depth, QImage& inverted) {
    if (block.size < BitmapInfoHeader::Bytes) return Truncated;
    const quint32 headerSize = u32(block.data);
    if (headerSize < quint32(BitmapInfoHeader::Bytes)) return BadHeader;
    const auto info = BitmapInfoHeader::read(block.data, block.size);
    if (!info) return Truncated;
    const int bits = info->bitCount;

    const qint64 w = info->width;
    // A zero or negative header height becomes 0 here and is refused as a bad size just below, so
    // rows stored top first are not accepted.
    const qint64 h = info->height > 0 ? rowsOf(*info, e) : 0;
    if (w < 1 || w > MaxSide || h < 1 || h > MaxSide) return BadSize;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return BadDepth;
    if (info->compression != 0) return Compressed;

    qint64 tableCount = 0;
    if (bits <= 8) {
        // A count of 0 stands for the full table, 16 colours at 4 bits. A larger count than the
        // depth can index is refused, which also keeps the copy below within 256 entries.
        tableCount = info->clrUsed ? info->clrUsed : (1u << bits);
        if (tableCount > (1 << bits)) return BadTable;
    }
    // The table follows the size the header gives for itself, which may exceed
    // BitmapInfoHeader::Bytes. For 32 x 32 at 4 bits and a 40-byte header: table at 40, colours at
    // 40 + 64 = 104, mask at 104 + 16 * 32 = 616, end at 616 + 4 * 32 = 744.
    const qint64 tableAt = headerSize;
    const qint64 xorAt = tableAt + 4 * tableCount;
    const qint64 xorStride = iconRowStride(int(w), bits);
    const qint64 andAt = xorAt + xorStride * h;
    const qint64 andStride = iconRowStride(int(w), 1);
    // Some writers leave the mask out of 32-bit images: alpha says it all.
    const bool hasMask = andAt + andStride * h <= block.size;
    // The reads below rely on this check: table and colour rows must lie whole inside the block,
    // and a missing mask is accepted at 32 bits alone.
    if (andAt > block.size || (!hasMask && bits != 32)) return Truncated;

    // Always 256 entries, zero-filled, so that an 8-bit index beyond the stored colours still
    // lands inside the array.
    QRgb table[256] = {};
    for (qint64 k = 0; k < tableCount; ++k) {
        const uchar* t = block.data + tableAt + 4 * k;
        table[k] = qRgb(t[2], t[1], t[0]);
    }
    bool useAlpha = false;
    if (bits == 32) {
        // At 32 bits a row has no padding, so steps of 4 meet just pixels. One non-zero alpha byte
        // anywhere is enough to make the whole image use its alpha.
        for (qint64 i = 0; i < xorStride * h && !useAlpha; i += 4)
            useAlpha = block.data[xorAt + i + 3] != 0;
    }
    // Below 32 bits useAlpha stays false, so the mask applies there. A 32-bit image with real
    // alpha follows its mask only when it is being flattened.
    const bool maskWins = !useAlpha || flatOver;
    const QRgb clear = flatOver ? *flatOver : 0;

    out = QImage(int(w), int(h), flatOver ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        const qint64 row = h - 1 - y; // bottom row first in the file
        const uchar* xr = block.data + xorAt + row * xorStride;
        const uchar* ar = hasMask && maskWins ? block.data + andAt + row * andStride : nullptr;
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            QRgb c = 0;
            switch (bits) {
            case 1:
                // The leftmost pixel is the highest bit: x = 10 reads byte 1 and shifts it right
                // by 5.
                c = table[(xr[x >> 3] >> (7 - (x & 7))) & 1];
                break;
            case 4:
                c = table[(x & 1) ? (xr[x >> 1] & 0x0F) : (xr[x >> 1] >> 4)];
                break;
            case 8:
                c = table[xr[x]];
                break; // indices past the table read black
            case 24:
                c = qRgb(xr[3 * x + 2], xr[3 * x + 1], xr[3 * x]);
                break;
            default:
                // When all alpha bytes are zero the pixel is made opaque, since taking them
                // literally would hide the entire picture.
                c = qRgba(xr[4 * x + 2], xr[4 * x + 1], xr[4 * x], useAlpha ? xr[4 * x + 3] : 255);
            }
            const bool masked = ar && (ar[x >> 3] & (0x80 >> (x & 7)));
            if (flatOver) dst[x] = masked ? clear : overTransparent(c, clear);
            else dst[x] = masked ? (c & 0xFFFFFFu) : c;
            // The screen inverted: the mask keeps it, the colour flips it.
            if (masked && bits < 32 && !flatOver && (c & 0xFFFFFFu) == 0xFFFFFFu) {
                // Created at the first such pixel, so that the mask stays null for an image that
                // has none.
                if (inverted.isNull()) inverted = invertedMask(out.size());
                inverted.scanLine(y)[x] = 255;
            }
        }
    }
    depth = bits;
    return {};
}

} // namespace

// Reads no pixels and does not test the depth against the supported ones. A bitmap block too short
// for its header also gives -1.
int iconEntryBits(const QByteArray& bytes, const IconDirEntry& e) {
    Block block;
    if (!blockOf(bytes, e, block).isEmpty()) return -1;
    if (block.isPng()) return 32;
    return block.size >= BitmapInfoHeader::Bytes ? BitmapInfoHeader::fromBytes(block.data).bitCount
                                                 : -1;
}

DecodedIconImage decodeIconEntry(const QByteArray& bytes, int type, const IconDirEntry& entry,
                                 const QRgb* flatOver) {
    DecodedIconImage result;
    Block block;
    result.error = blockOf(bytes, entry, block);
    if (!result.error.isEmpty()) return result;
    IconImage& image = result.image;
    if (block.isPng()) {
        result.error = decodePngBlock(block, flatOver, image.pixels);
        image.png = true;
        image.depth = 32;
    } else {
        result.error =
            decodeBitmap(block, entry, flatOver, image.pixels, image.depth, image.inverted);
    }
    if (!result.error.isEmpty()) {
        // Drops whatever a decoder had set before it failed, so an error comes with a default
        // image.
        image = {};
        return result;
    }
    if (type == 2) image.hotspot = QPoint(entry.planes, entry.bitCount);
    return result;
}

DecodedIconFamily decodeIconFamily(const QByteArray& bytes) {
    DecodedIconFamily result;
    const IconDirInfo dir = readIconDirectory(bytes);
    if (!dir.ok()) {
        result.error = dir.error;
        return result;
    }
    result.family.isCursor = dir.type == 2;
    for (int i = 0; i < dir.entries.size(); ++i) {
        DecodedIconImage one = decodeIconEntry(bytes, dir.type, dir.entries[i]);
        if (!one.ok()) {
            // The image number is added only when there are several, counted from 1 in directory
            // order.
            result.error = dir.entries.size() == 1
                               ? one.error
                               : QStringLiteral("image %1: %2").arg(i + 1).arg(one.error);
            result.family = {};
            return result;
        }
        result.family.images.append(std::move(one.image));
    }
    return result;
}

} // namespace pv
