#pragma once
// What a command of the command line is handed: the words the parser took
// apart, and where the command writes. The commands and the option table
// see only this, not the parser.

#include "cli/cli_failure.h"

#include <QHash>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <optional>

namespace pv {

struct OptionRow;

// What the arguments ask for.
struct Invocation {
    const OptionRow* command = nullptr; // none: the editor
    QStringList operands;               // every other word, in order
    QHash<QString, QString> options;    // by name; a flag's value is empty

    bool has(const char* option) const { return options.contains(QLatin1String(option)); }
    std::optional<QString> value(const char* option) const {
        const auto found = options.constFind(QLatin1String(option));
        if (found == options.cend()) return std::nullopt;
        return *found;
    }
};

// Where the program keeps its files: at run time the real paths, in the
// manual page the usual ones.
struct ProgramFiles {
    QString settings, languages;
};

// What a command writes to, and what it may ask of the program around it.
struct CommandContext {
    QTextStream& out;
    QTextStream& err;
    MessageText messages;                // the user's language; English when empty
    std::function<ProgramFiles()> files; // for --help; asked for only there
};

// A command's work once the parser has accepted its arguments.
using RunCommand = std::optional<CliFailure> (*)(const Invocation&, CommandContext&);

} // namespace pv
