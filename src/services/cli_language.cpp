/*
 * Turns the chosen language into a lookup function for the command line: settings and system
 * languages give a name, the name a file, the file a message table.
 */
#include "services/cli_language.h"

#include "document/recent_files.h"
#include "services/app_paths.h"
#include "services/language_pack.h"
#include "services/settings_qt.h"

#include <QLocale>

namespace pv {

MessageText commandLineMessages() {
    const QtSettingsStore settings;
    const QString folder = languagesFolder();
    const QString name = startLanguage(settings, listLanguages(folder), QLocale::system().uiLanguages());
    const IniFile file(languageFilePath(folder, name));
    if (!file.isLoaded()) return {};
    const QStringList table = LoadMessages(file);
    // The table is captured by value because the function outlives this call.
    return [table](int number) { return LanguageState{table}.msg(number); };
}

} // namespace pv
