#include "vyn_http.h"

#include "vyn_response_text.h"
#include "vyn_text.h"

#include <QCoroFuture>
#include <QCoroNetworkReply>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent>

namespace {
QNetworkAccessManager *manager()
{
    static QPointer<QNetworkAccessManager> nam;
    if (!nam)
        nam = new QNetworkAccessManager(QCoreApplication::instance());
    return nam;
}

VynNetworkError networkError(QNetworkReply::NetworkError code)
{
    using K = VynNetworkError::Kind;
    switch (code) {
    case QNetworkReply::ConnectionRefusedError:
        return {K::Refused, QStringLiteral("Connexion refusée par le serveur")};
    case QNetworkReply::HostNotFoundError:
        return {K::HostNotFound, QStringLiteral("Serveur introuvable")};
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProtocolFailure:
        return {K::Closed, QStringLiteral("Connexion interrompue par le serveur")};
    case QNetworkReply::SslHandshakeFailedError:
        return {K::Tls, QStringLiteral("Connexion sécurisée impossible (certificat refusé)")};
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
        return {K::Unreachable, QStringLiteral("Réseau indisponible")};
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return {K::Proxy, QStringLiteral("Proxy injoignable")};
    case QNetworkReply::TooManyRedirectsError:
        return {K::Redirect, QStringLiteral("Trop de redirections")};
    case QNetworkReply::InsecureRedirectError:
        return {K::Redirect, QStringLiteral("Redirection non sécurisée refusée")};
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return {K::InvalidAddress, QStringLiteral("Adresse du serveur invalide")};
    case QNetworkReply::OperationCanceledError:
        return {K::Cancelled, QStringLiteral("Requête annulée")};
    default:
        return {K::Other, QStringLiteral("Erreur réseau")};
    }
}

// Errors that Qt derives from the HTTP status: the status itself is the answer.
bool statusDerived(QNetworkReply::NetworkError code)
{
    return (code >= QNetworkReply::ContentAccessDenied && code <= QNetworkReply::UnknownContentError)
        || (code >= QNetworkReply::InternalServerError && code <= QNetworkReply::UnknownServerError);
}

struct DecodeResult
{
    VynJsonPayload payload;
    QString error; // non-empty on failure
};

QJsonValue parseUtf8Json(const QByteArray &utf8, QString &error)
{
    QJsonParseError parseError{};
    qsizetype i = 0;
    while (i < utf8.size() && vyn::text::isJsSpace(char16_t(uchar(utf8[i]))))
        ++i;
    if (i < utf8.size() && (utf8[i] == '{' || utf8[i] == '[')) {
        const QJsonDocument doc = QJsonDocument::fromJson(utf8, &parseError);
        if (parseError.error == QJsonParseError::NoError)
            return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
    } else {
        // A bare value (number, text, null): QJsonDocument only takes arrays and objects at the top.
        const QJsonDocument doc = QJsonDocument::fromJson('[' + utf8 + ']', &parseError);
        if (parseError.error == QJsonParseError::NoError && doc.array().size() == 1)
            return doc.array().at(0);
        if (parseError.error == QJsonParseError::NoError)
            parseError.error = QJsonParseError::IllegalValue;
    }
    error = QStringLiteral("Réponse JSON invalide");
    return {};
}

DecodeResult decodeBody(const QByteArray &body, const QByteArray &contentType)
{
    DecodeResult out;
    const VynResponseCharset cs = vynResponseCharset(contentType, body);
    if (cs.strict && !vynBytesValidFor(cs.encoding, body)) {
        out.error = QStringLiteral("Réponse mal encodée");
        return out;
    }
    QByteArray utf8;
    if (cs.encoding == VynTextEncoding::Latin1 && !vyn::text::isAsciiBytes(body))
        utf8 = QString::fromLatin1(body).toUtf8();
    else
        utf8 = body;
    if (utf8.startsWith("\xEF\xBB\xBF"))
        utf8.remove(0, 3);
    out.payload.value = parseUtf8Json(utf8, out.error);
    if (out.error.isEmpty())
        out.payload.utf8 = std::move(utf8);
    return out;
}
} // namespace

QCoro::Task<VynHttpResponse> vynHttpGet(QString address, std::chrono::milliseconds limit, qint64 maxBody)
{
    co_return co_await vynHttpGetInto(std::move(address), limit, maxBody, nullptr);
}

QCoro::Task<VynHttpResponse> vynHttpGetInto(QString address, std::chrono::milliseconds limit, qint64 maxBody,
                                            QIODevice *sink)
{
    const QUrl url(address, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.host().isEmpty())
        throw VynNetworkError(VynNetworkError::Kind::InvalidAddress, QStringLiteral("Adresse du serveur invalide"));

    QNetworkRequest request(url);
    QPointer<QNetworkReply> reply = manager()->get(request);
    auto timedOut = std::make_shared<bool>(false);
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, reply.data(), [reply, timedOut]() {
        *timedOut = true;
        if (reply)
            reply->abort();
    });
    timer.start(limit);
    // Refused on the announced length at once, else counted as the bytes arrive.
    auto tooLarge = std::make_shared<bool>(false);
    const auto overCap = [reply, tooLarge, maxBody](qint64 bytes) {
        if (bytes <= maxBody || *tooLarge || !reply)
            return;
        *tooLarge = true;
        reply->abort();
    };
    QObject::connect(reply.data(), &QNetworkReply::metaDataChanged, reply.data(), [reply, overCap]() {
        bool known = false;
        const qint64 announced = reply ? reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known) : 0;
        if (known)
            overCap(announced);
    });
    QObject::connect(reply.data(), &QNetworkReply::downloadProgress, reply.data(),
                     [overCap](qint64 received, qint64) { overCap(received); });
    auto writeFailed = std::make_shared<bool>(false);
    QPointer<QIODevice> out = sink;
    const auto drain = [reply, out, writeFailed]() {
        if (!reply || !out || *writeFailed)
            return;
        const QByteArray chunk = reply->readAll();
        if (!chunk.isEmpty() && out->write(chunk) != chunk.size()) {
            *writeFailed = true;
            reply->abort();
        }
    };
    if (sink)
        QObject::connect(reply.data(), &QNetworkReply::readyRead, reply.data(), drain);
    if (!reply->isFinished())
        co_await qCoro(reply.data()).waitForFinished();
    timer.stop();
    if (!reply)
        throw VynNetworkError(VynNetworkError::Kind::Cancelled, QStringLiteral("Requête annulée"));
    reply->deleteLater();
    if (*timedOut)
        throw VynTimeoutError(QStringLiteral("Délai dépassé : le serveur ne répond pas"));
    if (*tooLarge)
        throw VynNetworkError(VynNetworkError::Kind::TooLarge, QStringLiteral("Réponse du serveur trop volumineuse"));
    if (sink)
        drain();
    if (*writeFailed || (sink && !out))
        throw VynNetworkError(VynNetworkError::Kind::Other, QStringLiteral("Écriture impossible sur le disque"));

    const QNetworkReply::NetworkError code = reply->error();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A redirect that cannot be followed (no or unsafe location) still answered with its status.
    const bool answered = status.isValid() && (statusDerived(code) || (status.toInt() >= 300 && status.toInt() < 400));
    if (code != QNetworkReply::NoError && !answered)
        throw networkError(code);
    VynHttpResponse response;
    response.status = status.toInt();
    response.contentType = reply->rawHeader("Content-Type");
    if (!sink)
        response.body = reply->readAll();
    co_return response;
}

VynJsonPayload vynDecodeJsonBody(const QByteArray &body, const QByteArray &contentType)
{
    DecodeResult r = decodeBody(body, contentType);
    if (!r.error.isEmpty())
        throw VynFormatError(r.error);
    return std::move(r.payload);
}

QCoro::Task<VynJsonPayload> vynDecodeJsonBodyAsync(QByteArray body, QByteArray contentType)
{
    DecodeResult r = co_await QtConcurrent::run(decodeBody, std::move(body), std::move(contentType));
    if (!r.error.isEmpty())
        throw VynFormatError(r.error);
    co_return std::move(r.payload);
}

QCoro::Task<QJsonValue> vynDecodeJsonAsync(QByteArray utf8)
{
    struct Out
    {
        QJsonValue value;
        QString error;
    };
    Out r = co_await QtConcurrent::run([](QByteArray text) {
        Out o;
        o.value = parseUtf8Json(text, o.error);
        return o;
    }, std::move(utf8));
    if (!r.error.isEmpty())
        throw VynFormatError(r.error);
    co_return r.value;
}
