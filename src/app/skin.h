#pragma once
// The skin: one style sheet for all windows over the skin's palette, and
// named styles that the sheet selects on through the widget property
// "skinStyle".

#include <QString>

class QApplication;
class QWidget;

namespace pv {

// Gives the widget the named style ("smallForm", "Button", "Title", ...) and
// makes the sheet look at it again.
void SetSkinStyle(const QString& styleName, QWidget* widget);

// Makes the style sheet at qssPath the application's, over a palette with the
// skin's ink for texts (a light one when the desktop's is dark). A missing or unreadable
// file leaves the default look and gives false; it is never an error to show.
bool LoadSkin(QApplication& app, const QString& qssPath);

} // namespace pv
