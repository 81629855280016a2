#pragma once
// The file behind the document: its path and name, the one step that makes a
// loaded picture the new document, and the error boxes of the file commands.

#include "document/editor.h"

#include <QImage>
#include <QPoint>
#include <optional>

namespace pv {

// `path` with its extension replaced by `extension` (".cur"); a name without
// one gets it added.
QString withExtension(const QString& path, const QString& extension);
// The name Save As offers for a document made from `sourcePath`: its stem
// with ".ico" ("app.exe" and "a.bmp" give "app.ico" and "a.ico").
QString proposedNameFor(const QString& sourcePath);
// lblPath, the caption ("name - Pixelvane") and txtTitle.
void setDocumentPath(Editor& e, const QString& path);

// Where a document came from, and so what Save writes.
struct DocumentOrigin {
    QString path;                  // its own file; empty: none, Save asks first
    int depth = 0;                 // the file's bits per pixel; 0: SaveDepth applies
    std::optional<QPoint> hotspot; // a cursor's
    QString proposedName;          // offered by Save As when there is no path
};
// A file that was just read as a picture. Only an icon or cursor (by its
// content, whatever its name) is the document's own file: one of one image
// at a depth the one-image writer writes back (1, 4, 8, 24), or any other
// that the family reader takes whole (document_family.h), which Save writes
// back image for image. Anything else would lose images, alpha or its
// format on Save, so it is offered under a new name.
DocumentOrigin originOfFile(const QString& path);
// A cursor read from a file of another format (an X11 cursor): no file of
// its own, and the first Save offers "<name>.cur" at `hotspot`.
DocumentOrigin cursorOriginFor(const QString& path, QPoint hotspot);
// A document with no file of its own holds the untitled name, in whichever
// language it was named: never a path.
bool isUntitled(const Editor& e);
// lblPath and the titles show the untitled name of the current language.
void setUntitled(Editor& e);
// lblPath and the titles, depth, hotspot and the name Save As offers.
void setDocumentOrigin(Editor& e, const DocumentOrigin& origin);

// Makes `picture` the document at its own size over the transparent colour
// and redraws the canvas.
void showDocumentPicture(Editor& e, const QImage& picture);

// What every load does to the old document once the new one is ready:
// empty history, Undo and Redo hidden, Modified false, no tool armed.
void resetForNewDocument(Editor& e);

// A loaded picture becomes the document, the same way for every road in:
// the history starts afresh with it, it is shown and named after `origin`,
// the pencil is armed, nothing is modified, and `sourcePath` comes first in
// the recent files.
void commitLoadedDocument(Editor& e, const QImage& picture, const DocumentOrigin& origin,
                          const QString& sourcePath);

// The error boxes carry the warning icon and an OK button.
// A loader's failure names the file: "Error: <path>: <reason>", or
// "Error: <reason>" when the reason names the path already.
QString loadErrorText(const QString& path, const QString& reason);
void showLoadError(Editor& e, const QString& path, const QString& reason);
// "Error # 75 - cannot write ...".
QString commandErrorText(int number, const QString& description);
void showCommandError(Editor& e, int number, const QString& description);

} // namespace pv
