#pragma once
// Makes Pixelvane the program that opens icons (and, when the user agrees,
// cursors and animated cursors) from the desktop: the installed desktop entry
// is named the default handler of those MIME types in the user's
// mimeapps.list. Only when no entry is installed (a program run from its
// build folder) is one written, under a name of its own so that it never
// hides an entry installed later.

#include "document/editor.h"

#include <QString>
#include <QStringList>

namespace pv {

// The installed entry is AppId + ".desktop"; this one is written only
// beside no installed one.
inline constexpr char LocalDesktopEntryName[] = "pixelvane-local.desktop";

// image/vnd.microsoft.icon and its older name image/x-icon.
const QStringList& icoMimeTypes();
// .cur and .ani.
const QStringList& cursorMimeTypes();
// Every type the desktop entry offers to open, the X11 cursor's included.
const QStringList& openedMimeTypes();

// The installed desktop entry: AppId.desktop in the applications folder of
// $XDG_DATA_HOME or of one of $XDG_DATA_DIRS (/usr/local/share:/usr/share when
// unset). Empty when there is none.
QString installedDesktopEntry();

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
// `program /open %F` for openedMimeTypes().
QString desktopEntryText(const QString& program);

// `mimeApps` (the text of a mimeapps.list) with `desktopId` put first among
// the defaults of each of `mimeTypes` in [Default Applications]; other
// handlers already named stay behind it. The section is added at the end when
// missing. Every other line, comment and section is kept as it was.
QString withDefaultApplication(const QString& mimeApps, const QString& desktopId,
                               const QStringList& mimeTypes);

struct AssociationOutcome {
    QString failure;     // what could not be done, naming the file; empty on success
    QString desktopId;   // the entry made the default
    QString writtenEntry; // the path of the entry written; empty when one is installed
};

// Makes the installed entry (else one written for `programPath`) the default
// of `mimeTypes`, then refreshes the desktop database of a folder written to
// when update-desktop-database is installed. An entry is written before
// mimeapps.list, so that it never names an entry that is missing.
AssociationOutcome associateFiles(const QString& programPath, const QStringList& mimeTypes);

// File menu "Associate program with ico files": asks (message 6, title 7,
// Yes and No); on Yes asks whether cursors are to follow (message 50), then
// associates the running program and says what it did (messages 47 to 49), or
// reports a failure as "Error # 75 - ...".
void mnuAssoc_Click(Editor& e);

} // namespace pv
