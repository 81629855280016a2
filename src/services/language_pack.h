#pragma once
// Language files: the texts of the windows, the numbered messages and the
// toolbar tool tips, and the list of languages beside the program.
//
// A window's texts live in the section named after the window's objectName;
// each control's text is under the control's objectName (members of a control
// array are named name_index, e.g. "MnuEditOpts_3"). Widgets and actions with
// the dynamic property NoLanguageProperty set to true keep their texts.

#include "document/editor.h" // MissingMessageText
#include "document/settings_store.h"
#include "services/ini_reader.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace pv {

// Set to true on a widget or action whose text the program writes itself.
inline constexpr char NoLanguageProperty[] = "pvNoLanguage";
// Highest message number a language file can ask for (16-bit count).
inline constexpr int MaxMessageNumber = 32767;

// The message table: entries 0 to Count of section "MSGX", "Defalut" where a
// number is missing. Count is the leading number of its text rounded half to
// even ("2.5" -> 2, "3.5" -> 4, "12abc" -> 12, no number -> 0). A negative
// count gives an empty table; a count above MaxMessageNumber is clamped to it.
QStringList LoadMessages(const IniFile& file);

// The tool tip of a toolbar button: key `name` of section "ToolTips", or the
// name itself.
QString GetToolTipText(const QString& name, const IniFile& file);

struct LanguageEntry {
    QString name;    // file name without ".ini"
    QString iniPath; // the language file
    QImage flag;     // name.bmp, null when missing or not a picture
    QString ownName; // the language in its own words (key "Name" of section "Language"), else `name`
    QString locale;  // key "Locale" of section "Language" ("de"), empty when missing
};

// The *.ini files of the folder, sorted by name without regard to case.
QList<LanguageEntry> listLanguages(const QString& languagesFolder);

// The English texts built into the program, for when no language file can
// be read.
IniFile builtInLanguage();

// The language the program speaks when none is stored.
inline constexpr char DefaultLanguage[] = "English";

// The language for the system's languages (`uiLanguages`, best first, as
// QLocale::uiLanguages gives them: "de-DE", "de"): the first of them whose
// locale a listed language names, compared whole ("de_AT" and "de-AT" alike)
// and then by its language alone ("de_AT" takes "de"); DefaultLanguage when
// none matches.
QString languageForSystem(const QList<LanguageEntry>& languages, const QStringList& uiLanguages);

// The language of setting "Lang"; on a first start, with none stored, the
// one for the system's languages.
QString startLanguage(const SettingsStore& settings, const QList<LanguageEntry>& languages,
                      const QStringList& uiLanguages);

// Index of the entry whose name equals languageName exactly, else 0.
int selectedLanguageIndex(const QList<LanguageEntry>& languages, const QString& languageName);

// The language file of a language name: folder/name.ini, or a listed file whose
// name matches without regard to case (a setting written on a system with
// case-blind file names). The exact path when neither exists.
QString languageFilePath(const QString& languagesFolder, const QString& languageName);

} // namespace pv
