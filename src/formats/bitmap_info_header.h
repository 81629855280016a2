#pragma once
// BITMAPINFOHEADER, the record that opens every bitmap image block: in a
// .bmp file after its 14-byte file header, in an icon or cursor at the
// offset its directory entry gives. This is the one place that knows the
// record's layout; the codecs read and write it through this struct.
//
// Offset  Size  Field
//  0      4     biSize          bytes in this record (40; later versions add
//                               fields after these and say so here)
//  4      4     biWidth         signed
//  8      4     biHeight        signed; negative for a top-down bitmap. In an
//                               icon, twice the rows: colour and mask stacked
// 12      2     biPlanes        1
// 14      2     biBitCount      1, 4, 8, 16, 24 or 32
// 16      4     biCompression   0 = none
// 20      4     biSizeImage     bytes of pixel data (0 allowed when uncompressed)
// 24      4     biXPelsPerMeter
// 28      4     biYPelsPerMeter
// 32      4     biClrUsed       colour table entries (0: all 2^bits)
// 36      4     biClrImportant
//
// The older 12-byte BITMAPCOREHEADER (biSize 12) keeps only 16-bit width and
// height, planes and bit count.

#include <QByteArray>
#include <QtGlobal>
#include <optional>

namespace pv {

// Bytes in one bitmap row of `width` pixels at `bits` per pixel, padded to 4.
constexpr int iconRowStride(int width, int bits) {
    return ((width * bits + 31) / 32) * 4;
}

struct BitmapInfoHeader {
    static constexpr int Bytes = 40;
    static constexpr int CoreBytes = 12;

    quint32 size = Bytes;
    qint32 width = 0;
    qint32 height = 0;
    quint16 planes = 1;
    quint16 bitCount = 0;
    quint32 compression = 0;
    quint32 sizeImage = 0;
    qint32 xPelsPerMeter = 0;
    qint32 yPelsPerMeter = 0;
    quint32 clrUsed = 0;
    quint32 clrImportant = 0;

    // The 40 bytes at `p` taken as they stand, whatever biSize says.
    static BitmapInfoHeader fromBytes(const uchar* p);

    // The header at the start of `available` bytes: a core header (biSize 12)
    // or an info header of 40 bytes or more. Nothing when biSize is neither or
    // runs past the bytes at hand.
    static std::optional<BitmapInfoHeader> read(const uchar* p, qint64 available);

    // Writes the 40-byte form at `p`, with biSize 40.
    void write(uchar* p) const;

    bool isCore() const { return size == quint32(CoreBytes); }
};

} // namespace pv
