/*
 * Parses the arguments and either reports the usage error or runs the command on the caller's
 * streams, returning the exit code without ending the process.
 */
#include "cli/converter.h"

#include "cli/command_line.h"

namespace pv {

int runConverter(const QStringList& args, QTextStream& out, QTextStream& err,
                 const MessageText& messages) {
    Invocation call;
    if (const auto failure = parseCommandLine(args, call)) return reportFailure(*failure, err);
    CommandContext context{out, err, messages, {}};
    return runCommand(call, context);
}

int runConverter(const QStringList& args, QTextStream& err) {
    QTextStream out(stdout);
    return runConverter(args, out, err);
}

} // namespace pv
