#pragma once
// The Xtream player API: credentials of the stored configuration, the address forms (API requests,
// live, film and episode streams) and one API request.

#include "vyn_http.h"
#include "vyn_playlist_url.h"

#include <QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class VynLibrary;

// vynXtreamCredentials over the library's stored values; nothing for an incomplete or non-Xtream source.
std::optional<VynXtreamCredentials> vynStoredXtreamCredentials(const VynLibrary *library);

// URL query component: unreserved characters stay, a space becomes "+", the rest %XX (UTF-8, upper case).
QString vynEncodeQueryComponent(const QString &text);
// URL component: the same, but a space becomes "%20".
QString vynEncodeComponent(const QString &text);

using VynXtreamParams = QList<QPair<QString, QString>>;

// base + "/player_api.php?username=U&password=P&action=" + action + extra; the action is not encoded.
QString vynXtreamApiAddress(const VynXtreamCredentials &credentials, const QString &action,
                            const VynXtreamParams &extra = {});

// Request time limit of the player API.
inline constexpr std::chrono::milliseconds kVynXtreamTimeout{25000};

// One player API request, decoded on a background worker. Fails with
// "Aucune playlist Xtream configurée", "serveur " + status, a time-out, a network or a format error.
QCoro::Task<QJsonValue> vynXtreamAction(QString action, VynXtreamParams extra = {});
// The same, keeping the answer's UTF-8 text for a cache write.
QCoro::Task<VynJsonPayload> vynXtreamActionPayload(QString action, VynXtreamParams extra = {});
