#pragma once
// The drawings behind the toolbar and tool-box icons. Plain painting on a
// picture, with no application object, so that the build can draw them ahead.

#include <QImage>
#include <QString>
#include <QStringList>

namespace pv {

// The side the buttons show their icons at.
inline constexpr int ToolIconSide = 24;

// Names of the toolbar and tool-box buttons that have a picture.
const QStringList& toolIconNames();

// The picture of a button at side × side, premultiplied ARGB; null for an
// unknown name.
QImage drawToolIcon(const QString& name, int side);

} // namespace pv
