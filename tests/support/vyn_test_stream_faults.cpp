#include "vyn_test_stream_faults.h"
#include "vyn_test_paced_sender.h"

#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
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

// Defined here, where VynTestPacedSender is a complete type, as the unique_ptr elements of m_feeds
// need for their deletion.
VynTestStreamFaults::~VynTestStreamFaults() = default;

void VynTestStreamFaults::addStream(const QString &path, Mode mode, const QString &file, int playMs, int afterMs)
{
    // A file that is not named or cannot be opened leaves the data empty; serve() then sends
    // headers with no body.
    QByteArray data;
    QFile f(file);
    if (!file.isEmpty() && f.open(QIODevice::ReadOnly))
        data = f.readAll();
    m_streams.insert(path, {mode, data, playMs, afterMs});
}

bool VynTestStreamFaults::listen(quint16 port) { return m_server->listen(QHostAddress::LocalHost, port); }

quint16 VynTestStreamFaults::port() const { return m_server->serverPort(); }

void VynTestStreamFaults::stop()
{
    m_server->close();
    m_feeds.clear(); // the senders hold their own duplicates of the connections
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
    // Read before close(), after which the server reports port 0.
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
        const QByteArray head = "HTTP/1.0 200 OK\r\nContent-Type: video/mp2t\r\nCache-Control: no-cache\r\nConnection: close\r\n\r\n";
        if (stream.data.isEmpty()) {
            socket->write(head);
            socket->disconnectFromHost();
            return;
        }
        // Real-time pace after a small burst, as real servers send; StallAt and DropAt stop after
        // `afterMs` worth of bytes, the burst included.
        std::erase_if(m_feeds, [](const auto &feed) { return feed->finished(); });
        const qint64 playMs = std::max(stream.playMs, 1);
        VynTestPacedSender::Plan plan;
        plan.header = head;
        plan.data = stream.data;
        plan.bytesPerSecond = plan.data.size() * 1000 / playMs;
        plan.burstBytes = plan.data.size() * 300 / playMs;
        if (stream.mode == Mode::Jittery) {
            plan.pauseEveryMs = stream.afterMs;
            plan.pauseMs = stream.afterMs;
        } else if (stream.mode != Mode::Live) {
            plan.cutAfterBytes = plan.data.size() * stream.afterMs / playMs;
            plan.closeAtCut = stream.mode == Mode::DropAt; // StallAt: the connection stays open and silent
            QPointer<VynTestStreamFaults> self(this);
            plan.onCut = [self, path] {
                const qint64 at = QDateTime::currentMSecsSinceEpoch();
                QMetaObject::invokeMethod(self, [self, path, at] {
                    if (self)
                        self->m_lastByteAt.insert(path, at);
                }, Qt::QueuedConnection);
            };
        }
        m_feeds.push_back(std::make_unique<VynTestPacedSender>(socket->socketDescriptor(), std::move(plan)));
    });
}
