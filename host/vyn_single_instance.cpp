#include "vyn_single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace {
// What a later start sends, and what the holder answers once its window is raised.
constexpr QByteArrayView kRaise = "raise\n";
constexpr QByteArrayView kRaised = "raised\n";
// How long a later start waits for the holder's answer; a player that is busy starting up still
// answers well within it, and the user is not kept waiting longer.
constexpr int kAnswerMs = 1500;
// The holder takes its lock a moment before it listens: a later start tries the socket a few times.
constexpr int kConnectAttempts = 5;
constexpr int kConnectPauseMs = 50;

QString baseName(const QString &dataFolder)
{
    const QString folder = QDir::cleanPath(QDir(dataFolder).absolutePath());
    const QByteArray hash = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime + QStringLiteral("/vyn-player-") + QString::fromLatin1(hash);
}
} // namespace

VynSingleInstance::VynSingleInstance(const QString &dataFolder, QObject *parent)
    : QObject(parent), m_lockPath(baseName(dataFolder) + QStringLiteral(".lock")),
      m_socketPath(baseName(dataFolder) + QStringLiteral(".socket")), m_lock(std::make_unique<QLockFile>(m_lockPath))
{
    // Never stale by age: a player may run for days. A lock whose process is gone is stale at once.
    m_lock->setStaleLockTime(0);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
}

VynSingleInstance::~VynSingleInstance()
{
    m_server.close();
    m_lock->unlock();
}

VynSingleInstance::Claim VynSingleInstance::claim()
{
    // Bounded: the holder may end between our two steps, and its lock is then free on the next turn.
    for (int turn = 0; turn < 3; ++turn) {
        if (m_lock->tryLock(0)) {
            listen();
            return Claim::First;
        }
        if (m_lock->error() != QLockFile::LockFailedError)
            return Claim::NoRuntimeDir;
        switch (askHolderToRaise()) {
        case Answer::Raised:
            return Claim::RaisedOther;
        case Answer::Silent: // listening but not answering: asking again would only keep the user waiting
            return Claim::Unreachable;
        case Answer::NotListening:
            break;
        }
    }
    return Claim::Unreachable;
}

void VynSingleInstance::listen()
{
    // A socket left by a killed player stays behind its stale lock; we hold the lock, so it is ours.
    QLocalServer::removeServer(m_socketPath);
    if (!m_server.listen(m_socketPath))
        return; // the player still runs alone on its folder; it cannot be raised by a later start
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (!socket->canReadLine()) {
                    if (socket->bytesAvailable() > 64) // not one of ours
                        socket->disconnectFromServer();
                    return;
                }
                const QByteArray line = socket->readLine(64);
                if (line == kRaise) {
                    emit raiseRequested();
                    socket->write(kRaised.data(), kRaised.size());
                    socket->flush();
                }
                socket->disconnectFromServer();
            });
        }
    });
}

VynSingleInstance::Answer VynSingleInstance::askHolderToRaise()
{
    QLocalSocket socket;
    for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(kAnswerMs))
            break;
        socket.abort();
        QThread::msleep(kConnectPauseMs);
    }
    if (socket.state() != QLocalSocket::ConnectedState)
        return Answer::NotListening;
    socket.write(kRaise.data(), kRaise.size());
    if (!socket.waitForBytesWritten(kAnswerMs))
        return Answer::Silent;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kAnswerMs))
            return Answer::Silent;
    }
    return socket.readLine(64) == kRaised ? Answer::Raised : Answer::Silent;
}
