// Writes the toolbar and tool-box icons at the buttons' size as C++ arrays of
// premultiplied ARGB words, so that the program need not paint them at start.
// Usage: write_tool_icons OUTPUT.h

#include "app/tool_drawings.h"
#include "generated_header.h"

#include <cstdio>

using namespace pv;

int main(int argc, char** argv) {
    return writeGeneratedHeader(argc, argv, "write_tool_icons", [](std::FILE* out) {
        const QStringList& names = toolIconNames();
        std::fprintf(out,
                     "#include <QtGlobal>\n\nnamespace pv {\n\n"
                     "inline constexpr int DrawnToolIconSide = %d;\n\n"
                     "// In the order of toolIconNames().\n"
                     "alignas(16) inline constexpr quint32 drawnToolIcons[%d][%d] = {",
                     ToolIconSide, int(names.size()), ToolIconSide * ToolIconSide);
        for (const QString& name : names) {
            const QImage icon = drawToolIcon(name, ToolIconSide);
            std::fprintf(out, "\n// %s\n{", qPrintable(name));
            for (int y = 0; y < icon.height(); ++y) {
                const auto* line = reinterpret_cast<const quint32*>(icon.constScanLine(y));
                for (int x = 0; x < icon.width(); ++x)
                    std::fprintf(out, "%s0x%x,", x % 8 ? "" : "\n", unsigned(line[x]));
            }
            std::fprintf(out, "},");
        }
        std::fprintf(out, "\n};\n\n} // namespace pv\n");
    });
}
