#pragma once
// The content cache of the film and series catalogs: one JSON file per catalog in the data
// directory ({"source", "saved_at", "data"}), mirrored in memory, every entry stamped with the
// source key of the configuration it belongs to, renewed in the background when stale.

#include "vyn_content_list.h"

#include <QByteArray>
#include <QCoroTask>
#include <QJsonValue>
#include <QString>
#include <optional>

inline constexpr qint64 kVynCacheStaleMs = 96LL * 3600 * 1000;
inline constexpr qint64 kVynCacheRenewSpacingMs = 5LL * 60 * 1000;

inline const QString kVynVodCategoriesCache = QStringLiteral("vyn_vod_categories_cache.json");
inline const QString kVynVodStreamsCache = QStringLiteral("vyn_vod_streams_cache.json");
inline const QString kVynSeriesCategoriesCache = QStringLiteral("vyn_series_categories_cache.json");
inline const QString kVynSeriesCache = QStringLiteral("vyn_series_cache.json");

// The path of a cache file: data directory + "/" + name.
QString vynContentCacheFile(const QString &file);

// The cached data of the current source (memory first, then disk),
// or nothing. Never fails; the age of the content plays no part.
QCoro::Task<std::optional<QJsonValue>> vynReadFreshContentCache(QString file);

// Stores one catalog through a temporary file and a rename, unless the
// source changes meanwhile. dataUtf8, when given, is the JSON text of data and is written as it is.
QCoro::Task<> vynWriteContentCache(QString file, QJsonValue data, QByteArray dataUtf8 = {});

// Downloads, checks ("Playlist modifiée", "Catalogue invalide") and stores.
QCoro::Task<QJsonValue> vynFetchAndSaveCatalog(QString action, QString file);

// The data of an Xtream action: the cache first (renewing a stale entry in the background), else one
// download shared by every caller asking for the same action of the same source.
QCoro::Task<QJsonValue> vynXtreamActionCached(QString action, QString file, bool forceRefresh = false);

// vynXtreamActionCached for the film list (file kVynVodStreamsCache) or the series list
// (kVynSeriesCache), in the compact form the pages read: the same data, read from the file with the
// SIMD parser. Fails as vynXtreamActionCached does.
QCoro::Task<VynContentListPtr> vynXtreamListCached(QString action, QString file);
// The list of a cache file, when it is in the program's own form and the SIMD reader can take it;
// nothing otherwise. `source` and `savedAt` receive the file's head. For the cache and the benchmarks.
std::optional<VynContentList> vynReadContentListFile(const QString &path, VynListKind kind, QString *source = nullptr,
                                                     QString *savedAt = nullptr);

// The cache clean-up's part: empties the catalog memory and the cache dates.
void vynClearCatalogMemory();

// Read access to the tables, for tests and tools.
std::optional<qint64> vynCacheDate(const QString &file);    // ms since the epoch
std::optional<qint64> vynCacheAttempt(const QString &file); // ms since the epoch
// Empties all four tables (tests start each case from a fresh process state).
void vynResetContentCacheTables();
