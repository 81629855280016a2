#pragma once
// The two drawing colours and where they come from: the 16-colour palette,
// the transparent-colour swatch and the colour dialog ("More Colors"); the
// change of the transparent colour; and the colour readout of every swatch.

#include "document/editor.h"
#include "tools/readouts.h" // colourReadout

#include <QRect>
#include <QSize>
#include <array>

namespace pv {

// The classic 16-colour console palette, cell 0 top left, row by row.
inline constexpr std::array<Colour, 16> PaletteColours{
    RGB(0, 0, 0),       RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128),
    RGB(128, 0, 0),     RGB(128, 0, 128), RGB(128, 128, 0), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(0, 255, 255),
    RGB(255, 0, 0),     RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255)};

// Colour of cell i; NoColour outside 0 .. 15.
inline constexpr Colour paletteColour(int index) {
    return index >= 0 && index < int(PaletteColours.size()) ? PaletteColours[std::size_t(index)]
                                                            : NoColour;
}

// The palette area pic16Color, in pixels.
inline constexpr QSize PaletteArea{88, 71};
// Cell i of the palette inside PaletteArea: a quarter of its width and height
// (rounded down), four cells to a row. An empty rect outside 0 .. 15.
QRect paletteCellRect(int index);

// More Colors never hands out the transparent colour itself: it gives this.
inline constexpr Colour NearTransparent = RGB(196, 196, 196);

// Button 1 sets the left colour, any other button the right colour.
void picColor_MouseDown(Editor& e, int index, int button);
void picTransparent_MouseDown(Editor& e, int button);
// Opens the colour dialog on the press; cancel changes nothing. An armed
// eraser stays armed. From the keyboard pass button 2: the right colour is set.
void cmdMore_MouseDown(Editor& e, int button);
// The transparent colour from the colour dialog; no pixel changes.
void cmdChangeTC_Click(Editor& e);

// Hovering a palette cell or a swatch shows its colour in lblRGB.
void picColor_MouseMove(Editor& e, int index);
void showColourReadout(Editor& e, Colour c);

// Label5 after the transparent colour was chosen: message 0 + " - RGB (r, g, b)".
QString transparentColourLabel(const Editor& e);

} // namespace pv
