#pragma once
// The command line as the option table defines it. Every word that starts
// with a dash belongs to it: ours (--help, -h), or one of Qt's own for the
// window (-platform, -style, ...), which are left among the operands for
// QApplication; any other is a usage error. "--" ends the options, so that
// the words after it are file names. Usage errors are found here, before any
// application object exists, so that they need no display.

#include "cli/invocation.h"
#include "cli/option_table.h"

namespace pv {

// `args` without the program name. --help wins wherever it stands before
// "--"; otherwise the first unknown option, option without its value, second
// command or option given to a command it does not apply to is the failure.
std::optional<CliFailure> parseCommandLine(const QStringList& args, Invocation& call);

// Runs the parsed command; a failure is one line "pixelvane: <where>: <why>"
// on `err`. Returns the exit code: 0, or the failure's.
int runCommand(const Invocation& call, CommandContext& context);
int reportFailure(const CliFailure& failure, QTextStream& err);

// Runs the command in a process of its own: with a QCoreApplication, or a
// QGuiApplication on the offscreen platform for a command that needs the
// icon theme, and Qt's own warnings kept off the one-line error contract.
// `program` (argv[0]) is the only argument the application object sees. The
// messages are loaded when a command first shows one.
int runCommandProcess(char* program, const Invocation& call,
                      std::function<MessageText()> loadMessages = {},
                      std::function<ProgramFiles()> files = {});

} // namespace pv
