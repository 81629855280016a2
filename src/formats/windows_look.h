#pragma once
// An icon or cursor image drawn the way Windows draws it onto the screen, so
// that what a file will look like can be seen before it leaves the editor.

#include "formats/icon_family.h"

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QSize>

namespace pv {

// The grounds an image is tried on: a light and a dark desktop, and a
// checkerboard that shows where a pixel lets the ground through.
enum class Backdrop { Light, Dark, Checkered };

inline constexpr QRgb LightBackdrop = qRgb(0xFF, 0xFF, 0xFF);
inline constexpr QRgb DarkBackdrop = qRgb(0x20, 0x20, 0x20);
inline constexpr QRgb CheckerBackdrop = qRgb(0xC8, 0xC8, 0xC8); // with light squares
inline constexpr int CheckerSquare = 8;

// The ground's pixel at (x, y) of the screen; the squares lie from (0, 0).
QRgb backdropPixel(Backdrop backdrop, int x, int y);
// `size` pixels of the ground, its top left corner at `origin` of the screen.
QImage backdropImage(Backdrop backdrop, QSize size, QPoint origin = {});

// `image` over `background` as Windows draws it: the image's size, the
// background's top left pixel under the image's (a smaller background is
// repeated). Below 32 bits, AND mask then XOR colour: a clear pixel (alpha
// under 128, which the reader stores as alpha 0 with its XOR colour) shows
// the ground XOR its colour, so the ground itself under black and the ground
// inverted under white or an inverted pixel; any other pixel is its colour.
// At 32 bits (PNG too) alpha blends the colour over the ground, and the mask
// is not looked at.
QImage windowsLook(const IconImage& image, const QImage& background);

} // namespace pv
