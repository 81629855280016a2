#pragma once
// The icon a desktop shows for a file, drawn at 32 x 32 over the transparent
// colour: a program's own icon resources, or the icon theme's picture for
// the file's type.

#include "document/colour.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace pv {

// The icon names asked for, most specific first: the MIME type's own icon,
// its generic icon, those of the types it derives from, then the generic
// "application-x-executable" (for programs) or "text-x-generic".
QStringList fileTypeIconNames(const QString& path);

// The themes asked, in order: the user's, then Adwaita and hicolor (those
// installed). The icon comes from the first theme that has it.
QStringList iconThemeCandidates();

// The theme's icon for the file's type at 32 x 32, alpha per alpha_rule.h;
// null when no theme has any of fileTypeIconNames(). Needs a QGuiApplication.
QImage themeIconForFile(const QString& path, Colour transparent);

// Programs and libraries (PE files) give their own icon; when they hold none,
// and for every other file, the theme icon stands in. A null image always
// comes with a reason in *error: "cannot read <name>: <reason>", or "no icon
// was found for <name>" when no theme has an icon for the file's type.
QImage extractFileIcon(const QString& path, Colour transparent, QString* error);

} // namespace pv
