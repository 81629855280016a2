#pragma once
// A whole X11 cursor theme from a folder of cursors named by their Windows
// roles (cursor_roles.h): OUT_DIR/NAME/cursors/ holds one file per role under
// its X name and relative links for the other names, OUT_DIR/NAME/index.theme
// names the theme. Installed under ~/.icons, a program started with
// XCURSOR_THEME=NAME shows it.
//
// Every file is converted before anything is written, so a file that cannot
// be read leaves the output folder as it was. No "Inherits" line is written:
// the cursor library falls back to the "default" theme on its own, and a
// default theme that inherits this one would make a loop.

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace pv {

struct CursorThemeRequest {
    QString folder;   // .cur, .ani and .ico files, any letter case
    QString outDir;   // the theme becomes outDir/name
    QString name;     // empty: the folder's own name
    QList<int> sizes; // extra nominal sizes
};

struct CursorThemeOutcome {
    QString where;        // the file or folder a failure concerns
    QString error;        // why, one line; empty on success
    QString themeDir;     // outDir/name
    QStringList written;  // X names, in role order
    QStringList skipped;  // cursor files whose names match no role
    // Role files that are no file to read (a broken or looping link, a
    // pipe, a device): the file and why, each passed over.
    QList<std::pair<QString, QString>> unreadable;
    int links = 0;
    bool ok() const { return error.isEmpty(); }
};

CursorThemeOutcome writeCursorTheme(const CursorThemeRequest& request);

} // namespace pv
