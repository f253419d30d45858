#pragma once
// A series' answer of "get_series_info" as the episodes page shows it: seasons in numeric order with
// their episodes by number, and the texts of an episode (title, detail line, summary). Pure.

#include <QCoroTask>
#include <QJsonObject>
#include <functional>
#include <QJsonValue>
#include <QList>
#include <QString>

struct VynSeason
{
    QString key;
    QList<QJsonObject> episodes;
};

// Whether an answer holds episodes: an "episodes" object with at least one entry, or (as real panels
// send it) a non-empty list of season lists.
bool vynSeriesInfoHasEpisodes(const QJsonValue &answer);
// The seasons of an answer's "episodes": an object of season key -> list, or a list of season lists
// whose key is the "season" of its first episode, else its position + 1. Seasons that are not lists and
// episodes that are not objects are left out; seasons by number (0 for a key that is not one).
QList<VynSeason> vynSeriesSeasons(const QJsonValue &episodes);
// The answer's "info" when it is an object, else an empty one ("info" may come as []).
QJsonObject vynSeriesInfoObject(const QJsonValue &answer);

// The episode's title, or "Épisode" / "Episode" and its place (index + 1).
QString vynEpisodeTitle(const QJsonObject &episode, int index);
// "S01E05", then "  •  " and the duration when the episode's info has one.
QString vynEpisodeMeta(const QJsonObject &episode, int index, const QString &seasonKey);
// The episode's plot, description or overview, else the series', else "Aucun résumé disponible.".
QString vynEpisodeDescription(const QJsonObject *episode, const QJsonObject &seriesInfo);
// The picture of the preview: the series info's cover, then cover_big, then the record's image.
QString vynSeriesCover(const QJsonObject &seriesInfo, const QString &recordImage);

// One "get_series_info" request for a series id (uncached).
using VynSeriesInfoAsk = std::function<QCoro::Task<QJsonValue>(QString seriesId)>;
QCoro::Task<QJsonValue> vynAskSeriesInfo(QString seriesId);
// The candidates in order, one request at a time: the first id whose answer holds episodes, and that
// answer. Throws the last request error, or "Épisodes indisponibles" when no answer had episodes; each
// failure goes to the vyn.catalog log without credentials.
QCoro::Task<std::pair<QString, QJsonValue>> vynFirstSeriesInfo(QStringList candidates, VynSeriesInfoAsk ask = vynAskSeriesInfo);
