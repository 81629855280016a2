#pragma once
// The file formats, a row each: the names they go by, how their first bytes
// tell them, who reads them and who writes them. Open's filters, the names
// Open, drop and the command line take as pictures, Save As and the command
// line's targets all read this table, so a new format is one row (and its
// codec).

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace pv {

enum class Format { Icon, Cursor, AnimatedCursor, Xcursor, Bitmap, Jpeg, Gif, Png, Metafile };

// The reader that makes the editor's picture of a file.
enum class PictureReader { Icon, AnimatedCursor, Xcursor, Metafile, Png, Qt };
// What the command line writes a target of this format with.
enum class FileWriter { None, Icon, Cursor, Bitmap, Png };

// The Open dialog's groups, in their order; a format may be in several.
enum OpenGroup : unsigned { NoGroup = 0, IconsGroup = 1, ImagesGroup = 2, PicturesGroup = 4 };

struct FileFormat {
    Format format;
    const char* name = "";  // "icon", as the command line's help names it
    QStringList extensions; // lower case; a written file gets the first
    // The first bytes (16 are enough) are of this format.
    bool (*sniff)(const QByteArray& head) = nullptr;
    PictureReader reader = PictureReader::Qt;
    // Content no reader knows, under this format's name, goes to its reader,
    // which says best why it cannot be read.
    bool readsUnknownContent = false;
    // A file of any name with this content opens as a picture (a drop, the
    // command line): files of this format usually carry no extension.
    bool opensByContent = false;
    unsigned openGroups = NoGroup;    // of OpenGroup; none: Open does not offer it
    int saveAsIndex = 0;              // its place in the Save As filter (from 1); 0: none
    const char* saveAsName = nullptr; // that filter's name ("Icons")
    FileWriter writer = FileWriter::None;
};

// Every row, in the order the filters list them.
const QList<FileFormat>& fileFormats();

// The row of an extension ("JPEG" or "jpeg"), or of the extension of a file
// name (after its last dot; "a.ico", ".ico"); none when no row has it.
const FileFormat* formatOfExtension(const QString& extension);
const FileFormat* formatOfName(const QString& path);
// The name's extension is one of `format`'s.
bool isNamedAs(const QString& path, Format format);
// The writer of the format the name asks for; none for a name of no format.
FileWriter writerOfName(const QString& path);
// The row whose sniff knows these first bytes; none when no row does.
const FileFormat* formatOfContent(const QByteArray& head);
// That row, if it opens files of any name.
const FileFormat* openedByContent(const QByteArray& head);
// An icon or cursor directory (ICONDIR: reserved 0, type 1 or 2).
bool looksLikeIconFile(const QByteArray& head);

// The row Save As writes at filter `index`; the first for an index it has not.
const FileFormat& saveAsFormat(int index);

// "*.ico;*.cur;...": every extension Open reads, in row order.
QString openPatterns();
// The dialogs' pipe filters ("Icons (*.ico;*.cur;*.ani)|*.ico;*.cur;*.ani|...");
// their names are the keys the language files translate.
QString openFilterGroups();
QString saveAsFilter();

} // namespace pv
