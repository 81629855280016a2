#include "app/skin.h"

#include "formats/outside_file.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

namespace pv {

void SetSkinStyle(const QString& styleName, QWidget* widget) {
    if (!widget) return;
    widget->setProperty("skinStyle", styleName);
    // Attribute selectors are matched at polish time only.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

bool LoadSkin(QApplication& app, const QString& qssPath) {
    // A style sheet is a few kilobytes.
    const OutsideFile file =
        readOutsideFile(qssPath, 4 * 1024 * 1024, QStringLiteral("a style sheet"));
    if (!file.ok()) return false;
    app.setStyleSheet(QString::fromUtf8(file.bytes));
    return true;
}

} // namespace pv
