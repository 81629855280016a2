/*
 * Reads the locale named in a language file and switches Qt's default locale and its built-in
 * texts to it.
 */
#include "app/language_pack_qt.h"

#include "services/ini_reader.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace pv {

QString languageLocale(const IniFile& file) {
    const QString locale = file.read(QStringLiteral("Language"), QStringLiteral("Locale"), QString());
    return locale.isEmpty() ? QStringLiteral("en") : locale;
}

bool useQtLanguage(const QString& locale) {
    // Owned by the application, so it goes when the application goes.
    static QPointer<QTranslator> installed;
    const QLocale chosen(locale);
    QLocale::setDefault(chosen);
    // The old translator goes first, so at most one from here is in place. When the new one cannot
    // be loaded, none is left and the function returns false, though the default locale stays
    // changed.
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(chosen, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed = translator;
    return true;
}

} // namespace pv
