#pragma once
// The command line in one table: a row for each way of starting the editor,
// each command and each option. The parser, --help and the manual page all
// read it, so none of them can know an option the others do not.

#include "cli/option_row.h"

namespace pv {

std::span<const OptionRow> optionTable();

// The command or option of that name or alias; none for anything else.
const OptionRow* findOption(QStringView word);
// optionsOf and synopsisWords over this table.
QList<const OptionRow*> optionsOf(const OptionRow& command);
QStringList synopsisWords(const OptionRow& row);

} // namespace pv
