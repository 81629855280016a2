/*
 * Decides before any window opens what file to load, whether a display is named, whether another
 * instance holds the lock and whether the screen will do. The functions share no state and report
 * through their return values, leaving messages and quitting to the caller.
 */
#include "startup_rules.h"

#include "document/editor.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace pv {

namespace {
QString unquote(QString s) {
    // A lone quote both starts and ends the text, so the length test keeps it from passing as a
    // pair.
    if (s.size() >= 2 && s.startsWith(QLatin1Char('"')) && s.endsWith(QLatin1Char('"')))
        s = s.mid(1, s.size() - 2);
    return s;
}
} // namespace

// Expects the arguments without the program name, since the first one is read as "/open" or as
// part of the path.
std::optional<QString> commandLinePath(const QStringList& arguments) {
    QString path;
    if (arguments.isEmpty()) return std::nullopt;
    const QString first = arguments.first();
    if (first.compare(QStringLiteral("/open"), Qt::CaseInsensitive) == 0) {
        // Puts an unquoted path with spaces together again: "/open", "my", "icon.ico" gives "my
        // icon.ico".
        path = arguments.mid(1).join(QLatin1Char(' '));
    } else if (first.left(6).compare(QStringLiteral("/open "), Qt::CaseInsensitive) == 0) {
        path = first.mid(6);
    } else {
        path = arguments.join(QLatin1Char(' '));
    }
    path = unquote(path.trimmed());
    if (path.isEmpty()) return std::nullopt;
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool editorHasDisplay(const QStringList& qtArguments) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(variable)) return true;
    return qtArguments.contains(QStringLiteral("-platform"));
}

std::unique_ptr<QLockFile> acquireSingleInstance(const QString& lockName) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    auto lock = std::make_unique<QLockFile>(dir + QLatin1Char('/') + lockName + QStringLiteral(".lock"));
    lock->setStaleLockTime(0); // a crashed editor's lock is recognised by its dead process
    // Does not wait. The caller must keep the returned object for the whole run, because
    // destroying it releases the lock.
    if (!lock->tryLock(0)) return nullptr;
    return lock;
}

QString screenProblem(QSize screenSize, int bitsPerPixel) {
    const QString app = Editor::AppName;
    // Exactly 640 x 480 passes; a screen too small in either direction is reported before its
    // colours are looked at.
    if (screenSize.width() < 640 || screenSize.height() < 480)
        return app + QStringLiteral(" requires a screen resolution of at least 640 x 480 pixels.") +
               QStringLiteral("\r\n\r\n") +
               QStringLiteral("Please adjust your screen resolution and try again.");
    if (bitsPerPixel <= 8)
        return app + QStringLiteral(" requires at least high color mode.") +
               QStringLiteral("\r\n\r\n") + QStringLiteral("Please adjust your color mode and try again.");
    return {};
}

QString screenProblemTitle() { return QStringLiteral("Pixelvane - Error"); }

} // namespace pv
