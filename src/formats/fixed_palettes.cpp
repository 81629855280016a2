// The fixed tables, with the lookup cells of the 16- and 256-colour ones
// worked out when the program was built: working them out takes longer than
// a whole small conversion.

#include "formats/palettes.h"

#include "palette_cells.h" // written by scripts/write_palette_cells.cpp

#include <iterator>

namespace pv {

namespace {

template <class Codes, class Searches, class Candidates>
Palette::Cells cells(const Codes& codes, const Searches& searches, const Candidates& candidates) {
    return {{std::begin(codes), std::end(codes)},
            {std::begin(searches), std::end(searches)},
            {std::begin(candidates), std::end(candidates)}};
}

} // namespace

const Palette& palette1() {
    static const Palette p({RGB(0, 0, 0), RGB(255, 255, 255)});
    return p;
}

const Palette& palette4() {
    static const Palette p(vgaPaletteColours(), 0, cells(vgaCodes, vgaSearches, vgaCandidates));
    return p;
}

const Palette& palette8() {
    static const Palette p(generalPaletteColours(), GeneralCubeStep,
                           cells(generalCodes, generalSearches, generalCandidates));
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
