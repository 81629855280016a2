#pragma once
// The whole command line run in this process, as the tests and benchmarks
// run it; the program itself runs it in a process of its own
// (runCommandProcess in command_line.h).

#include "cli/cli_failure.h"

#include <QStringList>
#include <QTextStream>

namespace pv {

// `args` without the program name, output to `out`, the one-line failure to
// `err`, under the application object the caller made. `messages` gives the
// numbered messages of the user's language (English ones when it is empty).
// Without a command it fails: there is nothing to do.
int runConverter(const QStringList& args, QTextStream& out, QTextStream& err,
                 const MessageText& messages = {});
// The same with the output on standard output.
int runConverter(const QStringList& args, QTextStream& err);

} // namespace pv
