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

// How wide a window must be for the window manager to show its whole title.
// Taken as a bar in the application's font made bold that holds the title,
// the window's icon, its three buttons (minimise, maximise, close) and its
// margins, each a square half again as high as the text. Window managers
// differ; this errs on the wide side of the usual ones.
int titleWidthNeeded(const QWidget* window);

} // namespace pv
