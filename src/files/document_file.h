#pragma once
// The file behind the document: its path and name, the one step that makes a
// loaded picture the new document, and the error boxes of the file commands.

#include "document/editor.h"

#include <QImage>

namespace pv {

// `path` with its extension replaced by `extension` (".cur"); a name without
// one gets it added.
QString withExtension(const QString& path, const QString& extension);
// The document path of an opened file: its name with the extension replaced
// by ".ico" (a.cur and a.bmp give a.ico; a name without one gets ".ico").
QString documentPathFor(const QString& openedPath);
// lblPath, the caption ("name - Pixelvane") and txtTitle.
void setDocumentPath(Editor& e, const QString& path);

// Makes `picture` the document at its own size over the transparent colour
// and redraws the canvas.
void showDocumentPicture(Editor& e, const QImage& picture);

// What Open and Extract do to the old document once the new one is ready:
// empty history, Undo hidden, Modified false, no tool armed.
void resetForNewDocument(Editor& e);

// A loaded picture becomes the document: shown, named after `documentPath`,
// the pencil armed, one history step, not modified, and `sourcePath` first in
// the recent files. Undo shows what the history holds; an extracted icon
// hides it whatever the history holds.
enum class UndoAfterLoad { FromHistory, Hidden };
void commitLoadedDocument(Editor& e, const QImage& picture, const QString& documentPath,
                          const QString& sourcePath, UndoAfterLoad undo);

// The error boxes carry the warning icon and an OK button.
// A loader's failure names the file: "Error: <path>: <reason>", or
// "Error: <reason>" when the reason names the path already.
QString loadErrorText(const QString& path, const QString& reason);
void showLoadError(Editor& e, const QString& path, const QString& reason);
// "Error # 75 - cannot write ...".
QString commandErrorText(int number, const QString& description);
void showCommandError(Editor& e, int number, const QString& description);

} // namespace pv
