#include "vyn_test_stream_faults.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

VynTestStreamFaults::VynTestStreamFaults(QObject *parent) : QObject(parent), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            socket->setParent(this);
            serve(socket);
        }
    });
}

VynTestStreamFaults::~VynTestStreamFaults() = default;

void VynTestStreamFaults::addStream(const QString &path, Mode mode, const QString &file, int playMs, int afterMs)
{
    QByteArray data;
    QFile f(file);
    if (!file.isEmpty() && f.open(QIODevice::ReadOnly))
        data = f.readAll();
    m_streams.insert(path, {mode, data, playMs, afterMs});
}

bool VynTestStreamFaults::listen() { return m_server->listen(QHostAddress::LocalHost, 0); }

void VynTestStreamFaults::stop()
{
    m_server->close();
    for (QTcpSocket *socket : findChildren<QTcpSocket *>())
        socket->abort();
}

QString VynTestStreamFaults::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server->serverPort()).arg(path);
}

QString VynTestStreamFaults::refusedUrl(const QString &path)
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close(); // the port was free a moment ago and nothing listens on it now
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
}

void VynTestStreamFaults::serve(QTcpSocket *socket)
{
    auto request = std::make_shared<QByteArray>();
    auto answered = std::make_shared<bool>(false);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request, answered] {
        if (*answered) {
            socket->readAll();
            return;
        }
        request->append(socket->readAll());
        if (!request->contains("\r\n\r\n"))
            return;
        *answered = true;
        const QList<QByteArray> line = request->left(request->indexOf("\r\n")).split(' ');
        const QString path = line.size() >= 2 ? QString::fromUtf8(line[1]) : QString();
        m_requests[path] += 1;
        const auto it = m_streams.constFind(path);
        if (it == m_streams.cend()) {
            socket->write("HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        const Stream stream = *it;
        if (stream.mode == Mode::Silent)
            return;
        socket->write("HTTP/1.0 200 OK\r\nContent-Type: video/mp2t\r\nCache-Control: no-cache\r\nConnection: close\r\n\r\n");
        const QByteArray data = stream.data;
        if (data.isEmpty()) {
            socket->disconnectFromHost();
            return;
        }
        const double bytesPerMs = stream.playMs > 0 ? double(data.size()) / stream.playMs : double(data.size());
        // Bytes due so far, with a small burst first as real servers send.
        const qint64 limit = stream.mode == Mode::Live ? -1 : qint64(stream.afterMs * bytesPerMs);
        auto sent = std::make_shared<qint64>(0);
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        auto *timer = new QTimer(socket);
        timer->setInterval(20);
        const Mode mode = stream.mode;
        auto pump = [this, path, socket, timer, data, bytesPerMs, sent, clock, limit, mode] {
            qint64 due = qint64((clock->elapsed() + 300) * bytesPerMs);
            if (limit >= 0 && due >= limit) {
                due = limit;
            }
            while (*sent < due) {
                const qint64 offset = *sent % data.size();
                const qint64 n = std::min<qint64>(due - *sent, data.size() - offset);
                socket->write(data.constData() + offset, n);
                *sent += n;
            }
            if (limit >= 0 && *sent >= limit) {
                timer->stop();
                socket->flush();
                m_lastByteAt.insert(path, QDateTime::currentMSecsSinceEpoch());
                if (mode == Mode::DropAt)
                    socket->disconnectFromHost();
                // StallAt: the connection stays open and silent.
            }
        };
        connect(timer, &QTimer::timeout, socket, pump);
        pump();
        timer->start();
    });
}
