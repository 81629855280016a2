#pragma once
// --wincursors SOURCE OUT_DIR [--name NAME] [--sizes LIST]: a Windows
// cursor set with its install.inf from an X11 cursor theme or a folder of
// role-named cursors (formats/windows_cursor_set.h). Source files of no
// role are named on the error stream.

#include "cli/invocation.h"

namespace pv {

std::optional<CliFailure> runWinCursors(const Invocation& call, CommandContext& context);

} // namespace pv
