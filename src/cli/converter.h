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

#include "cli/command_line.h"

namespace pv {

// --convert and --extract.
std::optional<CliFailure> runConversion(const Invocation& call, CommandContext& context);

// The whole command line in this process, under the application object the
// caller made: `args` without the program name, output to `out`, the one-line
// failure to `err`. `messages` gives the numbered messages of the user's
// language (English ones when it is empty). Without a command it fails:
// there is nothing to do.
int runConverter(const QStringList& args, QTextStream& out, QTextStream& err,
                 const MessageText& messages = {});
// The same with the output on standard output.
int runConverter(const QStringList& args, QTextStream& err);

// Whether the arguments (without the program name) are the command line's
// and not the editor's: a command or a usage error.
bool isConverterCommand(const QStringList& args);

} // namespace pv
