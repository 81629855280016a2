/*
 * Stores settings through QSettings, or in memory when one of the files it would read is unfit.
 * The constructor checks the files and settles this once; afterwards read() and write() go by
 * whether m_settings is set. Both build the same "section/key" name, so a written value is found
 * again in either store.
 */
#include "settings_qt.h"

#include "cli/outside_text.h"
#include "document/editor.h"
#include "formats/outside_file.h"

#include <QDir>
#include <QStandardPaths>
#include <cstdio>

namespace pv {
namespace {

// The files QSettings reads for the program: its own and the organization's,
// in the user's folder and the system's.
QStringList filesRead() {
    QStringList files;
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        files << folder + QStringLiteral("/%1/%1.conf").arg(Editor::AppName)
              << folder + QStringLiteral("/%1.conf").arg(Editor::AppName);
    return files;
}

// The reason a settings file cannot be read safely, or empty.
QString unreadableSettings() {
    for (const QString& path : filesRead()) {
        QString why;
        const FileFault fault = checkOutsideFile(path, QStringLiteral("a settings file"), &why);
        // A missing file is normal, as on a first start; the first other fault ends the search and
        // is reported with its path.
        if (fault != FileFault::None && fault != FileFault::Missing)
            return QStringLiteral("%1: %2").arg(path, why);
    }
    return {};
}

} // namespace

QString settingsFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/%1/%1.conf").arg(Editor::AppName);
}

QtSettingsStore::QtSettingsStore() {
    const QString problem = unreadableSettings();
    if (problem.isEmpty()) {
        // Organization and application are both AppName, which gives the folder/name pair that
        // settingsFilePath() and filesRead() spell out; all three must change together.
        m_settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                 Editor::AppName, Editor::AppName);
        return;
    }
    const QByteArray line =
        QStringLiteral("pixelvane: %1; the settings are neither read nor kept\n")
            .arg(escapeControls(problem))
            .toLocal8Bit();
    std::fputs(line.constData(), stderr);
}

QString QtSettingsStore::read(const QString& section, const QString& key,
                              const QString& defaultValue) const {
    const QString name = section + QLatin1Char('/') + key;
    // These values belong to this object alone; another store does not see them.
    if (!m_settings) return m_unsaved.value(name, defaultValue);
    const QVariant v = m_settings->value(name);
    // Only an absent key is invalid; a stored empty text is returned as it is.
    return v.isValid() ? v.toString() : defaultValue;
}

void QtSettingsStore::write(const QString& section, const QString& key, const QString& value) {
    const QString name = section + QLatin1Char('/') + key;
    if (m_settings)
        m_settings->setValue(name, value);
    else
        m_unsaved.insert(name, value);
}

} // namespace pv
