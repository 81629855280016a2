#pragma once
// Animated cursors on the command line: --ani writes one exactly as the
// composer does, and an animated cursor can be the source of --convert.

#include "cli/invocation.h"
#include "document/colour.h"

#include <QImage>
#include <QStringList>
#include <optional>

namespace pv {

// The English texts of the composer's messages 30 and 31, for when no
// language file is at hand.
QString englishMessage(int number);
// The message in the user's language when there is one, else in English.
QString aniMessage(const MessageText& messages, int number);

// --ani TARGET.ani [--interval V] FRAME...
std::optional<CliFailure> runAni(const Invocation& call, CommandContext& context);

// --ani's TARGET, the first word, which must end in .ani.
std::optional<CliFailure> aniTarget(const Invocation& call, QString& target);

// The composer's checks in its order (interval, frames, rate), then the
// frames measured and the target written; an existing target is left as it
// was on any failure.
std::optional<CliFailure> writeAniCommand(const QString& target, const QStringList& frames,
                                          const QString& interval, const MessageText& messages);

// Whether a source is to be read as an animated cursor: its name ends in
// .ani, or its bytes start like one.
bool isAniSource(const QString& path);
// The first stored frame of an animated cursor, transparent pixels in
// `transparent`.
std::optional<CliFailure> readAniFirstFrame(const QString& path, Colour transparent,
                                            QImage& picture);

} // namespace pv
