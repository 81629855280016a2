/*
 * Loads one style sheet for the whole application and restyles single widgets when their named
 * style changes.
 */
#include "app/skin.h"

#include <QApplication>
#include <QFile>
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
    QFile file(qssPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    const QString sheet = QString::fromUtf8(file.readAll());
    // Catches a read that failed part way, before the sheet in use is replaced.
    if (file.error() != QFileDevice::NoError) return false;
    app.setStyleSheet(sheet);
    return true;
}

} // namespace pv
