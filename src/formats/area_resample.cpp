/*
 * Resizes an image by splitting the work into two axes: spans lists, for each new column or row,
 * the old ones it overlaps and by how much, and resampleArea multiplies the two weights for each
 * pixel pair. Weights are whole numbers, so rounding happens only in the final divisions.
 */
#include "formats/area_resample.h"

#include <vector>

namespace pv {

namespace {

// On one axis, in units where an old pixel is `to` long and a new one
// `from` long: the old pixels each new pixel covers, and by how much.
struct Span {
    int first, count;
    int weightsAt; // into the weights
};

// Going from 3 pixels to 2, old pixels are 2 long and new ones 3: the first new pixel takes
// weights 2 and 1 from old pixels 0 and 1, the second 1 and 2 from 1 and 2. The weights of a new
// pixel add up to `from`.
std::vector<Span> spans(int from, int to, std::vector<int>& weights) {
    std::vector<Span> out(static_cast<std::size_t>(to));
    for (int j = 0; j < to; ++j) {
        const qint64 start = qint64(j) * from, end = start + from;
        const int first = int(start / to);
        // `end` is exclusive; without the - 1 the last new pixel would reach one old pixel past
        // the edge.
        const int last = int((end - 1) / to);
        out[std::size_t(j)] = {first, last - first + 1, int(weights.size())};
        for (int i = first; i <= last; ++i) {
            const qint64 lo = qMax<qint64>(start, qint64(i) * to);
            const qint64 hi = qMin<qint64>(end, qint64(i + 1) * to);
            weights.push_back(int(hi - lo));
        }
    }
    return out;
}

} // namespace

QImage resampleArea(const QImage& source, QSize size) {
    if (source.isNull() || size.isEmpty()) return {};
    const QImage in = source.convertToFormat(QImage::Format_ARGB32);
    const int sw = in.width(), sh = in.height();
    std::vector<int> xw, yw;
    const std::vector<Span> xs = spans(sw, size.width(), xw);
    const std::vector<Span> ys = spans(sh, size.height(), yw);
    const quint64 area = quint64(sw) * quint64(sh); // the weight of every new pixel
    QImage out(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        const Span& sy = ys[std::size_t(y)];
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const Span& sx = xs[std::size_t(x)];
            quint64 a = 0, r = 0, g = 0, b = 0;
            for (int j = 0; j < sy.count; ++j) {
                const auto* row = reinterpret_cast<const QRgb*>(in.constScanLine(sy.first + j));
                const quint64 wy = quint64(yw[std::size_t(sy.weightsAt + j)]);
                for (int i = 0; i < sx.count; ++i) {
                    const QRgb p = row[sx.first + i];
                    const quint64 w = wy * quint64(xw[std::size_t(sx.weightsAt + i)]) * qAlpha(p);
                    a += w;
                    r += w * qRed(p);
                    g += w * qGreen(p);
                    b += w * qBlue(p);
                }
            }
            // Only clear pixels were covered, and the means below would divide by zero.
            if (a == 0) {
                dst[x] = 0;
                continue;
            }
            const auto mean = [a](quint64 v) { return int((v + a / 2) / a); };
            // Colours are divided by the alpha-weighted sum, alpha by the full area. An opaque red
            // and a clear pixel merged into one stay at red 255, with alpha (255 + 1) / 2 = 128.
            dst[x] = qRgba(mean(r), mean(g), mean(b), int((a + area / 2) / area));
        }
    }
    return out;
}

} // namespace pv
