#pragma once
// The converter commands: icons, cursors and bitmaps from any picture the
// editor opens, without a window (--convert), and the icon the desktop shows
// for a file (--extract).
//
// SOURCE is read as Open reads it; a picture larger than 64 x 64 is fitted
// into 64 x 64 (or --size) as the import window fits it: the whole picture
// stretched, or the area --area names, its proportions kept with --aspect.
// --size stretches a smaller picture to W x H (1..64). The extension of
// TARGET picks the format: .ico and .cur (depth 8 unless given; a cursor's
// hotspot 0,0 unless given), .bmp (24 bits). --extract takes the icon the
// desktop shows for FILE at 32 x 32 (it needs a QGuiApplication for the icon
// theme). An animated cursor as SOURCE gives its first frame.

#include "cli/invocation.h"

namespace pv {

// The help lines of --convert and --as, naming the formats they write.
QByteArray convertHelp();
QByteArray asHelp();

// --convert and --extract.
std::optional<CliFailure> runConversion(const Invocation& call, CommandContext& context);

} // namespace pv
