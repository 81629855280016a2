#include "formats/picture_loader.h"

#include "document/surface.h"
#include "formats/ico_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>
#include <climits>
#include <optional>

#ifdef PIXELVANE_HAVE_WMF
#include <libwmf/api.h>
#include <libwmf/gd.h>
#endif

namespace pv {
namespace {

// Icon files are small; anything far beyond the largest real one (256 x 256
// images at 32 bits, a handful of them) is not worth reading into memory.
constexpr qint64 MaxIconFileBytes = 64 * 1024 * 1024;

LoadedPicture failure(const QString& reason) {
    return {{}, reason};
}

QString tooLarge(QSize size) {
    return QStringLiteral("the picture is too large (%1 x %2 pixels; at most %3 x %3)")
        .arg(size.width())
        .arg(size.height())
        .arg(MaxPictureSide);
}

// ICONDIR: reserved 0, then type 1 (icon) or 2 (cursor).
bool looksLikeIcon(const QByteArray& head) {
    if (head.size() < 6) return false;
    const auto type = qFromLittleEndian<quint16>(head.constData() + 2);
    return qFromLittleEndian<quint16>(head.constData()) == 0 && (type == 1 || type == 2);
}

// The placeable key, or a plain METAHEADER: type 1 or 2, header size 9 words.
bool looksLikeMetafile(const QByteArray& head) {
    if (head.size() < 6) return false;
    if (qFromLittleEndian<quint32>(head.constData()) == 0x9AC6CDD7u) return true;
    const auto type = qFromLittleEndian<quint16>(head.constData());
    const auto words = qFromLittleEndian<quint16>(head.constData() + 2);
    const auto version = qFromLittleEndian<quint16>(head.constData() + 4);
    return (type == 1 || type == 2) && words == 9 && (version == 0x0100 || version == 0x0300);
}

// Qt's bitmap reader does not tell the size before reading, so it comes from
// the headers: BITMAPFILEHEADER (14 bytes), then the info header's width and
// height (16 bits in the old core header, 32 and signed in the later ones).
QSize bitmapHeaderSize(const QByteArray& head) {
    if (head.size() < 26 || !head.startsWith("BM")) return {};
    const char* p = head.constData();
    if (qFromLittleEndian<quint32>(p + 14) == 12)
        return {qFromLittleEndian<quint16>(p + 18), qFromLittleEndian<quint16>(p + 20)};
    const auto side = [](qint32 v) { return int(qMin<qint64>(qAbs(qint64(v)), INT_MAX)); };
    return {side(qFromLittleEndian<qint32>(p + 18)), side(qFromLittleEndian<qint32>(p + 22))};
}

LoadedPicture loadIconFile(QFile& file, Colour transparent) {
    if (file.size() > MaxIconFileBytes)
        return failure(QStringLiteral("the file is too large to be an icon or cursor"));
    const QByteArray bytes = file.readAll();
    const DecodedIcon icon = decodeIcon(bytes, transparent);
    if (!icon.ok()) return failure(icon.error);
    return {icon.image.convertToFormat(QImage::Format_RGB32), {}};
}

LoadedPicture loadMetafileFrom(QFile& file, Colour transparent) {
    if (file.size() > MaxIconFileBytes) return failure(QStringLiteral("the metafile is too large"));
    return loadMetafile(file.readAll(), transparent);
}

} // namespace

QImage flattenOnto(const QImage& image, Colour transparent) {
    if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB32);
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size(), QImage::Format_RGB32);
    const QRgb back = toQRgb(transparent);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int a = qAlpha(in[x]);
            if (a < 128) {
                dst[x] = back;
                continue;
            }
            const auto blend = [a](int fg, int bg) {
                return (fg * a + bg * (255 - a) + 127) / 255;
            };
            dst[x] = qRgb(blend(qRed(in[x]), qRed(back)), blend(qGreen(in[x]), qGreen(back)),
                          blend(qBlue(in[x]), qBlue(back)));
        }
    }
    return out;
}

LoadedPicture loadPicture(const QString& path, Colour transparent) {
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!info.exists()) return failure(QStringLiteral("cannot find the file %1").arg(name));
    if (info.isDir()) return failure(QStringLiteral("%1 is a folder, not a picture").arg(name));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(QStringLiteral("cannot read %1: %2").arg(name, file.errorString()));

    const QByteArray head = file.peek(26);
    const QString extension = info.suffix().toLower();
    // Our own decoder reads every icon: Qt's refuses some that we write.
    if (looksLikeIcon(head)) return loadIconFile(file, transparent);
    if (looksLikeMetafile(head)) return loadMetafileFrom(file, transparent);

    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format(); // detected from the content
    if (!reader.canRead() || format == "ico" || format == "cur") {
        // Unknown content: let the name pick the reader that explains best.
        if (extension == "ico" || extension == "cur") return loadIconFile(file, transparent);
        if (extension == "wmf") return loadMetafileFrom(file, transparent);
        return failure(
            QStringLiteral("%1 is not a picture in a format that can be opened").arg(name));
    }
    // Refuse huge pictures from the header alone, before anything is allocated.
    QSize size = reader.size();
    if (!size.isValid()) size = bitmapHeaderSize(head);
    if (size.isValid() && (size.width() > MaxPictureSide || size.height() > MaxPictureSide))
        return failure(tooLarge(size));
    QImage image;
    if (!reader.read(&image))
        return failure(QStringLiteral("%1 is damaged: %2").arg(name, reader.errorString()));
    if (image.width() > MaxPictureSide || image.height() > MaxPictureSide)
        return failure(tooLarge(image.size()));
    return {flattenOnto(image, transparent), {}};
}

#ifdef PIXELVANE_HAVE_WMF

namespace {

// Owns a libwmf session; destroying the API frees the image it rendered.
struct WmfSession {
    wmfAPI* api = nullptr;
    bool open = false;
    ~WmfSession() {
        if (!api) return;
        if (open) wmf_mem_close(api);
        wmf_api_destroy(api);
    }
};

// gd's true-colour pixels: 7-bit alpha on top, 0 opaque and 127 clear.
QRgb fromGd(int pixel) {
    const int clear = (pixel >> 24) & 0x7F;
    return qRgba((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF,
                 255 - (clear * 255 + 63) / 127);
}

// Placeable header: key, handle, then left, top, right, bottom (signed 16
// bits, in units) and the units per inch.
std::optional<wmfD_Rect> placeableFrame(const QByteArray& bytes) {
    if (bytes.size() < 22 || qFromLittleEndian<quint32>(bytes.constData()) != 0x9AC6CDD7u)
        return std::nullopt;
    const auto at = [&bytes](int offset) {
        return qFromLittleEndian<qint16>(bytes.constData() + offset);
    };
    const int width = qAbs(at(10) - at(6));
    const int height = qAbs(at(12) - at(8));
    const int inch = qFromLittleEndian<quint16>(bytes.constData() + 14);
    if (width == 0 || height == 0 || inch == 0) return std::nullopt;
    wmfD_Rect frame{};
    frame.BR.x = float(width * 72.0 / inch);
    frame.BR.y = float(height * 72.0 / inch);
    return frame;
}

} // namespace

LoadedPicture loadMetafile(const QByteArray& bytes, Colour transparent) {
    const QString damaged = QStringLiteral("the metafile is damaged");
    WmfSession wmf;
    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    const unsigned long flags =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&wmf.api, flags, &options) != wmf_E_None)
        return failure(QStringLiteral("the metafile renderer could not start"));
    auto* device = WMF_GD_GetData(wmf.api);
    device->type = wmf_gd_image;

    QByteArray data = bytes; // libwmf wants a writable buffer; it lives as long as the session
    if (wmf_mem_open(wmf.api, reinterpret_cast<unsigned char*>(data.data()), data.size()) !=
        wmf_E_None)
        return failure(damaged);
    wmf.open = true;
    wmfD_Rect box{};
    if (wmf_scan(wmf.api, 0, &box) != wmf_E_None) return failure(damaged);
    unsigned int width = 0;
    unsigned int height = 0;
    if (wmf_display_size(wmf.api, &width, &height, 96, 96) != wmf_E_None || width == 0 ||
        height == 0)
        return failure(QStringLiteral("the metafile has no size"));
    if (width > unsigned(MaxPictureSide) || height > unsigned(MaxPictureSide))
        return failure(tooLarge(QSize(int(qMin(width, 1u << 30)), int(qMin(height, 1u << 30)))));

    // The scan gives the box of what is drawn; a placeable metafile names its
    // own frame, which libwmf places at the origin in points (1/72 inch).
    if (const auto frame = placeableFrame(bytes)) box = *frame;
    device->bbox = box;
    device->width = width;
    device->height = height;
    if (wmf_play(wmf.api, 0, &box) != wmf_E_None || !device->gd_image) return failure(damaged);
    const int* pixels = wmf_gd_image_pixels(device->gd_image);
    if (!pixels) return failure(damaged);

    QImage image(int(width), int(height), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = fromGd(pixels[qsizetype(y) * width + x]);
    }
    return {flattenOnto(image, transparent), {}};
}

#else

LoadedPicture loadMetafile(const QByteArray&, Colour) {
    return failure(QStringLiteral("metafiles are not supported in this build"));
}

#endif

} // namespace pv
