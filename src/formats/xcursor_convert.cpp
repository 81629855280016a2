/*
 * Builds X11 cursor images from the bytes of an icon, cursor or animated cursor. The pictures are
 * decoded at their own size first; that size joins the extra ones in a sorted list, and each size
 * then gets every step, copied or scaled. Scaling starts from the decoded picture, not from
 * another scaled one, so errors do not add up.
 */
#include "formats/xcursor_convert.h"

#include "formats/ani_reader.h"

#include <QStringList>
#include <algorithm>

namespace pv {
namespace {

// X refuses a cursor whose hotspot lies outside it; older writers were not
// always careful.
QPoint inside(QPoint p, const QImage& image) {
    // The image must have at least one pixel, as std::clamp needs an upper bound not below the
    // lower. On 32 x 32, (40, -3) becomes (31, 0).
    return {std::clamp(p.x(), 0, image.width() - 1), std::clamp(p.y(), 0, image.height() - 1)};
}

XcursorFrame frameOf(const AniFrameImage& source, int nominalSize, quint32 delayMs) {
    XcursorFrame f;
    f.nominalSize = nominalSize;
    f.image = source.image;
    f.hotspot = inside(source.hotspot, source.image);
    f.delayMs = delayMs;
    return f;
}

int ownSize(const QImage& image) {
    return std::max(image.width(), image.height());
}

QString ownFrames(const QByteArray& bytes, QList<XcursorFrame>& out) {
    if (looksLikeAni(bytes)) {
        const DecodedAni ani = decodeAni(bytes);
        if (!ani.ok()) return ani.error;
        const int nominal = ownSize(ani.frames[ani.file.sequence.front()].image);
        // Rates go by step, not by frame: a frame the sequence names twice becomes two images,
        // each with its own delay.
        for (qsizetype step = 0; step < ani.file.sequence.size(); ++step)
            out.append(frameOf(ani.frames[ani.file.sequence[step]], nominal,
                               aniRateToMilliseconds(ani.file.rates[step])));
        return {};
    }
    const AniFrameImage single = decodeAniFrame(bytes);
    if (!single.ok()) return single.error;
    out.append(frameOf(single, ownSize(single.image), 0));
    return {};
}

} // namespace

std::optional<QList<int>> parseXcursorSizes(const QString& text) {
    QList<int> sizes;
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int size = part.trimmed().toInt(&ok);
        // One bad part refuses the whole list. Empty text also ends here, since it splits into one
        // empty part that is no number.
        if (!ok || size < MinXcursorSize || size > MaxXcursorSize) return std::nullopt;
        if (!sizes.contains(size)) sizes.append(size);
    }
    return sizes;
}

quint32 aniRateToMilliseconds(quint32 rate) {
    // Adding half the divisor rounds to nearest: rate 10 gives 10030 / 60 = 167 ms. The product
    // needs 64 bits, and a result beyond 32 bits is capped below.
    const quint64 ms = (quint64(rate) * 1000 + 30) / 60;
    return ms > 0xFFFFFFFFu ? 0xFFFFFFFFu : quint32(ms);
}

// Both nominal sizes must be at least 1, as each serves as a divisor.
XcursorFrame scaledXcursorFrame(const XcursorFrame& frame, int nominalSize) {
    const qint64 from = frame.nominalSize, to = nominalSize;
    const QImage& src = frame.image.format() == QImage::Format_ARGB32
                            ? frame.image
                            : frame.image.convertToFormat(QImage::Format_ARGB32);
    // Rounds to nearest but keeps one pixel: a side of 1 going from 32 to 8 gives 24 / 32 = 0,
    // raised to 1.
    const auto side = [&](int length) { return int(std::max<qint64>(1, (length * to + from / 2) / from)); };
    QImage out(side(src.width()), side(src.height()), QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(
            src.constScanLine(int(std::min<qint64>(y * from / to, src.height() - 1))));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = in[std::min<qint64>(x * from / to, src.width() - 1)];
    }
    // The first scaled pixel whose source is the hotspot pixel: ceil(h * to / from).
    const auto spot = [&](int h) { return int((h * to + from - 1) / from); };
    XcursorFrame scaled = frame;
    scaled.nominalSize = nominalSize;
    scaled.image = out;
    // The rounded-up hotspot can land one past the edge: from 32 to 16, 31 gives 527 / 32 = 16,
    // which is pulled back to 15.
    scaled.hotspot = inside({spot(frame.hotspot.x()), spot(frame.hotspot.y())}, out);
    return scaled;
}

XcursorConversion convertToXcursor(const QByteArray& cursorBytes, const QList<int>& extraSizes) {
    XcursorConversion c;
    QList<XcursorFrame> own;
    c.error = ownFrames(cursorBytes, own);
    if (!c.ok()) return c;
    QList<int> sizes = extraSizes;
    // The own size may be among the extra ones already. Sorting must come first, because
    // std::unique drops only neighbouring repeats.
    sizes.append(own.front().nominalSize);
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    // Counted before anything is scaled: the file has room for only so many.
    const qint64 images = qint64(sizes.size()) * own.size();
    if (images > MaxXcursorImages) {
        c.error = QStringLiteral("the cursor would have %1 images (%2 %3 at %4 %5), more than "
                                 "the %6 an X11 cursor may hold")
                      .arg(images)
                      .arg(own.size())
                      .arg(own.size() == 1 ? QStringLiteral("step") : QStringLiteral("steps"))
                      .arg(sizes.size())
                      .arg(sizes.size() == 1 ? QStringLiteral("size") : QStringLiteral("sizes"))
                      .arg(MaxXcursorImages);
        return c;
    }
    // Sizes form the outer loop so that the steps of one size stay together in playing order.
    for (int size : sizes)
        for (const XcursorFrame& f : own)
            c.frames.append(size == f.nominalSize ? f : scaledXcursorFrame(f, size));
    return c;
}

XcursorConversion convertCursorFile(const QString& path, const QList<int>& extraSizes) {
    QString error;
    const QByteArray bytes = readAniBytes(path, &error);
    if (!error.isEmpty()) {
        XcursorConversion c;
        c.error = error;
        return c;
    }
    return convertToXcursor(bytes, extraSizes);
}

} // namespace pv
