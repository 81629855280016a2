#pragma once
// The pointer roles of a Windows cursor scheme (the fifteen classic ones,
// then "Location Select" and "Person Select" of Windows 10), and what each is
// called in an X11 cursor theme: the file name the theme holds and the other
// names programs ask for, which become links to it.

#include <QString>
#include <span>

namespace pv {

struct CursorRole {
    const char* role;        // as the Windows mouse settings name it
    const char* const* stems; // file names people give it, compared by cursorNameKey
    const char* xName;       // the theme's file
    const char* const* aliases; // links to xName
    const char* schemeName;  // its value name under HKCU\Control Panel\Cursors
};

// The table, in the order of the Windows mouse settings, which is also the
// order of a scheme's files in HKCU\Control Panel\Cursors\Schemes.
std::span<const CursorRole> cursorRoles();

// A file name without its extension, lower case, with spaces, dashes,
// underscores and dots left out: "Working In Background" and
// "working_in_background" are one key.
QString cursorNameKey(const QString& fileName);

// The role whose stems hold the file's key; nullptr when none does.
const CursorRole* cursorRoleForFile(const QString& fileName);

} // namespace pv
