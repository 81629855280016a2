/*
 * Writes an animated cursor from a target name and a list of frame files, and reads the first
 * frame of an existing one for a conversion. Each command returns nothing on success and a
 * CliFailure otherwise: bad arguments carry the usage exit code, a failed read or write the
 * ordinary one.
 */
#include "cli/ani_command.h"

#include "formats/ani_reader.h"
#include "formats/ani_writer.h"
#include "formats/file_formats.h"
#include "formats/ico_reader.h"
#include "formats/outside_file.h"

#include <QFile>
#include <QFileInfo>

namespace pv {

QString englishMessage(int number) {
    switch (number) {
    case 30:
        return QStringLiteral("The interval must be 1 or more.");
    case 31:
        return QStringLiteral("Please add at least one cursor file to the frame list.");
    default:
        return QStringLiteral("Defalut");
    }
}

QString aniMessage(const MessageText& messages, int number) {
    // An empty std::function tests as false, which selects the English text.
    return messages ? messages(number) : englishMessage(number);
}

std::optional<CliFailure> aniTarget(const Invocation& call, QString& target) {
    if (call.operands.isEmpty())
        return usageError(QStringLiteral("--ani"),
                          QStringLiteral("needs a target file (see --help)"));
    // The target is filled in before its ending is checked, so a caller must look at the result
    // before using it.
    target = call.operands.first();
    if (!isNamedAs(target, Format::AnimatedCursor))
        return usageError(target, QStringLiteral("the target must end in .ani"));
    return std::nullopt;
}

std::optional<CliFailure> runAni(const Invocation& call, CommandContext& context) {
    QString target;
    if (auto failure = aniTarget(call, target)) return failure;
    // The frame list may be empty here, and the interval is still text; writeAniCommand checks
    // both.
    return writeAniCommand(target, call.operands.mid(1),
                           call.value("--interval").value_or(QStringLiteral("10")),
                           context.messages);
}

std::optional<CliFailure> writeAniCommand(const QString& target, const QStringList& frames,
                                          const QString& interval, const MessageText& messages) {
    const auto message = [&messages](int n) { return aniMessage(messages, n); };
    // All checks on the arguments come before the target is touched. Problems without a numbered
    // message bring their own reason.
    const AniRate check = checkAniInput(interval, frames.size());
    switch (check.problem) {
    case AniProblem::None:
        break;
    case AniProblem::IntervalBelowOne:
        return CliFailure{QStringLiteral("--interval"), message(30), ConverterUsageError};
    case AniProblem::NoFrames:
        return CliFailure{QStringLiteral("--ani"), message(31), ConverterUsageError};
    default:
        return CliFailure{QStringLiteral("--interval"), check.reason, ConverterUsageError};
    }
    const AniOutcome written = writeAniFile(target, frames, check.rate);
    if (!written.ok()) return CliFailure{target, written.reason};
    return std::nullopt;
}

bool isAniSource(const QString& path) {
    // A matching name settles it without opening the file. Otherwise the first 12 bytes decide,
    // and a file that cannot be opened counts as no animated cursor.
    if (isNamedAs(path, Format::AnimatedCursor)) return true;
    QFile file;
    return openOutsideFile(path, file, QStringLiteral("a picture")) == FileFault::None &&
           looksLikeAni(file.read(12));
}

std::optional<CliFailure> readAniFirstFrame(const QString& path, Colour transparent,
                                            QImage& picture) {
    const DecodedIcon first = decodeFirstAniFrame(loadAniFile(path), transparent);
    // On failure the caller's picture is left unchanged.
    if (!first.ok()) return CliFailure{path, first.error};
    picture = first.image;
    return std::nullopt;
}

} // namespace pv
