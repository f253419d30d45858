#include "vyn_live_loader.h"

#include "vyn_clock.h"
#include "vyn_http.h"
#include "vyn_live_cache.h"
#include "vyn_live_sources.h"
#include "vyn_refresh.h"
#include "vyn_translations.h"
#include "vyn_xtream.h"

#include <QCoroFuture>
#include <QJsonArray>
#include <QJsonObject>
#include <QtConcurrent>

using namespace std::chrono_literals;

namespace {
const char *const kAccountRefused =
    QT_TRANSLATE_NOOP("Vyn", "Compte refusé : vérifie l’utilisateur et le mot de passe.");
const char *const kAccountExpiredOn = QT_TRANSLATE_NOOP("Vyn", "Abonnement expiré le %1.");
const char *const kAccountExpired = QT_TRANSLATE_NOOP("Vyn", "Abonnement expiré.");
const char *const kConnectionLimit =
    QT_TRANSLATE_NOOP("Vyn", "Limite de connexions du compte atteinte (%1) : les chaînes peuvent être refusées.");
const char *const kNotXtream =
    QT_TRANSLATE_NOOP("Vyn", "Réponse illisible : ce serveur ne répond pas comme un serveur Xtream.");
const char *const kBadLiveList = QT_TRANSLATE_NOOP("Vyn", "Liste des chaînes illisible.");
const char *const kNoXtreamChannel = QT_TRANSLATE_NOOP("Vyn", "Aucune chaîne sur ce compte.");
const char *const kHtmlPage = QT_TRANSLATE_NOOP("Vyn", "Page web reçue au lieu d’une playlist : vérifie l’adresse.");
const char *const kEmptyFile = QT_TRANSLATE_NOOP("Vyn", "Fichier vide : le serveur n’a rien envoyé.");
const char *const kEmptyPlaylist = QT_TRANSLATE_NOOP("Vyn", "Playlist vide : aucune chaîne.");
const char *const kNotM3u = QT_TRANSLATE_NOOP("Vyn", "Ce fichier n’est pas une playlist M3U.");
const char *const kHttpStatus = QT_TRANSLATE_NOOP("Vyn", "Le serveur a répondu HTTP %1.");
const char *const kTimeout = QT_TRANSLATE_NOOP("Vyn", "Le serveur ne répond pas (délai dépassé).");
const char *const kHostNotFound = QT_TRANSLATE_NOOP("Vyn", "Serveur introuvable : vérifie l’adresse.");
const char *const kUnreachable = QT_TRANSLATE_NOOP("Vyn", "Serveur injoignable : vérifie la connexion réseau.");
const char *const kRefused = QT_TRANSLATE_NOOP("Vyn", "Connexion refusée : aucun service à cette adresse et ce port.");
const char *const kTls = QT_TRANSLATE_NOOP("Vyn", "Certificat du serveur refusé : connexion sécurisée impossible.");
const char *const kClosed = QT_TRANSLATE_NOOP("Vyn", "Connexion coupée par le serveur.");
const char *const kInvalidAddress = QT_TRANSLATE_NOOP("Vyn", "Adresse invalide.");
const char *const kTooLarge = QT_TRANSLATE_NOOP("Vyn", "Réponse du serveur trop volumineuse.");
const char *const kNetwork = QT_TRANSLATE_NOOP("Vyn", "Erreur réseau.");
const char *const kUnreadable = QT_TRANSLATE_NOOP("Vyn", "Réponse du serveur illisible.");
const char *const kFailed = QT_TRANSLATE_NOOP("Vyn", "Chargement impossible.");

constexpr std::chrono::milliseconds kLoginTimeout = 12s;

QString filled(const char *french, const QString &arg)
{
    const QString text = QString::fromUtf8(french);
    return arg.isEmpty() ? text : text.arg(arg);
}

QString translated(const QString &code, const char *french, const QString &arg)
{
    const QString text = vynTranslateFor(code, QString::fromUtf8(french));
    return arg.isEmpty() ? text : text.arg(arg);
}

// The head of a body, past a byte-order mark and white space, in lower case.
QByteArray head(const QByteArray &body, qsizetype length = 512)
{
    qsizetype i = body.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < body.size() && (body[i] == ' ' || body[i] == '\t' || body[i] == '\r' || body[i] == '\n'))
        ++i;
    return body.mid(i, length).toLower();
}

// An HTML page (a login portal, a provider's error page, a web server's index) instead of the data.
bool isHtmlPage(const QByteArray &body, const QByteArray &contentType)
{
    if (contentType.toLower().contains("text/html"))
        return true;
    const QByteArray start = head(body);
    return start.startsWith("<!doctype html") || start.startsWith("<html") || start.startsWith("<head")
           || start.startsWith("<body") || (start.startsWith("<") && start.contains("<html"));
}

// A status other than 200 of a list: the status itself is the answer.
void checkStatus(const VynHttpResponse &response)
{
    if (response.status != 200)
        throw VynHttpStatusError(response.status, filled(kHttpStatus, QString::number(response.status)));
}

// A number the panel may send as a number or as text; nothing when it is neither.
std::optional<qint64> numberOf(const QJsonValue &value)
{
    if (value.isDouble())
        return qint64(value.toDouble());
    bool ok = false;
    const qint64 n = value.toString().trimmed().toLongLong(&ok);
    return ok ? std::optional(n) : std::nullopt;
}

std::chrono::milliseconds limitOr(std::chrono::milliseconds limit, std::chrono::milliseconds usual)
{
    return limit.count() > 0 ? limit : usual;
}

// The account as the login describes it: throws unless it may load the lists; a connection limit
// already reached is told but loads.

QCoro::Task<VynLoadedLive> checkLogin(VynXtreamCredentials credentials, std::chrono::milliseconds limit)
{
    QString address = vynXtreamApiAddress(credentials, QString());
    address.chop(QStringLiteral("&action=").size()); // the login is the API address without an action
    const VynHttpResponse answer = co_await vynHttpGet(address, limitOr(limit, kLoginTimeout));
    // A panel refuses an unknown account with 401 or 403 and a JSON body; a web page with that status
    // is a proxy or a firewall in the way, and says so by its status.
    if ((answer.status == 401 || answer.status == 403) && !isHtmlPage(answer.body, answer.contentType))
        throw VynLiveLoadError(kAccountRefused);
    checkStatus(answer);
    if (isHtmlPage(answer.body, answer.contentType))
        throw VynLiveLoadError(kHtmlPage);
    QJsonValue root;
    try {
        root = (co_await vynDecodeJsonBodyAsync(answer.body, answer.contentType)).value;
    } catch (const VynFormatError &) {
        throw VynLiveLoadError(kNotXtream);
    }
    // Panels answer an unknown account with an empty list or an object without user_info.
    const QJsonObject info = root.toObject().value(u"user_info").toObject();
    if (info.isEmpty())
        throw VynLiveLoadError(kAccountRefused);
    const QJsonValue auth = info.value(u"auth");
    const QString status = info.value(u"status").toString();
    const bool accepted = (auth.isDouble() && auth.toDouble() == 1) || (auth.isString() && auth.toString() == u"1")
                          || status == u"Active";
    const std::optional<qint64> expires = numberOf(info.value(u"exp_date"));
    const bool expiredDate = expires && *expires > 0 && *expires * 1000 < VynClock::nowMs();
    if (status.compare(u"Expired", Qt::CaseInsensitive) == 0 || (accepted && expiredDate)) {
        if (expires && *expires > 0)
            throw VynLiveLoadError(kAccountExpiredOn,
                                   QDateTime::fromSecsSinceEpoch(*expires).toLocalTime().date().toString(Qt::ISODate));
        throw VynLiveLoadError(kAccountExpired);
    }
    if (!accepted)
        throw VynLiveLoadError(kAccountRefused);
    VynLoadedLive out;
    const std::optional<qint64> active = numberOf(info.value(u"active_cons"));
    const std::optional<qint64> allowed = numberOf(info.value(u"max_connections"));
    if (active && allowed && *allowed > 0 && *active >= *allowed) {
        out.notice = kConnectionLimit;
        out.noticeArg = QStringLiteral("%1/%2").arg(*active).arg(*allowed);
    }
    co_return out;
}

// One list of the player API, decoded off the UI thread.
QCoro::Task<QJsonValue> fetchList(QString address, std::chrono::milliseconds limit)
{
    const VynHttpResponse answer = co_await vynHttpGet(address, limitOr(limit, kVynXtreamTimeout));
    checkStatus(answer);
    if (isHtmlPage(answer.body, answer.contentType))
        throw VynLiveLoadError(kHtmlPage);
    try {
        co_return (co_await vynDecodeJsonBodyAsync(answer.body, answer.contentType)).value;
    } catch (const VynFormatError &) {
        throw VynLiveLoadError(kBadLiveList);
    }
}

QCoro::Task<VynLoadedLive> loadXtream(VynXtreamCredentials credentials, std::chrono::milliseconds limit)
{
    VynLoadedLive out = co_await checkLogin(credentials, limit);
    auto categoriesTask = fetchList(vynXtreamApiAddress(credentials, QStringLiteral("get_live_categories")), limit);
    auto streamsTask = fetchList(vynXtreamApiAddress(credentials, QStringLiteral("get_live_streams")), limit);
    // Both requests are under way; wait for both before judging either.
    std::exception_ptr firstError;
    QJsonValue categories, streams;
    try {
        categories = co_await std::move(categoriesTask);
    } catch (...) {
        firstError = std::current_exception();
    }
    try {
        streams = co_await std::move(streamsTask);
    } catch (...) {
        if (!firstError)
            firstError = std::current_exception();
    }
    if (firstError)
        std::rethrow_exception(firstError);
    // An object where a list belongs is a panel's error message: the cache keeps what it had.
    if (!categories.isArray() || !streams.isArray())
        throw VynLiveLoadError(kBadLiveList);
    VynLiveLists lists =
        co_await QtConcurrent::run(vynXtreamLiveLists, categories.toArray(), streams.toArray(), credentials);
    if (lists.channelCount == 0)
        throw VynLiveLoadError(kNoXtreamChannel);
    out.categories = std::move(lists.categories);
    out.channels = std::move(lists.channels);
    out.categoryCount = lists.categoryCount;
    out.channelCount = lists.channelCount;
    co_return out;
}

// Why a body gave no channel: nothing, a web page, a playlist without entries, or another text.
const char *emptyReason(const QByteArray &body)
{
    const QByteArray start = head(body, 16);
    if (start.isEmpty())
        return kEmptyFile;
    if (start.startsWith("#extm3u") || body.contains("#EXTINF") || body.contains("#extinf"))
        return kEmptyPlaylist;
    return kNotM3u;
}

QCoro::Task<VynLoadedLive> loadM3u(QString address, std::chrono::milliseconds limit)
{
    const VynHttpResponse answer = co_await vynHttpGet(address, limitOr(limit, kVynM3uTimeout));
    checkStatus(answer);
    if (head(answer.body, 16).isEmpty())
        throw VynLiveLoadError(kEmptyFile);
    if (isHtmlPage(answer.body, answer.contentType))
        throw VynLiveLoadError(kHtmlPage);
    const VynM3uLiveLists parsed = co_await QtConcurrent::run(vynM3uLiveLists, answer.body, answer.contentType);
    if (!parsed.error.isEmpty())
        throw VynLiveLoadError(kNotM3u);
    if (parsed.channelCount == 0)
        throw VynLiveLoadError(emptyReason(answer.body));
    VynLoadedLive out;
    out.categories = parsed.categories;
    out.channels = parsed.channels;
    out.categoryCount = parsed.categoryCount;
    out.channelCount = parsed.channelCount;
    co_return out;
}

const char *networkText(VynNetworkError::Kind kind)
{
    using K = VynNetworkError::Kind;
    switch (kind) {
    case K::HostNotFound:
        return kHostNotFound;
    case K::Refused:
        return kRefused;
    case K::Tls:
        return kTls;
    case K::Closed:
        return kClosed;
    case K::Unreachable:
    case K::Proxy:
        return kUnreachable;
    case K::InvalidAddress:
        return kInvalidAddress;
    case K::TooLarge:
        return kTooLarge;
    case K::Cancelled:
    case K::Redirect:
    case K::Other:
        break;
    }
    return kNetwork;
}
} // namespace

VynLiveLoadError::VynLiveLoadError(const char *french, QString arg)
    : VynError(filled(french, arg)), m_text(french), m_arg(std::move(arg))
{
}

QCoro::Task<VynLoadedLive> vynLoadLiveLists(VynLiveSource source)
{
    if (source.m3u)
        co_return co_await loadM3u(std::move(source.m3uAddress), source.timeLimit);
    co_return co_await loadXtream(std::move(source.xtream), source.timeLimit);
}

QString vynLiveLoadFailureReason(const std::exception_ptr &failure, const QString &code)
{
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const VynLiveLoadError &e) {
        return vynLiveLoadFailureText(e, code);
    } catch (const VynHttpStatusError &e) {
        return vynLiveLoadFailureText(e, code);
    } catch (const VynTimeoutError &e) {
        return vynLiveLoadFailureText(e, code);
    } catch (const VynNetworkError &e) {
        return vynLiveLoadFailureText(e, code);
    } catch (...) {
    }
    return QString();
}

QString vynLiveLoadFailureText(const std::exception &failure, const QString &code)
{
    if (const auto *own = dynamic_cast<const VynLiveLoadError *>(&failure))
        return translated(code, own->text(), own->arg());
    if (const auto *status = dynamic_cast<const VynHttpStatusError *>(&failure))
        return translated(code, kHttpStatus, QString::number(status->status()));
    if (dynamic_cast<const VynTimeoutError *>(&failure))
        return translated(code, kTimeout, {});
    if (const auto *network = dynamic_cast<const VynNetworkError *>(&failure))
        return translated(code, networkText(network->kind()), {});
    if (dynamic_cast<const VynFormatError *>(&failure))
        return translated(code, kUnreadable, {});
    return translated(code, kFailed, {});
}

QString vynLiveLoadFailureText(const std::exception_ptr &failure, const QString &code)
{
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const std::exception &e) {
        return vynLiveLoadFailureText(e, code);
    } catch (...) {
    }
    return translated(code, kFailed, {});
}

QString vynLiveLoadNoticeText(const VynLoadedLive &loaded, const QString &code)
{
    return loaded.notice ? translated(code, loaded.notice, loaded.noticeArg) : QString();
}
