#include "formats/ico_reader.h"

#include "document/surface.h"
#include "formats/ico_codec.h"

#include <QtEndian>
#include <cstring>

namespace pv {

namespace {

const QString NotAnIcon = QStringLiteral("the file is not an icon");
const QString Truncated = QStringLiteral("the icon data is truncated");
const QString BadSize = QStringLiteral("the icon image size is not supported");
const QString BadHeader = QStringLiteral("the icon image header is invalid");
const QString Mismatch = QStringLiteral("the icon image does not match its directory entry");
const QString BadDepth = QStringLiteral("the icon has an unsupported number of bits per pixel");
const QString Compressed = QStringLiteral("the icon image is compressed in an unsupported way");
const QString BadTable = QStringLiteral("the icon colour table is invalid");
const QString BadPng = QStringLiteral("the PNG image in the icon cannot be decoded");

constexpr uchar PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// One entry's image block, already checked to lie inside the file.
struct Block {
    const uchar* data = nullptr;
    qint64 size = 0;
    bool isPng() const { return size >= 8 && std::memcmp(data, PngSignature, 8) == 0; }
};

quint16 u16(const uchar* p) {
    return qFromLittleEndian<quint16>(p);
}
quint32 u32(const uchar* p) {
    return qFromLittleEndian<quint32>(p);
}
qint32 i32(const uchar* p) {
    return qFromLittleEndian<qint32>(p);
}

QString blockOf(const QByteArray& bytes, const IconDirEntry& e, Block& block) {
    const qint64 end = qint64(e.imageOffset) + qint64(e.bytesInRes);
    if (e.bytesInRes == 0 || end > bytes.size()) return Truncated;
    block.data = reinterpret_cast<const uchar*>(bytes.constData()) + e.imageOffset;
    block.size = e.bytesInRes;
    return {};
}

// Bits per pixel of a block, for choosing among entries; -1 when unreadable.
int bitsOf(const QByteArray& bytes, const IconDirEntry& e) {
    Block block;
    if (!blockOf(bytes, e, block).isEmpty()) return -1;
    if (block.isPng()) return 32;
    return block.size >= InfoHeaderBytes ? u16(block.data + 14) : -1;
}

QString decodePng(const Block& block, const IconDirEntry& e, QRgb clear, QImage& out) {
    // Signature, chunk length, "IHDR", width, height: check the size before
    // the decoder gets a chance to allocate for it.
    if (block.size < 24) return Truncated;
    if (std::memcmp(block.data + 12, "IHDR", 4) != 0) return BadPng;
    const quint32 w = qFromBigEndian<quint32>(block.data + 16);
    const quint32 h = qFromBigEndian<quint32>(block.data + 20);
    if (w < 1 || h < 1 || w > 256 || h > 256) return BadSize;
    if (int(w) != e.width || int(h) != e.height) return Mismatch;

    const QByteArray raw =
        QByteArray::fromRawData(reinterpret_cast<const char*>(block.data), qsizetype(block.size));
    QImage png = QImage::fromData(raw, "PNG");
    if (png.isNull() || png.width() != int(w) || png.height() != int(h)) return BadPng;
    png = png.convertToFormat(QImage::Format_ARGB32);
    out = QImage(int(w), int(h), QImage::Format_RGB32);
    for (int y = 0; y < int(h); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(png.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < int(w); ++x)
            dst[x] = qAlpha(src[x]) < 128 ? clear : (src[x] | 0xFF000000u);
    }
    return {};
}

QString decodeBitmap(const Block& block, const IconDirEntry& e, QRgb clear, QImage& out) {
    if (block.size < InfoHeaderBytes) return Truncated;
    const quint32 headerSize = u32(block.data);
    if (headerSize < quint32(InfoHeaderBytes)) return BadHeader;
    if (headerSize > block.size) return Truncated;
    const qint32 biWidth = i32(block.data + 4);
    const qint32 biHeight = i32(block.data + 8);
    const int bits = u16(block.data + 14);
    const quint32 compression = u32(block.data + 16);
    const quint32 colorsUsed = u32(block.data + 32);

    // Colour and mask are stacked, so the header counts twice the rows.
    if (biWidth != e.width || qint64(biHeight) != 2 * qint64(e.height)) return Mismatch;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return BadDepth;
    if (compression != 0) return Compressed;
    const int w = e.width, h = e.height;

    qint64 tableCount = 0;
    if (bits <= 8) {
        tableCount = colorsUsed ? colorsUsed : (1u << bits);
        if (tableCount > (1 << bits)) return BadTable;
    }
    const qint64 tableAt = headerSize;
    const qint64 xorAt = tableAt + 4 * tableCount;
    const qint64 xorStride = iconRowStride(w, bits);
    const qint64 andAt = xorAt + xorStride * h;
    const qint64 andStride = iconRowStride(w, 1);
    // Some writers leave the mask out of 32-bit images: alpha says it all.
    const bool hasMask = andAt + andStride * h <= block.size;
    if (andAt > block.size || (!hasMask && bits != 32)) return Truncated;

    QRgb table[256] = {};
    for (qint64 k = 0; k < tableCount; ++k) {
        const uchar* t = block.data + tableAt + 4 * k;
        table[k] = qRgb(t[2], t[1], t[0]);
    }
    bool useAlpha = false;
    if (bits == 32) {
        for (qint64 i = 0; i < xorStride * h && !useAlpha; i += 4)
            useAlpha = block.data[xorAt + i + 3] != 0;
    }

    out = QImage(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const int row = h - 1 - y; // bottom row first in the file
        const uchar* xr = block.data + xorAt + row * xorStride;
        const uchar* ar = hasMask ? block.data + andAt + row * andStride : nullptr;
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            QRgb c = 0;
            bool isClear = ar && (ar[x >> 3] & (0x80 >> (x & 7)));
            switch (bits) {
            case 1:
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
                c = qRgb(xr[4 * x + 2], xr[4 * x + 1], xr[4 * x]);
                if (useAlpha && xr[4 * x + 3] < 128) isClear = true;
            }
            dst[x] = isClear ? clear : (c | 0xFF000000u);
        }
    }
    return {};
}

} // namespace

IconDirInfo readIconDirectory(const QByteArray& bytes) {
    IconDirInfo info;
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    if (bytes.size() < 6 || u16(p) != 0 || (u16(p + 2) != 1 && u16(p + 2) != 2)) {
        info.error = NotAnIcon;
        return info;
    }
    info.type = u16(p + 2);
    const int count = u16(p + 4);
    if (count == 0) {
        info.error = QStringLiteral("the icon holds no images");
        return info;
    }
    if (6 + 16 * qint64(count) > bytes.size()) {
        info.error = QStringLiteral("the icon directory is truncated");
        return info;
    }
    for (int i = 0; i < count; ++i) {
        const uchar* d = p + 6 + 16 * i;
        IconDirEntry e;
        e.width = d[0] ? d[0] : 256;
        e.height = d[1] ? d[1] : 256;
        e.colorCount = d[2];
        e.reserved = d[3];
        e.planes = u16(d + 4);
        e.bitCount = u16(d + 6);
        e.bytesInRes = u32(d + 8);
        e.imageOffset = u32(d + 12);
        info.entries.append(e);
    }
    return info;
}

DecodedIcon decodeIcon(const QByteArray& bytes, Colour transparent) {
    DecodedIcon result;
    const IconDirInfo dir = readIconDirectory(bytes);
    if (!dir.ok()) {
        result.error = dir.error;
        return result;
    }
    const IconDirEntry& first = dir.entries.front();
    int chosen = 0;
    int bestBits = bitsOf(bytes, first);
    for (int i = 1; i < dir.entries.size(); ++i) {
        const IconDirEntry& e = dir.entries[i];
        if (e.width != first.width || e.height != first.height) continue;
        const int bits = bitsOf(bytes, e);
        if (bits > bestBits) {
            bestBits = bits;
            chosen = i;
        }
    }
    const IconDirEntry& entry = dir.entries[chosen];

    Block block;
    result.error = blockOf(bytes, entry, block);
    if (!result.error.isEmpty()) return result;
    const QRgb clear = toQRgb(transparent);
    QImage image;
    result.error = block.isPng() ? decodePng(block, entry, clear, image)
                                 : decodeBitmap(block, entry, clear, image);
    if (!result.error.isEmpty()) return result;

    result.image = image;
    result.width = image.width();
    result.height = image.height();
    result.isCursor = dir.type == 2;
    if (result.isCursor) result.hotspot = QPoint(entry.planes, entry.bitCount);
    return result;
}

bool ReadIconSize(const QByteArray& head, const QString& path, std::int16_t& width,
                  std::int16_t& height) {
    width = 32;
    height = 32;
    uchar b[41] = {}; // bytes past the end of a short file count as 0
    std::memcpy(b, head.constData(), std::size_t(qMin<qsizetype>(head.size(), sizeof b)));

    if (b[6] >= 1 && b[6] <= 64 && b[7] >= 1 && b[7] <= 64) {
        width = b[6];
        height = b[7];
        return true;
    }
    const QString ext = path.right(3).toUpper();
    if (ext == QLatin1String("ICO") || ext == QLatin1String("CUR")) return true;

    // A bitmap's info header; a top-down bitmap stores a negative height, and
    // its absolute value is taken wide so that the most negative one fits.
    qint64 w = i32(b + 18);
    qint64 h = i32(b + 22);
    if (h < 0) h = -h;
    w = qMin<qint64>(w, 64);
    h = qMin<qint64>(h, 64);
    if (w < -32768) return false; // does not fit the 16-bit size
    width = std::int16_t(w);
    height = std::int16_t(h);
    return true;
}

} // namespace pv
