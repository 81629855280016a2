#pragma once
// What the build steps that write a C++ header have in common. The header is
// written beside and renamed, so that a failed run leaves no half file that a
// later build would take as done.

#include <cstdio>
#include <string>

// Usage: TOOL OUTPUT.h. `write(out)` writes everything after the header's
// first lines. Returns the tool's exit status.
template <typename Write>
int writeGeneratedHeader(int argc, char** argv, const char* tool, Write write) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.h\n", tool);
        return 2;
    }
    const std::string part = std::string(argv[1]) + ".part";
    std::FILE* out = std::fopen(part.c_str(), "w");
    if (!out) {
        std::perror(part.c_str());
        return 1;
    }
    std::fprintf(out, "// Written when the program is built, by %s.\n#pragma once\n\n", tool);
    write(out);
    if (std::ferror(out) || std::fclose(out) != 0 || std::rename(part.c_str(), argv[1]) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
