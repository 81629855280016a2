/*
 * Builds animated cursors whose frames are whole icon or cursor files, from command-line options
 * or by converting another file. The options are turned into frames, a step sequence and one rate
 * a step, while a conversion first decodes its source into an AnimatedCursor. Both ways encode
 * everything in memory and end in writeChecked, which decodes the bytes again before it writes
 * them. Without any of the options that need this, the command goes to the plain runAni.
 */
#include "cli/ani_family_command.h"

#include "cli/ani_command.h"
#include "cli/family_convert.h"
#include "cli/hotspot_list.h"
#include "formats/file_formats.h"
#include "formats/ani_family.h"
#include "formats/ani_reader.h"
#include "formats/ani_writer.h"
#include "formats/icon_dir_entry.h"
#include "formats/icon_family_writer.h"
#include "formats/outside_file.h"
#include "formats/whole_file.h"
#include "formats/xcursor_codec.h"
#include "formats/xcursor_family.h"

#include <QFileInfo>

namespace pv {
namespace {

using Failure = CliFailure;

// "a,b,..." of integers within [low, high].
std::optional<QList<qint64>> numberList(const QString& text, qint64 low, qint64 high) {
    QList<qint64> values;
    // Spaces around a number are allowed, but one bad part rejects the whole list: "5, 6" gives 5
    // and 6, while "5,,6" fails on its empty middle part.
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const qint64 v = part.trimmed().toLongLong(&ok);
        if (!ok || v < low || v > high) return std::nullopt;
        values.append(v);
    }
    return values;
}

// Every check made before anything is written: the frames as the reader
// will read them, within its limits.
std::optional<Failure> writeChecked(const QString& target, const QByteArray& bytes) {
    if (bytes.size() > MaxAniFileBytes)
        return Failure{target, QStringLiteral("the animated cursor would be larger than %1 MiB, "
                                              "which the program refuses to open")
                                   .arg(MaxAniFileBytes / (1024 * 1024))};
    const DecodedAnimatedCursor check = decodeAnimatedCursor(bytes);
    if (!check.ok()) return Failure{target, check.error};
    // A second decoder must accept the same bytes too, so a file that either of them refuses is
    // not written.
    if (const DecodedAni shown = decodeAni(bytes); !shown.ok()) return Failure{target, shown.error};
    QString reason;
    if (!writeWholeFile(target, bytes, &reason))
        return Failure{target, QStringLiteral("cannot write: ") + reason};
    return std::nullopt;
}

bool usesFamilies(const Invocation& call) {
    // --interval is not in the list, because runAni handles it; given alone it does not lead to
    // the family route.
    for (const char* option : {"--rates", "--sequence", "--title", "--author", "--hotspot"})
        if (call.has(option)) return true;
    return false;
}

// The frames, rates and steps the options give: a cursor or icon file is
// copied whole, a picture becomes a 32-bit cursor with --hotspot.
std::optional<Failure> runAniFamilies(const Invocation& call, const QString& target,
                                      const QStringList& framePaths, const MessageText& messages) {
    const auto message = [&messages](int n) { return aniMessage(messages, n); };
    if (call.has("--rates") && call.has("--interval"))
        return usageError(QStringLiteral("--rates"), QStringLiteral("cannot go with --interval"));
    const qsizetype n = framePaths.size();
    AniContent content;
    // One rate a frame file, in the order of the command line; content.rates below has one a step
    // instead.
    QList<quint32> rates;
    if (const auto text = call.value("--rates")) {
        const auto v = numberList(*text, 1, AniMaxRate);
        if (!v || v->size() != n)
            return usageError(QStringLiteral("--rates"),
                              QStringLiteral("must be %1 rates from 1 to %2 (1/60 s), one a frame, "
                                             "not \"%3\"")
                                  .arg(n)
                                  .arg(AniMaxRate)
                                  .arg(*text));
        for (qint64 r : *v)
            rates.append(quint32(r));
    }
    // Runs with --rates as well, then on the default interval, because it also refuses an empty
    // frame list. The code below relies on n being at least 1.
    const AniRate check =
        checkAniInput(call.value("--interval").value_or(QStringLiteral("10")), n);
    if (check.problem == AniProblem::IntervalBelowOne)
        return CliFailure{QStringLiteral("--interval"), message(30), ConverterUsageError};
    if (check.problem == AniProblem::NoFrames)
        return CliFailure{QStringLiteral("--ani"), message(31), ConverterUsageError};
    if (!check.ok()) return CliFailure{QStringLiteral("--interval"), check.reason, ConverterUsageError};
    if (rates.isEmpty()) rates = QList<quint32>(n, check.rate);
    if (const auto text = call.value("--sequence")) {
        // Frame numbers count from 0 and may repeat or be left out: with 3 frames, "0,1,2,1" is a
        // sequence of four steps.
        const auto v = numberList(*text, 0, n - 1);
        if (!v || v->size() > MaxAniSteps)
            return usageError(QStringLiteral("--sequence"),
                              QStringLiteral("must be frame numbers from 0 to %1, not \"%2\"")
                                  .arg(n - 1)
                                  .arg(*text));
        for (qint64 f : *v)
            content.sequence.append(int(f));
    } else {
        for (int i = 0; i < n; ++i)
            content.sequence.append(i);
    }
    // Spreads the frame rates over the steps, so a repeated frame keeps its rate: rates 5, 10, 20
    // with the sequence 0, 1, 2, 1 become 5, 10, 20, 10. The range check on the sequence keeps the
    // index valid.
    for (int f : content.sequence)
        content.rates.append(rates[f]);
    // Both texts are stored as Latin-1, so characters outside it do not survive.
    if (const auto t = call.value("--title")) content.title = t->toLatin1();
    if (const auto a = call.value("--author")) content.author = a->toLatin1();

    QList<QPoint> hotspots;
    if (const auto text = call.value("--hotspot")) {
        const auto v = parseHotspots(*text);
        if (!v)
            return usageError(QStringLiteral("--hotspot"),
                              QStringLiteral("must be X,Y from 0 to 255, not \"%1\"").arg(*text));
        hotspots = *v;
    }
    // A running size of the file to come, so that a list of frames that is too large stops at the
    // frame that crosses the limit, before the rest are read.
    qint64 total = AniHeaderBytes;
    for (qsizetype i = 0; i < n; ++i) {
        const QString& path = framePaths[i];
        const OutsideFile file =
            readOutsideFile(path, MaxAniFileBytes, QStringLiteral("a cursor file"), path);
        if (!file.ok()) return Failure{path, file.error};
        QByteArray bytes = file.bytes;
        // Files that already are icons or cursors go in byte for byte and keep their own hotspots;
        // --hotspot acts on the pictures converted in this branch.
        if (!looksLikeIconFile(bytes)) {
            IconFamily family;
            if (auto failure = readFamilySource(path, {}, family)) return failure;
            if (auto failure = applyHotspots(family.images, hotspots, path)) return failure;
            family.isCursor = true;
            bytes = encodeIconFamily(family);
            if (bytes.isEmpty()) return Failure{path, QStringLiteral("the picture cannot be encoded")};
            // Makes the length even, the alignment chunks have in a RIFF file; here the extra byte
            // becomes part of the frame itself.
            if (bytes.size() & 1) bytes.append('\0');
        }
        // An odd frame takes one byte of padding in the file: 1001 bytes count as 1002, plus the
        // chunk header.
        total += AniFrameChunkHeaderBytes + bytes.size() + (bytes.size() & 1);
        if (total > MaxAniFileBytes)
            return Failure{path, QStringLiteral("with frame %1 the animated cursor would be larger "
                                                "than %2 MiB, which the program refuses to open")
                                     .arg(i + 1)
                                     .arg(MaxAniFileBytes / (1024 * 1024))};
        content.frames.append(bytes);
    }
    QString reason;
    const QByteArray bytes = encodeAniContent(content, &reason);
    // An empty result is how the encoder reports failure, with the cause in reason.
    if (bytes.isEmpty()) return Failure{target, reason};
    return writeChecked(target, bytes);
}

} // namespace

std::optional<CliFailure> runAnimatedCursor(const Invocation& call, CommandContext& context) {
    if (!usesFamilies(call)) return runAni(call, context);
    QString target;
    if (auto failure = aniTarget(call, target)) return failure;
    return runAniFamilies(call, target, call.operands.mid(1), context.messages);
}

std::optional<CliFailure> convertToAni(const QString& source, const QString& target) {
    const OutsideFile file =
        readOutsideFile(source, MaxAniFileBytes, QStringLiteral("a cursor file"), source);
    if (!file.ok()) return Failure{source, file.error};
    AnimatedCursor cursor;
    // The content decides, not the file name. Whatever is neither an X11 nor an animated cursor
    // goes to readFamilySource, which reports what it cannot read.
    if (looksLikeXcursor(file.bytes)) {
        const XcursorFamilies x = decodeXcursorFamilies(file.bytes);
        if (!x.ok()) return Failure{source, x.error};
        cursor = x.cursor;
    } else if (looksLikeAni(file.bytes)) {
        const DecodedAnimatedCursor ani = decodeAnimatedCursor(file.bytes);
        if (!ani.ok()) return Failure{source, ani.error};
        cursor = ani.cursor;
    } else {
        IconFamily family;
        if (auto failure = readFamilySource(source, {}, family)) return failure;
        family.isCursor = true;
        // A still source becomes a single frame marked as a cursor, and its one rate matches that
        // one frame.
        cursor.frames = {family};
        cursor.rates = {1};
    }
    QString reason;
    const QByteArray bytes = encodeAnimatedCursor(cursor, &reason);
    // An encoding failure is reported against the source, since its content caused it;
    // writeChecked names the target.
    if (bytes.isEmpty()) return Failure{source, reason};
    return writeChecked(target, bytes);
}

} // namespace pv
