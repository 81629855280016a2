#pragma once
// Makes Pixelvane the program that opens .ico files from the desktop: a
// desktop entry in the user's applications folder that starts this program
// with "/open" and the file, named the default handler of the icon MIME types
// in the user's mimeapps.list.

#include "document/editor.h"

#include <QString>
#include <QStringList>

namespace pv {

inline constexpr char DesktopEntryName[] = "pixelvane.desktop";

// image/vnd.microsoft.icon and its older name image/x-icon.
const QStringList& icoMimeTypes();

// $XDG_DATA_HOME/applications, ~/.local/share/applications when the variable
// is unset or not an absolute path.
QString userApplicationsFolder();
// $XDG_CONFIG_HOME/mimeapps.list, under ~/.config likewise.
QString userMimeAppsPath();

// One argument of an Exec line as the desktop entry format wants it: left as
// it is unless it holds a blank or another reserved character, else in double
// quotes with " ` $ \ escaped; then a backslash is doubled again for the
// string value and a percent sign doubled so it is no field code.
QString desktopExecArgument(const QString& argument);

// The desktop entry that starts `program` (a path or a name) as
// `program /open %F` for the icon MIME types.
QString desktopEntryText(const QString& program);

// `mimeApps` (the text of a mimeapps.list) with `desktopId` put first among
// the defaults of each of `mimeTypes` in [Default Applications]; other
// handlers already named stay behind it. The section is added at the end when
// missing. Every other line, comment and section is kept as it was.
QString withDefaultApplication(const QString& mimeApps, const QString& desktopId,
                               const QStringList& mimeTypes);

// Writes the desktop entry for `programPath` and the defaults, then refreshes
// the desktop database of the applications folder when update-desktop-database
// is installed. Empty on success; otherwise what could not be done, naming the
// file. The entry is written first, so mimeapps.list never names an entry
// that is missing.
QString AssociateIcoFiles(const QString& programPath);

// File menu "Associate program with ico files": asks (message 6, title 7,
// Yes and No); on Yes associates the running program and reports a failure as
// "Error # 75 - ...".
void mnuAssoc_Click(Editor& e);

} // namespace pv
