// The 256-colour table with its lookup cells worked out when the program was
// built: working them out takes longer than a whole small conversion.

#include "formats/palettes.h"

#include "general_palette_cells.h" // written by scripts/write_palette_cells.cpp

#include <iterator>

namespace pv {

const Palette& palette8() {
    static const Palette p(generalPaletteColours(), GeneralCubeStep,
                           {{std::begin(generalCodes), std::end(generalCodes)},
                            {std::begin(generalSearches), std::end(generalSearches)},
                            {std::begin(generalCandidates), std::end(generalCandidates)}});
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
