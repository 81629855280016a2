#include "formats/bmp_writer.h"

#include "formats/whole_file.h"

#include <QBuffer>
#include <QImageWriter>

namespace pv {

QByteArray encodeBitmap(const QImage& image) {
    if (image.isNull()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Qt's BMP writer stores every image that is not 8-bit indexed at 24 bits.
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) return {};
    return bytes;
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
