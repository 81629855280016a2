#include "formats/whole_file.h"

#include <QSaveFile>

namespace pv {

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    // Unbuffered: a write that fails while Qt flushes its own buffer on
    // commit() goes unnoticed, and the cut-off file replaces the old one.
    auto fail = [&] {
        if (error) *error = file.errorString();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return fail();
    }
    if (!file.commit()) return fail();
    return true;
}

} // namespace pv
