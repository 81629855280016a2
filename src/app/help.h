#pragma once
// Help Contents: the user manual (HTML, one folder per language under the
// data folder's "help") in the program's own help window, which can hand it
// to the user's browser.

#include "document/editor.h"

#include <QUrl>
#include <functional>

namespace pv {

// How a URL is opened in the user's browser: QDesktopServices::openUrl
// unless a test put another in its place. Returns the one it replaces.
using UrlOpener = std::function<bool(const QUrl&)>;
UrlOpener setUrlOpener(UrlOpener opener);
// The URL in the user's browser; false when none could be started.
bool openInBrowser(const QUrl& url);

// The two-letter code of a language file's name ("German" -> "de"), by
// Qt's English or native language names; empty when none matches.
QString languageCode(const QString& languageName);

// The manual for a language: helpRoot/<code>/index.html for the first of
// `locale` (a code such as "de" or "de_AT"), the code of `languageName`, "en"
// that has one. The English page when none has, even if it is missing, so
// the help window can say where it belongs.
QUrl helpUrl(const QString& helpRoot, const QString& languageName, const QString& locale = {});

// Help > Contents, F1 and the toolbar's Help: the manual of the current
// language in the help window (Dialogs::showManual).
void mnuHelpContent_Click(Editor& e);

// Help > About: the about box, in the current language.
void mnuHelpAbout_Click(Editor& e);

} // namespace pv
