/*
 * Looks the picture controls up among the window's children and sets their accessible texts from
 * the language file. Tool buttons are found by type, the rest by fixed object names; a control
 * that isn't there is skipped.
 */
#include "app/accessible_names.h"

#include "edit/palette.h"

#include <QToolButton>
#include <QWidget>

namespace pv {

namespace {

constexpr const char* NamedByTheSection[] = {
    "picContainer", "picContainerScrollH", "picContainerScrollV", "picReal",
    "picTransparent", "PicMseColor", "PicMseColorR", "familyStrip"};

} // namespace

void nameControls(QWidget* window, const IniFile& file) {
    const QString section = QLatin1String(AccessibleSection);
    for (QToolButton* b : window->findChildren<QToolButton*>()) {
        // Qt gives its own inner buttons, such as a toolbar's extension button, names that begin
        // with qt_; they have no tool tip to look up here.
        if (b->objectName().isEmpty() || b->objectName().startsWith(QLatin1String("qt_"))) continue;
        b->setAccessibleName(GetToolTipText(b->objectName(), file));
    }
    for (const char* name : NamedByTheSection)
        if (auto* w = window->findChild<QWidget*>(QLatin1String(name)))
            w->setAccessibleName(file.read(section, QLatin1String(name), QString()));
    for (int i = 0; i < int(PaletteColours.size()); ++i) {
        // The cell picColor_3 takes the name stored under Color3.
        auto* cell = window->findChild<QWidget*>(QStringLiteral("picColor_%1").arg(i));
        if (!cell) continue;
        const Colour c = paletteColour(i);
        cell->setAccessibleName(file.read(section, QStringLiteral("Color%1").arg(i), QString()));
        cell->setAccessibleDescription(
            QStringLiteral("RGB (%1, %2, %3)").arg(redOf(c)).arg(greenOf(c)).arg(blueOf(c)));
    }
}

} // namespace pv
