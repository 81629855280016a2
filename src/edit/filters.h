#pragma once
// The colour filters Gray Level, Inverse, Blur and Sharp. Each works on the
// selected pixels when a selection exists, else on the whole image, and the
// selection stays for the next filter. Blur and Sharp work on a fixed grid of
// 2 x 2 blocks starting at the area's top-left pixel, not on a sliding window;
// a block that overhangs the area is cut to it. A pasted picture that still
// floats is dropped first.

#include "document/editor.h"

#include <cstdint>

namespace pv {

// Inclusive pixel rectangle: columns x0 .. x1, rows y0 .. y1.
struct PixelArea {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    friend bool operator==(const PixelArea&, const PixelArea&) = default;
};

// The selected pixels while a selection exists, else the whole image;
// always within the image.
PixelArea filterArea(const Editor& e);

// An out-of-range triple is not clamped channel by channel: it is shifted so
// its smallest value is 0 and scaled so its largest is 255.
Colour XR(std::int16_t vR, std::int16_t vG, std::int16_t vB);

// --- the pixel rules: the filtered copy of `old` (pixels outside A kept) ------
Surface grayLevel(const Surface& old, PixelArea a);
// Pixels of the transparent colour are left alone.
Surface inverse(const Surface& old, PixelArea a, Colour transparent);
// Each pixel halfway to its block's average; transparent pixels count as any.
Surface blur(const Surface& old, PixelArea a);
// Each pixel away from its block's average (XR); a block holding a transparent
// pixel is left alone.
Surface sharp(const Surface& old, PixelArea a, Colour transparent);

// --- the commands (tool buttons "Gray", "Inverse", "Blur", "Sharp") -----------
void cmdGray_Click(Editor& e);    // Y
void cmdInverse_Click(Editor& e); // S
void cmdBlur_Click(Editor& e);    // B
void cmdSharp_Click(Editor& e);   // H

} // namespace pv
