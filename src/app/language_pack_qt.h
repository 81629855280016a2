#pragma once
// Qt's own texts in the language of the language file: the buttons of message
// boxes, the file and colour dialogs, and the names of keys in menus
// ("Strg+N"), from the translations that come with Qt (qtbase_<locale>.qm in
// Qt's translations folder).

#include <QString>

namespace pv {

class IniFile;

// The Qt locale a language file stands for: key "Locale" of its section
// "Language" ("en", "de", ...), "en" when the file names none.
QString languageLocale(const IniFile& file);

// Makes `locale` the default QLocale and puts Qt's translation for it in
// place of the one installed before; for a locale Qt has no translation for,
// Qt speaks its own English. True when a translation is installed now.
bool useQtLanguage(const QString& locale);

} // namespace pv
