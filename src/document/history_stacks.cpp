#include "history_stacks.h"

#include <algorithm>
#include <cstring>

namespace pv {

// One recorded image. Its runs cover the rectangle left, top, boxWidth x
// boxHeight row by row; a run either keeps the pixels of `base` or fills
// with one colour. Without a base the runs cover the whole image.
struct HistoryStepData {
    std::int16_t width = 0;
    std::int16_t height = 0;
    int depth = 0; // snapshots between this one and the whole one below it
    std::shared_ptr<const HistoryStepData> base;
    int left = 0, top = 0, boxWidth = 0, boxHeight = 0;
    std::vector<std::uint8_t> runs;
};

namespace {

// A run is a length and a kind in one variable-length number, then the
// colour: three bytes for an opaque pixel, four for anything else.
enum RunKind : std::uint32_t { Keep = 0, Fill24 = 1, Fill32 = 2 };

class RunWriter {
  public:
    explicit RunWriter(std::vector<std::uint8_t>& out) : m_out(out) {}

    void keep(QRgb c) {
        // A run of one colour goes on over pixels that already have it.
        if (m_kind != Keep && c == m_colour) {
            ++m_length;
            return;
        }
        if (m_kind != Keep) flush();
        m_kind = Keep;
        ++m_length;
    }
    void fill(QRgb c) {
        if (m_kind == Keep || c != m_colour) {
            flush();
            m_kind = qAlpha(c) == 255 ? Fill24 : Fill32;
            m_colour = c;
        }
        ++m_length;
    }
    // A last run that keeps pixels says nothing: decoding stops there anyway.
    void finish() {
        if (m_kind != Keep) flush();
    }

  private:
    void flush() {
        if (m_length == 0) return;
        std::uint32_t v = (m_length << 2) | m_kind;
        while (v >= 0x80) {
            m_out.push_back(std::uint8_t(v | 0x80));
            v >>= 7;
        }
        m_out.push_back(std::uint8_t(v));
        const std::uint32_t u = m_colour;
        const int bytes = m_kind == Fill24 ? 3 : m_kind == Fill32 ? 4 : 0;
        for (int i = 0; i < bytes; ++i) m_out.push_back(std::uint8_t(u >> (8 * i)));
        m_length = 0;
    }

    std::vector<std::uint8_t>& m_out;
    std::uint32_t m_kind = Keep;
    QRgb m_colour = 0;
    std::uint32_t m_length = 0;
};

// ARGB32 rows have no padding: a picture is width x height pixels in a row.
const QRgb* pixelsOf(const QImage& picture) { return reinterpret_cast<const QRgb*>(picture.constBits()); }

void encodeWhole(const QImage& picture, HistoryStepData& s) {
    s.left = s.top = 0;
    s.boxWidth = s.width;
    s.boxHeight = s.height;
    s.runs.clear();
    RunWriter w(s.runs);
    const QRgb* p = pixelsOf(picture);
    for (std::size_t i = 0, n = std::size_t(s.width) * s.height; i < n; ++i) w.fill(p[i]);
    w.finish();
}

// The runs of what differs from `old`, over the rectangle that holds every
// difference; no runs at all when nothing changed.
void encodeChanges(const QImage& oldPicture, const QImage& nowPicture, HistoryStepData& s) {
    const int w = s.width, h = s.height;
    const QRgb* old = pixelsOf(oldPicture);
    const QRgb* now = pixelsOf(nowPicture);
    int top = h, bottom = -1, left = w, right = -1;
    for (int y = 0; y < h; ++y) {
        const QRgb* a = old + std::size_t(y) * w;
        const QRgb* b = now + std::size_t(y) * w;
        if (std::memcmp(a, b, sizeof(QRgb) * std::size_t(w)) == 0) continue;
        int l = 0, r = w - 1;
        while (a[l] == b[l]) ++l;
        while (a[r] == b[r]) --r;
        top = std::min(top, y);
        bottom = y;
        left = std::min(left, l);
        right = std::max(right, r);
    }
    s.runs.clear();
    if (bottom < 0) {
        s.left = s.top = s.boxWidth = s.boxHeight = 0;
        return;
    }
    s.left = left;
    s.top = top;
    s.boxWidth = right - left + 1;
    s.boxHeight = bottom - top + 1;
    RunWriter out(s.runs);
    for (int y = top; y <= bottom; ++y) {
        const QRgb* a = old + std::size_t(y) * w;
        const QRgb* b = now + std::size_t(y) * w;
        for (int x = left; x <= right; ++x) {
            if (a[x] == b[x])
                out.keep(b[x]);
            else
                out.fill(b[x]);
        }
    }
    out.finish();
}

void apply(const HistoryStepData& s, QImage& picture) {
    const std::uint8_t* p = s.runs.data();
    const std::uint8_t* end = p + s.runs.size();
    if (p == end) return;
    QRgb* row = reinterpret_cast<QRgb*>(picture.bits()) + std::size_t(s.top) * s.width + s.left;
    int bx = 0;
    while (p < end) {
        std::uint32_t v = 0;
        for (int shift = 0;; shift += 7) {
            const std::uint8_t b = *p++;
            v |= std::uint32_t(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        const std::uint32_t kind = v & 3;
        std::uint32_t n = v >> 2;
        QRgb c = 0;
        if (kind != Keep) {
            const int bytes = kind == Fill24 ? 3 : 4;
            std::uint32_t u = kind == Fill24 ? 0xFF000000u : 0;
            for (int i = 0; i < bytes; ++i) u |= std::uint32_t(p[i]) << (8 * i);
            p += bytes;
            c = u;
        }
        while (n > 0) {
            const std::uint32_t k = std::min<std::uint32_t>(n, std::uint32_t(s.boxWidth - bx));
            if (kind != Keep) std::fill_n(row + bx, k, c);
            bx += int(k);
            n -= k;
            if (bx == s.boxWidth) {
                bx = 0;
                row += s.width;
            }
        }
    }
}

// The pixels of `target`, built up from the nearest whole snapshot below it,
// or from `known` (whose pixels are `knownPixels`) if the chain passes it.
QImage rebuild(const HistoryStepData* target, const HistoryStepData* known, QImage&& knownPixels) {
    const HistoryStepData* chain[History::MaxChain + 1];
    int n = 0;
    bool fromKnown = false;
    for (const HistoryStepData* s = target;; s = s->base.get()) {
        if (s == known) {
            fromKnown = true;
            break;
        }
        chain[n++] = s;
        if (!s->base) break;
    }
    QImage pixels;
    if (fromKnown) {
        pixels = std::move(knownPixels);
    } else if (target->width > 0 && target->height > 0) {
        pixels = QImage(target->width, target->height, QImage::Format_ARGB32);
        pixels.fill(0u);
    }
    while (n > 0) apply(*chain[--n], pixels);
    return pixels;
}

} // namespace

std::int16_t HistoryStep::width() const { return m_snapshot ? m_snapshot->width : 0; }
std::int16_t HistoryStep::height() const { return m_snapshot ? m_snapshot->height : 0; }

std::vector<Colour> HistoryStep::picture() const {
    if (!m_snapshot) return {};
    const QImage picture = rebuild(m_snapshot.get(), nullptr, {});
    const QRgb* p = pixelsOf(picture);
    std::vector<Colour> colours(std::size_t(m_snapshot->width) * m_snapshot->height);
    std::transform(p, p + colours.size(), colours.begin(), [](QRgb c) { return fromQRgb(c); });
    return colours;
}

void History::clear() {
    UndoSteps.clear();
    RedoSteps.clear();
    listMark = 0;
    m_shown.reset();
    m_shownPixels = QImage();
}

void History::record(const QImage& picture, int width, int height) {
    // Converted only if a caller hands in another form.
    const QImage pixels = picture.format() == QImage::Format_ARGB32 ? picture
                                                                    : picture.convertToFormat(QImage::Format_ARGB32);
    auto s = std::make_shared<HistoryStepData>();
    s->width = std::int16_t(width);
    s->height = std::int16_t(height);
    const HistoryStepData* below = UndoSteps.empty() ? nullptr : UndoSteps.back().m_snapshot.get();
    if (below && below->width == s->width && below->height == s->height &&
        below->depth + 1 < MaxChain) {
        encodeChanges(pictureOf(UndoSteps.back()), pixels, *s);
        s->base = UndoSteps.back().m_snapshot;
        s->depth = below->depth + 1;
        // Most of the image changed (a filter, say): keep it whole if that
        // is no larger, which also starts a new chain.
        if (s->runs.size() > std::size_t(width) * height) {
            HistoryStepData whole;
            whole.width = s->width;
            whole.height = s->height;
            encodeWhole(pixels, whole);
            if (whole.runs.size() <= s->runs.size()) {
                *s = std::move(whole);
            }
        }
    } else {
        encodeWhole(pixels, *s);
    }
    s->runs.shrink_to_fit();
    m_shown = s;
    m_shownPixels = pixels;
    UndoSteps.push_back(HistoryStep(std::move(s)));
}

bool History::undo() {
    if (!canUndo()) return false;
    RedoSteps.push_back(std::move(UndoSteps.back()));
    UndoSteps.pop_back();
    return true;
}

bool History::redo() {
    if (!canRedo()) return false;
    UndoSteps.push_back(std::move(RedoSteps.back()));
    RedoSteps.pop_back();
    return true;
}

const QImage& History::pictureOf(const HistoryStep& step) const {
    static const QImage none;
    if (!step.m_snapshot) return none;
    if (step.m_snapshot != m_shown) {
        m_shownPixels = rebuild(step.m_snapshot.get(), m_shown.get(), std::move(m_shownPixels));
        m_shown = step.m_snapshot;
    }
    return m_shownPixels;
}

} // namespace pv
