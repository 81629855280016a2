#pragma once
// --info: what an icon, cursor or animated cursor holds, one line per image or
// frame, for scripts that build cursor themes.
//
//   a.cur: cursor, 1 image
//   image 0: 32x32, 24 bits, hotspot 3,4
//
//   walk.ani: animated cursor, 2 frames, 3 steps
//   frame 0: 32x32, 8 bits, hotspot 3,4
//   frame 1: 48x48, 32 bits, icon
//   rates: 6 6 12
//   steps: 0 1 0
//
// Icons have no hotspot (as a pointer, an icon frame is held at its centre);
// rates are in 1/60 s, steps name the frame each step shows.

#include "cli/command_line.h"

#include <QTextStream>
#include <optional>

namespace pv {

// --info FILE
std::optional<CliFailure> runInfo(const Invocation& call, CommandContext& context);

std::optional<CliFailure> printInfo(const QString& path, QTextStream& out);

} // namespace pv
