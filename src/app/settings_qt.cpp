/*
 * Keeps the editor's settings in QSettings under "section/key" names, which read and write must
 * build alike for a stored value to be found again.
 */
#include "settings_qt.h"

#include "document/editor.h"

namespace pv {

QtSettingsStore::QtSettingsStore()
    : m_settings(QSettings::NativeFormat, QSettings::UserScope, Editor::AppName, Editor::AppName) {}

QString settingsFilePath() {
    return QtSettingsStore().fileName();
}

QString QtSettingsStore::read(const QString& section, const QString& key,
                              const QString& defaultValue) const {
    // A stored empty string is valid and returned as it is; only a missing key gives the default.
    const QVariant v = m_settings.value(section + QLatin1Char('/') + key);
    return v.isValid() ? v.toString() : defaultValue;
}

void QtSettingsStore::write(const QString& section, const QString& key, const QString& value) {
    m_settings.setValue(section + QLatin1Char('/') + key, value);
}

} // namespace pv
