#include "vyn_series_info.h"

#include "vyn_translations.h"

#include <QJsonArray>
#include <algorithm>

namespace {
int number(const QJsonValue &value, int fallback)
{
    bool ok = false;
    const int n = vynText(value).toInt(&ok);
    return ok ? n : fallback;
}

VynSeason seasonOf(const QString &key, const QJsonArray &list)
{
    VynSeason season{key, {}};
    for (const QJsonValue &e : list)
        if (e.isObject())
            season.episodes.append(e.toObject());
    std::stable_sort(season.episodes.begin(), season.episodes.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return number(a.value(u"episode_num"), 0) < number(b.value(u"episode_num"), 0);
    });
    return season;
}

} // namespace

bool vynSeriesInfoHasEpisodes(const QJsonValue &answer)
{
    if (!answer.isObject())
        return false;
    const QJsonValue episodes = answer.toObject().value(u"episodes");
    if (episodes.isObject())
        return !episodes.toObject().isEmpty();
    if (episodes.isArray()) {
        for (const QJsonValue &season : episodes.toArray())
            if (season.isArray() && !season.toArray().isEmpty())
                return true;
    }
    return false;
}

QList<VynSeason> vynSeriesSeasons(const QJsonValue &episodes)
{
    QList<VynSeason> seasons;
    if (episodes.isObject()) {
        const QJsonObject map = episodes.toObject();
        for (auto it = map.begin(); it != map.end(); ++it)
            if (it.value().isArray())
                seasons.append(seasonOf(it.key(), it.value().toArray()));
    } else if (episodes.isArray()) {
        // PHP writes a map with keys 0..n-1 as a list: each element is one season's list.
        const QJsonArray list = episodes.toArray();
        for (int i = 0; i < list.size(); ++i) {
            if (!list.at(i).isArray())
                continue;
            const QJsonArray season = list.at(i).toArray();
            QString key = QString::number(i + 1);
            if (!season.isEmpty() && season.first().isObject()) {
                const QString stated = vynText(season.first().toObject().value(u"season"));
                if (!stated.isEmpty())
                    key = stated;
            }
            seasons.append(seasonOf(key, season));
        }
    }
    std::stable_sort(seasons.begin(), seasons.end(), [](const VynSeason &a, const VynSeason &b) {
        return number(a.key, 0) < number(b.key, 0);
    });
    return seasons;
}

QJsonObject vynSeriesInfoObject(const QJsonValue &answer)
{
    const QJsonValue info = answer.toObject().value(u"info");
    return info.isObject() ? info.toObject() : QJsonObject();
}

QString vynEpisodeMeta(const QJsonObject &episode, int index, const QString &seasonKey)
{
    const int n = number(episode.value(u"episode_num"), index + 1);
    const int s = number(seasonKey, 0);
    QString text = QStringLiteral("S%1E%2").arg(s, 2, 10, QLatin1Char('0')).arg(n, 2, 10, QLatin1Char('0'));
    const QJsonValue info = episode.value(u"info");
    if (info.isObject()) {
        const QString duration = vynText(info.toObject().value(u"duration"));
        if (!duration.isEmpty())
            text += QStringLiteral("  •  ") + duration;
    }
    return text;
}

QString vynSeriesCover(const QJsonObject &seriesInfo, const QString &recordImage)
{
    if (seriesInfo.contains(u"cover"))
        return vynText(seriesInfo.value(u"cover"));
    if (seriesInfo.contains(u"cover_big"))
        return vynText(seriesInfo.value(u"cover_big"));
    return recordImage.trimmed();
}
