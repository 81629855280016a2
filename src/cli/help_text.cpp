/*
 * Builds the plain text of --help and --version. helpText walks the groups of the table it is
 * handed, turns each row into an entry, then adds the exit codes and the program's files; its
 * prose is wrapped by filled. That text is returned whole, so the caller decides where it goes,
 * while runVersion writes to the command's output itself.
 */
#include "cli/help_text.h"

#include "document/version.h"

namespace pv {
namespace {

constexpr int Width = 79;
// Where the help of an option starts. "  --depth 1|4|8|24|32" has 21 characters and needs two
// blanks after it, which makes 23, so its help still fits beside it; a name of 22 would push the
// help to the line below.
constexpr int OptionColumn = 23;

// The words filled into lines of at most Width characters, the first line
// indented by `first` and the others by `next` blanks.
QString filled(const QStringList& words, int first, int next) {
    QString text, line(first, QLatin1Char(' '));
    int indent = first;
    for (const QString& word : words) {
        // A line no longer than its indent has no word yet. Without that test a word too long for
        // Width would leave a blank line before it; as it is, the word runs past the width on its
        // own line.
        if (line.size() > indent && line.size() + 1 + word.size() > Width) {
            text += line + QLatin1Char('\n');
            indent = next;
            line = QString(next, QLatin1Char(' '));
        }
        if (line.size() > indent) line += QLatin1Char(' ');
        line += word;
    }
    return text + line + QLatin1Char('\n');
}

QStringList wordsOf(const char* text) {
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString entry(const OptionRow& row, std::span<const OptionRow> table) {
    if (row.kind != OptionRow::Option) {
        QStringList words = synopsisWords(row, table);
        if (row.alias) words << QStringLiteral("(or %1)").arg(QLatin1String(row.alias));
        return filled(words, 2, 12) + filled(wordsOf(row.help), 6, 6);
    }
    QString name = QLatin1String(row.name);
    if (row.value) name += QLatin1Char(' ') + QLatin1String(row.value);
    name = QStringLiteral("  ") + name;
    // The help beside the name when it fits, else on the lines below.
    if (name.size() + 2 <= OptionColumn)
        return name.leftJustified(OptionColumn) +
               filled(wordsOf(row.help), OptionColumn, OptionColumn).mid(OptionColumn);
    return name + QLatin1Char('\n') + filled(wordsOf(row.help), OptionColumn, OptionColumn);
}

} // namespace

QString helpText(std::span<const OptionRow> table, const ProgramFiles& files) {
    QString text = QStringLiteral("Usage: pixelvane [FILE]\n"
                                  "       pixelvane COMMAND [OPTION...] [FILE...]\n");
    text += filled(wordsOf("pixelvane") + wordsOf(ProgramSummary) +
                       wordsOf("in its window; its commands work without one."),
                   0, 0);
    // Counts through the enum's values, so a group placed outside Editor to Information would not
    // be listed. Rows of one group need not be neighbours in the table.
    for (int g = int(OptionGroup::Editor); g <= int(OptionGroup::Information); ++g) {
        QString group;
        for (const OptionRow& row : table)
            if (row.group == OptionGroup(g)) group += entry(row, table);
        if (!group.isEmpty())
            text += QLatin1Char('\n') + groupTitle(OptionGroup(g)) + QStringLiteral(":\n") + group;
    }
    text += QStringLiteral("\nExit status:\n");
    // The blank after the code and the one filled adds put the meaning of a one-digit code at
    // column 5 (2 + 1 + 2), under which its next lines start.
    for (const ExitCode& exit : exitCodes())
        text +=
            filled(QStringList{QStringLiteral("%1 ").arg(exit.code)} + wordsOf(exit.meaning), 2, 5);
    text += QStringLiteral("\nFiles:\n");
    for (const ProgramFile& file : programFiles(files))
        text += QStringLiteral("  ") + file.path + QLatin1Char('\n') +
                filled(wordsOf(file.meaning), 6, 6);
    return text;
}

QString versionText() {
    return QStringLiteral("pixelvane %1\nQt %2\n")
        .arg(QLatin1String(VersionText), QLatin1String(qVersion()));
}

std::optional<CliFailure> runVersion(const Invocation& call, CommandContext& context) {
    if (!call.operands.isEmpty())
        return CliFailure{QStringLiteral("--version"), QStringLiteral("takes no file (see --help)"),
                          ConverterUsageError};
    context.out << versionText();
    return std::nullopt;
}

} // namespace pv
