#pragma once
// The text tool: a press on the canvas asks the text dialog for a line of
// text and draws it into the image at the pressed pixel.

#include "document/editor.h"

#include <QPoint>

namespace pv {

// The press of the armed text tool on image pixel `p` with `button`: the
// text dialog in the button's colour, the text drawn on OK, and one history
// step whether it was OK or Cancel.
void textPress(Editor& e, int button, QPoint p);

// OK of the text dialog: the text's top-left corner one pixel left of and two
// above the pressed pixel (TextX, TextY).
void drawPlacedText(Editor& e, const Dialogs::PlacedText& text);

// Draws one line of text into `image` with the top-left corner of its line at
// pixel (x, y): the glyph pixels only, all exactly in the text's colour (no
// smoothed edges that would blend into the palette or the transparent
// colour), cut at the image's edges.
void drawTextPixels(Surface& image, int x, int y, const Dialogs::PlacedText& text);

} // namespace pv
