#pragma once
// The per-user store of text values, addressed by section and key.

#include <QHash>
#include <QString>

namespace pv {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString read(const QString& section, const QString& key,
                         const QString& defaultValue = {}) const = 0;
    virtual void write(const QString& section, const QString& key, const QString& value) = 0;
};

// A store that lives only as long as the object: tests and the converter.
class MemorySettings : public SettingsStore {
public:
    QString read(const QString& section, const QString& key,
                 const QString& defaultValue = {}) const override {
        return m_values.value(section + '\n' + key, defaultValue);
    }
    void write(const QString& section, const QString& key, const QString& value) override {
        m_values.insert(section + '\n' + key, value);
    }

private:
    QHash<QString, QString> m_values;
};

} // namespace pv
