#pragma once
// The room a control's text takes in the control's own font and style (the
// skin's borders and paddings included), against the room the style gives it.

#include <QSize>

class QWidget;

namespace pv {

// How much wider and taller the widget must be to show its whole text: (0, 0)
// when the text fits, or when the widget is no label, button, option or frame,
// or shows a text the program writes (NoLanguageProperty).
QSize textShortfall(const QWidget* widget);

} // namespace pv
