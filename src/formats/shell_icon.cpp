#include "formats/shell_icon.h"

#include "formats/pe_icons.h"
#include "formats/picture_loader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <QPainter>

namespace pv {
namespace {

constexpr int IconSize = 32;
// Programs larger than this are not read whole when they cannot be mapped.
constexpr qint64 MaxReadBytes = 256 * 1024 * 1024;

// Outside a desktop session Qt knows no theme and searches only its own
// resources; the system's themes live under /usr/share/icons.
void ensureIconTheme() {
    const QString systemIcons = QStringLiteral("/usr/share/icons");
    QStringList paths = QIcon::themeSearchPaths();
    if (!paths.contains(systemIcons)) {
        paths.append(systemIcons);
        QIcon::setThemeSearchPaths(paths);
    }
    if (QIcon::fallbackThemeName().isEmpty())
        QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
    if (!QIcon::themeName().isEmpty()) return;
    for (const QString theme : {QStringLiteral("Adwaita"), QStringLiteral("hicolor")}) {
        for (const QString& path : paths) {
            if (QFileInfo::exists(QDir(path).filePath(theme + QStringLiteral("/index.theme")))) {
                QIcon::setThemeName(theme);
                return;
            }
        }
    }
}

QImage renderAt32(const QIcon& icon) {
    QImage image = icon.pixmap(QSize(IconSize, IconSize)).toImage();
    if (image.isNull() || image.size() == QSize(IconSize, IconSize)) return image;
    // A theme without this size: fit and centre it on a clear square.
    QImage square(IconSize, IconSize, QImage::Format_ARGB32);
    square.fill(Qt::transparent);
    const QImage fitted =
        image.scaled(IconSize, IconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&square);
    painter.drawImage((IconSize - fitted.width()) / 2, (IconSize - fitted.height()) / 2, fitted);
    painter.end();
    return square;
}

} // namespace

QImage themeIconForFile(const QString& path, Colour transparent) {
    ensureIconTheme();
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(path);
    QStringList names{mime.iconName(), mime.genericIconName()};
    names << QStringLiteral("text-x-generic") << QStringLiteral("application-x-generic");
    for (const QString& name : names) {
        if (name.isEmpty() || !QIcon::hasThemeIcon(name)) continue;
        const QImage image = renderAt32(QIcon::fromTheme(name));
        if (!image.isNull()) return flattenOnto(image, transparent);
    }
    return {};
}

QImage extractFileIcon(const QString& path, Colour transparent, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1: %2")
                         .arg(QFileInfo(path).fileName(), file.errorString());
        return {};
    }
    if (error) error->clear();
    if (file.peek(2) == "MZ") {
        // Map rather than copy: programs and libraries can be large.
        const qint64 size = file.size();
        const uchar* mapped = size > 0 ? file.map(0, size) : nullptr;
        const QByteArray bytes =
            mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), size)
            : size <= MaxReadBytes ? file.readAll()
                                   : QByteArray();
        if (isPeFile(bytes)) {
            const PeIconResult pe = extractPeIcon(bytes, transparent);
            if (pe.ok()) return pe.image;
        }
    }
    // No icon of its own (or not a program): the picture of its file type.
    return themeIconForFile(path, transparent);
}

} // namespace pv
