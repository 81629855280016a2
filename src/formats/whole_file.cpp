#include "formats/whole_file.h"

#include "formats/outside_file.h"

#include <QSaveFile>
#include <cerrno>
#include <unistd.h>

namespace pv {

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
    // The file would be put in the place of a device or a pipe the name leads
    // to (/dev/null behind a link, for one).
    QString why;
    const FileFault fault = checkOutsideFile(path, QStringLiteral("a file to replace"), &why);
    if (fault != FileFault::None && fault != FileFault::Missing) {
        if (error) *error = why;
        return false;
    }
    QSaveFile file(path);
    // Unbuffered: a write that fails while Qt flushes its own buffer on
    // commit() goes unnoticed, and the cut-off file replaces the old one.
    // The reason is taken before cancelWriting(), which puts its own in place.
    auto fail = [&](const QString& reason) {
        if (error) *error = reason;
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(file.errorString());
    // Qt reports a write that stops part way as shorter, not as failed: the
    // next write of the rest meets the error and names it.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) return fail(file.errorString());
        done += n;
    }
    // commit() syncs too but does not look at the answer; network and FUSE
    // file systems report a lost write only here.
    if (::fdatasync(file.handle()) != 0) return fail(qt_error_string(errno));
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace pv
