#pragma once
// A local HTTP source (127.0.0.1, any free port) that sends a file as a live stream: at the file's
// real-time pace, without a length, so players see a stream of unknown duration.

#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>
#include <vector>

class QTcpServer;
class QTcpSocket;
class VynTestPacedSender;

// No signals of its own: it needs no meta-object, so benchmarks can compile it in directly.
class VynTestLiveFeed : public QObject
{
public:
    explicit VynTestLiveFeed(QObject *parent = nullptr);
    ~VynTestLiveFeed() override;

    // Serves `file` at `path`; its bytes go out evenly over `playMs`, after a first `burstMs` worth.
    void addStream(const QString &path, const QString &file, int playMs, const QByteArray &contentType,
                   int burstMs = 300);
    bool listen();
    QUrl url(const QString &path) const;
    int connections() const { return m_connections; }

private:
    struct Stream
    {
        QByteArray data;
        int playMs;
        int burstMs;
        QByteArray contentType;
    };
    void serve(QTcpSocket *socket);

    QTcpServer *m_server;
    QHash<QString, Stream> m_streams;
    std::vector<std::unique_ptr<VynTestPacedSender>> m_feeds; // each on a thread of its own
    int m_connections = 0;
};
