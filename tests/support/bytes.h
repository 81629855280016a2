#pragma once
// The byte fixtures of the tests: little-endian fields, whole files, and the
// blocks of bitmaps, icons and resource directories built by hand, so that a
// test states the bytes a reader must take without going through our writers.

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPair>
#include <QtEndian>
#include <functional>

namespace pv::test {

// --- little-endian fields --------------------------------------------------

inline int u8(const QByteArray& b, qsizetype at) {
    return uchar(b.at(at));
}
inline int u16(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}
inline qint64 u32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// Writes over bytes that are already there; a value wraps to its width.
inline void put16(QByteArray& b, qsizetype at, qint64 v) {
    qToLittleEndian<quint16>(quint16(v), reinterpret_cast<uchar*>(b.data()) + at);
}
inline void put32(QByteArray& b, qsizetype at, qint64 v) {
    qToLittleEndian<quint32>(quint32(v), reinterpret_cast<uchar*>(b.data()) + at);
}

// A field on its own, to append or to splice in.
inline QByteArray le16(qint64 v) {
    QByteArray b(2, '\0');
    put16(b, 0, v);
    return b;
}
inline QByteArray le32(qint64 v) {
    QByteArray b(4, '\0');
    put32(b, 0, v);
    return b;
}

// --- files -------------------------------------------------------------------

// The whole file; empty when it cannot be read.
inline QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// False unless every byte was written.
inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// --- bitmaps and icons ---------------------------------------------------------

// Bytes in one bitmap row, padded to 4.
inline int dibStride(int width, int bits) {
    return (width * bits + 31) / 32 * 4;
}

// BITMAPINFOHEADER: biSize 40, one plane, no compression; `height` as stored
// (an icon block stores twice its rows).
inline QByteArray infoHeader(qint64 width, qint64 height, int bits) {
    QByteArray b(40, '\0');
    put32(b, 0, 40);
    put32(b, 4, width);
    put32(b, 8, height);
    put16(b, 12, 1);
    put16(b, 14, bits);
    return b;
}

// A BMP file's two headers, its pixels to follow at offset 54; the file
// header claims `fileSize` bytes.
inline QByteArray bmpHeaders(qint64 width, qint64 height, int bits, qint64 fileSize = 54) {
    QByteArray b("BM");
    b += le32(fileSize) + le32(0) + le32(54);
    return b + infoHeader(width, height, bits);
}

// One picture as an icon block would hold it: a palette (the plain colours
// at 24 and 32 bits, with alpha at 32), which entry each pixel takes, and
// which pixels the AND mask clears.
struct DibImage {
    int width, height;
    int bits; // 1, 4, 8, 24, 32; 0 stores the picture as PNG
    QList<QRgb> palette;
    std::function<int(int, int)> indexAt = [](int, int) { return 0; };
    std::function<bool(int, int)> clearAt = [](int, int) { return false; };
    bool withMask = true; // false leaves the AND rows out
};

inline QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The info header (height doubled), colour table, XOR rows and AND rows,
// rows bottom first; or the PNG of the picture, clear pixels transparent.
inline QByteArray dibBlock(const DibImage& im) {
    if (im.bits == 0) {
        QImage png(im.width, im.height, QImage::Format_ARGB32);
        for (int y = 0; y < im.height; ++y)
            for (int x = 0; x < im.width; ++x)
                png.setPixel(x, y, im.clearAt(x, y) ? 0u : im.palette[im.indexAt(x, y)]);
        return pngBytes(png);
    }
    const int colours = im.bits <= 8 ? 1 << im.bits : 0;
    const int xorStride = dibStride(im.width, im.bits);
    const int andStride = im.withMask ? dibStride(im.width, 1) : 0;
    QByteArray b = infoHeader(im.width, 2 * im.height, im.bits) +
                   QByteArray(colours * 4 + (xorStride + andStride) * im.height, '\0');
    for (int i = 0; i < im.palette.size() && i < colours; ++i)
        put32(b, 40 + i * 4, im.palette[i] & 0xFFFFFF);
    const int xorAt = 40 + colours * 4;
    const int andAt = xorAt + xorStride * im.height;
    for (int y = 0; y < im.height; ++y) {
        const int row = im.height - 1 - y;
        char* px = b.data() + xorAt + row * xorStride;
        for (int x = 0; x < im.width; ++x) {
            const int index = im.indexAt(x, y);
            switch (im.bits) {
            case 1: px[x / 8] = char(px[x / 8] | (index & 1) << (7 - x % 8)); break;
            case 4: px[x / 2] = char(px[x / 2] | (x % 2 ? index : index << 4)); break;
            case 8: px[x] = char(index); break;
            default: { // 24 and 32: blue, green, red (, alpha)
                const QRgb c = im.palette[index];
                char* p = px + x * (im.bits / 8);
                p[0] = char(qBlue(c));
                p[1] = char(qGreen(c));
                p[2] = char(qRed(c));
                if (im.bits == 32) p[3] = char(qAlpha(c));
            }
            }
            if (im.withMask && im.clearAt(x, y))
                b[andAt + row * andStride + x / 8] = char(b[andAt + row * andStride + x / 8] |
                                                          (0x80 >> (x % 8)));
        }
    }
    return b;
}

// An icon file: the directory (type 1, one entry a block, each entry's size
// as given) over the blocks laid out one after the other.
inline QByteArray iconFile(const QList<QByteArray>& blocks, const QList<QPair<int, int>>& sizes) {
    QByteArray out(6 + 16 * blocks.size(), '\0');
    put16(out, 2, 1);
    put16(out, 4, blocks.size());
    qint64 offset = out.size();
    for (int i = 0; i < blocks.size(); ++i) {
        const int e = 6 + 16 * i;
        out[e] = char(sizes[i].first & 0xFF);
        out[e + 1] = char(sizes[i].second & 0xFF);
        put32(out, e + 8, blocks[i].size());
        put32(out, e + 12, offset);
        offset += blocks[i].size();
    }
    for (const QByteArray& b : blocks)
        out += b;
    return out;
}

// The image block of a one-image icon or cursor file.
inline QByteArray iconBlock(const QByteArray& oneImageFile) {
    return oneImageFile.mid(22);
}

// --- executables -----------------------------------------------------------------

// A resource directory at `at`: its count of id entries, then each entry's
// id and its offset (the high bit set: a subdirectory).
inline void putResourceDirectory(QByteArray& b, int at,
                                 const QList<QPair<quint32, quint32>>& entries) {
    put16(b, at + 14, entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        put32(b, at + 16 + i * 8, entries[i].first);
        put32(b, at + 20 + i * 8, entries[i].second);
    }
}

} // namespace pv::test
