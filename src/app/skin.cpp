#include "app/skin.h"

#include <QApplication>
#include <QFile>
#include <QPalette>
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
    if (file.error() != QFileDevice::NoError) return false;
    // Every colour of the sheet is chosen for a light palette, and the sheet
    // gives text its colour but leaves many grounds to the palette: under a
    // dark desktop palette Qt's own windows (message boxes, file lists) would
    // show the sheet's dark text on dark ground. A light desktop palette stays.
    const QPalette desktop = QApplication::palette();
    if (desktop.color(QPalette::Window).lightness() < 128 || desktop.color(QPalette::Base).lightness() < 128)
        app.setPalette(QPalette(QColor(239, 239, 239))); // light grey ground, black text, white fields
    app.setStyleSheet(sheet);
    return true;
}

} // namespace pv
