/*
 * Sets the two drawing colours and the transparent colour, and reports the colour under the mouse.
 * Choices of a drawing colour end in setButtonColour, hovering in showColourReadout; validCell
 * checks cell numbers before they index the palette.
 */
#include "palette.h"

namespace pv {

namespace {

bool validCell(int index) {
    return index >= 0 && index < int(PaletteColours.size());
}

void setButtonColour(Editor& e, int button, Colour c) {
    (button == 1 ? e.tool.PicMseColor : e.tool.PicMseColorR) = c;
    e.refresh();
}

} // namespace

QRect paletteCellRect(int index) {
    if (!validCell(index)) return {};
    // 88 x 71 gives cells of 22 x 17, so cell 6 starts at (44, 17) and the lowest 3 rows of pixels
    // belong to no cell.
    const int w = PaletteArea.width() / 4, h = PaletteArea.height() / 4;
    return {w * (index % 4), h * (index / 4), w, h};
}

void picColor_MouseDown(Editor& e, int index, int button) {
    if (validCell(index)) setButtonColour(e, button, PaletteColours[std::size_t(index)]);
}

// Hands over the transparent colour unchanged, where cmdMore_MouseDown swaps it for
// NearTransparent.
void picTransparent_MouseDown(Editor& e, int button) {
    setButtonColour(e, button, e.doc.TransparentColor);
}

void cmdMore_MouseDown(Editor& e, int button) {
    const auto chosen = e.dialogs.chooseColour(e.tool.buttonColour(button));
    if (!chosen) return;
    // An armed eraser stays armed: its button and ring cursor still say so.
    const Colour c = *chosen == e.doc.TransparentColor ? NearTransparent : *chosen;
    setButtonColour(e, button, c);
}

// The two drawing colours are not reset here, even one that equals the old transparent colour.
void cmdChangeTC_Click(Editor& e) {
    const auto chosen = e.dialogs.chooseColour(e.doc.TransparentColor);
    if (!chosen) return;
    e.doc.TransparentColor = *chosen;
    e.refresh(Changes::All | Changes::TransparentChosen);
}

void picColor_MouseMove(Editor& e, int index) {
    if (validCell(index)) showColourReadout(e, PaletteColours[std::size_t(index)]);
}

void showColourReadout(Editor& e, Colour c) {
    e.view.readoutColour = c;
    e.refresh(Changes::Readouts);
}

QString transparentColourLabel(const Editor& e) {
    const Colour c = e.doc.TransparentColor;
    return e.lang.msg(0) +
           QStringLiteral(" - RGB (%1, %2, %3)").arg(redOf(c)).arg(greenOf(c)).arg(blueOf(c));
}

} // namespace pv
