/*
 * Prints what a cursor or icon file holds. printInfo reads the file up to a size limit, tells its
 * kind from the bytes and not from the extension, and hands them to the printer of that kind.
 * Animated cursors and icons share imageLine, so their image lines have the same form; X11 cursors
 * are printed by printXcursorInfo. A failure comes back to the caller as a value and is not
 * written to the output here.
 */
#include "cli/info_command.h"

#include "cli/outside_text.h"
#include "cli/xcursor_command.h"
#include "formats/ani_reader.h"
#include "formats/file_formats.h"
#include "formats/ani_writer.h"
#include "formats/icon_info.h"
#include "formats/outside_file.h"
#include "formats/xcursor_codec.h"

namespace pv {
namespace {

// Icon files are small; this is the animated cursors' limit as well.
constexpr qint64 MaxInfoBytes = MaxAniFileBytes;

QString imageLine(const QString& label, int index, const IconImageInfo& image) {
    QString line =
        QStringLiteral("%1 %2: %3x%4, ").arg(label).arg(index).arg(image.width).arg(image.height);
    // A depth of 0 marks an image whose data could not be read; it still gets its line, so the
    // indexes of the others stay right.
    line += image.depth > 0 ? QStringLiteral("%1 bits").arg(image.depth)
                            : QStringLiteral("unreadable image");
    if (image.png) line += QStringLiteral(" PNG");
    if (image.isCursor)
        line += QStringLiteral(", hotspot %1,%2").arg(image.hotspot.x()).arg(image.hotspot.y());
    else
        line += QStringLiteral(", icon");
    return line;
}

template <class T> QString joined(const QList<T>& values) {
    QStringList parts;
    for (const T& v : values)
        parts.append(QString::number(v));
    return parts.join(QLatin1Char(' '));
}

std::optional<CliFailure> printAni(const QString& path, const QByteArray& bytes, QTextStream& out) {
    const AniFile ani = parseAni(bytes);
    if (!ani.ok()) return CliFailure{path, ani.error};
    // The lines are gathered and written only at the end, so a bad frame late in the file gives a
    // failure and no half of a listing.
    QStringList lines;
    lines << QStringLiteral("%1: animated cursor, %2 frames, %3 steps")
                 .arg(path)
                 .arg(ani.frames.size())
                 .arg(ani.sequence.size());
    for (int i = 0; i < ani.frames.size(); ++i) {
        QString reason;
        const QList<IconImageInfo> images = describeIcon(ani.frames[i], &reason);
        if (images.isEmpty())
            return CliFailure{
                path, QStringLiteral("frame %1 is not an icon or cursor: %2").arg(i).arg(reason)};
        // A frame may hold several sizes. Its main line describes the one shownIconEntry picks;
        // the indented lines for all sizes follow only when there is more than one, since a single
        // image would just be repeated. The index is taken after the check for an empty list.
        lines << imageLine(QStringLiteral("frame"), i, images[shownIconEntry(images)]);
        // Every size of a frame of several, each with its own hotspot.
        for (int k = 0; images.size() > 1 && k < images.size(); ++k)
            lines << QStringLiteral("  ") + imageLine(QStringLiteral("image"), k, images[k]);
    }
    lines << QStringLiteral("rates: ") + joined(ani.rates);
    lines << QStringLiteral("steps: ") + joined(ani.sequence);
    // Title and author are left out when they equal the standard texts. They come from the file
    // and may hold line breaks, so they are escaped to keep one line each.
    if (ani.title != QLatin1String(AniTitleText))
        lines << QStringLiteral("title: ") + escapeControls(ani.title);
    if (ani.author != QLatin1String(AniAuthorText))
        lines << QStringLiteral("author: ") + escapeControls(ani.author);
    for (const QString& line : lines)
        out << line << '\n';
    return std::nullopt;
}

std::optional<CliFailure> printIcon(const QString& path, const QByteArray& bytes,
                                    QTextStream& out) {
    QString reason;
    const QList<IconImageInfo> images = describeIcon(bytes, &reason);
    if (images.isEmpty()) return CliFailure{path, reason};
    // The first image decides whether the whole file is called a cursor or an icon; each line
    // below still tells it for its own image.
    out << QStringLiteral("%1: %2, %3 image%4\n")
               .arg(path, images[0].isCursor ? QStringLiteral("cursor") : QStringLiteral("icon"))
               .arg(images.size())
               .arg(images.size() == 1 ? "" : "s");
    for (int i = 0; i < images.size(); ++i)
        out << imageLine(QStringLiteral("image"), i, images[i]) << '\n';
    return std::nullopt;
}

} // namespace

std::optional<CliFailure> runInfo(const Invocation& call, CommandContext& context) {
    if (call.operands.size() != 1)
        return usageError(QStringLiteral("--info"), QStringLiteral("needs one file (see --help)"));
    return printInfo(call.operands.first(), context.out);
}

std::optional<CliFailure> printInfo(const QString& path, QTextStream& out) {
    // The limit holds for every kind of file, as the kind is not known before the bytes are read.
    const OutsideFile file =
        readOutsideFile(path, MaxInfoBytes, QStringLiteral("an icon or cursor"));
    if (!file.ok()) return CliFailure{path, file.error};
    const QByteArray& bytes = file.bytes;
    const QString shown = escapeControls(path); // each line stays one line
    std::optional<CliFailure> failure;
    if (looksLikeAni(bytes))
        failure = printAni(shown, bytes, out);
    else if (looksLikeIconFile(bytes))
        failure = printIcon(shown, bytes, out);
    else if (looksLikeXcursor(bytes))
        failure = printXcursorInfo(shown, bytes, out);
    else
        failure = CliFailure{path, QStringLiteral("not an icon, cursor, animated cursor or X11 "
                                                  "cursor")};
    // QTextStream buffers what it is given, so the lines are pushed out before the caller gets to
    // report a failure.
    out.flush();
    return failure;
}

} // namespace pv
