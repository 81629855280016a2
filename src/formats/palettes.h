#pragma once
// The fixed colour tables of the icon writer and the closest-colour search
// that reduces a picture to them. The table a file carries is always the one
// its pixels were reduced with.

#include "document/colour.h"

#include <QByteArray>
#include <cstdint>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    // The search compares keys with the distance above the index: the least
    // is the nearest entry, and of equal ones the first in the table.
    int closest(Colour c) const { return closestRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
    int closestRgb(int r, int g, int b) const {
        const std::uint32_t cell = m_cells[std::size_t(cellOf(r, g, b))];
        if ((cell & 0xFF) > ((cell >> 8) & 0xFF)) { // more than four: a list of its own
            const std::uint32_t list = m_longLists[cell >> 16];
            return nearest(m_longEntries.data() + std::size_t(list >> 8) * 4, int(list & 0xFF), r, g, b);
        }
        const std::uint32_t four[4] = {m_entries[cell & 0xFF], m_entries[(cell >> 8) & 0xFF],
                                       m_entries[(cell >> 16) & 0xFF], m_entries[cell >> 24]};
        return nearest(four, 1, r, g, b);
    }

    // Table bytes as a bitmap stores them: blue, green, red, 0 per entry.
    void appendTable(QByteArray& out) const;

  private:
    // The RGB cube is cut into cells; each cell keeps only the entries that
    // can be the closest for some colour inside it, found once when the
    // table is built. Nine cells in ten keep four or fewer: their indices
    // fill the cell's word in table order, the first repeated as padding.
    // The rest keep a list of their own, marked by a first byte greater
    // than the second, which table order never gives.
    static constexpr int CellBits = 5; // 32 cells per channel
    static constexpr int CellShift = 8 - CellBits;
    static int cellOf(int r, int g, int b) {
        return ((r >> CellShift) << (2 * CellBits)) | ((g >> CellShift) << CellBits) |
               (b >> CellShift);
    }

    // The entry of least key, in groups of four; an entry is one word (red,
    // green, blue, index) and its key is the distance above the index.
    static int nearest(const std::uint32_t* entry, int groups, int r, int g, int b) {
#if defined(__SSE2__)
        // Red and blue, then green, sit in 16-bit halves: one multiply-add
        // squares and sums two channels of four entries.
        const __m128i pixelRB = _mm_set1_epi32(r | b << 16);
        const __m128i pixelG = _mm_set1_epi32(g);
        __m128i best = _mm_set1_epi32(0x7FFFFFFF);
        for (int i = 0; i < groups; ++i) {
            const __m128i e = _mm_loadu_si128(reinterpret_cast<const __m128i*>(entry + 4 * i));
            const __m128i rb = _mm_sub_epi16(pixelRB, _mm_and_si128(e, _mm_set1_epi32(0x00FF00FF)));
            const __m128i gg = _mm_sub_epi16(pixelG, _mm_and_si128(_mm_srli_epi32(e, 8), _mm_set1_epi32(0xFF)));
            const __m128i d = _mm_add_epi32(_mm_madd_epi16(rb, rb), _mm_madd_epi16(gg, gg));
            best = lesser(best, _mm_or_si128(_mm_slli_epi32(d, 8), _mm_srli_epi32(e, 24)));
        }
        best = lesser(best, _mm_shuffle_epi32(best, _MM_SHUFFLE(1, 0, 3, 2)));
        best = lesser(best, _mm_shuffle_epi32(best, _MM_SHUFFLE(2, 3, 0, 1)));
        return _mm_cvtsi128_si32(best) & 0xFF;
#else
        std::uint32_t best = ~0u;
        for (int i = 0; i < 4 * groups; ++i) {
            const std::uint32_t e = entry[i];
            const int dr = r - int(e & 0xFF), dg = g - int((e >> 8) & 0xFF), db = b - int((e >> 16) & 0xFF);
            const std::uint32_t key = (std::uint32_t(dr * dr + dg * dg + db * db) << 8) | (e >> 24);
            best = key < best ? key : best;
        }
        return int(best & 0xFF);
#endif
    }
#if defined(__SSE2__)
    // The lesser of each pair of 32-bit lanes (keys never reach the sign bit).
    static __m128i lesser(__m128i a, __m128i b) {
        const __m128i aGreater = _mm_cmpgt_epi32(a, b);
        return _mm_or_si128(_mm_and_si128(aGreater, b), _mm_andnot_si128(aGreater, a));
    }
#endif

    std::vector<Colour> m_colours;
    std::uint32_t m_entries[256] = {};         // the table's entries as words
    std::vector<std::uint32_t> m_cells;        // four indices, or a long list's number
    std::vector<std::uint32_t> m_longLists;    // first group << 8 | groups
    std::vector<std::uint32_t> m_longEntries;  // groups of four entries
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
