#pragma once
// One editor per user and display session. The first start holds a lock and
// listens on a local socket beside it; a second start hands its paths over
// that socket and ends, and the first opens them as File > Open would.

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

namespace pv {

// The name of the lock and the socket: the user's and the display session's,
// so that an editor on another display (or another user's) is never asked.
QString instanceName();
// Where the lock ("<name>.lock") and the socket ("<name>.socket") live: the
// user's runtime folder, else the temporary folder.
QString instancePath(const QString& name, const QString& suffix);

// The first instance's side.
class InstanceServer : public QObject {
    Q_OBJECT
  public:
    explicit InstanceServer(QObject* parent = nullptr);
    // Listens under `name`. The caller holds the lock, so a socket left there
    // is a crashed editor's and is removed first.
    bool listen(const QString& name);

  signals:
    void pathsHandedOver(const QStringList& paths);

  private:
    QLocalServer* m_server;
};

// The second start's side: sends `paths` (maybe none: the window is raised
// all the same) to the editor listening under `name`. False when no editor
// took them within `timeoutMs`.
bool handOverPaths(const QString& name, const QStringList& paths, int timeoutMs = 3000);

} // namespace pv
