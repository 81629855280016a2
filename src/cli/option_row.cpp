/*
 * Supplies what --help and the manual page say around the option table, and works out which
 * options belong to which command. The functions that search rows are handed the table as a span
 * and keep no state; the one-argument overloads in option_table.cpp pass the program's table in.
 * synopsisWords calls optionsOf, which calls commandsOf for each option row, so the appliesTo text
 * decides what a synopsis lists.
 */
#include "cli/option_row.h"

namespace pv {
namespace {

const ExitCode ExitCodes[] = {
    {0, "success"},
    {ConverterFailure, "a file could not be read or written (the one line on standard error "
                       "says which and why), or there is no display for the editor"},
    {ConverterUsageError, "a usage error: an unknown option, a missing or bad value, an option "
                          "the command does not take"},
};

} // namespace

std::span<const ExitCode> exitCodes() {
    return ExitCodes;
}

QList<ProgramFile> programFiles(const ProgramFiles& paths) {
    return {{paths.settings, "the settings: language, remembered folders, recent files"},
            {paths.languages, "the language files: NAME.ini, with its flag NAME.bmp"}};
}

ProgramFiles usualProgramFiles(const QString& dataFolder) {
    return {QStringLiteral("~/.config/Pixelvane/Pixelvane.conf"),
            dataFolder + QStringLiteral("/Languages")};
}

QString groupTitle(OptionGroup group) {
    switch (group) {
    case OptionGroup::Editor:
        return QStringLiteral("Editor");
    case OptionGroup::Convert:
        return QStringLiteral("Convert");
    case OptionGroup::Extract:
        return QStringLiteral("Extract");
    case OptionGroup::AnimatedCursors:
        return QStringLiteral("Animated cursors");
    case OptionGroup::X11Cursors:
        return QStringLiteral("X11 cursors");
    case OptionGroup::Information:
        return QStringLiteral("Information");
    }
    // Reached only by a value outside the enumeration. With no default label, a compiler can warn
    // when a new group lacks a title.
    return {};
}

// A null appliesTo gives an empty list, "--convert --extract" two names.
QStringList commandsOf(const OptionRow& option) {
    return QString::fromLatin1(option.appliesTo ? option.appliesTo : "")
        .split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QList<const OptionRow*> optionsOf(const OptionRow& command, std::span<const OptionRow> table) {
    QList<const OptionRow*> options;
    // Whole words are compared, so a command whose name begins another's does not pick up its
    // options. The pointers lead into the caller's table, which must outlive the list.
    for (const OptionRow& row : table)
        if (row.kind == OptionRow::Option && commandsOf(row).contains(QLatin1String(command.name)))
            options.append(&row);
    return options;
}

QStringList synopsisWords(const OptionRow& row, std::span<const OptionRow> table) {
    QStringList words{QStringLiteral("pixelvane")};
    // The plain start's name must be empty, not null: its first character is read here, and it
    // adds no word.
    if (*row.name) words.append(QString::fromLatin1(row.name));
    for (const QString& word : QString::fromLatin1(row.value ? row.value : "")
                                   .split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word != QLatin1String("[OPTIONS]")) {
            words.append(word);
            continue;
        }
        // For --ani this gives "[--interval V]"; a flag such as --aspect has no value and gives
        // "[--aspect]".
        for (const OptionRow* option : optionsOf(row, table))
            words.append(QStringLiteral("[%1]").arg(
                option->value ? QStringLiteral("%1 %2").arg(QLatin1String(option->name),
                                                            QLatin1String(option->value))
                              : QLatin1String(option->name)));
    }
    return words;
}

} // namespace pv
