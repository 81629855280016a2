#pragma once
// A language file's texts laid onto a window. Apart from the rest of the
// language files' code so that the command line, which reads only the
// messages, does not load the widget library.

#include "services/language_pack.h"

class QWidget;

namespace pv {

// Sets the window caption (key = section = window name, default the name) and
// the texts of its labels, group boxes, buttons, text fields and menu items
// (default: empty). Toolbars and their buttons are left alone, as are Qt's own
// internal widgets. A window without an objectName is not touched.
void ApplyLanguage(QWidget* window, const IniFile& file);

} // namespace pv
