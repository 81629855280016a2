#pragma once
// X11 cursors on the command line:
//
//   pixelvane --xcursor SOURCE TARGET [--sizes 24,32,48]
//   pixelvane --theme FOLDER OUT_DIR [--name NAME] [--sizes 24,32,48]
//
// --xcursor writes one X11 cursor file from a .cur, .ani or .ico file (told
// apart by their bytes); --theme writes OUT_DIR/NAME from a folder of cursors
// named by their roles, and names each cursor file it passed over on the
// error stream. --sizes adds nominal sizes scaled from the cursors' own.
// --info lists an X11 cursor's images:
//
//   left_ptr: X11 cursor, 2 images
//   image 0: 32x32, nominal size 32, hotspot 3,4, delay 0 ms
//   image 1: 48x48, nominal size 48, hotspot 5,6, delay 0 ms

#include "cli/invocation.h"

#include <QList>
#include <QTextStream>
#include <optional>

namespace pv {

// The --sizes of a call by parseXcursorSizes; a usage error for a value that
// is none, and `sizes` left empty when the option is not given.
std::optional<CliFailure> readXcursorSizes(const Invocation& call, QList<int>& sizes);
// --xcursor SOURCE TARGET [--sizes LIST]
std::optional<CliFailure> runXcursor(const Invocation& call, CommandContext& context);
// --theme FOLDER OUT_DIR [--name NAME] [--sizes LIST]
std::optional<CliFailure> runTheme(const Invocation& call, CommandContext& context);
// --info for bytes that start like an X11 cursor.
std::optional<CliFailure> printXcursorInfo(const QString& path, const QByteArray& bytes,
                                           QTextStream& out);

} // namespace pv
