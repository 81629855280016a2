#include "formats/bmp_writer.h"

#include <QImageWriter>
#include <QSaveFile>

namespace pv {

bool writeBitmapFile(const QString& path, const QImage& image, QString* error) {
    auto fail = [error](const QString& reason) {
        if (error) *error = reason;
        return false;
    };
    if (image.isNull()) return fail(QStringLiteral("there is no image to write"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
    // Qt's BMP writer stores every image that is not 8-bit indexed at 24 bits.
    QImageWriter writer(&file, "bmp");
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
        file.cancelWriting();
        return fail(writer.errorString());
    }
    if (!file.commit()) return fail(file.errorString());
    return true;
}

} // namespace pv
