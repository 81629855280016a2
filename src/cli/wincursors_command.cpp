/*
 * Checks the operands and sizes of --wincursors, hands the work to writeWindowsCursorSet and
 * reports the source files it passed over.
 */
#include "cli/wincursors_command.h"

#include "cli/outside_text.h"
#include "cli/xcursor_command.h"
#include "formats/windows_cursor_set.h"

namespace pv {

std::optional<CliFailure> runWinCursors(const Invocation& call, CommandContext& context) {
    if (call.operands.size() != 2)
        return usageError(QStringLiteral("--wincursors"),
                          QStringLiteral("needs a source folder and an output folder (see --help)"));
    QList<int> sizes;
    if (auto failure = readXcursorSizes(call, sizes)) return failure;
    // Without --name an empty name is passed on; likewise `sizes` stays empty without --sizes.
    const WindowsCursorSetOutcome set = writeWindowsCursorSet(
        {call.operands[0], call.operands[1], call.value("--name").value_or(QString()), sizes});
    for (const QString& file : set.skipped)
        context.err << "pixelvane: " << escapeControls(file)
                    << ": passed over: its name is not a pointer role\n";
    // The passed-over files are written out before the outcome is looked at, so they are reported
    // even when the set failed.
    context.err.flush();
    if (!set.ok()) return CliFailure{set.where, set.error};
    return std::nullopt;
}

} // namespace pv
