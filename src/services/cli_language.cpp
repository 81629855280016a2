#include "app/cli_language.h"

#include "app/app_paths.h"
#include "app/language_pack.h"
#include "app/settings_qt.h"
#include "document/recent_files.h"

namespace pv {

MessageText commandLineMessages() {
    const QtSettingsStore settings;
    const QString name =
        settings.read(DialogSection, QStringLiteral("Lang"), QStringLiteral("English"));
    const IniFile file(languageFilePath(languagesFolder(), name));
    if (!file.isLoaded()) return {};
    const QStringList table = LoadMessages(file);
    return [table](int number) { return LanguageState{table}.msg(number); };
}

} // namespace pv
