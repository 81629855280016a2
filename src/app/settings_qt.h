#pragma once
// The per-user settings store on this platform: QSettings under the
// application name "Pixelvane", one group per section.

#include "document/settings_store.h"

#include <QSettings>

namespace pv {

// Where the store keeps its file.
QString settingsFilePath();

class QtSettingsStore : public SettingsStore {
public:
    QtSettingsStore();
    QString read(const QString& section, const QString& key,
                 const QString& defaultValue = {}) const override;
    // An unwritable store loses the value silently: the editor keeps working.
    void write(const QString& section, const QString& key, const QString& value) override;
    QString fileName() const { return m_settings.fileName(); }

private:
    mutable QSettings m_settings;
};

} // namespace pv
