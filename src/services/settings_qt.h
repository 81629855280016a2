#pragma once
// The per-user settings store on this platform: QSettings under the
// application name "Pixelvane", one group per section.

#include "document/settings_store.h"

#include <QHash>
#include <QSettings>
#include <memory>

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
    QString fileName() const { return settingsFilePath(); }

  private:
    // None when a settings file is there but is no file to read (a pipe, a
    // device), which QSettings would wait on for good: the values then last
    // as long as the program.
    std::unique_ptr<QSettings> m_settings;
    QHash<QString, QString> m_unsaved;
};

} // namespace pv
