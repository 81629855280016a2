#include "editor.h"

#include "canvas_geometry.h"

#include <QStandardPaths>

namespace pv {

Editor::Editor(Dialogs& d, SettingsStore& s, Clipboard& c, QObject* parent)
    : QObject(parent), dialogs(d), settings(s), clipboard(c) {
    doc.picReal = Surface(32, 32, doc.TransparentColor);
    view.picContainer = Surface(CanvasPixels, CanvasPixels, doc.TransparentColor);
    view.picTemp = Surface(32, 32, doc.TransparentColor);
    view.picContainer.setScaleSpan(CanvasSpan, CanvasSpan);
    view.picContainer.setScale(320, 320);
    // The scratch icon of the cursor save lives in the user's own cache
    // folder: a shared temporary folder would let others plant a file there.
    file.tempIconPath = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                   QStringLiteral("/pixelvane/temp.ico");
    view.Line2.borderColor = 0x0000C000;
    view.Shape1.borderColor = 0x00C0C0C0;
    view.Shape1.fillColor = 0x00C0E0FF;
}

void Editor::refresh(unsigned what) {
    Changes c{what, doc.picReal.takeDamage()};
    if (!c.pixels.isEmpty()) c.what |= Changes::Pixels;
    emit changed(c);
}

QString LanguageState::msg(int index) const {
    if (index < 0 || index >= MessageTable.size()) return QString::fromLatin1(MissingMessageText);
    return MessageTable.at(index);
}

} // namespace pv
