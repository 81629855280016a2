#include "formats/palettes.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace pv {

namespace {

int red(Colour c) { return c & 0xFF; }
int green(Colour c) { return (c >> 8) & 0xFF; }
int blue(Colour c) { return (c >> 16) & 0xFF; }

// Squared distance from channel value v to the nearest and to the farthest
// value of lo..hi (lo <= hi), without branches: the table is built in every
// process that writes 8 bits.
int nearSquare(int v, int lo, int hi) {
    const int d = std::max({0, lo - v, v - hi});
    return d * d;
}
int farSquare(int v, int lo, int hi) {
    const int d = std::max(v - lo, hi - v);
    return d * d;
}

} // namespace

struct Palette::Box {
    int r, g, b, span; // lowest values and length
};

Palette::Palette(std::vector<Colour> colours, int cubeStep) : m_colours(std::move(colours)) {
    const bool cube = cubeStep > 0 && buildCube(cubeStep);
    buildChannels();
    if (cube) {
        // Per box length and row: the cube's best and best worst case on one
        // channel (a level may lie inside the row, so no shortcut).
        for (int span = 256; span >= (1 << CellShift); span /= 2)
            for (int lo = 0; lo < 256; lo += span) {
                int nearest = 1 << 28, worst = 1 << 28;
                for (int level = 0; level < m_levels; ++level) {
                    nearest = std::min(nearest, nearSquare(level * m_step, lo, lo + span - 1));
                    worst = std::min(worst, farSquare(level * m_step, lo, lo + span - 1));
                }
                m_cubeRow.push_back({nearest, worst});
            }
    }
    // The cube's colours are never searched (the nearest is computed), so
    // only the other entries are candidates.
    std::uint8_t searched[256];
    int count = 0;
    for (int k = 0; k < size(); ++k)
        if (!cube || !inCube(m_colours[std::size_t(k)])) searched[count++] = std::uint8_t(k);
    m_cells.codes.assign(std::size_t(1) << (3 * CellBits), 0);
    divide({0, 0, 0, 256}, searched, count);
}

Palette::Palette(std::vector<Colour> colours, int cubeStep, Cells cells)
    : m_colours(std::move(colours)), m_cells(std::move(cells)) {
    if (cubeStep > 0) buildCube(cubeStep);
    buildChannels();
}

// Keeps the entries that can be the closest somewhere in `box`, then either
// settles every cell of the box or splits it in eight. A part of a box can
// only lose candidates, so each part searches only what its whole kept.
void Palette::divide(const Box& box, const std::uint8_t* entries, int count) {
    const int hiR = box.r + box.span - 1, hiG = box.g + box.span - 1, hiB = box.b + box.span - 1;
    const bool cube = m_levels > 0;
    // This box length's rows in m_cubeRow: 1 of length 256, then 2, 4, ...
    const int shift = std::countr_zero(unsigned(box.span));
    const CubeRow* row = cube ? &m_cubeRow[std::size_t((256 >> shift) - 1)] : nullptr;
    auto rowOf = [&](int lo) { return row[lo >> shift]; };

    // No colour of the box is farther from its closest entry than the best
    // worst case of any one entry. The cube is whole, so its best worst case
    // is the best level on each channel alone.
    int bound = cube ? rowOf(box.r).worst + rowOf(box.g).worst + rowOf(box.b).worst : 1 << 30;
    int best[256]; // each entry's best case
    for (int i = 0; i < count; ++i) {
        const Colour c = m_colours[entries[i]];
        const int r = red(c), g = green(c), b = blue(c);
        best[i] = nearSquare(r, box.r, hiR) + nearSquare(g, box.g, hiG) + nearSquare(b, box.b, hiB);
        bound = std::min(bound, farSquare(r, box.r, hiR) + farSquare(g, box.g, hiG) + farSquare(b, box.b, hiB));
    }
    // An entry whose best case exceeds the bound never wins inside the box.
    std::uint8_t kept[256];
    int keptCount = 0;
    for (int i = 0; i < count; ++i)
        if (best[i] <= bound) kept[keptCount++] = entries[i];
    const bool cubeKept =
        cube && rowOf(box.r).nearest + rowOf(box.g).nearest + rowOf(box.b).nearest <= bound;

    if (keptCount == 0) return setCodes(box, CubeCode); // only the cube is left
    if (keptCount == 1 && !cubeKept) return setCodes(box, kept[0]);
    if (box.span > (1 << CellShift)) {
        const int half = box.span / 2;
        for (int i = 0; i < 8; ++i)
            divide({box.r + (i & 4 ? half : 0), box.g + (i & 2 ? half : 0), box.b + (i & 1 ? half : 0), half},
                   kept, keptCount);
        return;
    }
    Search s;
    s.first = std::uint32_t(m_cells.candidates.size());
    s.count = std::uint16_t(keptCount);
    s.cube = cubeKept;
    for (int i = 0; i < keptCount; ++i) {
        const Colour c = m_colours[kept[i]];
        m_cells.candidates.push_back({std::uint8_t(red(c)), std::uint8_t(green(c)), std::uint8_t(blue(c)), kept[i]});
    }
    setCodes(box, std::uint16_t(CubeCode + 1 + m_cells.searches.size()));
    m_cells.searches.push_back(s);
}

void Palette::setCodes(const Box& box, std::uint16_t code) {
    const int cells = std::max(1, box.span >> CellShift);
    for (int r = 0; r < cells; ++r)
        for (int g = 0; g < cells; ++g) {
            const int first = cellOf(box.r + (r << CellShift), box.g + (g << CellShift), box.b);
            std::fill_n(m_cells.codes.begin() + first, cells, code);
        }
}

int Palette::search(const Search& s, int r, int g, int b, int cube) const {
    // Distance and index in one key: the least key is the nearest entry, and
    // among equals the lowest index.
    unsigned best = ~0u;
    if (s.cube) {
        const Colour c = m_colours[std::size_t(cube)];
        const int dr = r - red(c), dg = g - green(c), db = b - blue(c);
        best = unsigned(dr * dr + dg * dg + db * db) << 8 | unsigned(cube);
    }
    const Candidate* c = m_cells.candidates.data() + s.first;
    for (int i = 0; i < s.count; ++i) {
        const int dr = r - c[i].r, dg = g - c[i].g, db = b - c[i].b;
        best = std::min(best, unsigned(dr * dr + dg * dg + db * db) << 8 | c[i].index);
    }
    return int(best & 0xFF);
}

bool Palette::inCube(Colour c) const {
    return red(c) % m_step == 0 && green(c) % m_step == 0 && blue(c) % m_step == 0;
}

bool Palette::buildCube(int step) {
    // An odd step leaves no channel value halfway between two levels, so the
    // nearest cube colour is one colour.
    if (step % 2 == 0 || 255 % step != 0) return false;
    const int levels = 255 / step + 1;
    m_step = step;
    std::vector<std::uint16_t> index(std::size_t(levels * levels * levels), 0xFFFF);
    for (int k = size() - 1; k >= 0; --k) { // downwards: the lowest index stays
        const Colour c = m_colours[std::size_t(k)];
        if (!inCube(c)) continue;
        index[std::size_t((red(c) / step * levels + green(c) / step) * levels + blue(c) / step)] =
            std::uint16_t(k);
    }
    if (std::find(index.begin(), index.end(), 0xFFFF) != index.end()) return false; // not whole
    m_levels = levels;
    m_cubeIndex = std::move(index);
    return true;
}

void Palette::buildChannels() {
    for (int v = 0; v < 256; ++v) {
        const int cell = v >> CellShift;
        const int level = m_levels > 0 ? (v + m_step / 2) / m_step : 0;
        m_channel[std::size_t(v)] = std::uint32_t(cell << (2 * CellBits)) << 16 |
                                    std::uint32_t(level * m_levels * m_levels);
        m_channel[std::size_t(256 + v)] = std::uint32_t(cell << CellBits) << 16 |
                                          std::uint32_t(level * m_levels);
        m_channel[std::size_t(512 + v)] = std::uint32_t(cell) << 16 | std::uint32_t(level);
    }
}

void Palette::writeTable(unsigned char* out) const {
    for (Colour c : m_colours) {
        *out++ = std::uint8_t(blue(c));
        *out++ = std::uint8_t(green(c));
        *out++ = std::uint8_t(red(c));
        *out++ = 0;
    }
}

std::vector<Colour> vgaPaletteColours() {
    return {RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
            RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
            RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
            RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
}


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

} // namespace pv
