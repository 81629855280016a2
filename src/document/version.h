#pragma once
// The program's version, as the about box and --version show it.

namespace pv {

inline constexpr int VersionMajor = 3;
inline constexpr int VersionMinor = 0;
inline constexpr int VersionRevision = 1;

} // namespace pv
