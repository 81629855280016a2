// What Windows' own loader makes of an icon, cursor or animated cursor file:
// for each size asked, the image LoadImageW picks, its hotspot (GetIconInfo),
// its pixels as DrawIconEx draws them over black and over white into a 32-bit
// DIB, and for an animated cursor its steps and rates (GetCursorFrameInfo).
// Built with MinGW, run under Wine by check.sh; not part of the test suite.
//
//   read_with_windows FILE OUT_PREFIX SIZE...
// prints one line per size (and per step of an animated cursor) and writes
// OUT_PREFIX-SIZE[-STEP]-black.bgra and -white.bgra, rows top first.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// user32 exports it; the headers do not declare it.
using FrameInfo = HCURSOR(WINAPI*)(HCURSOR, DWORD, DWORD, DWORD*, DWORD*);

bool drawOnto(HICON icon, int w, int h, UINT step, COLORREF back, const std::string& path) {
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h; // top row first
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP dib = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!dib) return false;
    HGDIOBJ old = SelectObject(dc, dib);
    auto* px = static_cast<DWORD*>(bits);
    const DWORD fill = (GetRValue(back) << 16) | (GetGValue(back) << 8) | GetBValue(back);
    for (int i = 0; i < w * h; ++i) px[i] = fill;
    GdiFlush();
    const BOOL ok = DrawIconEx(dc, 0, 0, icon, w, h, step, nullptr, DI_NORMAL);
    GdiFlush();
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bits, 4, std::size_t(w) * h, f);
        std::fclose(f);
    }
    SelectObject(dc, old);
    DeleteObject(dib);
    DeleteDC(dc);
    return ok;
}

std::wstring wide(const char* s) {
    std::wstring out;
    for (; *s; ++s) out += wchar_t(static_cast<unsigned char>(*s));
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: read_with_windows FILE OUT_PREFIX SIZE...\n");
        return 2;
    }
    const std::string file = argv[1], prefix = argv[2];
    const bool icon = file.size() > 4 && (file.substr(file.size() - 4) == ".ico" ||
                                          file.substr(file.size() - 4) == ".ICO");
    const auto frameInfo = reinterpret_cast<FrameInfo>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetCursorFrameInfo")));
    int failures = 0;
    for (int a = 3; a < argc; ++a) {
        const int size = std::atoi(argv[a]);
        HANDLE h = LoadImageW(nullptr, wide(file.c_str()).c_str(), icon ? IMAGE_ICON : IMAGE_CURSOR,
                              size, size, LR_LOADFROMFILE);
        if (!h) {
            std::printf("size %d: not loaded (error %lu)\n", size, GetLastError());
            ++failures;
            continue;
        }
        const HICON hicon = static_cast<HICON>(h);
        ICONINFO info = {};
        GetIconInfo(hicon, &info);
        BITMAP bm = {};
        GetObject(info.hbmMask, sizeof bm, &bm);
        const int w = bm.bmWidth;
        const int ht = info.hbmColor ? bm.bmHeight : bm.bmHeight / 2;
        int colourBits = 0;
        if (info.hbmColor) {
            BITMAP cb = {};
            GetObject(info.hbmColor, sizeof cb, &cb);
            colourBits = cb.bmBitsPixel;
        }
        DWORD rate = 0, steps = 1;
        if (frameInfo && !icon) frameInfo(hicon, 0, 0, &rate, &steps);
        if (steps == 0) steps = 1;
        std::printf("size %d: %dx%d, hotspot %lu,%lu, colour bitmap %d bits, steps %lu\n", size,
                    w, ht, info.xHotspot, info.yHotspot, colourBits, steps);
        for (DWORD step = 0; step < steps; ++step) {
            std::string at = prefix + "-" + std::to_string(size);
            if (steps > 1) {
                DWORD r = 0, n = 0;
                const HCURSOR shown = frameInfo(hicon, 0, step, &r, &n);
                ICONINFO stepInfo = {};
                if (shown && GetIconInfo(shown, &stepInfo)) {
                    if (stepInfo.hbmColor) DeleteObject(stepInfo.hbmColor);
                    DeleteObject(stepInfo.hbmMask);
                }
                std::printf("  step %lu: rate %lu, hotspot %lu,%lu\n", step, r, stepInfo.xHotspot,
                            stepInfo.yHotspot);
                at += "-" + std::to_string(step);
            }
            if (!drawOnto(hicon, w, ht, step, RGB(0, 0, 0), at + "-black.bgra") ||
                !drawOnto(hicon, w, ht, step, RGB(255, 255, 255), at + "-white.bgra"))
                ++failures;
        }
        if (info.hbmColor) DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(hicon);
    }
    return failures ? 1 : 0;
}
