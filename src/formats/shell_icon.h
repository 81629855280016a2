#pragma once
// The icon a desktop shows for a file, drawn at 32 x 32 over the transparent
// colour: a program's own icon resources, or the icon theme's picture for
// the file's type.

#include "document/colour.h"

#include <QImage>
#include <QString>

namespace pv {

// The icon theme's icon for the file's MIME type (by content and name), or a
// null image when no theme has one. Needs a QGuiApplication. Pixels with
// alpha below 128 become exactly the transparent colour; the others are
// blended onto it and made opaque.
QImage themeIconForFile(const QString& path, Colour transparent);

// Programs and libraries (PE files) give their own icon; when they hold none,
// and for every other file, the theme icon stands in. A file that cannot be
// read gives a null image and "cannot read <name>: <reason>" in *error.
QImage extractFileIcon(const QString& path, Colour transparent, QString* error);

} // namespace pv
