#include "formats/shell_icon.h"

#include "formats/alpha_rule.h"
#include "formats/outside_file.h"
#include "formats/pe_icons.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <QPainter>
#include <QStandardPaths>
#include <cerrno>

namespace pv {
namespace {

constexpr int IconSize = 32;
// Programs larger than this are not read whole when they cannot be mapped.
constexpr qint64 MaxReadBytes = 256 * 1024 * 1024;

// Outside a desktop session Qt searches only its own resources for themes;
// the system's live in the icons folders of the data folders.
void ensureThemeSearchPaths() {
    QStringList paths = QIcon::themeSearchPaths();
    const QStringList system = QStandardPaths::locateAll(
        QStandardPaths::GenericDataLocation, QStringLiteral("icons"), QStandardPaths::LocateDirectory);
    bool added = false;
    for (const QString& folder : system) {
        if (paths.contains(folder)) continue;
        paths.append(folder);
        added = true;
    }
    if (added) QIcon::setThemeSearchPaths(paths);
}

bool themeInstalled(const QString& theme) {
    for (const QString& path : QIcon::themeSearchPaths())
        if (QFileInfo::exists(QDir(path).filePath(theme + QStringLiteral("/index.theme"))))
            return true;
    return false;
}

// Makes `theme` the one Qt asks while it lives; the user's comes back after.
class ThemeAsked {
  public:
    explicit ThemeAsked(const QString& theme) : m_previous(QIcon::themeName()) {
        QIcon::setThemeName(theme);
    }
    ~ThemeAsked() { QIcon::setThemeName(m_previous); }
    ThemeAsked(const ThemeAsked&) = delete;
    ThemeAsked& operator=(const ThemeAsked&) = delete;

  private:
    QString m_previous;
};

QImage renderAt32(const QIcon& icon) {
    // At a device pixel ratio of 1, so a high-density screen draws the same
    // picture as the converter does.
    QImage image = icon.pixmap(QSize(IconSize, IconSize), 1.0).toImage();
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

// The type's own icon names, the first of fileTypeIconNames().
QStringList ownIconNames(const QMimeType& mime) {
    QStringList names{mime.iconName(), mime.genericIconName()};
    names.removeAll(QString());
    names.removeDuplicates();
    return names;
}

// fileTypeIconNames() of the type `mime` of `path`.
QStringList typeIconNames(const QMimeType& mime, const QString& path) {
    QStringList names = ownIconNames(mime);
    for (const QString& ancestor : mime.allAncestors()) {
        const QMimeType parent = QMimeDatabase().mimeTypeForName(ancestor);
        names << parent.iconName() << parent.genericIconName();
    }
    const bool program = mime.inherits(QStringLiteral("application/x-executable")) ||
                         mime.inherits(QStringLiteral("application/x-sharedlib")) ||
                         QFileInfo(path).isExecutable();
    if (program) names << QStringLiteral("application-x-executable");
    names << QStringLiteral("text-x-generic") << QStringLiteral("application-x-generic");
    names.removeAll(QString());
    names.removeDuplicates();
    return names;
}

// The first of `names` that one of `themes` has, drawn; `tried` are skipped.
QImage firstThemeIcon(const QStringList& names, const QStringList& themes,
                      const QStringList& tried, Colour transparent) {
    for (const QString& name : names) {
        if (tried.contains(name)) continue;
        for (const QString& theme : themes) {
            const ThemeAsked asked(theme);
            if (!QIcon::hasThemeIcon(name)) continue;
            const QImage image = renderAt32(QIcon::fromTheme(name));
            if (!image.isNull()) return flattenOnto(image, transparent);
        }
    }
    return {};
}

} // namespace

QStringList fileTypeIconNames(const QString& path) {
    return typeIconNames(QMimeDatabase().mimeTypeForFile(path), path);
}

QStringList iconThemeCandidates() {
    ensureThemeSearchPaths();
    // hicolor is what every theme builds on, never a user's choice: a desktop
    // that reports it has no theme of its own.
    QStringList themes;
    const QString user = QIcon::themeName();
    if (!user.isEmpty() && user != QLatin1String("hicolor")) themes << user;
    themes << QStringLiteral("Adwaita") << QStringLiteral("hicolor");
    themes.removeDuplicates();
    QStringList installed;
    for (const QString& theme : themes)
        if (themeInstalled(theme)) installed << theme;
    return installed;
}

QImage themeIconForFile(const QString& path, Colour transparent) {
    const QStringList themes = iconThemeCandidates();
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(path);
    // The type's own names lead the list; asking the database for its
    // ancestors costs more than the rest of the lookup, so only when needed.
    const QStringList own = ownIconNames(mime);
    const QImage icon = firstThemeIcon(own, themes, {}, transparent);
    if (!icon.isNull()) return icon;
    return firstThemeIcon(typeIconNames(mime, path), themes, own, transparent);
}

QImage extractFileIcon(const QString& path, Colour transparent, QString* error) {
    const QString name = QFileInfo(path).fileName();
    QFile file;
    QString refused;
    const FileFault fault =
        openOutsideFile(path, file, QStringLiteral("a file with an icon"), &refused);
    if (fault != FileFault::None) {
        if (fault == FileFault::Missing)
            refused = QStringLiteral("cannot read %1: %2").arg(name, qt_error_string(ENOENT));
        if (error) *error = refused;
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
    const QImage icon = themeIconForFile(path, transparent);
    if (icon.isNull() && error) *error = QStringLiteral("no icon was found for %1").arg(name);
    return icon;
}

} // namespace pv
