// The --extract floor: what a Qt program must do to write a file's icon as a
// 32 x 32 8-bit .ico, and nothing else. A program (PE file) gives its icon
// resources; any other file the icon theme's picture for its MIME type, the
// first of the type's icon, its generic icon and the generic program icon
// that the theme has. The encoders are the program's own: the floor is the
// Qt work around them. It ends as the program does once the file is closed,
// without the GUI application's teardown.
// Usage: floor_extract FILE TARGET.ico
#include "formats/alpha_rule.h"
#include "formats/ico_codec.h"
#include "formats/pe_icons.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QMimeDatabase>
#include <cstdlib>

namespace {

const pv::Colour Transparent = pv::RGB(197, 197, 197);

QImage themeIcon(const QString& path) {
    // Outside a desktop session Qt looks for themes only in its resources.
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << QStringLiteral("/usr/share/icons"));
    QIcon::setThemeName(QStringLiteral("Adwaita"));
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(path);
    for (const QString& name : {mime.iconName(), mime.genericIconName(),
                                QStringLiteral("application-x-executable")})
        if (QIcon::hasThemeIcon(name))
            return pv::flattenOnto(QIcon::fromTheme(name).pixmap(QSize(32, 32), 1.0).toImage(),
                                   Transparent);
    return {};
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) return 1;
    QImage icon;
    if (source.peek(2) == "MZ") {
        const uchar* mapped = source.map(0, source.size());
        if (!mapped) return 1;
        const QByteArray bytes =
            QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), source.size());
        if (pv::isPeFile(bytes)) icon = pv::extractPeIcon(bytes, Transparent).image;
    }
    if (icon.isNull()) icon = themeIcon(path);
    if (icon.isNull()) return 1;
    QFile target(QString::fromLocal8Bit(argv[2]));
    if (!target.open(QIODevice::WriteOnly) ||
        !target.write(pv::encodeIcon(icon.convertToFormat(QImage::Format_RGB32), Transparent, 8)))
        return 1;
    target.close();
    std::_Exit(0);
}
