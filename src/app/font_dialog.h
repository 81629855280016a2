#pragma once
// The font dialog of the dialogs seam: Qt's font chooser with its effects
// (strikeout, underline) and, below it, the text colour it lacks. Its title
// and the colour's label come from the language file (section "frmFont").

#include "document/dialogs.h"

#include <optional>

class QWidget;

namespace pv {

class FormKit;

// nullopt when cancelled. The colour stays the initial one unless the user
// picks another.
std::optional<Dialogs::FontChoice> askFont(QWidget* owner, const FormKit& kit,
                                           const Dialogs::FontChoice& initial);

} // namespace pv
