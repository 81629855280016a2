#include "formats/metafile.h"

#include "formats/alpha_rule.h"
#include "formats/png_decoder.h"

#include <QtEndian>
#include <cmath>
#include <ctime>
#include <optional>

#ifdef PIXELVANE_HAVE_WMF
#include <libwmf/api.h>
#include <libwmf/gd.h>
#endif

namespace pv {
namespace {

constexpr quint32 PlaceableKey = 0x9AC6CDD7u;
constexpr int PlaceableBytes = 22;
constexpr int MetaHeaderBytes = 18;
constexpr int MaxSide = 8192;

// Where the METAHEADER starts: after the placeable header when there is one.
int metaHeaderAt(const QByteArray& bytes) {
    return bytes.size() >= 4 && qFromLittleEndian<quint32>(bytes.constData()) == PlaceableKey
               ? PlaceableBytes
               : 0;
}

} // namespace

bool looksLikeMetafile(const QByteArray& head) {
    if (head.size() < 6) return false;
    if (qFromLittleEndian<quint32>(head.constData()) == PlaceableKey) return true;
    const auto type = qFromLittleEndian<quint16>(head.constData());
    const auto words = qFromLittleEndian<quint16>(head.constData() + 2);
    const auto version = qFromLittleEndian<quint16>(head.constData() + 4);
    return (type == 1 || type == 2) && words == 9 && (version == 0x0100 || version == 0x0300);
}

#ifdef PIXELVANE_HAVE_WMF

namespace {

// Owns a libwmf session. The picture comes back as PNG bytes through the
// sink: libwmf then frees its own canvas, which it would otherwise hand over
// with no way to free it.
struct WmfSession {
    wmfAPI* api = nullptr;
    bool open = false;
    ~WmfSession() {
        if (!api) return;
        if (open) wmf_mem_close(api);
        wmf_api_destroy(api);
    }
};

int appendPng(void* context, char* buffer, int length) {
    static_cast<QByteArray*>(context)->append(buffer, length);
    return length;
}

// Processor time of this thread, so that a busy machine does not cut short
// a metafile that would draw in time on an idle one.
qint64 threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

struct Budget {
    qint64 end = threadMilliseconds() + MaxMetafileMilliseconds;
    bool expired = false;
};

int checkTime(void* context, float) {
    auto* budget = static_cast<Budget*>(context);
    if (threadMilliseconds() > budget->end) budget->expired = true;
    return budget->expired ? 1 : 0;
}

// Placeable header: key, handle, then left, top, right, bottom (signed 16
// bits, in units) and the units per inch.
std::optional<wmfD_Rect> placeableFrame(const QByteArray& bytes) {
    if (metaHeaderAt(bytes) != PlaceableBytes || bytes.size() < PlaceableBytes) return std::nullopt;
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

// The size drawn: the metafile's own, or smaller within the budget.
QSize drawnSize(double width, double height) {
    double scale = qMin(1.0, MaxSide / qMax(width, height));
    if (width * height * scale * scale > double(MaxMetafilePixels))
        scale = std::sqrt(double(MaxMetafilePixels) / (width * height));
    return {qMax(1, int(width * scale)), qMax(1, int(height * scale))};
}

} // namespace

DrawnMetafile loadMetafile(const QByteArray& bytes, Colour transparent) {
    const auto failure = [](const QString& reason) { return DrawnMetafile{{}, reason}; };
    const QString damaged = QStringLiteral("the metafile is damaged");
    const int headerAt = metaHeaderAt(bytes);
    if (bytes.size() < headerAt + MetaHeaderBytes) return failure(damaged);

    // libwmf sets aside room for the largest record the header names before
    // it reads one; no record can be larger than the file.
    QByteArray data = bytes; // libwmf wants a writable buffer; it lives as long as the session
    const quint32 fileWords = quint32((data.size() - headerAt) / 2);
    uchar* header = reinterpret_cast<uchar*>(data.data()) + headerAt;
    if (qFromLittleEndian<quint32>(header + 12) > fileWords)
        qToLittleEndian<quint32>(fileWords, header + 12);

    WmfSession wmf;
    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    const unsigned long flags =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&wmf.api, flags, &options) != wmf_E_None)
        return failure(QStringLiteral("the metafile renderer could not start"));
    auto* device = WMF_GD_GetData(wmf.api);
    if (!(device->flags & WMF_GD_SUPPORTS_PNG))
        return failure(QStringLiteral("the metafile renderer cannot hand over pictures"));
    QByteArray png;
    device->type = wmf_gd_png;
    device->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
    device->sink.context = &png;
    device->sink.function = appendPng;
    Budget budget;
    wmf_status_function(wmf.api, &budget, checkTime);
    const QString tooSlow = QStringLiteral("the metafile takes too long to draw");

    if (wmf_mem_open(wmf.api, reinterpret_cast<unsigned char*>(data.data()), long(data.size())) !=
        wmf_E_None)
        return failure(damaged);
    wmf.open = true;
    wmfD_Rect box{};
    if (wmf_scan(wmf.api, 0, &box) != wmf_E_None) return failure(budget.expired ? tooSlow : damaged);
    unsigned int width = 0;
    unsigned int height = 0;
    if (wmf_display_size(wmf.api, &width, &height, 96, 96) != wmf_E_None || width == 0 ||
        height == 0)
        return failure(QStringLiteral("the metafile has no size"));

    // The scan gives the box of what is drawn; a placeable metafile names its
    // own frame, which libwmf places at the origin in points (1/72 inch).
    if (const auto frame = placeableFrame(bytes)) box = *frame;
    const QSize size = drawnSize(width, height);
    device->bbox = box;
    device->width = unsigned(size.width());
    device->height = unsigned(size.height());
    if (wmf_play(wmf.api, 0, &box) != wmf_E_None) return failure(budget.expired ? tooSlow : damaged);
    const DecodedPng picture = decodePng(png, MaxSide, MaxMetafilePixels);
    if (!picture.ok()) return failure(damaged);
    return {flattenOnto(picture.image, transparent), {}};
}

#else

DrawnMetafile loadMetafile(const QByteArray&, Colour) {
    return {{}, QStringLiteral("metafiles are not supported in this build")};
}

#endif

} // namespace pv
