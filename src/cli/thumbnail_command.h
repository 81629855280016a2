#pragma once
// --thumbnail: the picture a file manager shows for an icon, cursor, animated
// cursor or X11 cursor, as the desktop's thumbnailers are asked for one.

#include "cli/invocation.h"

#include <QImage>
#include <QString>
#include <optional>

namespace pv {

inline constexpr int MinThumbnailSize = 1;
inline constexpr int MaxThumbnailSize = 1024;

// The image of the file that fits `size` best (the smallest at least that
// large, else the largest; of an animated cursor its first step, of an X11
// cursor the first image of that nominal size), laid in the middle of a
// transparent size x size square: enlarged by whole pixels so that pixel art
// stays sharp, reduced smoothly. Null with `error` set when the file cannot
// be read.
QImage thumbnailOf(const QByteArray& bytes, int size, QString* error);

// --thumbnail INPUT OUTPUT.png SIZE
std::optional<CliFailure> runThumbnail(const Invocation& call, CommandContext& context);

} // namespace pv
