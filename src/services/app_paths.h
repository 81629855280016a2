#pragma once
// Where the program finds the files that ship beside it.

#include <QString>

namespace pv {

// The folder holding "Languages", the skin and the help: PIXELVANE_DATA_DIR when
// set, else beside the executable, else the install's data folder.
QString dataFolder();
QString languagesFolder();
QString skinFilePath();
// The manual, one folder per language ("en", "de", ...).
QString helpFolder();

} // namespace pv
