#pragma once
// A local HTTP server (127.0.0.1, any free port) that sends one film file whole, at once, in the ways
// servers without byte ranges do: no Accept-Ranges, ranges advertised but a 200 answer to a Range
// request, or no Content-Length at all (the end of the body is the end of the connection).

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QTcpServer;
class QTcpSocket;

// No signals of its own: like the live feed, it needs no meta-object.
class VynTestFilmServer : public QObject
{
public:
    enum class Ranges {
        NotAdvertised,     // 200 with Content-Length, no Accept-Ranges; a Range header is ignored
        AdvertisedIgnored, // "Accept-Ranges: bytes", yet every answer is 200 from the first byte
        NoLength,          // 200 without Content-Length or Accept-Ranges; the connection ends the body
    };

    explicit VynTestFilmServer(const QString &file, Ranges ranges, QObject *parent = nullptr);
    ~VynTestFilmServer() override;

    bool listen();
    QUrl url() const; // the film's address (any path serves it)
    int requests() const { return m_requests; }
    // Requests that carried a Range header (each answered with the whole file all the same).
    int rangeRequests() const { return m_rangeRequests; }

private:
    void serve(QTcpSocket *socket);

    QTcpServer *m_server;
    QByteArray m_data;
    Ranges m_ranges;
    int m_requests = 0;
    int m_rangeRequests = 0;
};
