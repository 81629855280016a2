/*
 * Builds the bytes of an icon or cursor file from a family of images. encodeIconFamily checks each
 * image, brings it to ARGB32 and encodes it as a PNG or a bitmap block, then fills one directory
 * entry per image and leaves the layout to iconFile. Entries and blocks are matched by index, in
 * the family's order; iconFile alone decides where the blocks lie in the file. Failure is reported
 * as an empty byte array, and one image that cannot be encoded fails the whole family.
 */
#include "formats/icon_family_writer.h"

#include "document/surface.h"
#include "formats/alpha_rule.h"
#include "formats/bitmap_info_header.h"
#include "formats/icon_dir_entry.h"
#include "formats/little_endian.h"
#include "formats/palettes.h"

#include <QBuffer>
#include <QImageWriter>

namespace pv {

namespace {

struct EntryFields {
    int colorCount, planes, bitCount;
};

// Directory values for an icon. A cursor takes only colorCount from here, as its hotspot replaces
// the other two. A PNG is listed as 32 bits even if its pixels were first reduced to a lower
// depth.
EntryFields entryFieldsFor(int depth, bool png) {
    if (png) return {0, 1, 32};
    switch (depth) {
    case 1:
        return {0, 5, 1};
    case 4:
        return {16, 0, 0};
    case 8:
        return {0, 0, 0};
    case 24:
        return {0, 1, 24};
    default:
        return {0, 1, 32};
    }
}

struct Rows {
    uchar* xorBits;
    uchar* andBits;
    int xorStride, andStride;
};

// The colour and mask bits, one instance per depth so that the loop over the
// pixels has no depth to decide.
template <int Depth>
void writePixels(const QImage& image, const QImage& inverted, const Palette* palette, QRgb back,
                 const Rows& rows) {
    const int w = image.width(), h = image.height();
    // Indices for masked pixels, black for transparent and white for inverted. They are looked up
    // so that nothing here depends on the order of the palette.
    int blackIndex = 0, whiteIndex = 0;
    if constexpr (Depth <= 8) {
        blackIndex = palette->closest(RGB(0, 0, 0));
        whiteIndex = palette->closest(RGB(255, 255, 255));
    }
    QRgb lastRgb = 0xFFFFFFFFu; // no colour: every pixel has a clear top byte here
    int lastIndex = 0;
    for (int row = 0; row < h; ++row) {
        // Bitmaps run bottom-up: file row 0 is the image's last row.
        const auto* src = reinterpret_cast<const QRgb*>(image.constScanLine(h - 1 - row));
        uchar* xr = rows.xorBits + std::size_t(row) * rows.xorStride;
        uchar* ar = rows.andBits + std::size_t(row) * rows.andStride;
        // Stays null at 32 bits, where alpha alone decides and inverted pixels are not stored.
        const uchar* inv = Depth < 32 && !inverted.isNull() ? inverted.constScanLine(h - 1 - row)
                                                            : nullptr;
        for (int x = 0; x < w; ++x) {
            QRgb px = src[x];
            const bool isInverted = inv && inv[x];
            if (isInverted) px = 0xFFFFFFFFu; // white, under a set mask bit
            // An alpha of 127 is transparent and 128 is not. Inverted pixels count as clear too,
            // because they need the mask bit, and so the tests below have to tell the two apart.
            const bool isClear = isInverted || qAlpha(px) < 128;
            // Bits are only ever set, never cleared, so the buffer must be zero-filled beforehand.
            if (isClear) ar[x >> 3] |= uchar(0x80 >> (x & 7));
            if constexpr (Depth == 32) {
                // Colour and alpha go in unchanged even under a set mask bit: a pixel of alpha 100
                // keeps its 100.
                xr[4 * x] = uchar(qBlue(px));
                xr[4 * x + 1] = uchar(qGreen(px));
                xr[4 * x + 2] = uchar(qRed(px));
                xr[4 * x + 3] = uchar(qAlpha(px));
                continue;
            }
            // Clearing the top byte lets the comparison with lastRgb work on colour alone, and
            // means the starting value can match no pixel.
            const QRgb rgb = (qAlpha(px) == 255 ? px : overTransparent(px, back)) & 0xFFFFFFu;
            if constexpr (Depth == 24) {
                // A transparent pixel keeps the zeros of the buffer, which is black; an inverted
                // one must be written as white.
                if (!isClear || isInverted) {
                    xr[3 * x] = uchar(qBlue(rgb));
                    xr[3 * x + 1] = uchar(qGreen(rgb));
                    xr[3 * x + 2] = uchar(qRed(rgb));
                }
            } else {
                // Drawn icons repeat colours along a row; skip the search for a repeat.
                if (!isClear && rgb != lastRgb) {
                    // Clear pixels leave the remembered colour alone, and it carries over to the
                    // next row: red, clear, red costs one search.
                    lastRgb = rgb;
                    lastIndex = palette->closestRgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
                }
                // isInverted has to be tested first, since isClear is true for those pixels as
                // well.
                const int index = isInverted ? whiteIndex : isClear ? blackIndex : lastIndex;
                if constexpr (Depth == 1) {
                    if (index) xr[x >> 3] |= uchar(0x80 >> (x & 7));
                } else if constexpr (Depth == 4) {
                    // Two pixels share a byte: with index 9, x = 4 puts 0x90 into byte 2 and x = 5
                    // puts 0x09 into the same byte.
                    xr[x >> 1] |= uchar((x & 1) ? index : index << 4); // left pixel high
                } else {
                    xr[x] = uchar(index);
                }
            }
        }
    }
}

QByteArray bitmapBlock(const QImage& image, const QImage& inverted, int depth, QRgb back) {
    const int w = image.width(), h = image.height();
    const Palette* palette = paletteForDepth(depth);
    // Without a palette, as the code expects at 24 and 32 bits, the colour rows follow the header
    // directly. An image of 16 x 16 at 4 bits takes 40 + 64 bytes, then 8 * 16 = 128 of colour and
    // 4 * 16 = 64 of mask, 296 in all.
    const int tableBytes = palette ? palette->size() * 4 : 0;
    const int xorStride = iconRowStride(w, depth);
    const int andStride = iconRowStride(w, 1);
    const int xorBytes = xorStride * h;
    const int andBytes = andStride * h;

    // Zero-filled, so row padding and unset bits need no further writes.
    QByteArray out(BitmapInfoHeader::Bytes + tableBytes + xorBytes + andBytes, '\0');
    auto* p = reinterpret_cast<uchar*>(out.data());
    BitmapInfoHeader info;
    info.width = w;
    info.height = 2 * h; // colour and mask stacked
    info.bitCount = quint16(depth);
    info.sizeImage = quint32(xorBytes + andBytes);
    // At 1 and 4 bits the 0 still means a full table of 2 or 16 colours, which is how decodeBitmap
    // reads it.
    info.clrUsed = depth == 8 ? 256 : 0;
    info.write(p);

    uchar* table = p + BitmapInfoHeader::Bytes;
    if (palette) palette->writeTable(table);
    const Rows rows{table + tableBytes, table + tableBytes + xorBytes, xorStride, andStride};
    switch (depth) {
    case 1:
        writePixels<1>(image, inverted, palette, back, rows);
        break;
    case 4:
        writePixels<4>(image, inverted, palette, back, rows);
        break;
    case 8:
        writePixels<8>(image, inverted, palette, back, rows);
        break;
    case 24:
        writePixels<24>(image, inverted, palette, back, rows);
        break;
    default:
        writePixels<32>(image, inverted, palette, back, rows);
    }
    return out;
}

// What a bitmap of `depth` bits would show, as ARGB pixels: transparent or opaque.
QImage reducedTo(const QImage& image, int depth, QRgb back) {
    // At 24 bits there is no palette, so the work below comes down to the alpha rule: clear under
    // 128, blended over `back` otherwise.
    if (depth == 32) return image;
    const Palette* palette = paletteForDepth(depth);
    QImage out(image.size(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(src[x]) < 128) {
                dst[x] = 0;
                continue;
            }
            const QRgb rgb = overTransparent(src[x], back);
            dst[x] = palette ? toQRgb(palette->colour(palette->closestRgb(qRed(rgb), qGreen(rgb),
                                                                           qBlue(rgb))))
                             : rgb;
        }
    }
    return out;
}

QByteArray pngBlock(const QImage& image, int depth, QRgb back) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // A lighter level than Qt's default, which takes about three times as long.
    writer.setQuality(50);
    // The empty result on failure is what makes encodeIconFamily give up on the family.
    if (!writer.write(reducedTo(image, depth, back))) return {};
    return out;
}

// The mask of inverted pixels when it fits the image; none otherwise.
QImage invertedOf(const IconImage& image) {
    // writePixels walks this mask with the image's own width and height, so a mask of another size
    // would be read out of bounds.
    if (image.inverted.isNull() || image.inverted.size() != image.pixels.size()) return {};
    // One byte a pixel is required, because writePixels indexes the row directly by x.
    return image.inverted.format() == QImage::Format_Grayscale8
               ? image.inverted
               : image.inverted.convertToFormat(QImage::Format_Grayscale8);
}

// The directory has one byte per side, with 0 for 256, hence the upper limit. The depth test
// matters too: bitmapBlock treats any depth it does not name as 32.
bool encodable(const IconImage& image) {
    const int w = image.pixels.width(), h = image.pixels.height();
    const int d = image.depth;
    return !image.pixels.isNull() && w >= 1 && h >= 1 && w <= 256 && h <= 256 &&
           (d == 1 || d == 4 || d == 8 || d == 24 || d == 32);
}

} // namespace

QByteArray encodeIconFamily(const IconFamily& family, Colour transparent) {
    const qsizetype count = family.images.size();
    // The directory stores the number of images in 16 bits.
    if (count == 0 || count > 0xFFFF) return {};
    const QRgb back = toQRgb(transparent);
    QList<QByteArray> blocks;
    for (const IconImage& image : family.images) {
        if (!encodable(image)) return {};
        // The encoders read scan lines as QRgb with straight alpha, so any other pixel format must
        // be converted first.
        const QImage argb = image.pixels.format() == QImage::Format_ARGB32
                                ? image.pixels
                                : image.pixels.convertToFormat(QImage::Format_ARGB32);
        // The mask of inverted pixels goes to the bitmap form alone; a PNG block has no AND mask
        // to hold it.
        blocks.append(image.png ? pngBlock(argb, image.depth, back)
                                : bitmapBlock(argb, invertedOf(image), image.depth, back));
        if (blocks.back().isEmpty()) return {};
    }

    QList<IconDirEntry> entries;
    for (const IconImage& image : family.images) {
        const EntryFields fields = entryFieldsFor(image.depth, image.png);
        IconDirEntry e;
        e.width = image.pixels.width();
        e.height = image.pixels.height(); // not doubled
        e.colorCount = fields.colorCount;
        // For a cursor these fields hold the hotspot, so the depth of a bitmap can be read only
        // from the block's own header.
        e.planes = family.isCursor ? image.hotspot.x() : fields.planes;
        e.bitCount = family.isCursor ? image.hotspot.y() : fields.bitCount;
        entries.append(e);
    }
    return iconFile(family.isCursor ? 2 : 1, entries, blocks);
}

// The entries are taken by value, so sizes and offsets are filled into a copy and the caller's
// list stays as it was.
QByteArray iconFile(int type, QList<IconDirEntry> entries, const QList<QByteArray>& blocks) {
    const qsizetype count = entries.size();
    if (count != blocks.size()) return {};
    // Two images give 6 + 2 * 16 = 38, which is also the offset of the first block.
    const qint64 directory = IconDirHeader::Bytes + IconDirEntry::Bytes * count;
    qint64 total = directory;
    for (const QByteArray& b : blocks)
        total += b.size();
    // PNG blocks go first: gdk-pixbuf's ICO loader reads the file as a stream
    // and, after passing over a PNG block it cannot decode, takes the bytes
    // that follow it for the pixels of a bitmap stored before it.
    QList<qsizetype> order;
    // Two passes keep the order within each kind: bitmap, PNG, bitmap is stored as 1, 0, 2, while
    // the directory still lists 0, 1, 2.
    for (const bool png : {true, false})
        for (qsizetype i = 0; i < count; ++i)
            if (blocks[i].startsWith("\x89PNG") == png) order.append(i);
    quint32 offset = quint32(directory);
    for (qsizetype i : order) {
        entries[i].bytesInRes = quint32(blocks[i].size());
        entries[i].imageOffset = offset;
        offset += entries[i].bytesInRes;
    }
    QByteArray out(qsizetype(directory), '\0');
    // Reserving comes before taking the pointer, since it may move the buffer.
    out.reserve(qsizetype(total));
    auto* p = reinterpret_cast<uchar*>(out.data());
    IconDirHeader{0, type, int(count)}.write(p);
    for (qsizetype i = 0; i < count; ++i)
        entries[i].write(p + IconDirHeader::Bytes + IconDirEntry::Bytes * i);
    // Must run in the same order as the loop that gave out the offsets, or entries would point at
    // the wrong blocks.
    for (qsizetype i : order)
        out += blocks[i];
    return out;
}

} // namespace pv
