#pragma once
// The command line in one table: a row for each way of starting the editor,
// each command and each option. The parser, --help and the manual page all
// read it, so none of them can know an option the others do not.

#include "cli/cli_failure.h"

#include <QStringList>
#include <optional>
#include <span>

namespace pv {

struct Invocation;
struct CommandContext;

// A command's work once the parser has accepted its arguments.
using RunCommand = std::optional<CliFailure> (*)(const Invocation&, CommandContext&);

// The groups of --help and the manual page, in their order; a group without
// rows is left out.
enum class OptionGroup { Editor, Convert, Extract, AnimatedCursors, X11Cursors, Information };
QString groupTitle(OptionGroup group);

struct OptionRow {
    enum Kind { Start, Command, Option };
    Kind kind;
    const char* name;            // "--convert"; the editor's plain start has none
    const char* alias = nullptr; // a short name ("-h")
    // An option's value ("X,Y"), none for a flag. What follows a command or
    // a start; "[OPTIONS]" stands where the command's options go.
    const char* value = nullptr;
    const char* appliesTo = nullptr; // an option's commands, blank-separated
    const char* help = "";           // one line of --help
    OptionGroup group = OptionGroup::Editor;
    RunCommand run = nullptr;      // every command has one
    bool needsGui = false;         // the command reads the desktop's icon theme
    const char* details = nullptr; // more for the manual page
    const char* example = nullptr; // a command line for the manual page
};

std::span<const OptionRow> optionTable();

// What --help and the manual page say around the table.
inline constexpr char ProgramSummary[] = "edits Windows icons, cursors and animated cursors";
struct ExitCode {
    int code;
    const char* meaning;
};
std::span<const ExitCode> exitCodes();
// Where the program keeps its files: at run time the real paths, in the
// manual page the usual ones.
struct ProgramFiles {
    QString settings, languages;
};
struct ProgramFile {
    QString path;
    const char* meaning;
};
QList<ProgramFile> programFiles(const ProgramFiles& paths);
// The per-user settings file and the language folder of an install whose
// data folder is `dataFolder`.
ProgramFiles usualProgramFiles(const QString& dataFolder = QStringLiteral("/usr/share/pixelvane"));

// The command or option of that name or alias; none for anything else.
const OptionRow* findOption(QStringView word);
// The commands an option applies to.
QStringList commandsOf(const OptionRow& option);
// The options that apply to a command, in table order.
QList<const OptionRow*> optionsOf(const OptionRow& command);
// How a command or start is written, word by word: "pixelvane", "--ani",
// "TARGET.ani", "[--interval V]", "FRAME...": the command's options in
// brackets where "[OPTIONS]" stands.
QStringList synopsisWords(const OptionRow& row);

} // namespace pv
