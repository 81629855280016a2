#pragma once
// The fixed colour tables of the icon writer and the closest-colour search
// that reduces a picture to them. The table a file carries is always the one
// its pixels were reduced with.

#include "document/colour.h"

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace pv {

class Palette {
  public:
    // `cubeStep`, when not 0, says the table holds every colour whose
    // channels are multiples of it (a colour cube): the nearest of those is
    // then found without a search.
    explicit Palette(std::vector<Colour> colours, int cubeStep = 0);
    int size() const { return int(m_colours.size()); }
    Colour colour(int index) const { return m_colours[std::size_t(index)]; }
    const std::vector<Colour>& colours() const { return m_colours; }

    // Index of the table colour at the least squared RGB distance; ties go to
    // the lower index, so a table colour always finds itself.
    int closest(Colour c) const { return closestRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
    int closestRgb(int r, int g, int b) const {
        const Cell& cell = m_cells[cellOf(r, g, b)];
        int best = 0;
        int bestDist = 1 << 30;
        if (cell.cube) {
            // The nearest cube colour is the nearest level on each channel
            // alone; only the other entries are searched.
            best = m_cubeIndex[(m_level[r] * m_levels + m_level[g]) * m_levels + m_level[b]];
            if (cell.count == 0) return best;
            bestDist = distance(best, r, g, b);
        } else if (cell.count == 1) {
            return m_candidates[cell.first];
        }
        for (int i = 0; i < cell.count; ++i) {
            const int k = m_candidates[std::size_t(cell.first) + i];
            const int d = distance(k, r, g, b);
            if (d < bestDist || (d == bestDist && k < best)) {
                bestDist = d;
                best = k;
            }
        }
        return best;
    }

    // Table bytes as a bitmap stores them: blue, green, red, 0 per entry.
    void appendTable(QByteArray& out) const;

  private:
    // The RGB cube is cut into cells; each cell keeps only the entries that
    // can be the closest for some colour inside it, found once when the
    // table is built. A pixel then compares against a handful of entries.
    static constexpr int CellBits = 4; // 16 cells per channel
    static constexpr int CellShift = 8 - CellBits;
    static int cellOf(int r, int g, int b) {
        return ((r >> CellShift) << (2 * CellBits)) | ((g >> CellShift) << CellBits) |
               (b >> CellShift);
    }
    struct Cell {
        std::uint32_t first = 0;
        std::uint16_t count = 0; // candidates in m_candidates, cube colours left out
        bool cube = false;       // a cube colour may be the closest
    };
    int distance(int k, int r, int g, int b) const {
        const int dr = r - m_r[std::size_t(k)], dg = g - m_g[std::size_t(k)], db = b - m_b[std::size_t(k)];
        return dr * dr + dg * dg + db * db;
    }
    bool buildCube(int step);
    bool inCube(int k) const;

    std::vector<Colour> m_colours;
    std::vector<int> m_r, m_g, m_b;
    std::vector<Cell> m_cells;
    std::vector<std::uint16_t> m_candidates;
    // The cube: its step, each channel value's nearest level, and the
    // lowest index of each cube colour.
    int m_step = 0, m_levels = 0;
    std::vector<std::uint8_t> m_level;
    std::vector<std::uint16_t> m_cubeIndex;
};

// Black then white.
const Palette& palette1();
// The 16 standard VGA colours in the usual Windows order (black first).
const Palette& palette4();
// 256 colours: the 20 standard system colours (10 first, 10 last), a 6x6x6
// colour cube without the corners the system colours already hold, and a
// ramp of grays. Black is index 0.
const Palette& palette8();
// What that table is made of: its colours, and the step of its cube.
std::vector<Colour> generalPaletteColours();
constexpr int GeneralCubeStep = 51;

// The table for 1, 4 or 8 bits; null for any other depth.
const Palette* paletteForDepth(int depth);

} // namespace pv
