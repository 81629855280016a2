#pragma once
// The command line speaks the user's language too: the numbered messages of
// the language file the settings name.

#include "cli/cli_failure.h"

namespace pv {

// Empty (the command line's English texts) when the language file cannot be
// read.
MessageText commandLineMessages();

} // namespace pv
