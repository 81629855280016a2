#pragma once
// Animated cursors of whole families on the command line: --ani with rates
// per frame, a step sequence, texts and picture frames, and --convert to an
// .ani target.

#include "cli/invocation.h"

namespace pv {

// --ani TARGET.ani [--interval MS | --rates J,...] [--sequence I,...]
// [--title T] [--author A] [--hotspot X,Y] FRAME...: without the options
// the composer's --ani (ani_command.h). A cursor or icon frame is copied
// whole, every size it holds; a picture becomes a 32-bit cursor frame with
// the hotspot. The file is checked with the reader's rules before it is
// written; an existing target is left as it was on any failure.
std::optional<CliFailure> runAnimatedCursor(const Invocation& call, CommandContext& context);

// --convert SOURCE TARGET.ani: an X11 cursor with every size and frame, an
// animated cursor with its frames, steps and rates, or an icon or cursor
// (or picture) as one frame.
std::optional<CliFailure> convertToAni(const QString& source, const QString& target);

} // namespace pv
