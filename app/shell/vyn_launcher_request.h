#pragma once
// What a launcher request (from another instance or the desktop, through the host) asks for. Pure:
// the bridge carries the result out.

#include "vyn_media.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

// SHA-256 (lowercase hex) of source key, line feed, kind, ":" and id.
QString vynLauncherToken(const QString &sourceKey, const QString &kind, const QString &id);

struct VynLauncherTarget
{
    std::optional<VynMedia> media; // a record of the history or favourites, found by its token
    QString section;               // "films", "series", "tv", "favorites", "history" or empty
    bool isEmpty() const { return !media && section.isEmpty(); }
};
// What a request asks for: the history first, then the favourites, in list order.
VynLauncherTarget vynResolveLauncherRequest(const QVariantMap &request, const QString &sourceKey,
                                            const QList<VynMedia> &history, const QList<VynMedia> &favorites);
