#pragma once
// A local HTTP stream source (127.0.0.1, any free port) whose streams fail in the ways real live
// sources do: sent at real-time pace without end, cut or frozen part-way, never answered, 404.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class QTcpServer;
class QTcpSocket;
class VynTestPacedSender;

// No signals of its own: like the live feed, it needs no meta-object.
class VynTestStreamFaults : public QObject
{
public:
    enum class Mode {
        Live,     // the file again and again at real-time pace, never ending
        StallAt,  // real-time pace until `afterMs` of playing time, then silence on an open connection
        DropAt,   // real-time pace until `afterMs`, then the connection is closed
        Silent,   // the connection is accepted and the request read, but nothing is ever sent
        Jittery,  // real-time pace on average, but nothing for `afterMs` out of every 2 × `afterMs`, then a catch-up
    };

    explicit VynTestStreamFaults(QObject *parent = nullptr);
    ~VynTestStreamFaults() override;

    // Serves `file` (MPEG-TS) at `path`; `playMs` is the file's playing time, which sets the pace.
    void addStream(const QString &path, Mode mode, const QString &file = {}, int playMs = 0, int afterMs = 0);
    // Listens on `port` of 127.0.0.1, any free one for 0: a stopped server comes back where it was.
    bool listen(quint16 port = 0);
    quint16 port() const;
    // Closes the listening port and every open stream connection.
    void stop();
    QString url(const QString &path) const;
    // Requests received for a path.
    int requests(const QString &path) const { return m_requests.value(path); }
    // When a StallAt or DropAt stream of this path last wrote its last byte (ms since the epoch), or -1.
    qint64 lastByteAtMs(const QString &path) const { return m_lastByteAt.value(path, -1); }

    // An address on 127.0.0.1 where nothing listens (connections are refused).
    static QString refusedUrl(const QString &path);

private:
    struct Stream
    {
        Mode mode;
        QByteArray data;
        int playMs;
        int afterMs;
    };
    void serve(QTcpSocket *socket);

    QTcpServer *m_server;
    QHash<QString, Stream> m_streams;
    QHash<QString, int> m_requests;
    QHash<QString, qint64> m_lastByteAt;
    std::vector<std::unique_ptr<VynTestPacedSender>> m_feeds; // each on a thread of its own
};
