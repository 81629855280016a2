#pragma once
// --help and --version. The help lists the option table group by group, one
// entry for each way of starting, command and option.

#include "cli/command_line.h"

namespace pv {

QString helpText(const ProgramFiles& files);
// "pixelvane 3.0" and the Qt version the program runs on, a line each.
QString versionText();

std::optional<CliFailure> runHelp(const Invocation& call, CommandContext& context);
std::optional<CliFailure> runVersion(const Invocation& call, CommandContext& context);

} // namespace pv
