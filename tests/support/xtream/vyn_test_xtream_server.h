#pragma once
// A local Xtream-compatible server on 127.0.0.1: the player API (login and every action the
// player uses), the get.php M3U export, stream files from a folder, and faults on demand (any
// status, delay, truncated body, empty array, object instead of array, non-JSON, wrong or missing
// charset, closed port). Catalogs are fixtures set by the caller.

#include <QAbstractHttpServer>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QTcpSocket;
class VynTestPacedSender;

class VynTestXtreamServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    struct Fault
    {
        enum class Body { Normal, Truncated, EmptyArray, Object, NotJson, Custom };
        int status = 0;     // 0 keeps the route's own status
        int delayMs = 0;    // wait before answering
        Body body = Body::Normal;
        QByteArray contentType = {}; // replaces the route's Content-Type; "-" sends none
        QByteArray custom = {};      // the body for Body::Custom
        bool hangUp = false;    // close the connection without any answer
        bool held = false;      // wait, however long it takes, until release() of the route
        qint64 claimedLength = -1; // the Content-Length sent instead of the body's own (-1: the real one)
        bool endless = false;   // a body without length that goes on until the client hangs up
    };

    explicit VynTestXtreamServer(QObject *parent = nullptr);
    ~VynTestXtreamServer() override;

    // Listens on 127.0.0.1 on this port, or on a free port when it is 0 or taken.
    bool start(quint16 port = 0);
    // Stops listening: the port then refuses connections.
    void stop();
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:" + port.
    QString base() const;

    // The one account the server accepts (any other gets 401 and {"user_info": {"auth": 0}}).
    void setAccount(const QString &user, const QString &password);
    QString user() const { return m_user; }
    QString password() const { return m_password; }
    // The IANA name the login answer gives as server_info.timezone ("" for none, as many servers).
    void setTimezone(const QString &zone) { m_timezone = zone; }
    // The archive forms the server answers: /timeshift/USER/PASS/MINUTES/START/ID.ts and
    // /streaming/timeshift.php?username=…&password=…&stream=ID&start=…&duration=…; both by default.
    // An archive serves the live stream's file of that id, whole and seekable, as servers send
    // recordings; the requests are counted under "timeshift" and "timeshift.php".
    void setArchiveForms(bool path, bool legacy)
    {
        m_archivePath = path;
        m_archiveLegacy = legacy;
    }

    // The answer of one action (get_live_categories, get_vod_streams, ...), served as UTF-8 JSON.
    void setCatalog(const QString &action, const QJsonValue &data);
    // The raw answer of one action with its Content-Type ("-" for none).
    void setCatalogBytes(const QString &action, const QByteArray &body, const QByteArray &contentType);
    void setSeriesInfo(const QString &seriesId, const QJsonObject &info);
    // The get.php answer; without one, an export built from the live catalogs is served.
    void setPlaylist(const QByteArray &m3u, const QByteArray &contentType = "audio/x-mpegurl");

    // Stream routes /live|movie|series/USER/PASS/NAME serve DIR/NAME (404 when missing).
    void setStreamDir(const QString &dir);
    // One stream file under a name of its own (several names may share one file).
    // `liveDurationMs` paces this one file as a live stream (0: the server-wide pace below).
    void addStreamFile(const QString &kind, const QString &name, const QString &path, qint64 liveDurationMs = 0);
    // Live streams are sent in a loop, each file at the pace of this playing time (0: the file
    // once, at once).
    void setLiveDurationMs(qint64 ms) { m_liveDurationMs = ms; }
    // How a paced live stream stops `afterMs` after its request: its connection closed, or kept
    // open with nothing more sent. Streams without a cut run until the player hangs up.
    enum class LiveCut { Close, Silence };
    Q_ENUM(LiveCut)
    void setLiveCut(const QString &kind, const QString &name, LiveCut cut, int afterMs);
    // The programme guide: unless set with setCatalogBytes("xmltv.php", …) or
    // setCatalog("get_short_epg", …), xmltv.php and get_short_epg serve a guide generated for the
    // live catalog around the current time (half-hour programmes from 2 h back to 12 h ahead, XMLTV
    // times at +0100). A channel is named by its epg_channel_id, or "stream-ID" when it has none.
    QByteArray generatedXmltv(qint64 nowMs) const;
    QJsonObject generatedShortEpg(const QString &streamId, int limit, qint64 nowMs) const;
    // The title of a generated programme of a stream at a moment (tests compare against it).
    static QString generatedTitle(const QString &streamId, qint64 atMs);
    // Pictures served at /images/NAME from this folder.
    void setImageDir(const QString &dir) { m_imageDir = dir; }

    // Faults by route: an action name, "login" (player_api.php without action), "get.php", "stream".
    // A "stream" fault replaces every stream with its status (404 when none), delay or hang-up.
    void setFault(const QString &route, const Fault &fault);
    void clearFaults();
    // Answers the requests a "held" fault of the route keeps waiting; later ones are answered at once.
    void release(const QString &route);
    // Requests of the route waiting for release().
    int heldCount(const QString &route) const { return int(m_held.value(route).size()); }

    // Requests received per route, and the raw targets (path + "?" + query as sent), in order.
    int count(const QString &route) const { return m_counts.value(route); }
    QStringList targets() const { return m_targets; }
    void resetCounts();

signals:
    void requested(const QString &route);
    // A live stream's cut happened (its last byte has just been written): "live/NAME".
    void liveCutDone(const QString &stream, VynTestXtreamServer::LiveCut cut);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    struct Answer
    {
        int status = 200;
        QByteArray contentType;
        QByteArray body;
        qint64 claimedLength = -1;
        bool endless = false;
    };
    void sendEndless(QPointer<QTcpSocket> socket, Answer a);
    Answer playerApi(const QHash<QString, QString> &query, QString &route) const;
    Answer exportM3u(const QHash<QString, QString> &query) const;
    void answer(QTcpSocket *socket, const QString &route, Answer a, const QByteArray &rangeHeader);
    void sendNow(QPointer<QTcpSocket> socket, Answer a, bool truncate);
    void sendStream(QTcpSocket *socket, const QString &kind, const QString &name, const QByteArray &rangeHeader);

    quint16 m_port = 0;
    QString m_user = QStringLiteral("user");
    QString m_password = QStringLiteral("pass");
    QString m_timezone;
    bool m_archivePath = true;
    bool m_archiveLegacy = true;
    QHash<QString, Answer> m_catalogs;
    QHash<QString, QJsonObject> m_seriesInfo;
    std::optional<Answer> m_playlist;
    QString m_streamDir;
    qint64 m_liveDurationMs = 0;
    QHash<QString, QString> m_streamFiles; // kind + "/" + name -> path
    QHash<QString, qint64> m_streamDurations; // kind + "/" + name -> playing time of its own
    QHash<QString, QPair<LiveCut, int>> m_liveCuts; // kind + "/" + name -> cut, after ms
    QString m_imageDir;
    QHash<QString, Fault> m_faults;
    QHash<QString, QList<std::function<void()>>> m_held;
    QHash<QString, int> m_counts;
    QStringList m_targets;
    std::vector<std::unique_ptr<VynTestPacedSender>> m_feeds; // live streams, each on a thread of its own
};
