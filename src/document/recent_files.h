#pragma once
// Recent files and the remembered folders of the file dialogs, kept in the
// settings store.

#include "dialogs.h"
#include "settings_store.h"

namespace pv {

class Editor;

inline constexpr const char* DialogSection = "ComDiaSettings";
inline constexpr const char* RecentSection = "RecentFiles";
constexpr int RecentFileCount = 6;

// Reads the six recent-file keys into the editor and lets the views rebuild
// the Recent Files items.
void LoadRecnetFiles(Editor& e);
// Newest first, in its canonical spelling; an entry naming the same file
// (by canonical path) leaves its old place.
// Then tells the editor's fileUsed.
void addRecentFile(Editor& e, const QString& path);

// The remembered folder and filter index into `request`, when both are stored.
void applyRememberedFolder(const SettingsStore& s, const QString& dirKey, const QString& indexKey,
                           Dialogs::FileRequest& request);
// A file dialog under the remembered-folder rule; a confirmed choice is
// remembered, a cancelled dialog writes nothing.
std::optional<Dialogs::FileChoice> chooseFile(Dialogs& dialogs, SettingsStore& s,
                                              Dialogs::FileRequest request, const QString& dirKey,
                                              const QString& indexKey, bool save);
// The same dialog for a request the caller has already put the remembered
// folder and index into (and may have changed since).
std::optional<Dialogs::FileChoice> askFile(Dialogs& dialogs, SettingsStore& s,
                                           const Dialogs::FileRequest& request, const QString& dirKey,
                                           const QString& indexKey, bool save);
// Everything up to and including the last "/"; empty when there is none.
QString folderPart(const QString& path);

} // namespace pv
