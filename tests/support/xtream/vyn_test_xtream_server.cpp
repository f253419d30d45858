#include "vyn_test_xtream_server.h"
#include "vyn_test_paced_sender.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QDateTime>
#include <QSet>
#include <QTimeZone>
#include <QElapsedTimer>
#include <QTimer>
#include <QUrl>
#include <functional>

using namespace Qt::StringLiterals;

namespace {
// Faults can set any status, so an unlisted code still gets a non-empty phrase in the status line.
QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// The plus signs are replaced before the percent decoding, so that an escaped plus survives:
// "a+b%2Bc" becomes "a b+c".
QString decodeComponent(QByteArray text)
{
    text.replace('+', ' ');
    return QUrl::fromPercentEncoding(text);
}

// Splits each piece at its first equals sign, so "k=a=b" gives "a=b" for k. A name without an
// equals sign gets an empty value, and of repeated names the last one wins.
QHash<QString, QString> parseQuery(const QByteArray &query)
{
    QHash<QString, QString> out;
    for (const QByteArray &piece : query.split('&')) {
        if (piece.isEmpty())
            continue;
        const int eq = piece.indexOf('=');
        const QString name = decodeComponent(eq < 0 ? piece : piece.left(eq));
        out.insert(name, eq < 0 ? QString() : decodeComponent(piece.mid(eq + 1)));
    }
    return out;
}

// QJsonDocument takes only an array or an object at its root. Other values are wrapped in a
// one-element array and the brackets cut off again: 5 becomes "[5]", then "5".
QByteArray json(const QJsonValue &value)
{
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

// Ids may be set as JSON numbers or strings; both give the same text here, so 7 and "7" match as
// keys. Other types, including a missing value, give an empty string.
QString textOf(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toInteger());
    return QString();
}

} // namespace

VynTestXtreamServer::VynTestXtreamServer(QObject *parent) : QAbstractHttpServer(parent) {}

VynTestXtreamServer::~VynTestXtreamServer()
{
    // Each sender's destructor waits for its thread, so no onCut callback is still running once
    // this returns.
    m_feeds.clear(); // their threads stop before the sockets go
}

// Tries the wanted port first and falls back to any free one when it is taken, so callers must
// build addresses from base() and not from the port they asked for. False means that neither
// attempt could listen.
bool VynTestXtreamServer::start(quint16 port)
{
    m_port = listen(QHostAddress::LocalHost, port);
    if (m_port == 0 && port != 0)
        m_port = listen(QHostAddress::LocalHost, 0);
    return m_port != 0;
}

// Ends listening only: replies in progress, held requests and paced senders are left as they are.
void VynTestXtreamServer::stop()
{
    for (QTcpServer *server : servers())
        server->close();
}

QString VynTestXtreamServer::base() const
{
    return QStringLiteral("http://127.0.0.1:") + QString::number(m_port);
}

void VynTestXtreamServer::setAccount(const QString &user, const QString &password)
{
    m_user = user;
    m_password = password;
}

// The value is serialised now, so later changes to the caller's copy have no effect. The entry
// "get_live_streams" also feeds the generated guide and playlist, and "get_live_categories" the
// playlist's group titles.
void VynTestXtreamServer::setCatalog(const QString &action, const QJsonValue &data)
{
    m_catalogs.insert(action, {200, "application/json", json(data)});
}

// Takes the body as it stands, valid JSON or not. Under the key "xmltv.php" it replaces the
// generated guide, because handleRequest() looks there first.
void VynTestXtreamServer::setCatalogBytes(const QString &action, const QByteArray &body, const QByteArray &contentType)
{
    m_catalogs.insert(action, {200, contentType, body});
}

void VynTestXtreamServer::setSeriesInfo(const QString &seriesId, const QJsonObject &info)
{
    m_seriesInfo.insert(seriesId, info);
}

// Once set, this playlist is sent by exportM3u() in place of the generated one; the credentials
// are still checked.
void VynTestXtreamServer::setPlaylist(const QByteArray &m3u, const QByteArray &contentType)
{
    m_playlist = Answer{200, contentType, m3u};
}

void VynTestXtreamServer::setStreamDir(const QString &dir)
{
    m_streamDir = dir;
}

// `name` is the last part of the URL with its extension, so kind "live" and name "101.ts" are
// stored under "live/101.ts". The duration sets the pace of this file alone; with 0 or less, an
// earlier value for the same key stays, or else the server-wide m_liveDurationMs applies.
void VynTestXtreamServer::addStreamFile(const QString &kind, const QString &name, const QString &path, qint64 liveDurationMs)
{
    if (liveDurationMs > 0)
        m_streamDurations.insert(kind + u'/' + name, liveDurationMs);
    m_streamFiles.insert(kind + u'/' + name, path);
}

// Read when a stream request arrives, so a connection already being served keeps the plan it
// started with. The cut has an effect only on a live stream that is sent at a pace.
void VynTestXtreamServer::setLiveCut(const QString &kind, const QString &name, LiveCut cut, int afterMs)
{
    m_liveCuts.insert(kind + u'/' + name, {cut, afterMs});
}

// `route` is the name handleRequest() assigns: "login" for a call without an action, otherwise the
// action itself, or "xmltv.php", "get.php", "stream" or "missing".
void VynTestXtreamServer::setFault(const QString &route, const Fault &fault)
{
    m_faults.insert(route, fault);
}

void VynTestXtreamServer::clearFaults()
{
    m_faults.clear();
    // The waiting replies are moved out before any is sent, so the loop runs over a map nothing
    // else can change. Each was completed when its request came in and still carries the status
    // and body its fault gave it.
    const auto held = std::exchange(m_held, {});
    for (const auto &waiting : held)
        for (const auto &send : waiting)
            send();
}

void VynTestXtreamServer::resetCounts()
{
    m_counts.clear();
    m_targets.clear();
}

VynTestXtreamServer::Answer VynTestXtreamServer::playerApi(const QHash<QString, QString> &query, QString &route) const
{
    const QString action = query.value(QStringLiteral("action"));
    route = action.isEmpty() ? QStringLiteral("login") : action;
    if (query.value(QStringLiteral("username")) != m_user || query.value(QStringLiteral("password")) != m_password)
        return {401, "application/json", R"({"user_info":{"auth":0}})"};
    if (action.isEmpty()) {
        const QJsonObject info{
            {QStringLiteral("user_info"),
             QJsonObject{{QStringLiteral("username"), m_user}, {QStringLiteral("auth"), 1},
                         {QStringLiteral("status"), QStringLiteral("Active")},
                         {QStringLiteral("max_connections"), QStringLiteral("1")}}},
            {QStringLiteral("server_info"),
             QJsonObject{{QStringLiteral("url"), QStringLiteral("127.0.0.1")},
                         {QStringLiteral("port"), QString::number(m_port)},
                         {QStringLiteral("server_protocol"), QStringLiteral("http")}}},
        };
        QJsonObject answer = info;
        if (!m_timezone.isEmpty()) {
            QJsonObject server = answer.value(QStringLiteral("server_info")).toObject();
            server.insert(QStringLiteral("timezone"), m_timezone);
            answer.insert(QStringLiteral("server_info"), server);
        }
        return {200, "application/json", json(answer)};
    }
    if (action == QLatin1String("get_series_info")) {
        const auto it = m_seriesInfo.constFind(query.value(QStringLiteral("series_id")));
        if (it == m_seriesInfo.cend())
            return {200, "application/json", "[]"};
        return {200, "application/json", json(*it)};
    }
    const auto it = m_catalogs.constFind(action);
    if (it != m_catalogs.cend())
        return *it;
    if (action == QLatin1String("get_short_epg")) {
        const int limit = query.value(QStringLiteral("limit"), QStringLiteral("4")).toInt();
        return {200, "application/json",
                json(generatedShortEpg(query.value(QStringLiteral("stream_id")), limit, QDateTime::currentMSecsSinceEpoch()))};
    }
    return {200, "application/json", "[]"};
}

namespace {
// Programmes last half an hour and start at multiples of this length since the epoch, so both
// generated guides have the same boundaries.
constexpr qint64 kSlotMs = 30 * 60 * 1000;

// A body that is not a JSON array gives an empty list, and so a guide without channels.
QList<QJsonObject> liveStreams(const QByteArray &body)
{
    QList<QJsonObject> out;
    for (const auto &v : QJsonDocument::fromJson(body).array())
        out << v.toObject();
    return out;
}

// The HTML escapes cover &, <, > and the double quote, which is enough for the element text and
// double-quoted attributes written below.
QByteArray xmlEscape(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

// XMLTV time at a fixed +0100 offset, so readers must apply it.
QByteArray xmltvTime(qint64 ms)
{
    // The time is moved on by an hour and then formatted as UTC, so the digits fit the offset:
    // 12:00 UTC is written as 130000 +0100, the same instant.
    return QDateTime::fromMSecsSinceEpoch(ms + 3600 * 1000, Qt::UTC).toString(u"yyyyMMddhhmmss"_s).toLatin1() + " +0100";
}
} // namespace

// Depends on nothing but the stream and the half-hour slot, so a test can work out the expected
// title and both guides agree on it. For slot 1003 and stream 5, (1003 + 5) % 7 is 0, which gives
// "Le Journal 3". An id that is not a number counts as 0.
QString VynTestXtreamServer::generatedTitle(const QString &streamId, qint64 atMs)
{
    static const char *const kTitles[] = {"Le Journal", "Météo du monde", "Documentaire : les océans",
                                          "Cinéma classique", "Sport en direct", "Magazine culturel", "Concert du soir"};
    const qint64 slot = atMs / kSlotMs;
    const qint64 pick = (slot + streamId.toLongLong()) % qint64(std::size(kTitles));
    return QString::fromUtf8(kTitles[pick]) + u' ' + QString::number(slot % 100);
}

QByteArray VynTestXtreamServer::generatedXmltv(qint64 nowMs) const
{
    const auto streams = liveStreams(m_catalogs.value(QStringLiteral("get_live_streams")).body);
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv generator-info-name=\"vyn-test\">\n";
    // Streams with the same epg_channel_id share one guide channel; one without it gets a channel
    // of its own, such as "stream-7".
    const auto channelOf = [](const QJsonObject &s) {
        const QString epg = s.value(u"epg_channel_id").toString();
        return epg.isEmpty() ? u"stream-"_s + textOf(s.value(u"stream_id")) : epg;
    };
    // Each guide channel once, named and filled from its first stream.
    QList<QJsonObject> channels;
    // Keeps the channels in catalog order while dropping repeats, which a set alone would not do.
    QSet<QString> seen;
    for (const auto &s : streams) {
        if (!seen.contains(channelOf(s))) {
            seen.insert(channelOf(s));
            channels << s;
        }
    }
    for (const auto &s : channels) {
        out += "  <channel id=\"" + xmlEscape(channelOf(s)) + "\"><display-name>"
            + xmlEscape(s.value(u"name").toString()) + "</display-name></channel>\n";
    }
    // Starts four slots before the current one and runs to 12 hours ahead. At 10:10 the first
    // programme starts at 08:00 and the last at 22:00, 29 in all.
    const qint64 first = (nowMs / kSlotMs - 4) * kSlotMs;
    for (const auto &s : channels) {
        // The titles follow the stream's id and not the channel's, so they match what
        // generatedShortEpg() gives for that stream.
        const QString id = textOf(s.value(u"stream_id"));
        for (qint64 t = first; t < nowMs + 12 * 3600 * 1000; t += kSlotMs) {
            out += "  <programme start=\"" + xmltvTime(t) + "\" stop=\"" + xmltvTime(t + kSlotMs) + "\" channel=\""
                + xmlEscape(channelOf(s)) + "\"><title lang=\"fr\">" + xmlEscape(generatedTitle(id, t))
                + "</title></programme>\n";
        }
    }
    out += "</tv>\n";
    return out;
}

// Lists consecutive slots from the one now running: at 10:10 with limit 4 they start at 10:00,
// 10:30, 11:00 and 11:30. Titles and descriptions are Base64 of their UTF-8 text, and the
// timestamps are seconds written as strings, so a reader must convert both.
QJsonObject VynTestXtreamServer::generatedShortEpg(const QString &streamId, int limit, qint64 nowMs) const
{
    QJsonArray listings;
    const qint64 first = (nowMs / kSlotMs) * kSlotMs;
    for (int i = 0; i < std::max(1, limit); ++i) {
        const qint64 t = first + i * kSlotMs;
        listings.append(QJsonObject{
            {u"id"_s, QString::number(i + 1)},
            {u"epg_id"_s, streamId},
            {u"title"_s, QString::fromLatin1(generatedTitle(streamId, t).toUtf8().toBase64())},
            {u"description"_s, QString::fromLatin1(QByteArray("Programme de test").toBase64())},
            {u"start_timestamp"_s, QString::number(t / 1000)},
            {u"stop_timestamp"_s, QString::number((t + kSlotMs) / 1000)},
        });
    }
    return {{u"epg_listings"_s, listings}};
}

VynTestXtreamServer::Answer VynTestXtreamServer::exportM3u(const QHash<QString, QString> &query) const
{
    if (query.value(QStringLiteral("username")) != m_user || query.value(QStringLiteral("password")) != m_password)
        return {401, "text/plain", "Unauthorized"};
    if (m_playlist)
        return *m_playlist;
    const auto names = [this] {
        QHash<QString, QString> out;
        const auto cats = QJsonDocument::fromJson(m_catalogs.value(QStringLiteral("get_live_categories")).body).array();
        for (const auto &c : cats)
            out.insert(textOf(c.toObject().value(u"category_id")), textOf(c.toObject().value(u"category_name")));
        return out;
    }();
    const auto streams = QJsonDocument::fromJson(m_catalogs.value(QStringLiteral("get_live_streams")).body).array();
    const QByteArray user = QUrl::toPercentEncoding(m_user);
    const QByteArray pass = QUrl::toPercentEncoding(m_password);
    // The header names the server's guide, as real exports do.
    QByteArray out = "#EXTM3U url-tvg=\"" + base().toUtf8() + "/xmltv.php?username=" + user + "&password=" + pass + "\"\n";
    for (const auto &v : streams) {
        const QJsonObject s = v.toObject();
        const QString id = textOf(s.value(u"stream_id"));
        out += "#EXTINF:-1 tvg-id=\"" + s.value(u"epg_channel_id").toString().toUtf8() + "\" tvg-name=\""
               + s.value(u"name").toString().toUtf8() + "\" tvg-logo=\"" + s.value(u"stream_icon").toString().toUtf8()
               + "\" group-title=\"" + names.value(textOf(s.value(u"category_id"))).toUtf8() + "\""
               + (textOf(s.value(u"tv_archive")) == u"1"
                      ? " catchup=\"xc\" catchup-days=\"" + textOf(s.value(u"tv_archive_duration")).toUtf8() + "\""
                      : QByteArray())
               + "," + s.value(u"name").toString().toUtf8() + '\n';
        out += base().toUtf8() + "/live/" + user + '/' + pass + '/' + id.toUtf8() + ".ts\n";
    }
    return {200, "audio/x-mpegurl", out};
}

bool VynTestXtreamServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const QUrl url = request.url();
    const QByteArray path = url.path(QUrl::FullyEncoded).toUtf8();
    const QByteArray query = url.query(QUrl::FullyEncoded).toUtf8();
    m_targets << QString::fromUtf8(query.isEmpty() ? path : path + '?' + query);
    const QHash<QString, QString> params = parseQuery(query);
    QString route;
    Answer a;
    if (path == "/player_api.php") {
        a = playerApi(params, route);
    } else if (path == "/xmltv.php") {
        route = QStringLiteral("xmltv.php");
        if (params.value(QStringLiteral("username")) != m_user || params.value(QStringLiteral("password")) != m_password)
            a = {401, "text/plain", "Unauthorized"};
        else if (m_catalogs.contains(route))
            a = m_catalogs.value(route);
        else
            a = {200, "application/xml", generatedXmltv(QDateTime::currentMSecsSinceEpoch())};
    } else if (path == "/get.php") {
        route = QStringLiteral("get.php");
        a = exportM3u(params);
    } else if (path == "/streaming/timeshift.php" && m_archiveLegacy) {
        route = QStringLiteral("timeshift.php");
        m_counts[route] += 1;
        emit requested(route);
        if (params.value(QStringLiteral("username")) != m_user
            || params.value(QStringLiteral("password")) != m_password)
            answer(socket, route, {401, "text/plain", "Unauthorized"}, {});
        else
            sendStream(socket, QStringLiteral("timeshift"),
                       params.value(QStringLiteral("stream")) + QStringLiteral(".ts"), request.value("Range"));
        return true;
    } else {
        const QList<QByteArray> parts = path.split('/');
        // "", kind, user, pass, name
        if (parts.size() == 5 && (parts[1] == "live" || parts[1] == "movie" || parts[1] == "series")) {
            route = QStringLiteral("stream");
            m_counts[route] += 1;
            emit requested(route);
            if (decodeComponent(parts[2]) != m_user || decodeComponent(parts[3]) != m_password) {
                answer(socket, route, {401, "text/plain", "Unauthorized"}, {});
                return true;
            }
            if (m_faults.contains(route)) {
                answer(socket, route, {404, "text/plain", "Not Found"}, {});
                return true;
            }
            sendStream(socket, QString::fromUtf8(parts[1]), QUrl::fromPercentEncoding(parts[4]), request.value("Range"));
            return true;
        }
        // "", "timeshift", user, pass, minutes, start, id.ts
        if (parts.size() == 7 && parts[1] == "timeshift" && m_archivePath) {
            route = QStringLiteral("timeshift");
            m_counts[route] += 1;
            emit requested(route);
            if (decodeComponent(parts[2]) != m_user || decodeComponent(parts[3]) != m_password)
                answer(socket, route, {401, "text/plain", "Unauthorized"}, {});
            else
                sendStream(socket, route, QUrl::fromPercentEncoding(parts[6]), request.value("Range"));
            return true;
        }
        if (parts.size() == 3 && parts[1] == "images" && !m_imageDir.isEmpty()) {
            const QString name = QUrl::fromPercentEncoding(parts[2]);
            QFile image(m_imageDir + u'/' + name);
            if (!name.contains(u'/') && !name.startsWith(u'.') && image.open(QIODevice::ReadOnly)) {
                m_counts[QStringLiteral("image")] += 1;
                sendNow(socket, {200, "image/png", image.readAll()}, false);
                return true;
            }
        }
        route = QStringLiteral("missing");
        a = {404, "text/plain", "Not Found"};
    }
    m_counts[route] += 1;
    emit requested(route);
    answer(socket, route, a, {});
    return true;
}

void VynTestXtreamServer::missingHandler(const QHttpServerRequest &, QTcpSocket *socket)
{
    sendNow(socket, {404, "text/plain", "Not Found"}, false);
}

// Applies the route's fault to a finished answer, then sends it now, later or not at all. The
// order decides between settings: hanging up overrides everything else, and holding overrides the
// delay. The answer is captured by value, so changing the fault later does not alter a reply
// already waiting.
void VynTestXtreamServer::answer(QTcpSocket *socket, const QString &route, Answer a, const QByteArray &)
{
    bool truncate = false;
    const auto it = m_faults.constFind(route);
    int delay = 0;
    if (it != m_faults.cend()) {
        const Fault &f = *it;
        if (f.status)
            a.status = f.status;
        switch (f.body) {
        case Fault::Body::Normal: break;
        case Fault::Body::Truncated: truncate = true; break;
        case Fault::Body::EmptyArray: a.body = "[]"; break;
        case Fault::Body::Object: a.body = R"({"error":"not an array"})"; break;
        case Fault::Body::NotJson: a.body = "<html><body>Service indisponible</body></html>"; break;
        case Fault::Body::Custom: a.body = f.custom; break;
        }
        // A single dash stands for no Content-Type header at all, since an empty setting already
        // means "leave the type unchanged".
        if (!f.contentType.isEmpty())
            a.contentType = f.contentType == "-" ? QByteArray() : f.contentType;
        if (f.hangUp) {
            socket->abort();
            return;
        }
        delay = f.delayMs;
        a.claimedLength = f.claimedLength;
        a.endless = f.endless;
        if (f.held) {
            // The client may disconnect while its reply is held. The guarded pointer then turns
            // null and sendNow() does nothing.
            QPointer<QTcpSocket> guard(socket);
            m_held[route].append([this, guard, a, truncate]() { sendNow(guard, a, truncate); });
            return;
        }
    }
    QPointer<QTcpSocket> guard(socket);
    if (delay > 0)
        QTimer::singleShot(delay, this, [this, guard, a, truncate]() { sendNow(guard, a, truncate); });
    else
        sendNow(guard, a, truncate);
}

// Lifts the hold first, so later requests on the route are answered at once, then sends the
// waiting replies in order of arrival. The rest of the fault stays in force.
void VynTestXtreamServer::release(const QString &route)
{
    auto it = m_faults.find(route);
    if (it != m_faults.end())
        it->held = false;
    const auto waiting = m_held.take(route);
    for (const auto &send : waiting)
        send();
}

// Sends spaces without a stated length until the client leaves or 4 GiB have been queued, for
// testing that a reader limits what it accepts. The answer's own body is not used.
void VynTestXtreamServer::sendEndless(QPointer<QTcpSocket> socket, Answer a)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(a.status) + ' ' + reason(a.status) + "\r\n";
    if (!a.contentType.isEmpty())
        head += "Content-Type: " + a.contentType + "\r\n";
    head += "Connection: close\r\n\r\n"; // no length: the body ends when the connection does
    socket->write(head);
    // Refilled as the client reads, up to a bound no client should ever take.
    const QByteArray block(256 * 1024, ' ');
    // Shared because the handler is copied into the connection and also called directly; both
    // copies must add to one count.
    auto sent = std::make_shared<qint64>(0);
    constexpr qint64 kBound = qint64(4) << 30;
    const auto refill = [socket, block, sent]() {
        // Tops the queue up to about 1 MiB (4 blocks of 256 KiB) each time the socket reports
        // progress, so a slow reader does not make memory grow.
        while (socket && socket->bytesToWrite() < 4 * block.size() && *sent < kBound) {
            socket->write(block);
            *sent += block.size();
        }
        if (socket && *sent >= kBound)
            socket->disconnectFromHost();
    };
    connect(socket.data(), &QTcpSocket::bytesWritten, socket.data(), refill);
    refill();
}

// Accepts a null socket, as delayed and held replies may outlive their connection. A negative
// claimedLength means the real size is announced.
void VynTestXtreamServer::sendNow(QPointer<QTcpSocket> socket, Answer a, bool truncate)
{
    if (!socket)
        return;
    if (a.endless) {
        sendEndless(socket, a);
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(a.status) + ' ' + reason(a.status) + "\r\n";
    if (!a.contentType.isEmpty())
        head += "Content-Type: " + a.contentType + "\r\n";
    const qint64 length = a.claimedLength >= 0 ? a.claimedLength : a.body.size();
    head += "Content-Length: " + QByteArray::number(length) + "\r\nConnection: close\r\n\r\n";
    socket->write(head);
    // The length above was taken from the whole body, so a truncated reply of 1000 bytes announces
    // 1000, sends 500 and closes.
    socket->write(truncate ? a.body.left(a.body.size() / 2) : a.body);
    // Closes only after the queued bytes are written, unlike the abort() used for a hang-up.
    socket->disconnectFromHost();
}

void VynTestXtreamServer::sendStream(QTcpSocket *socket, const QString &kind, const QString &name, const QByteArray &range)
{
    QString path = m_streamFiles.value(kind + u'/' + name);
    if (path.isEmpty() && kind == QLatin1String("timeshift"))
        path = m_streamFiles.value(u"live/"_s + name); // a channel's archive is its stream, recorded
    if (path.isEmpty() && !m_streamDir.isEmpty() && !name.contains(u'/') && !name.startsWith(u'.')) {
        const QString inKind = m_streamDir + u'/' + kind + u'/' + name;
        path = QFileInfo::exists(inKind) ? inKind : m_streamDir + u'/' + name;
    }
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        sendNow(socket, {404, "text/plain", "Not Found"}, false);
        return;
    }
    const QByteArray type = path.endsWith(QLatin1String(".ts")) ? "video/mp2t"
        : path.endsWith(QLatin1String(".mkv"))                  ? "video/x-matroska"
        : path.endsWith(QLatin1String(".aac"))                  ? "audio/aac"
                                                                : "video/mp4";
    QByteArray data = file.readAll();
    const qint64 liveMs = m_streamDurations.value(kind + u'/' + name, m_liveDurationMs);
    if (kind == QLatin1String("live") && liveMs > 0) {
        std::erase_if(m_feeds, [](const auto &feed) { return feed->finished(); });
        VynTestPacedSender::Plan plan;
        plan.header = "HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nConnection: close\r\n\r\n";
        plan.bytesPerSecond = data.size() * 1000 / liveMs;
        plan.burstBytes = plan.bytesPerSecond; // a first second's worth at once, as real servers send
        plan.data = std::move(data);
        const QString key = kind + u'/' + name;
        if (const auto cut = m_liveCuts.constFind(key); cut != m_liveCuts.cend()) {
            const LiveCut how = cut->first;
            plan.cutAfterMs = cut->second;
            plan.closeAtCut = how == LiveCut::Close;
            QPointer<VynTestXtreamServer> self(this);
            plan.onCut = [self, key, how] {
                QMetaObject::invokeMethod(self, [self, key, how] {
                    if (self)
                        emit self->liveCutDone(key, how);
                }, Qt::QueuedConnection);
            };
        }
        m_feeds.push_back(std::make_unique<VynTestPacedSender>(socket->socketDescriptor(), std::move(plan)));
        return;
    }
    qint64 from = 0;
    if (range.startsWith("bytes=")) {
        const QByteArray spec = range.mid(6);
        const int dash = spec.indexOf('-');
        from = spec.left(dash).toLongLong();
        if (from >= data.size()) {
            sendNow(socket, {416, "text/plain", {}}, false);
            return;
        }
        QByteArray head = "HTTP/1.1 206 Partial Content\r\nContent-Type: " + type + "\r\nContent-Range: bytes "
            + QByteArray::number(from) + '-' + QByteArray::number(data.size() - 1) + '/' + QByteArray::number(data.size())
            + "\r\nContent-Length: " + QByteArray::number(data.size() - from) + "\r\nAccept-Ranges: bytes\r\nConnection: close\r\n\r\n";
        socket->write(head);
        socket->write(data.constData() + from, data.size() - from);
        socket->disconnectFromHost();
        return;
    }
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nAccept-Ranges: bytes\r\nContent-Length: "
                  + QByteArray::number(data.size()) + "\r\nConnection: close\r\n\r\n");
    socket->write(data);
    socket->disconnectFromHost();
}
