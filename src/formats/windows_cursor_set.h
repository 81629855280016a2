#pragma once
// A Windows cursor set from an X11 cursor theme (a folder with cursors/,
// whose files are named by X name, aliases followed as links) or from a
// folder of role-named .cur and .ani files: one file a role of
// cursorRoles() that the source has, named by the role's scheme name
// (Arrow.cur, Wait.ani, ...), beside an install.inf (install_inf.h).
//
// A role with one frame becomes a .cur, an animated one an .ani whose frames
// hold every size. Every size asked for is in each file: a size the source
// has is taken as it is, any other made from the largest image (area
// resampling, the hotspot scaled). Without sizes, those the source has.
// Everything is converted before anything is written.

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace pv {

struct WindowsCursorSetRequest {
    QString source;
    QString outDir;
    QString name;     // the scheme's; empty: cursorSetName(source)
    QList<int> sizes; // empty: the source's own
};

struct WindowsCursorSetOutcome {
    QString where, error;  // a failure: the file or folder, and why
    QStringList written;   // file names, in role order, then install.inf
    QStringList skipped;   // source files of no role
    bool ok() const { return error.isEmpty(); }
};

WindowsCursorSetOutcome writeWindowsCursorSet(const WindowsCursorSetRequest& request);

// The scheme's name when none is given: a theme's own (Name= of the
// [Icon Theme] section of its index.theme), else the source folder's name.
QString cursorSetName(const QString& source);

} // namespace pv
