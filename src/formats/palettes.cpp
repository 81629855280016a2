#include "formats/palettes.h"

#include <algorithm>
#include <cmath>

namespace pv {

Palette::Palette(std::vector<Colour> colours, int cubeStep) : m_colours(std::move(colours)) {
    for (Colour c : m_colours) {
        m_r.push_back(c & 0xFF);
        m_g.push_back((c >> 8) & 0xFF);
        m_b.push_back((c >> 16) & 0xFF);
    }
    const bool cube = cubeStep > 0 && buildCube(cubeStep);
    constexpr int perChannel = 1 << CellBits;
    constexpr int span = 1 << CellShift;

    // The cube's colours are never searched (the nearest is computed), so
    // only the other entries get cell lists.
    std::vector<int> searched, sr, sg, sb;
    for (int k = 0; k < size(); ++k) {
        if (cube && inCube(k)) continue;
        searched.push_back(k);
        sr.push_back(m_r[std::size_t(k)]);
        sg.push_back(m_g[std::size_t(k)]);
        sb.push_back(m_b[std::size_t(k)]);
    }
    const int n = int(searched.size());

    // Per channel and cell row: the least and the greatest squared distance
    // from each searched entry's channel value to the cell's range.
    struct Axis {
        std::vector<int> least, most; // [cell row * n + searched entry]
    };
    auto axisFor = [&](const std::vector<int>& values) {
        Axis a;
        a.least.resize(std::size_t(perChannel * n));
        a.most.resize(std::size_t(perChannel * n));
        for (int cell = 0; cell < perChannel; ++cell) {
            const int lo = cell * span, hi = lo + span - 1;
            for (int i = 0; i < n; ++i) {
                const int v = values[std::size_t(i)];
                const int in = v < lo ? lo - v : (v > hi ? v - hi : 0);
                const int out = std::max(std::abs(v - lo), std::abs(v - hi));
                a.least[std::size_t(cell * n + i)] = in * in;
                a.most[std::size_t(cell * n + i)] = out * out;
            }
        }
        return a;
    };
    const Axis ar = axisFor(sr), ag = axisFor(sg), ab = axisFor(sb);
    // The best worst case of the cube's colours, per channel: the distances
    // add up across channels, so the cube's best worst case over a cell is the
    // sum of the three.
    std::vector<int> cubeMost(perChannel, 1 << 28);
    if (cube) {
        for (int cell = 0; cell < perChannel; ++cell) {
            const int lo = cell * span, hi = lo + span - 1;
            for (int level = 0; level < m_levels; ++level) {
                const int v = level * m_step;
                const int out = std::max(std::abs(v - lo), std::abs(v - hi));
                cubeMost[std::size_t(cell)] = std::min(cubeMost[std::size_t(cell)], out * out);
            }
        }
    }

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
                int bound = cube ? cubeMost[std::size_t(cr)] + cubeMost[std::size_t(cg)] +
                                       cubeMost[std::size_t(cb)]
                                 : 1 << 30;
                for (int i = 0; i < n; ++i)
                    bound = std::min(bound, mr[i] + mg[i] + mb[i]);
                Cell& cell = m_cells[std::size_t(cellOf(cr * span, cg * span, cb * span))];
                cell.first = std::uint32_t(m_candidates.size());
                cell.cube = cube;
                for (int i = 0; i < n; ++i) {
                    if (lr[i] + lg[i] + lb[i] > bound) continue;
                    m_candidates.push_back(std::uint16_t(searched[std::size_t(i)]));
                    ++cell.count;
                }
            }
        }
    }
}

bool Palette::inCube(int k) const {
    return m_r[std::size_t(k)] % m_step == 0 && m_g[std::size_t(k)] % m_step == 0 &&
           m_b[std::size_t(k)] % m_step == 0;
}

bool Palette::buildCube(int step) {
    // An odd step leaves no channel value halfway between two levels, so the
    // nearest cube colour is one colour.
    if (step % 2 == 0 || 255 % step != 0) return false;
    const int levels = 255 / step + 1;
    m_step = step;
    std::vector<std::uint16_t> index(std::size_t(levels * levels * levels), 0xFFFF);
    for (int k = size() - 1; k >= 0; --k) { // downwards: the lowest index stays
        if (!inCube(k)) continue;
        const int r = m_r[std::size_t(k)] / step, g = m_g[std::size_t(k)] / step, b = m_b[std::size_t(k)] / step;
        index[std::size_t((r * levels + g) * levels + b)] = std::uint16_t(k);
    }
    if (std::find(index.begin(), index.end(), 0xFFFF) != index.end()) return false; // not whole
    m_levels = levels;
    m_cubeIndex = std::move(index);
    m_level.resize(256);
    for (int v = 0; v < 256; ++v) m_level[std::size_t(v)] = std::uint8_t((v + step / 2) / step);
    return true;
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

} // namespace

std::vector<Colour> generalPaletteColours() {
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
    for (int r = 0; r <= 255; r += GeneralCubeStep)
        for (int g = 0; g <= 255; g += GeneralCubeStep)
            for (int b = 0; b <= 255; b += GeneralCubeStep) {
                const Colour c = RGB(r, g, b);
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

const Palette& palette1() {
    static const Palette p({RGB(0, 0, 0), RGB(255, 255, 255)});
    return p;
}

const Palette& palette4() {
    static const Palette p(vgaColours());
    return p;
}

const Palette& palette8() {
    static const Palette p(generalPaletteColours(), GeneralCubeStep);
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
