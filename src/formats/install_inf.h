#pragma once
// The install.inf of a Windows cursor set: right-click > Install copies the
// files to %WINDIR%\Cursors\DIR and adds the scheme NAME for the current
// user under HKCU\Control Panel\Cursors\Schemes. The scheme's value lists
// one path a role, comma-separated, in the order of cursorRoles(), with an
// empty place for a role the set lacks.
//
// NAME comes from outside: it goes into the file only inside a quoted
// [Strings] value, its quotes doubled, its percent signs doubled, its control
// characters left out, so it can add no line, key or section. The folder is
// NAME with every character but letters, digits, blanks, dots, dashes,
// underscores and brackets made "_" (no comma, which would split the list).

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace pv {

// `files` holds one file name a role of cursorRoles(), empty where none.
// ASCII when NAME is, else UTF-16LE with a byte-order mark; lines end CRLF.
QByteArray installInf(const QString& name, const QStringList& files);

// The folder under %WINDIR%\Cursors the set goes to.
QString installFolderName(const QString& name);

} // namespace pv
