#pragma once
// The desktop's own list of recent files, ~/.local/share/recently-used.xbel
// (the freedesktop bookmark format GTK's and KDE's file dialogs read): a file
// the editor opens or saves is added there too, beside its own six.

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace pv {

// The desktop keeps no end of entries; the oldest beyond this many go.
inline constexpr int MaxDesktopRecentFiles = 500;

// $XDG_DATA_HOME/recently-used.xbel, under ~/.local/share when the variable is
// unset or not an absolute path.
QString desktopRecentFilesPath();

struct RecentEntry {
    QString path;     // absolute
    QString mimeType; // of the file
    QDateTime when;   // UTC
};

// `xbel` (empty for a new list) with `entry` as used now by this program: an
// existing bookmark of the file keeps its other applications and its
// "added" time, and counts one use more for us; a new one is added at the
// end. Everything else is kept as it was, except that the oldest bookmarks
// beyond `cap` are left out. Empty with `error` set when `xbel` is no
// bookmark file, so that nobody's list is overwritten with ours.
QByteArray withRecentFile(const QByteArray& xbel, const RecentEntry& entry, QString* error,
                          int cap = MaxDesktopRecentFiles);

// Adds `path` to the desktop's list, written whole through a temporary file.
// Empty on success, else why not.
QString addDesktopRecentFile(const QString& path);

} // namespace pv
