#include "formats/palettes.h"

#include <algorithm>
#include <cmath>

namespace pv {

Palette::Palette(std::vector<Colour> colours) : m_colours(std::move(colours)) {
    if (m_colours.size() > 256) m_colours.resize(256);
    const int n = size();
    std::vector<std::uint32_t> packed;
    for (int k = 0; k < n; ++k)
        packed.push_back(std::uint32_t(m_colours[std::size_t(k)] & 0xFFFFFF) | std::uint32_t(k) << 24);

    // Level by level, halving the cells each time, a cell's entries come from
    // its parent's: an entry that cannot win in the parent cannot win in a
    // part of it. An entry can win only if its nearest point of the cell is
    // no farther than the best farthest point of any entry.
    std::vector<std::uint16_t> list(std::size_t(n), 0); // the lists of one level, one after another
    for (int k = 0; k < n; ++k) list[std::size_t(k)] = std::uint16_t(k);
    std::vector<std::uint32_t> start{0}, count{std::uint32_t(n)};
    for (int level = 1; level <= CellBits; ++level) {
        const int per = 1 << level, span = 256 >> level;
        // Per channel, cell row and entry: the least and the greatest squared
        // distance from the entry's channel value to the row's range.
        std::vector<int> least(std::size_t(3 * per * n)), most(std::size_t(3 * per * n));
        for (int ch = 0; ch < 3; ++ch)
            for (int c = 0; c < per; ++c)
                for (int k = 0; k < n; ++k) {
                    const int v = int((packed[std::size_t(k)] >> (8 * ch)) & 0xFF);
                    const int a = c * span, b = a + span - 1;
                    const int in = v < a ? a - v : (v > b ? v - b : 0);
                    const int out = std::max(v - a, b - v);
                    least[std::size_t((ch * per + c) * n + k)] = in * in;
                    most[std::size_t((ch * per + c) * n + k)] = out * out;
                }
        std::vector<std::uint16_t> nextList;
        std::vector<std::uint32_t> nextStart, nextCount;
        nextList.reserve(list.size() * 4);
        nextStart.reserve(std::size_t(per) * per * per);
        nextCount.reserve(std::size_t(per) * per * per);
        for (int cr = 0; cr < per; ++cr) {
            for (int cg = 0; cg < per; ++cg) {
                for (int cb = 0; cb < per; ++cb) {
                    const int parent = ((cr >> 1) * (per / 2) + (cg >> 1)) * (per / 2) + (cb >> 1);
                    const std::uint16_t* from = list.data() + start[std::size_t(parent)];
                    const std::uint32_t m = count[std::size_t(parent)];
                    const int* lr = &least[std::size_t((0 * per + cr) * n)];
                    const int* lg = &least[std::size_t((1 * per + cg) * n)];
                    const int* lb = &least[std::size_t((2 * per + cb) * n)];
                    const int* mr = &most[std::size_t((0 * per + cr) * n)];
                    const int* mg = &most[std::size_t((1 * per + cg) * n)];
                    const int* mb = &most[std::size_t((2 * per + cb) * n)];
                    int bound = 1 << 30;
                    for (std::uint32_t i = 0; i < m; ++i) {
                        const int k = from[i];
                        bound = std::min(bound, mr[k] + mg[k] + mb[k]);
                    }
                    nextStart.push_back(std::uint32_t(nextList.size()));
                    for (std::uint32_t i = 0; i < m; ++i) {
                        const int k = from[i];
                        if (lr[k] + lg[k] + lb[k] <= bound) nextList.push_back(std::uint16_t(k));
                    }
                    nextCount.push_back(std::uint32_t(nextList.size()) - nextStart.back());
                }
            }
        }
        list.swap(nextList);
        start.swap(nextStart);
        count.swap(nextCount);
    }

    for (int k = 0; k < n; ++k) m_entries[k] = packed[std::size_t(k)];
    m_cells.resize(count.size());
    for (std::size_t c = 0; c < count.size(); ++c) {
        const std::uint16_t* entries = list.data() + start[c];
        if (count[c] <= 4) {
            std::uint32_t word = 0;
            for (std::uint32_t i = 0; i < 4; ++i)
                word |= std::uint32_t(count[c] ? entries[i < count[c] ? i : 0] : 0) << (8 * i);
            m_cells[c] = word;
            continue;
        }
        const std::uint32_t groups = (count[c] + 3) / 4;
        m_cells[c] = std::uint32_t(m_longLists.size()) << 16 | 0xFF;
        m_longLists.push_back(std::uint32_t(m_longEntries.size() / 4) << 8 | groups);
        for (std::uint32_t i = 0; i < groups * 4; ++i)
            m_longEntries.push_back(packed[entries[i < count[c] ? i : 0]]);
    }
}

void Palette::appendTable(QByteArray& out) const {
    for (Colour c : m_colours) {
        out.append(char((c >> 16) & 0xFF));
        out.append(char((c >> 8) & 0xFF));
        out.append(char(c & 0xFF));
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
