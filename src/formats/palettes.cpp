#include "formats/palettes.h"

#include <algorithm>
#include <cmath>

namespace pv {

Palette::Palette(std::vector<Colour> colours) : m_colours(std::move(colours)) {
    for (Colour c : m_colours) {
        m_r.push_back(c & 0xFF);
        m_g.push_back((c >> 8) & 0xFF);
        m_b.push_back((c >> 16) & 0xFF);
    }
    constexpr int perChannel = 1 << CellBits;
    constexpr int span = 1 << CellShift;
    const int n = size();

    // Per channel and cell row: the least and the greatest squared distance
    // from each entry's channel value to the cell's range.
    struct Axis {
        std::vector<int> least, most; // [cell row * n + entry]
    };
    auto axisFor = [&](const std::vector<int>& values) {
        Axis a;
        a.least.resize(std::size_t(perChannel * n));
        a.most.resize(std::size_t(perChannel * n));
        for (int cell = 0; cell < perChannel; ++cell) {
            const int lo = cell * span, hi = lo + span - 1;
            for (int k = 0; k < n; ++k) {
                const int v = values[std::size_t(k)];
                const int in = v < lo ? lo - v : (v > hi ? v - hi : 0);
                const int out = std::max(std::abs(v - lo), std::abs(v - hi));
                a.least[std::size_t(cell * n + k)] = in * in;
                a.most[std::size_t(cell * n + k)] = out * out;
            }
        }
        return a;
    };
    const Axis ar = axisFor(m_r), ag = axisFor(m_g), ab = axisFor(m_b);

    m_cells.resize(std::size_t(perChannel * perChannel * perChannel));
    for (int cr = 0; cr < perChannel; ++cr) {
        for (int cg = 0; cg < perChannel; ++cg) {
            for (int cb = 0; cb < perChannel; ++cb) {
                const int* lr = &ar.least[std::size_t(cr * n)];
                const int* lg = &ag.least[std::size_t(cg * n)];
                const int* lb = &ab.least[std::size_t(cb * n)];
                const int* mr = &ar.most[std::size_t(cr * n)];
                const int* mg = &ag.most[std::size_t(cg * n)];
                const int* mb = &ab.most[std::size_t(cb * n)];
                // No colour of the cell is farther from its closest entry than
                // the best worst case; an entry whose best case exceeds that
                // can never win inside the cell.
                int bound = 1 << 30;
                for (int k = 0; k < n; ++k)
                    bound = std::min(bound, mr[k] + mg[k] + mb[k]);
                Cell& cell = m_cells[std::size_t(cellOf(cr * span, cg * span, cb * span))];
                cell.first = std::uint32_t(m_candidates.size());
                for (int k = 0; k < n; ++k) {
                    if (lr[k] + lg[k] + lb[k] <= bound) {
                        m_candidates.push_back(std::uint16_t(k));
                        ++cell.count;
                    }
                }
            }
        }
    }
}

void Palette::appendTable(QByteArray& out) const {
    for (int k = 0; k < size(); ++k) {
        out.append(char(m_b[k]));
        out.append(char(m_g[k]));
        out.append(char(m_r[k]));
        out.append(char(0));
    }
}

namespace {

std::vector<Colour> vgaColours() {
    return {RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
            RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
            RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
            RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
}

std::vector<Colour> generalColours() {
    // The system colours sit at both ends, as in the palette a display
    // reserves for them.
    const std::vector<Colour> first = {RGB(0, 0, 0),      RGB(128, 0, 0),     RGB(0, 128, 0),
                                       RGB(128, 128, 0),  RGB(0, 0, 128),     RGB(128, 0, 128),
                                       RGB(0, 128, 128),  RGB(192, 192, 192), RGB(192, 220, 192),
                                       RGB(166, 202, 240)};
    const std::vector<Colour> last = {RGB(255, 251, 240), RGB(160, 160, 164), RGB(128, 128, 128),
                                      RGB(255, 0, 0),     RGB(0, 255, 0),     RGB(255, 255, 0),
                                      RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),
                                      RGB(255, 255, 255)};

    std::vector<Colour> all = first;
    auto taken = [&](Colour c) {
        return std::find(first.begin(), first.end(), c) != first.end() ||
               std::find(last.begin(), last.end(), c) != last.end();
    };
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) {
                const Colour c = RGB(r * 51, g * 51, b * 51);
                if (!taken(c)) all.push_back(c); // 208 of the 216 are new
            }
    // 28 grays fill the rest; the cube holds only six.
    const int grays = 256 - int(all.size()) - int(last.size());
    for (int k = 1; k <= grays; ++k) {
        const int v = int(std::lround(k * 255.0 / (grays + 1)));
        all.push_back(RGB(v, v, v));
    }
    all.insert(all.end(), last.begin(), last.end());
    return all;
}

} // namespace

const Palette& palette1() {
    static const Palette p({RGB(0, 0, 0), RGB(255, 255, 255)});
    return p;
}

const Palette& palette4() {
    static const Palette p(vgaColours());
    return p;
}

const Palette& palette8() {
    static const Palette p(generalColours());
    return p;
}

const Palette* paletteForDepth(int depth) {
    switch (depth) {
    case 1:
        return &palette1();
    case 4:
        return &palette4();
    case 8:
        return &palette8();
    default:
        return nullptr;
    }
}

} // namespace pv
