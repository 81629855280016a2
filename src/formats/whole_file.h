#pragma once
// Every file the program writes goes through here, so that no failed save
// can leave a half-written file in place of the old one.

#include <QByteArray>
#include <QString>

namespace pv {

// Replaces the file at `path` with `bytes` through a temporary file in the
// same folder: on failure the old file is left as it was. A name that leads
// to anything but a file (a folder, a device, a pipe) is refused.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace pv
