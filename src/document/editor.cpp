#include "editor.h"

#include "canvas.h"

#include <QStandardPaths>

namespace pv {

Editor::Editor(Dialogs& d, SettingsStore& s, QObject* parent)
    : QObject(parent), dialogs(d), settings(s), picReal(32, 32, TransparentColor),
      picContainer(CanvasPixels, CanvasPixels, TransparentColor), picTemp(32, 32, TransparentColor) {
    picContainer.setScaleSpan(CanvasSpan, CanvasSpan);
    picContainer.setScale(320, 320);
    // The scratch icon of the cursor save lives in the user's own cache
    // folder: a shared temporary folder would let others plant a file there.
    tempIconPath = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                   QStringLiteral("/pixelvane/temp.ico");
    Line2.borderColor = 0x0000C000;
    Shape1.borderColor = 0x00C0C0C0;
    Shape1.fillColor = 0x00C0E0FF;
    fitShape3(*this);
}

QString Editor::msg(int index) const {
    if (index < 0 || index >= MessageTable.size()) return QStringLiteral("Defalut");
    return MessageTable.at(index);
}

void Editor::EnableSkinButt(const QString& buttonSkinName, bool enabledState) {
    skinButtonEnabled.insert(buttonSkinName, enabledState);
    emit changed();
}

} // namespace pv
