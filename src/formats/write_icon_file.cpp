/*
 * Encodes the picture in memory first and passes only finished bytes to writeWholeFile, so an
 * image that cannot be encoded leaves the disk untouched.
 */
#include "formats/write_icon_file.h"

#include "formats/ico_codec.h"
#include "formats/whole_file.h"

namespace pv {

bool WriteIconFile(const QString& path, const QImage& source, Colour transparent, int depth,
                   QString* error) {
    const QByteArray bytes = encodeIcon(source, transparent, depth);
    if (bytes.isEmpty()) {
        // Empty bytes carry no reason, so the depth decides which message fits.
        if (error) {
            *error =
                (depth == 1 || depth == 4 || depth == 8 || depth == 24)
                    ? QStringLiteral("the image size is not supported for an icon")
                    : QStringLiteral("an icon cannot be written at %1 bits per pixel").arg(depth);
        }
        return false;
    }
    return writeWholeFile(path, bytes, error);
}

} // namespace pv
