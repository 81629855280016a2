/*
 * Finds the manual page for a language and passes it to the application's dialogs, and opens URLs
 * through one replaceable function. The page search turns a language name into a code, then tests
 * which candidate page exists on disk.
 */
#include "app/help.h"

#include "services/app_paths.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLocale>

namespace pv {

namespace {

UrlOpener& opener() {
    // Built at the first call and shared by setUrlOpener and openInBrowser.
    static UrlOpener current = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return current;
}

QString pageIn(const QString& helpRoot, const QString& code) {
    return helpRoot + QLatin1Char('/') + code + QStringLiteral("/index.html");
}

} // namespace

UrlOpener setUrlOpener(UrlOpener replacement) {
    UrlOpener previous = std::move(opener());
    opener() = std::move(replacement);
    return previous;
}

QString languageCode(const QString& languageName) {
    const QString name = languageName.trimmed();
    if (name.isEmpty()) return {};
    for (int l = QLocale::AnyLanguage + 1; l <= QLocale::LastLanguage; ++l) {
        const auto language = QLocale::Language(l);
        const QString code = QLocale::languageToCode(language, QLocale::ISO639Part1);
        // Languages without a two-letter code cannot name a result and are skipped.
        if (code.isEmpty()) continue;
        if (QLocale::languageToString(language).compare(name, Qt::CaseInsensitive) == 0 ||
            QLocale(language).nativeLanguageName().compare(name, Qt::CaseInsensitive) == 0)
            return code;
    }
    return {};
}

QUrl helpUrl(const QString& helpRoot, const QString& languageName, const QString& locale) {
    QStringList codes;
    // "de_AT" is tried whole, then as "de". A plain "de" is merely tried twice.
    if (!locale.isEmpty()) codes << locale << locale.section(QLatin1Char('_'), 0, 0);
    codes << languageCode(languageName) << QStringLiteral("en");
    for (const QString& code : codes)
        if (!code.isEmpty() && QFileInfo::exists(pageIn(helpRoot, code)))
            return QUrl::fromLocalFile(pageIn(helpRoot, code));
    return QUrl::fromLocalFile(pageIn(helpRoot, QStringLiteral("en")));
}

// An empty opener gives false; calling it would throw.
bool openInBrowser(const QUrl& url) { return opener() && opener()(url); }

void mnuHelpContent_Click(Editor& e) {
    e.dialogs.showManual(helpUrl(helpFolder(), e.lang.LanguageName).toLocalFile());
}

void mnuHelpAbout_Click(Editor& e) { e.dialogs.showAbout(); }

} // namespace pv
