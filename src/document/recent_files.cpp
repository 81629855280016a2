#include "recent_files.h"

#include "editor.h"

namespace pv {

// Only when both keys hold a value do they set the dialog's folder and index.
void applyRememberedFolder(const SettingsStore& s, const QString& dirKey, const QString& indexKey,
                           Dialogs::FileRequest& request) {
    const QString dir = s.read(DialogSection, dirKey);
    const QString index = s.read(DialogSection, indexKey);
    if (dir.isEmpty() || index.isEmpty()) return;
    bool ok = false;
    const int n = index.trimmed().toInt(&ok);
    if (ok) request.filterIndex = n;
    request.folder = dir;
}

namespace {

void storeRememberedFolder(SettingsStore& s, const QString& dirKey, const QString& indexKey,
                           const Dialogs::FileChoice& choice) {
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

void addRecentFile(Editor& e, const QString& path) {
    for (int i = RecentFileCount - 1; i >= 1; --i)
        e.settings.write(RecentSection, QString::number(i),
                         e.settings.read(RecentSection, QString::number(i - 1)));
    e.settings.write(RecentSection, QStringLiteral("0"), path);
    LoadRecnetFiles(e);
    emit e.fileUsed(path);
}

std::optional<Dialogs::FileChoice> chooseFile(Dialogs& dialogs, SettingsStore& s,
                                              Dialogs::FileRequest request, const QString& dirKey,
                                              const QString& indexKey, bool save) {
    applyRememberedFolder(s, dirKey, indexKey, request);
    auto choice = save ? dialogs.saveFile(request) : dialogs.openFile(request);
    if (choice) storeRememberedFolder(s, dirKey, indexKey, *choice);
    return choice;
}

QString folderPart(const QString& path) {
    const int p = path.lastIndexOf(QLatin1Char('/'));
    return p < 0 ? QString() : path.left(p + 1);
}

} // namespace pv
