#pragma once
// The manual page pixelvane.1, in the man format, from the option table:
// the editor's start, every command and option, exit status, files and an
// example of each command. Written at build time (write_man_page.cpp).

#include "cli/option_table.h"

namespace pv {

QString manPage(const ProgramFiles& files);

} // namespace pv
