#include "editor.h"

#include "canvas.h"

#include <QDir>

namespace pv {

Editor::Editor(Dialogs& d, SettingsStore& s, QObject* parent)
    : QObject(parent), dialogs(d), settings(s), picReal(32, 32, TransparentColor),
      picContainer(CanvasPixels, CanvasPixels, TransparentColor), picTemp(32, 32, TransparentColor) {
    picContainer.setScaleSpan(CanvasSpan, CanvasSpan);
    picContainer.setScale(320, 320);
    tempIconPath = QDir::temp().filePath(QStringLiteral("pixelvane-%1/temp.ico")
                                             .arg(qEnvironmentVariable("USER", "user")));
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
