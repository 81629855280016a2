/*
 * Keeps the recent-file list and each dialog's last folder and filter index in the settings store.
 * chooseFile fills a request from the store and hands it to askFile, which shows the dialog and
 * stores a confirmed choice for next time. addRecentFile rewrites the stored list, then reloads
 * the editor's copy from it.
 */
#include "recent_files.h"

#include "editor.h"

#include <QDir>
#include <QFileInfo>

namespace pv {

// Only when both keys hold a value do they set the dialog's folder and index.
void applyRememberedFolder(const SettingsStore& s, const QString& dirKey, const QString& indexKey,
                           Dialogs::FileRequest& request) {
    const QString dir = s.read(DialogSection, dirKey);
    const QString index = s.read(DialogSection, indexKey);
    if (dir.isEmpty() || index.isEmpty()) return;
    bool ok = false;
    const int n = index.trimmed().toInt(&ok);
    // An index that is no number leaves the request's own filter, yet the folder still applies.
    if (ok) request.filterIndex = n;
    request.folder = dir;
}

namespace {

void storeRememberedFolder(SettingsStore& s, const QString& dirKey, const QString& indexKey,
                           const Dialogs::FileChoice& choice) {
    // A path without "/" stores an empty folder, which applyRememberedFolder then ignores along
    // with the index.
    s.write(DialogSection, dirKey, folderPart(choice.path));
    s.write(DialogSection, indexKey, QString::number(choice.filterIndex));
}

} // namespace

void LoadRecnetFiles(Editor& e) {
    e.file.RecentFileList.resize(RecentFileCount);
    for (int i = 0; i < RecentFileCount; ++i)
        e.file.RecentFileList[i] = e.settings.read(RecentSection, QString::number(i));
    e.refresh();
}

namespace {
// Two spellings of one file (a "..", a link) compare equal; a file that has
// gone compares as written.
QString canonical(const QString& path) {
    const QString c = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist; cleanPath still resolves ".." in
    // the text alone.
    return c.isEmpty() ? QDir::cleanPath(path) : c;
}
} // namespace

void addRecentFile(Editor& e, const QString& path) {
    const QString added = canonical(path);
    QStringList list{added};
    // All slots are read before any is written, as entries move: A, B, C with C added becomes C,
    // A, B.
    for (int i = 0; i < RecentFileCount; ++i) {
        const QString old = e.settings.read(RecentSection, QString::number(i));
        if (!old.isEmpty() && canonical(old) != added) list << old;
    }
    // The list may hold seven entries, of which the last drops out; past its end, value(i) gives
    // an empty string that blanks the slot.
    for (int i = 0; i < RecentFileCount; ++i)
        e.settings.write(RecentSection, QString::number(i), list.value(i));
    LoadRecnetFiles(e);
    // Sent after the reload, with the path as the caller spelled it.
    emit e.fileUsed(path);
}

std::optional<Dialogs::FileChoice> chooseFile(Dialogs& dialogs, SettingsStore& s,
                                              Dialogs::FileRequest request, const QString& dirKey,
                                              const QString& indexKey, bool save) {
    applyRememberedFolder(s, dirKey, indexKey, request);
    return askFile(dialogs, s, request, dirKey, indexKey, save);
}

std::optional<Dialogs::FileChoice> askFile(Dialogs& dialogs, SettingsStore& s,
                                           const Dialogs::FileRequest& request, const QString& dirKey,
                                           const QString& indexKey, bool save) {
    auto choice = save ? dialogs.saveFile(request) : dialogs.openFile(request);
    if (choice) storeRememberedFolder(s, dirKey, indexKey, *choice);
    return choice;
}

QString folderPart(const QString& path) {
    // "a/b.ico" gives "a/"; a path with only backslashes gives an empty string.
    const int p = path.lastIndexOf(QLatin1Char('/'));
    return p < 0 ? QString() : path.left(p + 1);
}

} // namespace pv
