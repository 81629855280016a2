#pragma once
// Words from outside (arguments, file names, what a file says about itself)
// on their way into a message line: control characters are shown as escapes
// so that no word can end the line or rewrite it on a terminal, and names
// that are not text in the system's encoding are refused rather than
// changed into the name of another file.

#include "cli/cli_failure.h"

#include <QStringList>
#include <optional>

namespace pv {

// "\n", "\r", "\t" and "\xHH" (also DEL and the C1 controls; "\u2028" and
// "\u2029", which some terminals take as line ends) in place of the
// characters; the rest as it is.
QString escapeControls(const QString& text);

// How a failure is shown: one line, whatever its words say. A failure
// without a place and a reason has been shown already.
QString failureLine(const CliFailure& failure);

// The program's arguments (without argv[0]), each exactly as given: a word
// that would not come back to the same bytes is a usage error naming it.
std::optional<CliFailure> decodeArguments(int argc, char** argv, QStringList& args);

} // namespace pv
