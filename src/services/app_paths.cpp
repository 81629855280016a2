/*
 * Each path function appends its fixed name to dataFolder(), which checks the disk again on every
 * call; nothing is remembered.
 */
#include "app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef PIXELVANE_INSTALLED_DATADIR
#define PIXELVANE_INSTALLED_DATADIR "/usr/local/share/pixelvane"
#endif

namespace pv {

QString dataFolder() {
    const QString fromEnv = qEnvironmentVariable("PIXELVANE_DATA_DIR");
    // The variable wins without a check that the folder exists.
    if (!fromEnv.isEmpty()) return QDir::cleanPath(fromEnv);
    const QString beside = QCoreApplication::applicationDirPath();
    // Only "Languages" is looked for; the skin and the help are then expected in the same folder.
    if (!beside.isEmpty() && QFileInfo(beside + QStringLiteral("/Languages")).isDir()) return beside;
    // An install moved to another prefix keeps bin/ and share/ side by side.
    const QString relative = QDir::cleanPath(beside + QStringLiteral("/../share/pixelvane"));
    // An executable in /opt/pv/bin gives /opt/pv/share/pixelvane here.
    if (QFileInfo(relative + QStringLiteral("/Languages")).isDir()) return relative;
    return QStringLiteral(PIXELVANE_INSTALLED_DATADIR);
}

QString languagesFolder() { return dataFolder() + QStringLiteral("/Languages"); }

QString skinFilePath() { return dataFolder() + QStringLiteral("/pixelvane.skin"); }

QString helpFolder() { return dataFolder() + QStringLiteral("/help"); }

} // namespace pv
