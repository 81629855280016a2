#pragma once
// Start-up rules that need no window: the command line, the single-instance
// lock and the screen requirements.

#include <QLockFile>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace pv {

// The paths named on the command line, each argument one path: "/open"
// followed by paths, "/open PATH" in one argument, or paths alone.
// Surrounding double quotes are removed only when present; letter case is
// kept (file systems here are case-sensitive). Relative paths become
// absolute and clean.
QStringList commandLinePaths(const QStringList& arguments);

// Whether the editor has somewhere to show its window: a display, or a Qt
// platform chosen by QT_QPA_PLATFORM or by -platform among `qtArguments`.
bool editorHasDisplay(const QStringList& qtArguments);

// Holds the lock while the first instance runs; a second one gets nullptr.
std::unique_ptr<QLockFile> acquireSingleInstance(const QString& lockName = QStringLiteral("pixelvane"));

// The message to show (and quit) when the screen is too small or has too
// few colours; empty when the screen is fine.
QString screenProblem(QSize screenSize, int bitsPerPixel);
QString screenProblemTitle();

} // namespace pv
