#include "formats/read_icon_size.h"

#include "formats/bitmap_info_header.h"

#include <cstring>

namespace pv {

bool ReadIconSize(const QByteArray& head, const QString& path, std::int16_t& width,
                  std::int16_t& height) {
    width = 32;
    height = 32;
    uchar b[14 + BitmapInfoHeader::Bytes] = {}; // bytes past the end of a short file count as 0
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
    const BitmapInfoHeader info = BitmapInfoHeader::fromBytes(b + 14);
    qint64 w = info.width;
    qint64 h = info.height;
    if (h < 0) h = -h;
    w = qMin<qint64>(w, 64);
    h = qMin<qint64>(h, 64);
    if (w < -32768) return false; // does not fit the 16-bit size
    width = std::int16_t(w);
    height = std::int16_t(h);
    return true;
}

} // namespace pv
