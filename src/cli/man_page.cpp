/*
 * Writes the manual page as troff source from the same option table that --help uses. manPage puts
 * the sections together in order: a synopsis line for each start and command, a fixed description,
 * the entries of each group, then exit status, environment, files and examples. Text from the
 * tables must pass through escaped exactly once, which prose, bold and italic do themselves; line
 * then guards the start of a finished line and ends it.
 */
#include "cli/man_page.h"

#include "document/version.h"

namespace pv {
namespace {

// Text as troff shows it: hyphens of option names must be minus signs, and a
// line must not start with a control character.
QString escaped(QString text) {
    // Backslashes go first. The other way round, the backslash put before each hyphen would itself
    // be replaced, and "-h" would come out as "\e-h" instead of "\-h".
    text.replace(QLatin1Char('\\'), QLatin1String("\\e"));
    text.replace(QLatin1Char('-'), QLatin1String("\\-"));
    return text;
}

QString line(const QString& text) {
    const bool control = text.startsWith(QLatin1Char('.')) || text.startsWith(QLatin1Char('\''));
    // "\&" prints nothing, but it keeps a leading dot or apostrophe from being read as a request,
    // so a line starting with ".ico" is shown and not executed.
    return (control ? QStringLiteral("\\&") : QString()) + text + QLatin1Char('\n');
}

// Each sentence on a line of its own, as troff wants them to space them.
QString prose(const QString& text) {
    QString out;
    // The split takes the full stop away with the blank, so a part that ends without one gets it
    // back: "One. Two." becomes the lines "One." and "Two.".
    for (const QString& part : text.split(QStringLiteral(". "), Qt::SkipEmptyParts))
        out += line(escaped(part.endsWith(QLatin1Char('.')) ? part : part + QLatin1Char('.')));
    return out;
}

QString bold(const QString& text) {
    return QStringLiteral("\\fB%1\\fR").arg(escaped(text));
}
QString italic(const QString& text) {
    return QStringLiteral("\\fI%1\\fR").arg(escaped(text));
}

// Names in bold, what the user puts in their place in italics.
QString formatted(const QString& word) {
    // A bracketed group is taken apart and each word formatted by itself, the brackets staying in
    // plain type: "[--size W,H]" gives a bold --size and an italic W,H. Inner brackets around a
    // single word are handled by the same call.
    if (word.startsWith(QLatin1Char('[')) && word.endsWith(QLatin1Char(']'))) {
        QStringList parts;
        for (const QString& part : word.mid(1, word.size() - 2).split(QLatin1Char(' ')))
            parts << formatted(part);
        return QStringLiteral("[%1]").arg(parts.join(QLatin1Char(' ')));
    }
    const bool name = word == QLatin1String("pixelvane") || word.startsWith(QLatin1Char('-')) ||
                      word.startsWith(QLatin1Char('/'));
    return name ? bold(word) : italic(word);
}

// A line of --help as a sentence of the manual.
QString sentence(const char* text) {
    QString s = QString::fromUtf8(text);
    // The first character is touched below, which needs a text that is not empty.
    if (s.isEmpty()) return s;
    s[0] = s[0].toUpper();
    return prose(s);
}

QString rowEntry(const OptionRow& row) {
    QStringList words;
    if (row.kind == OptionRow::Option) {
        words << formatted(QLatin1String(row.name));
        if (row.value) words << formatted(QLatin1String(row.value));
    } else {
        for (const QString& word : synopsisWords(row))
            words << formatted(word);
        if (row.alias) words << QStringLiteral("(or %1)").arg(bold(QLatin1String(row.alias)));
    }
    // .TP takes the one line after it as the tag and indents what follows, so name, value and
    // alias have to be joined into a single line.
    QString text =
        QStringLiteral(".TP\n") + line(words.join(QLatin1Char(' '))) + sentence(row.help);
    if (row.details) text += prose(QString::fromUtf8(row.details));
    // Options end with the commands they go with, as their group in the manual does not tell that:
    // --hotspot stands with the conversion options but serves --ani too.
    if (row.kind == OptionRow::Option)
        text += prose(QStringLiteral("With %1.").arg(commandsOf(row).join(QStringLiteral(", "))));
    return text;
}

} // namespace

QString manPage(const ProgramFiles& files) {
    const QString version = QLatin1String(VersionText);
    // Both values are filled in by one call of arg, so a percent sign with a digit in one of them
    // is not taken for a place to fill. The .nh turns hyphenation off, which would otherwise break
    // option names; .ad l keeps the synopsis from being stretched to the right margin until the
    // .ad below ends it.
    QString page = QStringLiteral(".TH PIXELVANE 1 \"\" \"pixelvane %1\" \"User Commands\"\n"
                                  ".nh\n"
                                  ".SH NAME\n"
                                  "pixelvane \\- %2\n"
                                  ".SH SYNOPSIS\n"
                                  ".ad l\n")
                       .arg(version, escaped(QLatin1String(ProgramSummary)));
    for (const OptionRow& row : optionTable()) {
        // Options get no synopsis line of their own, only an entry in their group.
        if (row.kind == OptionRow::Option) continue;
        QStringList words;
        for (const QString& word : synopsisWords(row))
            words << formatted(word);
        page += QStringLiteral(".PP\n") + line(words.join(QLatin1Char(' ')));
    }
    // This text is troff already and does not pass through escaped or line. Write hyphens of
    // options as "\\-" here, and let no line of prose start with a dot or an apostrophe.
    page += QStringLiteral(
        ".ad\n"
        ".SH DESCRIPTION\n"
        "Pixelvane is an editor of Windows icons (.ico), cursors (.cur, with a hotspot) and "
        "animated cursors (.ani) of 4 \\(mu 4 to 64 \\(mu 64 pixels.\n"
        "Started without a command it shows the editor's window, which needs a display.\n"
        "The commands read, convert and write those files without a window and without a "
        "display.\n"
        ".PP\n"
        "Every word that starts with \\- belongs to the command line, up to a \\-\\- "
        "that ends the options; Qt's own options for the window, such as \\-platform, pass "
        "to Qt.\n"
        "An unknown option, a missing value, an option given to a command it does not apply "
        "to, or a second command is a usage error.\n"
        "Whatever fails, the program says so in one line on standard error.\n");
    for (int g = int(OptionGroup::Editor); g <= int(OptionGroup::Information); ++g) {
        QString group;
        for (const OptionRow& row : optionTable())
            if (row.group == OptionGroup(g)) group += rowEntry(row);
        if (!group.isEmpty())
            page += QStringLiteral(".SS %1\n").arg(groupTitle(OptionGroup(g))) + group;
    }
    page += QStringLiteral(".SH EXIT STATUS\n");
    for (const ExitCode& exit : exitCodes())
        page += QStringLiteral(".TP\n%1\n").arg(exit.code) + sentence(exit.meaning);
    page += QStringLiteral(".SH ENVIRONMENT\n"
                           ".TP\n.BR DISPLAY \", \" WAYLAND_DISPLAY\n"
                           "The display the editor shows its window on; without either (or a "
                           "platform chosen with QT_QPA_PLATFORM or \\-platform) the editor "
                           "does not start.\n"
                           ".TP\n.B PIXELVANE_DATA_DIR\n"
                           "A folder holding the Languages folder, the skin and the help, "
                           "used instead of the installed one.\n");
    page += QStringLiteral(".SH FILES\n");
    for (const ProgramFile& file : programFiles(files))
        page += QStringLiteral(".TP\n") + line(italic(file.path)) + sentence(file.meaning);
    // .nf stops the filling of lines, so each example keeps its own line up to the .fi at the end.
    page += QStringLiteral(".SH EXAMPLES\n.nf\n");
    for (const OptionRow& row : optionTable())
        if (row.example) page += line(bold(QString::fromUtf8(row.example)));
    return page + QStringLiteral(".fi\n");
}

} // namespace pv
