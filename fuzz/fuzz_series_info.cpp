// The reader of a series' "get_series_info" answer on any bytes: seasons come in numeric order with
// their episodes by number, only objects become episodes, an answer said to hold no episodes gives
// none, and the texts made from an episode are bounded by what it holds.
#include "vyn_series_info.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>

namespace {
int number(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Object elements of the season lists the answer's "episodes" holds: the most the reader may keep.
qsizetype objectsIn(const QJsonValue &episodes)
{
    qsizetype n = 0;
    const auto count = [&n](const QJsonValue &season) {
        if (season.isArray())
            for (const QJsonValue &e : season.toArray())
                n += e.isObject() ? 1 : 0;
    };
    if (episodes.isObject())
        for (const QJsonValue &season : episodes.toObject())
            count(season);
    else if (episodes.isArray())
        for (const QJsonValue &season : episodes.toArray())
            count(season);
    return n;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    const QJsonValue answer = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
    const bool has = vynSeriesInfoHasEpisodes(answer);
    const QJsonValue episodes = answer.toObject().value(u"episodes");
    const QList<VynSeason> seasons = vynSeriesSeasons(episodes);
    qsizetype kept = 0;
    for (qsizetype s = 0; s < seasons.size(); ++s) {
        if (s > 0 && number(seasons[s - 1].key) > number(seasons[s].key))
            std::abort();
        kept += seasons[s].episodes.size();
    }
    if (kept > objectsIn(episodes))
        std::abort();
    if (!has && kept > 0)
        std::abort();
    if (!answer.isObject() && (has || !seasons.isEmpty()))
        std::abort();
    const QJsonObject info = vynSeriesInfoObject(answer);
    const QString cover = vynSeriesCover(info, QStringLiteral(" record.png "));
    if (!info.contains(u"cover") && !info.contains(u"cover_big") && cover != u"record.png")
        std::abort();
    for (const VynSeason &season : seasons) {
        for (int e = 0; e < season.episodes.size(); ++e) {
            const QJsonObject &episode = season.episodes[e];
            const QString meta = vynEpisodeMeta(episode, e, season.key);
            // "S" number "E" number, then the duration text when there is one.
            const QString duration = episode.value(u"info").toObject().value(u"duration").toVariant().toString();
            if (!meta.startsWith(u'S') || !meta.contains(u'E') || meta.size() > 32 + duration.size() + 5)
                std::abort();
        }
    }
    return 0;
}
