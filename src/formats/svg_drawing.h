#pragma once
// SVG drawings drawn into pixels through Qt SVG: at any size, antialiased,
// with their own transparency. A drawing that names another file (an
// <image> that is not inline data) is refused before Qt reads it, since such
// a name may lead anywhere, a pipe or a device included.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace pv {

// `name` ends in .svg, or the bytes open as XML (a declaration, a comment or
// the <svg> element itself) and hold an <svg element early on.
bool looksLikeSvg(const QByteArray& bytes, const QString& name);

struct DrawnSvg {
    QImage image;  // ARGB32, straight alpha, of the size asked
    QString error; // why it was not drawn, naming the file as `name`
    bool ok() const { return error.isEmpty() && !image.isNull(); }
};

// The drawing fitted into `size` keeping its proportions, centred, the rest
// transparent.
DrawnSvg drawSvg(const QByteArray& bytes, QSize size, const QString& name);

} // namespace pv
