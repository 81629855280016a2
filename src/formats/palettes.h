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
    // At most 256 colours, as a bitmap's colour table holds.
    explicit Palette(std::vector<Colour> colours);

    int size() const { return int(m_colours.size()); }
    Colour colour(int index) const { return m_colours[std::size_t(index)]; }
    const std::vector<Colour>& colours() const { return m_colours; }

    // Index of the table colour at the least squared RGB distance; ties go to
    // the lower index, so a table colour always finds itself.
    int closest(Colour c) const { return closestRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
    int closestRgb(int r, int g, int b) const {
        const std::uint32_t cell = m_cells[std::size_t(cellOf(r, g, b))];
        if (cell & OnlyOne) return int(cell & 0xFF);
        const std::uint32_t* entry = m_candidates.data() + cell;
        const std::uint32_t count = *entry++;
        // Distance above the index: the least key is the nearest entry, and
        // of equal ones the first in the table.
        std::uint32_t best = ~0u;
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t e = entry[i];
            const int dr = r - int(e & 0xFF), dg = g - int((e >> 8) & 0xFF), db = b - int((e >> 16) & 0xFF);
            const std::uint32_t key = (std::uint32_t(dr * dr + dg * dg + db * db) << 8) | (e >> 24);
            best = key < best ? key : best;
        }
        return int(best & 0xFF);
    }

    // Table bytes as a bitmap stores them: blue, green, red, 0 per entry.
    void appendTable(QByteArray& out) const;

  private:
    // The RGB cube is cut into cells; each cell keeps only the entries that
    // can be the closest for some colour inside it, found once when the
    // table is built, most cells just one. A pixel then compares against a
    // handful of entries, each one word: red, green, blue, index.
    static constexpr int CellBits = 5; // 32 cells per channel
    static constexpr int CellShift = 8 - CellBits;
    static constexpr std::uint32_t OnlyOne = 0x80000000u; // else: where the cell's count and entries start
    static int cellOf(int r, int g, int b) {
        return ((r >> CellShift) << (2 * CellBits)) | ((g >> CellShift) << CellBits) |
               (b >> CellShift);
    }

    std::vector<Colour> m_colours;
    std::vector<std::uint32_t> m_cells;
    std::vector<std::uint32_t> m_candidates;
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
