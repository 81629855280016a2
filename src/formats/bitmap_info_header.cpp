/*
 * Converts the bitmap header between its little-endian bytes and the struct, field by field, so
 * neither alignment nor the machine's byte order matters. Field values such as planes or bit count
 * are passed on unchecked.
 */
#include "formats/bitmap_info_header.h"

#include <QtEndian>

namespace pv {

// Needs 40 readable bytes at p; read makes sure of that before calling it.
BitmapInfoHeader BitmapInfoHeader::fromBytes(const uchar* p) {
    BitmapInfoHeader h;
    h.size = qFromLittleEndian<quint32>(p + 0);
    h.width = qFromLittleEndian<qint32>(p + 4);
    h.height = qFromLittleEndian<qint32>(p + 8);
    h.planes = qFromLittleEndian<quint16>(p + 12);
    h.bitCount = qFromLittleEndian<quint16>(p + 14);
    h.compression = qFromLittleEndian<quint32>(p + 16);
    h.sizeImage = qFromLittleEndian<quint32>(p + 20);
    h.xPelsPerMeter = qFromLittleEndian<qint32>(p + 24);
    h.yPelsPerMeter = qFromLittleEndian<qint32>(p + 28);
    h.clrUsed = qFromLittleEndian<quint32>(p + 32);
    h.clrImportant = qFromLittleEndian<quint32>(p + 36);
    return h;
}

std::optional<BitmapInfoHeader> BitmapInfoHeader::read(const uchar* p, qint64 available) {
    if (available < 4) return std::nullopt;
    const quint32 size = qFromLittleEndian<quint32>(p);
    if (size == quint32(CoreBytes) && available >= CoreBytes) {
        BitmapInfoHeader h;
        h.size = size;
        // The core form has unsigned 16-bit sizes, so height cannot be negative here; fields it
        // lacks keep their defaults.
        h.width = qFromLittleEndian<quint16>(p + 4);
        h.height = qFromLittleEndian<quint16>(p + 6);
        h.planes = qFromLittleEndian<quint16>(p + 8);
        h.bitCount = qFromLittleEndian<quint16>(p + 10);
        return h;
    }
    // A longer header, say 124 bytes, must be present in full although only its first 40 are
    // decoded; `size` keeps the 124, so a caller can find what follows.
    if (size < quint32(Bytes) || qint64(size) > available) return std::nullopt;
    return fromBytes(p);
}

void BitmapInfoHeader::write(uchar* p) const {
    qToLittleEndian<quint32>(quint32(Bytes), p + 0);
    qToLittleEndian<qint32>(width, p + 4);
    qToLittleEndian<qint32>(height, p + 8);
    qToLittleEndian<quint16>(planes, p + 12);
    qToLittleEndian<quint16>(bitCount, p + 14);
    qToLittleEndian<quint32>(compression, p + 16);
    qToLittleEndian<quint32>(sizeImage, p + 20);
    qToLittleEndian<qint32>(xPelsPerMeter, p + 24);
    qToLittleEndian<qint32>(yPelsPerMeter, p + 28);
    qToLittleEndian<quint32>(clrUsed, p + 32);
    qToLittleEndian<quint32>(clrImportant, p + 36);
}

} // namespace pv
