#pragma once
// Where the program finds the files that ship beside it.

#include <QString>

namespace pv {

// The folder holding "Languages" and the style sheet: PIXELVANE_DATA_DIR when
// set, else beside the executable, else the install's data folder.
QString dataFolder();
QString languagesFolder();
QString skinFilePath();
QString helpFilePath();

} // namespace pv
