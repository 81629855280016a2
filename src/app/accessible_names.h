#pragma once
// The names screen readers announce for the main window's controls that show
// a picture instead of a text: the tool and toolbar buttons take their tool
// tip, the canvas, the preview, the colour swatches and the 16 palette cells
// a name from the language file's "Accessible" section (the cells the name of
// their colour, with its RGB value as the description).

#include "services/language_pack.h"

class QWidget;

namespace pv {

inline constexpr char AccessibleSection[] = "Accessible";

// Names the picture controls among `window`'s children in the language of
// `file`; run again after each change of language.
void nameControls(QWidget* window, const IniFile& file);

} // namespace pv
