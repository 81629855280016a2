#pragma once
// The font dialog of the dialogs seam: Qt's font chooser with its effects
// (strikeout, underline) and, below it, the text colour it lacks.

#include "document/dialogs.h"

#include <optional>

class QWidget;

namespace pv {

// nullopt when cancelled.
std::optional<Dialogs::FontChoice> askFont(QWidget* owner, const Dialogs::FontChoice& initial);

} // namespace pv
