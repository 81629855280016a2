/*
 * Runs the X11 cursor commands: converting one file, building a theme from a folder and listing a
 * cursor's images. The two writing commands check their operands, read --sizes through the shared
 * readXcursorSizes and leave the conversion to the formats code. Each function returns a
 * CliFailure that names the place of the trouble, or nothing on success.
 */
#include "cli/xcursor_command.h"

#include "cli/outside_text.h"
#include "formats/cursor_theme.h"
#include "formats/xcursor_codec.h"
#include "formats/xcursor_convert.h"

#include <QStringList>

namespace pv {

std::optional<CliFailure> readXcursorSizes(const Invocation& call, QList<int>& sizes) {
    const auto text = call.value("--sizes");
    // The list is not touched here, so callers must pass an empty one to have "not given" mean no
    // extra sizes.
    if (!text) return std::nullopt;
    const auto parsed = parseXcursorSizes(*text);
    // The typed text is filled in last, so a "%1" inside it is not taken for a placeholder.
    if (!parsed)
        return usageError(QStringLiteral("--sizes"),
                          QStringLiteral("must be sizes from %1 to %2 separated by commas, "
                                         "not \"%3\"")
                              .arg(MinXcursorSize)
                              .arg(MaxXcursorSize)
                              .arg(*text));
    sizes = *parsed;
    return std::nullopt;
}

std::optional<CliFailure> runXcursor(const Invocation& call, CommandContext&) {
    if (call.operands.size() != 2)
        return usageError(QStringLiteral("--xcursor"),
                          QStringLiteral("needs a source file and a target file (see --help)"));
    QList<int> sizes;
    if (auto failure = readXcursorSizes(call, sizes)) return failure;
    const QString &source = call.operands[0], &target = call.operands[1];
    const XcursorConversion c = convertCursorFile(source, sizes);
    // A conversion failure names the source and a write failure the target, so the message points
    // at the file concerned.
    if (!c.ok()) return CliFailure{source, c.error};
    QString error;
    if (!writeXcursorFile(target, c.frames, &error))
        return CliFailure{target, QStringLiteral("cannot write: ") + error};
    return std::nullopt;
}

std::optional<CliFailure> runTheme(const Invocation& call, CommandContext& context) {
    if (call.operands.size() != 2)
        return usageError(QStringLiteral("--theme"),
                          QStringLiteral("needs a folder and an output folder (see --help)"));
    QList<int> sizes;
    if (auto failure = readXcursorSizes(call, sizes)) return failure;
    const CursorThemeOutcome theme = writeCursorTheme(
        {call.operands[0], call.operands[1], call.value("--name").value_or(QString()), sizes});
    // Both lists are reported before the outcome is checked, so a failed theme still tells which
    // files were passed over. Names and reasons are escaped, as either may carry text from
    // outside.
    for (const QString& file : theme.skipped)
        context.err << "pixelvane: " << escapeControls(file)
                    << ": passed over: its name is not a pointer role\n";
    for (const auto& [file, why] : theme.unreadable)
        context.err << "pixelvane: " << escapeControls(file)
                    << ": passed over: " << escapeControls(why) << '\n';
    context.err.flush();
    if (!theme.ok()) return CliFailure{theme.where, theme.error};
    return std::nullopt;
}

std::optional<CliFailure> printXcursorInfo(const QString& path, const QByteArray& bytes,
                                           QTextStream& out) {
    // The whole file is decoded before anything is printed, so a broken one gives only the failure
    // and no partial list.
    const XcursorFile file = decodeXcursor(bytes);
    if (!file.ok()) return CliFailure{path, file.error};
    out << QStringLiteral("%1: X11 cursor, %2 image%3\n")
               .arg(path)
               .arg(file.frames.size())
               .arg(file.frames.size() == 1 ? "" : "s");
    // Images are numbered from 0 in the order of the decoded frames. A file that decodes to no
    // frames prints only the first line, with "0 images".
    for (qsizetype i = 0; i < file.frames.size(); ++i) {
        const XcursorFrame& f = file.frames[i];
        out << QStringLiteral("image %1: %2x%3, nominal size %4, hotspot %5,%6, delay %7 ms\n")
                   .arg(i)
                   .arg(f.image.width())
                   .arg(f.image.height())
                   .arg(f.nominalSize)
                   .arg(f.hotspot.x())
                   .arg(f.hotspot.y())
                   .arg(f.delayMs);
    }
    return std::nullopt;
}

} // namespace pv
