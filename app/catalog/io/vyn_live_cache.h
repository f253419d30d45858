#pragma once
// The live cache file ("vyn_live_cache.json": source, categories, channels, saved_at) and the merged
// live channels made from it, with or without the radio categories.

#include "vyn_channels.h"
#include "vyn_live_sources.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <optional>

inline const QString kVynLiveCacheFile = QStringLiteral("vyn_live_cache.json");

// The path of the live cache: data directory + "/vyn_live_cache.json".
QString vynLiveCacheFile();

// Writes the live cache with the current source key and time (temporary file, then rename).
QCoro::Task<> vynWriteLiveCache(QJsonArray categories, QJsonArray channels);
// The same from ready JSON texts of the two arrays (UTF-8), as the refresh produces them.
QCoro::Task<> vynWriteLiveCacheText(QByteArray categoriesJson, QByteArray channelsJson);

// The live cache's two lists made from an M3U playlist's bytes, as compact JSON texts, grouped by
// country when the playlist has no group titles; pure, so it runs on a worker. `error` holds the parser's message when the bytes are not a playlist.
struct VynM3uLiveLists
{
    QByteArray categories;
    QByteArray channels;
    qsizetype channelCount = 0;
    qsizetype categoryCount = 0;
    QString error;
};
VynM3uLiveLists vynM3uLiveLists(const QByteArray &body, const QByteArray &contentType);

// The live cache's object when the text is a JSON object, else nothing.
std::optional<QJsonObject> vynDecodeLiveCache(const QByteArray &text);

// The live cache of the current source (an object without "source" is
// accepted), or nothing. Never fails.
QCoro::Task<std::optional<QJsonObject>> vynReadLiveCache();

// The live cache of the current source read straight into channel sources (the file is parsed once,
// on a worker), or nothing. Never fails.
QCoro::Task<std::optional<VynLiveSources>> vynReadLiveSources();

// The radio test on a category name: radio|\bfm\b|music|musique, letter case ignored.
bool vynIsRadioCategory(QStringView name);

// The category name table of a live cache: text form of "id" -> text form of "name".
QHash<QString, QString> vynLiveCategoryNames(const QJsonObject &cache);

// The merged channels of a live cache, radio categories left out unless asked.
QList<VynMergedChannel> vynMergedTv(const QJsonObject &cache, bool includeRadio = false);
QList<VynMergedChannel> vynMergedTv(const VynLiveSources &cache, bool includeRadio = false);
// The same, moving the sources into the channels.
QList<VynMergedChannel> vynMergedTv(VynLiveSources &&cache, bool includeRadio = false);
