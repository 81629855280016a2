#pragma once
// Opening files as the document: the Open command, dropped files and the
// Recent Files items, all ending in OPEN_FILE; and the document-path and
// picture steps that saving and extraction share.

#include "document/editor.h"

#include <QImage>
#include <QStringList>
#include <optional>

namespace pv {

inline constexpr char OpenDirKey[] = "cdOpenDirSetting";
inline constexpr char OpenIndexKey[] = "cdOpenIndexSetting";
// Set once the stored index counts "All supported" as the first filter.
inline constexpr char OpenFiltersKey[] = "cdOpenFiltersSetting";
// The name of the first filter, "All supported".
inline constexpr int AllSupportedMessage = 42;

// The Open dialog's filters: "All supported" (every kind Open reads) first,
// then the format table's groups (openFilterGroups).
QString openFilter(const Editor& e);
// An index stored before "All supported" led the list is moved one on, once,
// so it names the same filter as before.
void shiftStoredOpenIndex(SettingsStore& settings);

// Loads `path` as the new document: the picture is read first and the
// document changes only once it has been read (and, for a picture larger than
// 64 x 64, fitted by the import windows). Errors show the load error box and
// leave the document as it was. True when the file became the document.
bool OPEN_FILE(Editor& e, const QString& path);

// Open: asks to save changes, then the open dialog. Every load (Open,
// drop, Recent Files, the command line, a handed-over path, Extract) starts
// the history afresh, and only once the file has been loaded.
void mnuOpen_Click(Editor& e);

// A path from outside (drop, command line, a second start): pictures (by
// name, or by content for formats without an extension, such as X11
// cursors) are opened, any other file gives its shell icon. True when it was loaded.
bool loadGivenFile(Editor& e, const QString& path);
// A dropped file: asks to save changes, then loadGivenFile.
void dropFile(Editor& e, const QString& path);
// The paths a second start hands over: asked about as Open asks, the first
// loaded, the others named in one message (the editor holds one document).
void openHandedOver(Editor& e, const QStringList& paths);
// The one message that names the paths not opened; nothing when none.
inline constexpr int NotOpenedMessage = 46;
void tellNotOpened(Editor& e, const QStringList& others);
// The item `index` (0..5) of the Recent Files menu, after the save question.
void mnuRecentFiles_Click(Editor& e, int index);

// The file name ends in an extension of a format Open reads (".ico",
// ".JPEG", ...), whatever its case.
bool isPictureName(const QString& path);

// Start-up: the blank document, then the first file named on the command
// line if any (loadGivenFile), the pencil armed, nothing modified; the
// others are named in one message.
void startUpDocument(Editor& e, const QStringList& paths);

} // namespace pv
