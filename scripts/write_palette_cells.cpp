// Writes the lookup cells of the 16- and 256-colour tables as C++ arrays, so
// that the program carries them instead of working them out in every process.
// Usage: write_palette_cells OUTPUT.h

#include "formats/palettes.h"
#include "generated_header.h"

#include <cstdio>

using namespace pv;

namespace {

// Writes three arrays whose names start with the given prefix, keeping the order of the cells.
// Each list needs at least one entry, because standard C++ has no array of size zero. The cells
// are held by reference, so the palette must live through the call; the temporaries in main do.
void writeCells(std::FILE* out, const char* name, const Palette& palette) {
    const Palette::Cells& cells = palette.cells();
    std::fprintf(out, "\ninline constexpr std::uint16_t %sCodes[] = {", name);
    // A line break comes before entries 0, 16, 32 and so on. The comma after the last entry is
    // allowed in a C++ initialiser.
    for (std::size_t i = 0; i < cells.codes.size(); ++i)
        std::fprintf(out, "%s%u,", i % 16 ? "" : "\n", unsigned(cells.codes[i]));
    std::fprintf(out, "\n};\n\ninline constexpr Palette::Search %sSearches[] = {", name);
    for (std::size_t i = 0; i < cells.searches.size(); ++i) {
        const Palette::Search& s = cells.searches[i];
        std::fprintf(out, "%s{%u,%u,%s},", i % 6 ? "" : "\n", unsigned(s.first), unsigned(s.count),
                     s.cube ? "true" : "false");
    }
    std::fprintf(out, "\n};\n\ninline constexpr Palette::Candidate %sCandidates[] = {", name);
    for (std::size_t i = 0; i < cells.candidates.size(); ++i) {
        const Palette::Candidate& c = cells.candidates[i];
        std::fprintf(out, "%s{%u,%u,%u,%u},", i % 6 ? "" : "\n", unsigned(c.r), unsigned(c.g),
                     unsigned(c.b), unsigned(c.index));
    }
    std::fprintf(out, "\n};\n");
}

} // namespace

int main(int argc, char** argv) {
    return writeGeneratedHeader(argc, argv, "write_palette_cells", [](std::FILE* out) {
        // The include gives the generated arrays the Palette types they name, and the namespace
        // opened here lets them say Palette without a prefix. It is closed after both tables.
        std::fprintf(out, "#include \"formats/palettes.h\"\n\n"
                          "namespace pv {\n");
        writeCells(out, "vga", Palette(vgaPaletteColours()));
        writeCells(out, "general", Palette(generalPaletteColours(), GeneralCubeStep));
        std::fprintf(out, "\n} // namespace pv\n");
    });
}
