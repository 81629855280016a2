#pragma once
// The windows are drawn at fixed positions for English; other languages have
// longer words. Fitting gives every label, button, option and frame title the
// room its text needs in the widget's own font (a skin's bold title included), moves
// what stands to the right of or below a grown control along with it, and
// grows the frames and the window around them, so the window keeps its look.
// A window is also made as wide as its title needs in the window manager's
// bar (titleWidthNeeded), its controls staying in the middle.
// Nothing becomes smaller than it was designed, and a fit to shorter texts
// gives the designed sizes back.

class QWidget;

namespace pv {

// Fits the window's controls and the window to their texts. A window that
// Qt has already placed keeps its centre where it was.
void fitToTexts(QWidget* window);

} // namespace pv
