/*
 * Answers the questions that come up as the editor starts: which files were named, whether there
 * is a display, whether the instance lock is free and whether the screen will do. The functions
 * are independent of each other and hand back their answer, leaving the caller to act on it.
 */
#include "startup_rules.h"

#include "document/editor.h"
#include "files/paths.h"

#include <QDir>
#include <QStandardPaths>

namespace pv {

namespace {
QString unquote(QString s) {
    if (s.size() >= 2 && s.startsWith(QLatin1Char('"')) && s.endsWith(QLatin1Char('"')))
        s = s.mid(1, s.size() - 2);
    return s;
}
} // namespace

QStringList commandLinePaths(const QStringList& arguments) {
    QStringList words = arguments;
    if (!words.isEmpty()) {
        const QString first = words.first();
        // The switch may be a word of its own or share one with the path: "/open a.png" as a
        // single word leaves "a.png".
        if (first.compare(QStringLiteral("/open"), Qt::CaseInsensitive) == 0)
            words.removeFirst();
        else if (first.left(6).compare(QStringLiteral("/open "), Qt::CaseInsensitive) == 0)
            words.first() = first.mid(6);
    }
    QStringList paths;
    for (const QString& word : words) {
        const QString path = unquote(word.trimmed());
        if (!path.isEmpty()) paths << LongFileName(path);
    }
    return paths;
}


bool editorHasDisplay(const QStringList& qtArguments) {
    // A variable that is set is enough; no connection to a display is tried.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(variable)) return true;
    return qtArguments.contains(QStringLiteral("-platform"));
}

// The caller must keep the result while the editor runs, because destroying a QLockFile releases
// it. nullptr also comes back when the lock file cannot be created.
std::unique_ptr<QLockFile> acquireSingleInstance(const QString& lockName) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    auto lock = std::make_unique<QLockFile>(dir + QLatin1Char('/') + lockName + QStringLiteral(".lock"));
    lock->setStaleLockTime(0); // a crashed editor's lock is recognised by its dead process
    if (!lock->tryLock(0)) return nullptr;
    return lock;
}

// Empty text means the screen will do. Size is checked first, so one problem is reported at a
// time; exactly 640 x 480 passes, and so does 16-bit colour.
QString screenProblem(QSize screenSize, int bitsPerPixel) {
    const QString app = Editor::AppName;
    if (screenSize.width() < 640 || screenSize.height() < 480)
        return app + QStringLiteral(" requires a screen resolution of at least 640 x 480 pixels.") +
               QStringLiteral("\r\n\r\n") +
               QStringLiteral("Please adjust your screen resolution and try again.");
    if (bitsPerPixel <= 8)
        return app + QStringLiteral(" requires at least high color mode.") +
               QStringLiteral("\r\n\r\n") + QStringLiteral("Please adjust your color mode and try again.");
    return {};
}

QString screenProblemTitle() { return Editor::AppName + QStringLiteral(" - Error"); }

} // namespace pv
