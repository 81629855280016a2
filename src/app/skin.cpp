#include "app/skin.h"

#include "formats/outside_file.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QWidget>

namespace pv {

void SetSkinStyle(const QString& styleName, QWidget* widget) {
    if (!widget) return;
    widget->setProperty("skinStyle", styleName);
    // Attribute selectors are matched at polish time only. Unpolishing drops
    // rules a size query may already have matched; a widget not polished yet
    // is polished once, when it is first shown or measured.
    widget->style()->unpolish(widget);
    if (!widget->testAttribute(Qt::WA_WState_Polished)) return;
    widget->style()->polish(widget);
    widget->update();
}

bool LoadSkin(QApplication& app, const QString& qssPath) {
    // A style sheet is a few kilobytes.
    const OutsideFile file =
        readOutsideFile(qssPath, 4 * 1024 * 1024, QStringLiteral("a style sheet"));
    if (!file.ok()) return false;
    // Every colour of the skin is chosen for a light palette, and the skin
    // gives text its colour but leaves many grounds to the palette: under a
    // dark desktop palette Qt's own windows (message boxes, file lists) would
    // show the skin's dark text on dark ground. A light desktop palette stays.
    QPalette palette = QApplication::palette();
    if (palette.color(QPalette::Window).lightness() < 128 || palette.color(QPalette::Base).lightness() < 128)
        palette = QPalette(QColor(239, 239, 239)); // light grey ground, black text, white fields
    // The ink of every text in every state that no rule colours: given by
    // the palette, since a rule matching every widget made each one a target
    // of the sheet, polished and painted the slow way.
    const QColor ink(0x2d, 0x34, 0x40);
    QColor placeholder = ink;
    placeholder.setAlpha(128);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, ink);
        palette.setColor(group, QPalette::PlaceholderText, placeholder);
    }
    app.setPalette(palette);
    app.setStyleSheet(QString::fromUtf8(file.bytes));
    return true;
}

} // namespace pv
