#pragma once
// Files named from outside (the command line, Open, Recent Files, the
// language folder) may be anything a name can stand for: a device that never
// ends, a pipe that blocks until someone writes to it, a link to either. They
// are read here only: the type is checked before any open, the open never
// waits, and no more than the caller's limit (and one byte to tell) is read.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace pv {

enum class FileFault {
    None,
    Missing, // also a link to nothing
    Folder,
    Pipe,   // a FIFO
    Device, // character or block device
    Socket,
    TooLarge,   // more than the caller's limit
    Unreadable, // the system refused: permissions, a looping link, an I/O error
};

struct OutsideFile {
    QByteArray bytes; // when TooLarge: the first limit + 1 bytes
    FileFault fault = FileFault::None;
    QString error; // a readable English reason that names the file; empty when read
    bool ok() const { return fault == FileFault::None; }
};

// What `path` leads to, without opening it: None for a regular file (links
// followed), else the fault and its reason as openOutsideFile gives them.
FileFault checkOutsideFile(const QString& path, const QString& what, QString* error = nullptr);

// Opens `path` for reading when it is a regular file (links followed),
// without ever blocking; otherwise gives the fault and its reason, which names
// the file and says it is not `what` ("a picture", "a cursor file").
FileFault openOutsideFile(const QString& path, QFile& file, const QString& what,
                          QString* error = nullptr, const QString& shown = {});

// The whole file, or the reason it is not read. A file longer than `limit`
// is refused as too large to be `what` after reading limit + 1 bytes.
// Reasons name the file as `shown`, by default its name without the folder.
OutsideFile readOutsideFile(const QString& path, qint64 limit, const QString& what,
                            const QString& shown = {});

} // namespace pv
