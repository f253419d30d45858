/*
 * Accepts connections on a local port, reads each HTTP request up to its blank line and looks its
 * path up among the added streams. A known path is handed to a VynTestPacedSender, which writes
 * the header and the data from its own thread; an unknown one gets a 404 here. Streams are held in
 * memory, and the senders are kept in m_feeds until they have finished.
 */
#include "vyn_test_live_feed.h"
#include "vyn_test_paced_sender.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

VynTestLiveFeed::VynTestLiveFeed(QObject *parent) : QObject(parent), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            ++m_connections;
            socket->setParent(this);
            serve(socket);
        }
    });
}

// Defined here because m_feeds needs the complete sender type to delete its elements.
VynTestLiveFeed::~VynTestLiveFeed() = default;

// A file that cannot be opened is served as an empty body. Adding a path again replaces its
// stream.
void VynTestLiveFeed::addStream(const QString &path, const QString &file, int playMs, const QByteArray &contentType,
                                int burstMs)
{
    QFile f(file);
    QByteArray data;
    if (f.open(QIODevice::ReadOnly))
        data = f.readAll();
    m_streams.insert(path, {data, playMs, burstMs, contentType});
}

// Port 0 lets the system choose, so url() is right only after this has succeeded.
bool VynTestLiveFeed::listen() { return m_server->listen(QHostAddress::LocalHost, 0); }

QUrl VynTestLiveFeed::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server->serverPort()).arg(path));
}

void VynTestLiveFeed::serve(QTcpSocket *socket)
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
        // A request may arrive in pieces; nothing is answered before the blank line.
        if (!request->contains("\r\n\r\n"))
            return;
        const QList<QByteArray> line = request->left(request->indexOf("\r\n")).split(' ');
        const QString path = line.size() >= 2 ? QString::fromUtf8(line[1]) : QString();
        *answered = true;
        if (!m_streams.contains(path)) {
            socket->write("HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        const Stream &stream = m_streams[path];
        // Real-time pace after a first burst; the file once, then the connection ends.
        std::erase_if(m_feeds, [](const auto &feed) { return feed->finished(); });
        const qint64 playMs = std::max(stream.playMs, 1);
        VynTestPacedSender::Plan plan;
        plan.header = "HTTP/1.0 200 OK\r\nContent-Type: " + stream.contentType
            + "\r\nCache-Control: no-cache\r\nConnection: close\r\n\r\n";
        plan.data = stream.data;
        // For 1000000 bytes over 10000 ms this is 100000 bytes a second, and a burst of 300 ms is
        // 30000 bytes.
        plan.bytesPerSecond = plan.data.size() * 1000 / playMs;
        plan.burstBytes = plan.data.size() * stream.burstMs / playMs;
        plan.cutAfterBytes = plan.data.size();
        plan.closeAtCut = true;
        m_feeds.push_back(std::make_unique<VynTestPacedSender>(socket->socketDescriptor(), std::move(plan)));
    });
}
