#pragma once
// Path pieces used throughout the editor. The platform separator is '/'.

#include <QString>

namespace pv {

// The part after the last '/'; empty when there is none.
QString N4P(const QString& path);

// The absolute, clean form of `path` (no "." or ".." parts, no doubled
// separators); letter case and everything else stay as given.
QString LongFileName(const QString& path);


} // namespace pv
