/*
 * Takes the name after the last slash and makes relative paths absolute against the current
 * folder, without needing the file to exist.
 */
#include "files/paths.h"

#include <QDir>
#include <QFileInfo>

namespace pv {

QString N4P(const QString& path) {
    const qsizetype p = path.lastIndexOf(QLatin1Char('/'));
    return p < 0 ? QString() : path.mid(p + 1);
}

QString LongFileName(const QString& path) {
    if (path.isEmpty()) return {};
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}


} // namespace pv
