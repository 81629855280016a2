/*
 * Lays out a whole 24-bit bitmap in one buffer, headers first and pixel rows after, then passes
 * that buffer to the whole-file writer. The encoder has no error text of its own: an empty array
 * is its sole sign of failure, and the file function stops on it before touching the disk.
 */
#include "formats/bmp_writer.h"

#include "formats/bitmap_info_header.h"
#include "formats/whole_file.h"

#include <QtEndian>

namespace pv {
namespace {
constexpr int FileHeaderBytes = 14;
}

QByteArray encodeBitmap(const QImage& source) {
    if (source.isNull()) return {};
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    // Rounds the row's bits up to whole 32-bit words. For w = 5 that is 120 bits, (120 + 31) / 32
    // = 4 words, so 16 bytes, the last one padding.
    const qint64 stride = (qint64(w) * 24 + 31) / 32 * 4;
    const qint64 pixelsAt = FileHeaderBytes + BitmapInfoHeader::Bytes;
    const qint64 total = pixelsAt + stride * h;
    // Checked before allocating; it also keeps the casts to quint32 below from losing bits.
    if (total > 0x7FFFFFFF) return {};

    QByteArray out(qsizetype(total), '\0'); // zero-filled: row padding needs no writes
    auto* p = reinterpret_cast<uchar*>(out.data());
    p[0] = 'B';
    p[1] = 'M';
    qToLittleEndian<quint32>(quint32(total), p + 2);
    qToLittleEndian<quint32>(quint32(pixelsAt), p + 10);

    BitmapInfoHeader info;
    info.width = w;
    info.height = h;
    info.bitCount = 24;
    info.sizeImage = quint32(stride * h);
    info.xPelsPerMeter = image.dotsPerMeterX();
    info.yPelsPerMeter = image.dotsPerMeterY();
    info.write(p + FileHeaderBytes);

    for (int row = 0; row < h; ++row) {
        const auto* src = reinterpret_cast<const QRgb*>(image.constScanLine(h - 1 - row));
        uchar* dst = p + pixelsAt + row * stride;
        for (int x = 0; x < w; ++x) {
            dst[3 * x] = uchar(qBlue(src[x]));
            dst[3 * x + 1] = uchar(qGreen(src[x]));
            dst[3 * x + 2] = uchar(qRed(src[x]));
        }
    }
    return out;
}

bool writeBitmapFile(const QString& path, const QImage& image, QString* error) {
    const QByteArray bytes = encodeBitmap(image);
    if (bytes.isEmpty()) {
        if (error) *error = QStringLiteral("there is no image to write");
        return false;
    }
    return writeWholeFile(path, bytes, error);
}

} // namespace pv
