#pragma once
// The command-line converter: icons, cursors and bitmaps from any picture the
// editor opens, without a window.
//
//   pixelvane --convert SOURCE TARGET [--depth 1|4|8|24] [--hotspot X,Y]
//             [--transparent R,G,B] [--size W,H] [--area X,Y,W,H] [--aspect]
//   pixelvane --extract FILE TARGET [--depth 1|4|8|24] [--transparent R,G,B]
//   pixelvane --ani TARGET.ani [--interval V] FRAME...
//   pixelvane --xcursor SOURCE TARGET [--sizes 24,32,48]
//   pixelvane --theme FOLDER OUT_DIR [--name NAME] [--sizes 24,32,48]
//   pixelvane --info FILE
//   pixelvane --help (or -h)
//
// SOURCE is read as Open reads it; a picture larger than 64 x 64 is fitted
// into 64 x 64 (or --size) as the import window fits it: the whole picture
// stretched, or the area --area names, its proportions kept with --aspect.
// --size stretches a smaller picture to W x H (1..64). The
// extension of TARGET picks the format: .ico and .cur (depth 8 unless given;
// a cursor's hotspot 0,0 unless given), .bmp (24 bits). --extract takes the
// icon the desktop shows for FILE at 32 x 32. An animated cursor as SOURCE
// gives its first frame. --ani writes what the composer writes for those
// frames and that interval (10 unless given), with the same checks and
// messages. --info prints one line per image or frame (and, for an animated
// cursor, its rates and step order) on standard output. --xcursor and
// --theme write X11 cursors (cli/xcursor_command.h).
// Success prints nothing else and returns 0; a failure prints one line
// "pixelvane: <file>: <reason>" and returns 2 for a usage error, 1 otherwise.
//
// Needs a QGuiApplication (the desktop's file-type icons come from the icon
// theme); it makes no window, so the offscreen platform does.

#include "cli/cli_failure.h"

#include <QStringList>
#include <QTextStream>

namespace pv {

// Whether the arguments (without the program name) ask for the converter.
bool isConverterCommand(const QStringList& args);
bool isConverterCommand(int argc, char** argv); // before any application object

// `args` without the program name. --help and --info go to `out`, errors to
// `err`. `messages` gives the numbered messages of the user's language
// (English ones when it is empty).
int runConverter(const QStringList& args, QTextStream& out, QTextStream& err,
                 const MessageText& messages = {});
// The same with --help and --info on standard output.
int runConverter(const QStringList& args, QTextStream& err);

} // namespace pv
