/*
 * Turns a path into an open regular file or its bytes, or into a fault with a readable reason.
 * Both the check and the open start from a stat of the path; opening then repeats the type test on
 * the descriptor, since the path may lead elsewhere by then. Internally a Refusal carries the
 * outcome, and the public functions at the end unpack it for their callers.
 */
#include "formats/outside_file.h"

#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pv {
namespace {

// A default Refusal, with fault None and no text, means accepted, so `return {}` is the success
// path throughout.
struct Refusal {
    FileFault fault = FileFault::None;
    QString error;
};

QString systemReason(int error) {
    return qt_error_string(error);
}

Refusal byType(mode_t mode, const QString& name, const QString& what) {
    const auto not_ = [&](const char* kind) {
        return QStringLiteral("%1 is %2, not %3").arg(name, QLatin1String(kind), what);
    };
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return {FileFault::Folder, not_("a folder")};
    if (S_ISFIFO(mode)) return {FileFault::Pipe, not_("a named pipe (FIFO)")};
    if (S_ISSOCK(mode)) return {FileFault::Socket, not_("a socket")};
    if (S_ISCHR(mode) || S_ISBLK(mode)) return {FileFault::Device, not_("a device")};
    return {FileFault::Device, not_("a special file")};
}

QString shownName(const QString& path, const QString& shown) {
    return shown.isEmpty() ? QFileInfo(path).fileName() : shown;
}

// Fills `st` through any links. A None result therefore means that stat succeeded and the target
// was a regular file at that moment.
Refusal byName(const QByteArray& native, const QString& what, const QString& name,
               struct stat& st) {
    if (::stat(native.constData(), &st) != 0) {
        // Saved first because the lstat below may overwrite errno, and the later tests need the
        // reason stat gave.
        const int error = errno;
        struct stat link {};
        // stat follows links and lstat does not: when only lstat succeeds, the link itself exists
        // but its target is gone.
        if (error == ENOENT && ::lstat(native.constData(), &link) == 0)
            return {FileFault::Missing,
                    QStringLiteral("%1 is a link to a file that does not exist").arg(name)};
        // ENOTDIR arises when a parent in the path is not a folder, as in notes.txt/a.png.
        if (error == ENOENT || error == ENOTDIR)
            return {FileFault::Missing, QStringLiteral("cannot find the file %1").arg(name)};
        return {FileFault::Unreadable,
                QStringLiteral("cannot read %1: %2").arg(name, systemReason(error))};
    }
    return byType(st.st_mode, name, what);
}

Refusal openChecked(const QString& path, QFile& file, const QString& what, const QString& name) {
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (Refusal r = byName(native, what, name, st); r.fault != FileFault::None) return r;
    // O_NONBLOCK: a pipe put in its place since the check must not hold the open.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {FileFault::Unreadable,
                QStringLiteral("cannot read %1: %2").arg(name, systemReason(errno))};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        Refusal r = byType(st.st_mode, name, what);
        // After a failed fstat, `st` may still describe the regular file byName saw, and byType
        // would then return None. The caller would take that for success with `file` unopened, so
        // a fault is set here.
        if (r.fault == FileFault::None)
            r = {FileFault::Unreadable, QStringLiteral("cannot read %1").arg(name)};
        return r;
    }
    // Reads of a regular file wait as they always do.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Once this succeeds `file` owns the descriptor and closes it; until then each failure path
    // must close it.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {FileFault::Unreadable,
                QStringLiteral("cannot read %1: %2").arg(name, file.errorString())};
    }
    return {};
}

} // namespace

FileFault checkOutsideFile(const QString& path, const QString& what, QString* error) {
    struct stat st {};
    const Refusal refused = byName(QFile::encodeName(path), what, shownName(path, {}), st);
    // Written on success too, which clears any text left from an earlier call.
    if (error) *error = refused.error;
    return refused.fault;
}

FileFault openOutsideFile(const QString& path, QFile& file, const QString& what, QString* error,
                          const QString& shown) {
    const Refusal refused = openChecked(path, file, what, shownName(path, shown));
    if (error) *error = refused.error;
    return refused.fault;
}

OutsideFile readOutsideFile(const QString& path, qint64 limit, const QString& what,
                            const QString& shown) {
    OutsideFile out;
    QFile file;
    const QString name = shownName(path, shown);
    const Refusal refused = openChecked(path, file, what, name);
    if (refused.fault != FileFault::None) {
        out.fault = refused.fault;
        out.error = refused.error;
        return out;
    }
    // The size is only a first guess: files in /proc say 0, others grow.
    qint64 capacity = qMin(limit + 1, qMax<qint64>(4096, file.size() + 1));
    qint64 length = 0;
    // With a limit of 10000 and a reported size of 0, capacity goes 4096, 8192, 10001. The buffer
    // always has room before a read, so a read of 0 bytes means the end of the file.
    for (;;) {
        out.bytes.resize(capacity);
        const qint64 n = file.read(out.bytes.data() + length, capacity - length);
        if (n < 0) {
            // Drops what was read so far, so a failed read never passes for a short file.
            out.bytes.clear();
            out.fault = FileFault::Unreadable;
            out.error = QStringLiteral("cannot read %1: %2").arg(name, file.errorString());
            return out;
        }
        length += n;
        if (n == 0 || length > limit) break;
        if (length == capacity) capacity = qMin(limit + 1, capacity * 2);
    }
    out.bytes.resize(length);
    if (length > limit) {
        out.fault = FileFault::TooLarge;
        constexpr qint64 MiB = 1024 * 1024;
        // A limit of 5242880 reads as "5 MiB", 5000000 as "5000000 bytes".
        const QString most = limit > 0 && limit % MiB == 0
                                 ? QStringLiteral("%1 MiB").arg(limit / MiB)
                                 : QStringLiteral("%1 bytes").arg(limit);
        out.error = QStringLiteral("%1 is too large to be %2 (more than %3)").arg(name, what, most);
    }
    return out;
}

} // namespace pv
