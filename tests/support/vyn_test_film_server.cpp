#include "vyn_test_film_server.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

VynTestFilmServer::VynTestFilmServer(const QString &file, Ranges ranges, QObject *parent)
    : QObject(parent), m_server(new QTcpServer(this)), m_ranges(ranges)
{
    QFile f(file);
    if (f.open(QIODevice::ReadOnly))
        m_data = f.readAll();
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            socket->setParent(this);
            serve(socket);
        }
    });
}

VynTestFilmServer::~VynTestFilmServer() = default;

bool VynTestFilmServer::listen() { return !m_data.isEmpty() && m_server->listen(QHostAddress::LocalHost, 0); }

QUrl VynTestFilmServer::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/movie/film.mkv").arg(m_server->serverPort()));
}

void VynTestFilmServer::serve(QTcpSocket *socket)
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
        ++m_requests;
        if (request->toLower().contains("\r\nrange:"))
            ++m_rangeRequests;
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: video/x-matroska\r\n";
        if (m_ranges == Ranges::AdvertisedIgnored)
            head += "Accept-Ranges: bytes\r\n";
        if (m_ranges != Ranges::NoLength)
            head += "Content-Length: " + QByteArray::number(m_data.size()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        socket->write(m_data);
        socket->disconnectFromHost(); // once everything written has gone out
    });
}
