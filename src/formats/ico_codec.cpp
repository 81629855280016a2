#include "formats/ico_codec.h"

#include "document/surface.h"
#include "formats/bitmap_info_header.h"
#include "formats/palettes.h"

#include <QtEndian>

namespace pv {

namespace {

void put16(uchar* p, int v) {
    qToLittleEndian<quint16>(quint16(v), p);
}
void put32(uchar* p, qint64 v) {
    qToLittleEndian<quint32>(quint32(v), p);
}

struct EntryFields {
    int colorCount, planes, bitCount;
};

EntryFields entryFieldsFor(int depth) {
    switch (depth) {
    case 1:
        return {0, 5, 1};
    case 4:
        return {16, 0, 0};
    case 8:
        return {0, 0, 0};
    default:
        return {0, 1, 24};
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
void writePixels(const QImage& image, const Palette* palette, bool anyTransparent, QRgb clear,
                 const Rows& rows) {
    const int w = image.width(), h = image.height();
    int blackIndex = 0;
    if constexpr (Depth != 24) blackIndex = palette->closest(RGB(0, 0, 0));
    QRgb lastRgb = 0xFFFFFFFFu; // no colour: every pixel has a clear top byte here
    int lastIndex = 0;
    for (int row = 0; row < h; ++row) {
        // Bitmaps run bottom-up: file row 0 is the image's last row.
        const auto* src = reinterpret_cast<const QRgb*>(image.constScanLine(h - 1 - row));
        uchar* xr = rows.xorBits + std::size_t(row) * rows.xorStride;
        uchar* ar = rows.andBits + std::size_t(row) * rows.andStride;
        for (int x = 0; x < w; ++x) {
            const QRgb rgb = src[x] & 0xFFFFFFu;
            const bool isClear = anyTransparent && rgb == clear;
            if (isClear) ar[x >> 3] |= uchar(0x80 >> (x & 7));
            if constexpr (Depth == 24) {
                if (!isClear) {
                    xr[3 * x] = uchar(qBlue(rgb));
                    xr[3 * x + 1] = uchar(qGreen(rgb));
                    xr[3 * x + 2] = uchar(qRed(rgb));
                }
            } else {
                // Drawn icons repeat colours along a row; skip the search for a repeat.
                if (!isClear && rgb != lastRgb) {
                    lastRgb = rgb;
                    lastIndex = palette->closestRgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
                }
                const int index = isClear ? blackIndex : lastIndex;
                if constexpr (Depth == 1) {
                    if (index) xr[x >> 3] |= uchar(0x80 >> (x & 7));
                } else if constexpr (Depth == 4) {
                    xr[x >> 1] |= uchar((x & 1) ? index : index << 4); // left pixel high
                } else {
                    xr[x] = uchar(index);
                }
            }
        }
    }
}

} // namespace

QByteArray encodeIcon(const QImage& source, Colour transparent, int depth) {
    if (depth != 1 && depth != 4 && depth != 8 && depth != 24) return {};
    const int w = source.width(), h = source.height();
    if (source.isNull() || w < 1 || h < 1 || w > 256 || h > 256) return {};
    const QImage image = source.format() == QImage::Format_RGB32
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);

    const Palette* palette = paletteForDepth(depth);
    const int tableBytes = palette ? palette->size() * 4 : 0;
    const int xorStride = iconRowStride(w, depth);
    const int andStride = iconRowStride(w, 1);
    const int xorBytes = xorStride * h;
    const int andBytes = andStride * h;
    const int block = BitmapInfoHeader::Bytes + tableBytes + xorBytes + andBytes;

    // Zero-filled, so row padding and unset bits need no further writes.
    QByteArray out(IconDirectoryBytes + block, '\0');
    auto* p = reinterpret_cast<uchar*>(out.data());

    const EntryFields entry = entryFieldsFor(depth);
    put16(p + 0, 0);        // idReserved
    put16(p + 2, 1);        // idType: icon
    put16(p + 4, 1);        // idCount
    p[6] = uchar(w & 0xFF); // bWidth (256 -> 0)
    p[7] = uchar(h & 0xFF); // bHeight, not doubled
    p[8] = uchar(entry.colorCount);
    p[9] = 0; // bReserved
    put16(p + 10, entry.planes);
    put16(p + 12, entry.bitCount);
    put32(p + 14, block);              // dwBytesInRes
    put32(p + 18, IconDirectoryBytes); // dwImageOffset

    BitmapInfoHeader info;
    info.width = w;
    info.height = 2 * h; // colour and mask stacked
    info.bitCount = quint16(depth);
    info.sizeImage = quint32(xorBytes + andBytes);
    info.clrUsed = depth == 8 ? 256 : 0;
    info.write(p + IconDirectoryBytes);

    uchar* table = p + IconDirectoryBytes + BitmapInfoHeader::Bytes;
    if (palette) palette->writeTable(table);
    uchar* xorBits = table + tableBytes;
    uchar* andBits = xorBits + xorBytes;

    // A colour outside 0..&HFFFFFF (the invalid colour) marks no pixel.
    const bool anyTransparent = transparent >= 0 && transparent <= 0xFFFFFF;
    const QRgb clear = anyTransparent ? (toQRgb(transparent) & 0xFFFFFFu) : 0;
    const Rows rows{xorBits, andBits, xorStride, andStride};
    switch (depth) {
    case 1:
        writePixels<1>(image, palette, anyTransparent, clear, rows);
        break;
    case 4:
        writePixels<4>(image, palette, anyTransparent, clear, rows);
        break;
    case 8:
        writePixels<8>(image, palette, anyTransparent, clear, rows);
        break;
    default:
        writePixels<24>(image, palette, anyTransparent, clear, rows);
    }
    return out;
}

QByteArray encodeCursor(const QByteArray& iconFile, int hotspotX, int hotspotY) {
    if (iconFile.size() < IconDirectoryBytes) return {};
    const auto* p = reinterpret_cast<const uchar*>(iconFile.constData());
    const quint16 reserved = qFromLittleEndian<quint16>(p + 0);
    const quint16 type = qFromLittleEndian<quint16>(p + 2);
    const quint16 count = qFromLittleEndian<quint16>(p + 4);
    const quint32 bytesInRes = qFromLittleEndian<quint32>(p + 14);
    const quint32 offset = qFromLittleEndian<quint32>(p + 18);
    if (reserved != 0 || type != 1 || count != 1) return {};
    // Only the block that follows the entry is carried over, so it must be
    // the image the entry points at, and all of it must be there.
    if (offset != quint32(IconDirectoryBytes) || bytesInRes == 0 ||
        qint64(bytesInRes) > qint64(iconFile.size()) - IconDirectoryBytes)
        return {};

    QByteArray out = iconFile.left(IconDirectoryBytes + qsizetype(bytesInRes));
    auto* q = reinterpret_cast<uchar*>(out.data());
    put16(q + 2, 2); // idType: cursor
    put16(q + 10, hotspotX & 0xFFFF);
    put16(q + 12, hotspotY & 0xFFFF);
    return out;
}

} // namespace pv
