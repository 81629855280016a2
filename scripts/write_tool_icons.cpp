// Writes the toolbar and tool-box icons at the buttons' size as C++ arrays of
// premultiplied ARGB words, so that the program need not paint them at start.
// Usage: write_tool_icons OUTPUT.h

#include "app/tool_drawings.h"

#include <cstdio>
#include <string>

using namespace pv;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_tool_icons OUTPUT.h\n");
        return 2;
    }
    // Written beside and renamed, so that a failed run leaves no half table
    // that a later build would take as done.
    const std::string part = std::string(argv[1]) + ".part";
    std::FILE* out = std::fopen(part.c_str(), "w");
    if (!out) {
        std::perror(part.c_str());
        return 1;
    }
    const QStringList& names = toolIconNames();
    std::fprintf(out,
                 "// Written when the program is built, by write_tool_icons.\n#pragma once\n\n"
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
    if (std::ferror(out) || std::fclose(out) != 0 || std::rename(part.c_str(), argv[1]) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
