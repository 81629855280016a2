/*
 * Dresses a window in a fixed order: texts, then styles, then the fit, which comes last because it
 * measures the texts already in place.
 */
#include "app/form_kit.h"

#include "app/language_apply.h"
#include "app/skin.h"
#include "app/text_fit.h"
#include "services/language_pack.h"

#include <QWidget>

namespace pv {

void FormKit::dress(
    QWidget* window, const QString& windowStyle,
    std::initializer_list<std::pair<const char*, std::initializer_list<const char*>>> childStyles)
    const {
    ApplyLanguage(window, language);
    if (!windowStyle.isEmpty()) SetSkinStyle(windowStyle, window);
    // A name that matches no child of the window is passed over silently.
    for (const auto& [style, names] : childStyles)
        for (const char* name : names)
            if (auto* w = window->findChild<QWidget*>(QLatin1String(name)))
                SetSkinStyle(QLatin1String(style), w);
    fitToTexts(window);
}

} // namespace pv
