#include "single_instance.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <unistd.h>

namespace pv {
namespace {

// Marks a hand-over of this program, so a stray client's bytes are ignored.
constexpr quint32 HandOverMagic = 0x50564831; // "PVH1"

QString displaySession() {
    // Wayland first: under XWayland both are set, and the compositor is the session.
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty()) {
        display = qEnvironmentVariable("DISPLAY");
        // ":0" and ":0.0" are one session; the screen number does not matter.
        static const QRegularExpression screen(QStringLiteral("\\.\\d+$"));
        display.remove(screen);
    }
    if (display.isEmpty()) display = qEnvironmentVariable("QT_QPA_PLATFORM");
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_.-]"));
    return display.replace(unsafe, QStringLiteral("_"));
}

} // namespace

QString instanceName() {
    return QStringLiteral("pixelvane-%1-%2").arg(getuid()).arg(displaySession());
}

QString instancePath(const QString& name, const QString& suffix) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return dir + QLatin1Char('/') + name + suffix;
}

InstanceServer::InstanceServer(QObject* parent) : QObject(parent), m_server(new QLocalServer(this)) {
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                QDataStream in(socket);
                in.startTransaction();
                quint32 magic = 0;
                QStringList paths;
                in >> magic >> paths;
                if (!in.commitTransaction()) return; // more to come
                socket->write("1");                  // taken: the second start may end
                socket->flush();
                if (magic == HandOverMagic) emit pathsHandedOver(paths);
            });
        }
    });
}

bool InstanceServer::listen(const QString& name) {
    const QString path = instancePath(name, QStringLiteral(".socket"));
    QLocalServer::removeServer(path);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    return m_server->listen(path);
}

bool handOverPaths(const QString& name, const QStringList& paths, int timeoutMs) {
    const QString path = instancePath(name, QStringLiteral(".socket"));
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    // The first editor may hold the lock but not listen yet: try again for a while.
    for (;;) {
        socket.connectToServer(path);
        if (socket.waitForConnected(int(std::max<qint64>(1, deadline.remainingTime())))) break;
        if (deadline.hasExpired()) return false;
        QThread::msleep(50);
    }
    QByteArray block;
    QDataStream out(&block, QIODevice::WriteOnly);
    out << HandOverMagic << paths;
    socket.write(block);
    if (!socket.waitForBytesWritten(int(std::max<qint64>(1, deadline.remainingTime())))) return false;
    // The editor answers once it has the paths (it may still be asking about
    // unsaved changes; that does not keep this start waiting).
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())))) return false;
    return true;
}

} // namespace pv
