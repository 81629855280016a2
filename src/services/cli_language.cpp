#include "services/cli_language.h"

#include "document/recent_files.h"
#include "services/app_paths.h"
#include "services/language_pack.h"
#include "services/settings_qt.h"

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
