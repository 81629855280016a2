#pragma once
// Colours and the number rules every part of the editor shares.

#include <cmath>
#include <cstdint>

namespace pv {

// &H00BBGGRR, red in the lowest byte; -1 is "no colour" (a read outside a surface).
using Colour = std::int32_t;
constexpr Colour NoColour = -1;

constexpr Colour RGB(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// Splitting truncates toward zero, so -1 splits into red -1, green 0, blue 0.
constexpr int redOf(Colour c) { return c % 256; }
constexpr int greenOf(Colour c) { return (c / 256) % 256; }
constexpr int blueOf(Colour c) { return c / 65536; }

// A toolkit pixel (0xAARRGGBB) and back; a colour becomes an opaque pixel.
constexpr Colour fromQRgb(unsigned rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}
constexpr unsigned toQRgb(Colour c) {
    return 0xFF000000u | (unsigned(redOf(c) & 0xFF) << 16) | (unsigned(greenOf(c) & 0xFF) << 8) |
           unsigned(blueOf(c) & 0xFF);
}

// Nearest integer, halves to the even neighbour (the default rounding mode).
inline double roundHalfEven(double v) { return std::nearbyint(v); }

// The 16-bit conversion used for sizes, cells, pixel coordinates and flags:
// round half to even, then wrap like a two's-complement 16-bit store.
inline std::int16_t toInt16(double v) {
    const double r = roundHalfEven(v);
    if (!std::isfinite(r)) return 0;
    const auto wide = static_cast<std::int64_t>(std::fmod(r, 65536.0));
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(wide & 0xFFFF));
}

// Integer division truncating toward zero, as "div" in the editor's rules.
constexpr int divTrunc(int a, int b) { return a / b; }

} // namespace pv
