#pragma once
// The skin: the look of every window, drawn by one application style over the
// skin's palette, in the colours the skin file names, and named styles that
// the style reads from the widget property "skinStyle".

#include <QString>

class QApplication;
class QWidget;

namespace pv {

// Gives the widget the named style ("smallForm", "Button", "Title", ...) and
// shows it again with it.
void SetSkinStyle(const QString& styleName, QWidget* widget);

// Makes the skin the application's style, in the colours of the skin file at
// skinPath, over a palette with the skin's ink for texts (a light one when the
// desktop's is dark). A missing or unreadable file leaves the default look and
// gives false; it is never an error to show.
bool LoadSkin(QApplication& app, const QString& skinPath);

} // namespace pv
