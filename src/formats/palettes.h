#pragma once
// The fixed colour tables of the icon writer and the closest-colour search
// that reduces a picture to them. The table a file carries is always the one
// its pixels were reduced with.

#include "document/colour.h"

#include <array>
#include <cstdint>
#include <vector>

namespace pv {

class Palette {
  public:
    // The lookup cells (see below) as plain tables: a table's cells can be
    // worked out once, when the program is built, instead of in every process.
    struct Candidate {
        std::uint8_t r, g, b;
        std::uint8_t index;
    };
    struct Search {
        std::uint32_t first = 0;
        std::uint16_t count = 0; // candidates, cube colours left out
        bool cube = false;       // a cube colour may be the closest too
    };
    struct Cells {
        std::vector<std::uint16_t> codes; // per cell
        std::vector<Search> searches;
        std::vector<Candidate> candidates;
    };

    // At most 256 colours. `cubeStep`, when not 0, says the table holds every
    // colour whose channels are multiples of it (a colour cube): the nearest
    // of those is then found without a search.
    explicit Palette(std::vector<Colour> colours, int cubeStep = 0);
    // With cells worked out before for the same colours and step.
    Palette(std::vector<Colour> colours, int cubeStep, Cells cells);
    const Cells& cells() const { return m_cells; }
    int size() const { return int(m_colours.size()); }
    Colour colour(int index) const { return m_colours[std::size_t(index)]; }
    const std::vector<Colour>& colours() const { return m_colours; }

    // Index of the table colour at the least squared RGB distance; ties go to
    // the lower index, so a table colour always finds itself.
    int closest(Colour c) const { return closestRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
    int closestRgb(int r, int g, int b) const {
        // One sum gives both the cell and the cube colour. Most cells have
        // one answer, or the cube's nearest colour: no search, and no branch
        // to mispredict but the search's.
        const std::uint32_t parts = m_channel[std::size_t(r)] + m_channel[std::size_t(256 + g)] +
                                    m_channel[std::size_t(512 + b)];
        const unsigned code = m_cells.codes[parts >> 16];
        const int cube = m_cubeIndex[parts & 0xFFFF];
        if (code > CubeCode) [[unlikely]]
            return search(m_cells.searches[code - CubeCode - 1], r, g, b, cube);
        return code == CubeCode ? cube : int(code);
    }

    // Table bytes as a bitmap stores them: blue, green, red, 0 per entry;
    // `out` takes size() * 4 bytes.
    void writeTable(unsigned char* out) const;

  private:
    // The RGB cube is cut into 32 x 32 x 32 cells of 8 x 8 x 8 colours. A
    // cell's code is its one closest entry when that is the same for every
    // colour in it, CubeCode when only cube colours can be closest there, or
    // else a search over the few entries that can be closest somewhere in it.
    static constexpr int CellShift = 3;
    static constexpr int CellBits = 8 - CellShift;
    static int cellOf(int r, int g, int b) {
        return ((r >> CellShift) << (2 * CellBits)) | ((g >> CellShift) << CellBits) |
               (b >> CellShift);
    }
    // Codes below CubeCode are entries; above it, searches.
    static constexpr std::uint16_t CubeCode = 0x8000;
    struct Box; // a range of colours, the same length on every channel
    // `cube` is the nearest cube colour.
    int search(const Search& s, int r, int g, int b, int cube) const;
    void divide(const Box& box, const std::uint8_t* entries, int count);
    void setCodes(const Box& box, std::uint16_t code);
    bool buildCube(int step);
    bool inCube(Colour c) const;

    std::vector<Colour> m_colours;
    Cells m_cells;
    // The cube: its step and levels, and the lowest entry of each cube
    // colour. A table without a cube has a cube of one level holding entry
    // 0, never used, so the lookup needs no test.
    int m_step = 0, m_levels = 0;
    // Per channel value (red, then green, then blue): its part of the cell
    // index in the high half, and its nearest cube level's part of the cube
    // index in the low half, so that a colour's three parts add up to both.
    std::array<std::uint32_t, 3 * 256> m_channel{};
    void buildChannels();
    std::vector<std::uint16_t> m_cubeIndex = {0};
    // Per box length, longest first, and per row of that length: the
    // squared distance on one channel to the cube's nearest level, and the
    // least over levels of the farthest.
    struct CubeRow {
        int nearest, worst;
    };
    std::vector<CubeRow> m_cubeRow;
};

// Black then white.
const Palette& palette1();
// The 16 standard VGA colours in the usual Windows order (black first).
const Palette& palette4();
// 256 colours: the 20 standard system colours (10 first, 10 last), a 6x6x6
// colour cube without the corners the system colours already hold, and a
// ramp of grays. Black is index 0.
const Palette& palette8();
// What the 16- and 256-colour tables are made of: their colours, and the
// step of the latter's cube.
std::vector<Colour> vgaPaletteColours();
std::vector<Colour> generalPaletteColours();
constexpr int GeneralCubeStep = 51;

// The table for 1, 4 or 8 bits; null for any other depth.
const Palette* paletteForDepth(int depth);

} // namespace pv
