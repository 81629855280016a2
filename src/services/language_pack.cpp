/*
 * Loads texts from language files and decides which language to use. A language travels by name:
 * listLanguages() derives names from the files, startLanguage() takes the stored one or matches
 * the system's, and languageFilePath() turns a name back into a file. No choice or table is kept
 * between calls, so callers hold on to what they need.
 */
#include "services/language_pack.h"

#include "document/leading_number.h"

#include "document/colour.h"
#include "formats/outside_file.h"
#include "document/recent_files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace pv {

namespace {

const QString MessageSection = QStringLiteral("MSGX");
const QString LanguageSection = QStringLiteral("Language");

// "de-AT", "de_at" -> "de_at"; the language alone is what comes before "_".
QString localeKey(QString locale) {
    return locale.trimmed().replace(QLatin1Char('-'), QLatin1Char('_')).toLower();
}

} // namespace

QStringList LoadMessages(const IniFile& file) {
    const double count =
        roundHalfEven(leadingNumber(file.read(MessageSection, QStringLiteral("Count"), "0")));
    // The negated test also turns away a NaN, which "count < 0" would let through.
    if (!(count >= 0)) return {};
    // The limit is applied while the count is still a double, because converting one outside the
    // range of int is undefined.
    const int top = count > MaxMessageNumber ? MaxMessageNumber : static_cast<int>(count);
    QStringList table;
    // Count is the highest number, not the number of entries: a count of 3 gives four, 0 to 3.
    table.reserve(top + 1);
    const QString missing = QString::fromLatin1(MissingMessageText);
    for (int i = 0; i <= top; ++i)
        table.append(file.read(MessageSection, QString::number(i), missing));
    return table;
}

QString GetToolTipText(const QString& name, const IniFile& file) {
    return file.read(QStringLiteral("ToolTips"), name, name);
}

namespace {

// A flag is shown at list size; refuse pictures that would only waste memory.
constexpr int MaxFlagSide = 1024;
constexpr qint64 MaxFlagBytes = 4 * 1024 * 1024;

// Returns a null image on any failure, so a bad flag never keeps its language off the list.
QImage loadFlag(const QString& path) {
    const OutsideFile file = readOutsideFile(path, MaxFlagBytes, QStringLiteral("a flag"));
    if (!file.ok()) return {};
    QBuffer buffer;
    buffer.setData(file.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.canRead()) return {};
    // The size is asked for before read(), so a picture known to be too large is refused without
    // being decoded.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > MaxFlagSide || size.height() > MaxFlagSide)) return {};
    return reader.read();
}

} // namespace

QList<LanguageEntry> listLanguages(const QString& languagesFolder) {
    QList<LanguageEntry> languages;
    const QDir dir(languagesFolder);
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : files) {
        LanguageEntry entry;
        // The name filter ignores case, so "German.INI" is listed as well; the suffix is four
        // characters either way.
        entry.name = info.fileName().chopped(4);
        entry.iniPath = info.filePath();
        entry.flag = loadFlag(dir.filePath(entry.name + QStringLiteral(".bmp")));
        const IniFile ini(entry.iniPath);
        entry.ownName = ini.read(LanguageSection, QStringLiteral("Name"), entry.name);
        // read() falls back only when the key is absent; a "Name=" line with nothing after it
        // needs this second fallback.
        if (entry.ownName.isEmpty()) entry.ownName = entry.name;
        entry.locale = ini.read(LanguageSection, QStringLiteral("Locale"));
        languages.append(entry);
    }
    return languages;
}

IniFile builtInLanguage() {
    QFile file(QStringLiteral(":/builtin/Languages/English.ini"));
    return file.open(QIODevice::ReadOnly) ? IniFile::fromBytes(file.readAll()) : IniFile();
}

// An empty list also gives 0, which is then not a valid index.
int selectedLanguageIndex(const QList<LanguageEntry>& languages, const QString& languageName) {
    for (qsizetype i = 0; i < languages.size(); ++i)
        if (languages[i].name == languageName) return static_cast<int>(i);
    return 0;
}

QString languageForSystem(const QList<LanguageEntry>& languages, const QStringList& uiLanguages) {
    // `wanted` must already be in the form localeKey() gives, since only the entry's side is
    // converted here.
    const auto find = [&languages](const QString& wanted, bool languageOnly) -> const LanguageEntry* {
        for (const LanguageEntry& entry : languages) {
            QString own = localeKey(entry.locale);
            // The entry is shortened too, so a system set to "de-CH" can take a file marked
            // "de_AT".
            if (languageOnly) own = own.section(QLatin1Char('_'), 0, 0);
            if (!own.isEmpty() && own == wanted) return &entry;
        }
        return nullptr;
    };
    // Both comparisons are made for one system language before the next is tried: with "de-CH",
    // "en" and files for "de" and "en", German wins although only "en" matches whole.
    for (const QString& system : uiLanguages) {
        const QString key = localeKey(system);
        if (key.isEmpty()) continue;
        const LanguageEntry* match = find(key, false);
        if (!match) match = find(key.section(QLatin1Char('_'), 0, 0), true);
        if (match) return match->name;
    }
    return QString::fromLatin1(DefaultLanguage);
}

QString startLanguage(const SettingsStore& settings, const QList<LanguageEntry>& languages,
                      const QStringList& uiLanguages) {
    const QString stored = settings.read(QString::fromLatin1(DialogSection), QStringLiteral("Lang"));
    // The stored name is returned without a look at the list, so it may name a file that is gone;
    // callers find out when they load it.
    return stored.isEmpty() ? languageForSystem(languages, uiLanguages) : stored;
}

QString languageFilePath(const QString& languagesFolder, const QString& languageName) {
    const QDir dir(languagesFolder);
    const QString wanted = languageName + QStringLiteral(".ini");
    // The exact spelling goes first, so it wins where two files differ only in case.
    if (QFileInfo::exists(dir.filePath(wanted))) return dir.filePath(wanted);
    const QStringList files =
        dir.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files)
        if (file.compare(wanted, Qt::CaseInsensitive) == 0) return dir.filePath(file);
    return dir.filePath(wanted);
}

} // namespace pv
