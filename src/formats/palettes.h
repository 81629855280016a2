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
    explicit Palette(std::vector<Colour> colours);

    int size() const { return int(m_colours.size()); }
    Colour colour(int index) const { return m_colours[std::size_t(index)]; }
    const std::vector<Colour>& colours() const { return m_colours; }

    // Index of the table colour at the least squared RGB distance; ties go to
    // the lower index, so a table colour always finds itself.
    int closest(Colour c) const { return closestRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
    int closestRgb(int r, int g, int b) const {
        const Cell& cell = m_cells[cellOf(r, g, b)];
        if (cell.count == 1) return m_candidates[cell.first];
        int best = 0;
        int bestDist = 1 << 30;
        for (int i = 0; i < cell.count; ++i) {
            const int k = m_candidates[std::size_t(cell.first) + i];
            const int dr = r - m_r[k], dg = g - m_g[k], db = b - m_b[k];
            const int d = dr * dr + dg * dg + db * db;
            if (d < bestDist) { // candidates are in table order: the first wins a tie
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
        int count = 0;
    };

    std::vector<Colour> m_colours;
    std::vector<int> m_r, m_g, m_b;
    std::vector<Cell> m_cells;
    std::vector<std::uint16_t> m_candidates;
};

// Black then white.
const Palette& palette1();
// The 16 standard VGA colours in the usual Windows order (black first).
const Palette& palette4();
// 256 colours: the 20 standard system colours (10 first, 10 last), a 6x6x6
// colour cube without the corners the system colours already hold, and a
// ramp of grays. Black is index 0.
const Palette& palette8();

// The table for 1, 4 or 8 bits; null for any other depth.
const Palette* paletteForDepth(int depth);

} // namespace pv
