#include "vyn_media_index.h"

#include "vyn_catalog_env.h"
#include "vyn_content_cache.h"
#include "vyn_library.h"
#include "vyn_live_cache.h"
#include "vyn_refresh.h"
#include "vyn_stored_address.h"
#include "vyn_xtream.h"

#include <QCoroFuture>
#include <QJsonArray>
#include <QtConcurrent/QtConcurrentRun>
#include <QJsonObject>

namespace {
// A channel's record without its sources' JSON forms (what the search index keeps).
VynMedia channelMediaWithoutSources(const VynMergedChannel &channel)
{
    VynMedia m;
    m.id = channel.id;
    m.title = channel.name;
    m.kind = QStringLiteral("TV");
    if (!channel.sources.isEmpty()) {
        const auto &first = channel.sources.first();
        m.url = first.url;
        m.image = first.streamIcon;
        m.category = first.groupTitle;
    }
    m.alternativeIds.reserve(channel.sources.size());
    for (const auto &s : channel.sources)
        m.alternativeIds << s.streamId;
    return m;
}

void addLiveSources(VynMedia &m, const VynChannelSources &sources)
{
    m.liveSources.reserve(sources.size());
    for (const auto &s : sources)
        m.liveSources << s.toJson();
}

QList<VynMedia> channelRecords(const VynLiveSources &cache)
{
    QList<VynMedia> out;
    const auto channels = vynMergedTv(cache);
    out.reserve(channels.size());
    for (const auto &c : channels)
        out << vynChannelMedia(c);
    return out;
}

// A list field as vynJsonText gives it: null for nothing, the text as it is, numbers as written.
QString listJsonText(const VynContentList::Value &value, const QString &whenNull)
{
    switch (value.type) {
    case VynContentList::Type::Absent:
    case VynContentList::Type::Null: return whenNull;
    case VynContentList::Type::String:
    case VynContentList::Type::Json: return value.text.isEmpty() ? QStringLiteral("") : value.text.toString();
    case VynContentList::Type::False:
    case VynContentList::Type::True:
    case VynContentList::Type::Integer:
    case VynContentList::Type::Double: break;
    }
    return vynJsonText(value.scalar());
}

QList<VynMedia> catalogRecords(const VynContentListPtr &list, bool films, const std::optional<VynXtreamCredentials> &credentials)
{
    using F = VynContentList;
    QList<VynMedia> out;
    out.reserve(list->size());
    const QString kind = films ? QStringLiteral("FILM") : QStringLiteral("SERIE");
    const QString null = QStringLiteral("null");
    const QString empty = QStringLiteral("");
    const QString moviePrefix = films ? credentials->base + QStringLiteral("/movie/") + QLatin1String(kVynUserPlaceholder)
            + u'/' + QLatin1String(kVynPassPlaceholder) + u'/'
                                      : QString();
    for (qsizetype e = 0; e < list->size(); ++e) {
        VynMedia m;
        m.kind = kind;
        m.id = listJsonText(list->value(e, F::Id), null);
        m.title = listJsonText(list->value(e, F::Name), null);
        m.image = listJsonText(list->value(e, F::Image), empty);
        m.category = empty;
        if (films) {
            const QString extension = listJsonText(list->value(e, F::Extension), QStringLiteral("mp4"));
            m.url = moviePrefix + m.id + u'.' + extension;
        } else {
            m.url = empty;
        }
        out << m;
    }
    return out;
}
} // namespace

VynMedia vynChannelMedia(const VynMergedChannel &channel)
{
    VynMedia m = channelMediaWithoutSources(channel);
    addLiveSources(m, channel.sources);
    return m;
}

VynMedia VynKindRecords::wholeRecord(qsizetype row) const
{
    VynMedia m = records.at(row);
    if (row < channelSources.size())
        addLiveSources(m, channelSources.at(row));
    return m;
}

VynMergedChannel vynMediaChannel(const VynMedia &media)
{
    VynMergedChannel c;
    c.id = media.id;
    c.name = media.title;
    if (!media.liveSources.isEmpty()) {
        for (const auto &json : media.liveSources)
            c.sources << VynChannelSource::fromJson(json);
    } else {
        VynChannelSource s;
        s.streamId = media.id;
        s.url = media.url;
        s.name = media.title;
        s.groupTitle = media.category;
        s.streamIcon = media.image;
        s.tvgId = s.country = s.language = s.categoryId = s.qualityLabel = QStringLiteral("");
        c.sources << s;
    }
    return c;
}

namespace {
QList<VynMedia> radioRecords(const VynLiveSources &cache)
{
    QList<VynMedia> out;
    // The radio test once per category, not once per channel; one look-up per channel, in a table
    // of the radio categories alone.
    QHash<QString, QString> radioNames;
    for (auto it = cache.categoryNames.cbegin(); it != cache.categoryNames.cend(); ++it)
        if (vynIsRadioCategory(it.value()))
            radioNames.insert(it.key(), it.value());
    if (radioNames.isEmpty())
        return out;
    const QString null = QStringLiteral("null");
    for (qsizetype i = 0; i < cache.sources.size(); ++i) {
        const auto found = radioNames.constFind(cache.categoryKey(i));
        if (found == radioNames.cend())
            continue;
        const VynChannelSource &c = cache.sources[i];
        const quint8 missing = cache.missing[i];
        VynMedia m;
        m.kind = QStringLiteral("RADIO");
        m.id = (missing & VynLiveSources::NoStreamId) ? null : c.streamId;
        m.title = (missing & VynLiveSources::NoName) ? null : c.name;
        m.url = c.url;
        m.image = c.streamIcon;
        m.category = *found;
        out << std::move(m);
    }
    return out;
}
} // namespace

namespace {
struct LiveRecords
{
    VynKindRecords channels, radios;
};

// Both kinds of the live cache from one read: the radios first, since the channels then take the
// sources over.
LiveRecords liveRecords(VynLiveSources cache)
{
    LiveRecords out;
    out.radios.records = radioRecords(cache);
    QList<VynMergedChannel> channels = vynMergedTv(std::move(cache));
    out.channels.records.reserve(channels.size());
    out.channels.channelSources.reserve(channels.size());
    for (VynMergedChannel &c : channels) {
        out.channels.records << channelMediaWithoutSources(c);
        out.channels.channelSources << std::move(c.sources);
    }
    return out;
}

QList<VynMedia> wholeRecords(const VynKindRecords &part)
{
    QList<VynMedia> out;
    out.reserve(part.records.size());
    for (qsizetype row = 0; row < part.records.size(); ++row)
        out << part.wholeRecord(row);
    return out;
}

bool holdsTvRecord(const VynLibrary &library)
{
    for (const QList<VynMedia> *list : {&library.favorites(), &library.history()})
        for (const VynMedia &m : *list)
            if (m.kind == QLatin1String("TV"))
                return true;
    return false;
}

QCoro::Task<LiveRecords> indexLiveRecords()
{
    auto cache = co_await vynReadLiveSources();
    if (!cache) {
        co_await vynCatalogRefresh();
        cache = co_await vynReadLiveSources();
    }
    if (!cache)
        co_return LiveRecords();
    // The sources go to the worker, so that they are freed there rather than on the UI thread.
    VynLiveSources decoded = std::move(*cache);
    cache.reset();
    QFuture<LiveRecords> making = QtConcurrent::run(liveRecords, std::move(decoded));
    LiveRecords live = co_await making;
    try {
        if (VynLibrary *library = VynCatalogEnv::library()) {
            // Stored channel records are re-pointed by their sources' addresses: the JSON forms are
            // made only when such a record exists (without one the migration reads no channel).
            if (holdsTvRecord(*library)) {
                QFuture<QList<VynMedia>> whole = QtConcurrent::run(wholeRecords, live.channels);
                const QList<VynMedia> channels = co_await whole;
                if (VynLibrary *still = VynCatalogEnv::library())
                    co_await still->migrateTv(channels);
            } else {
                co_await library->migrateTv(live.channels.records);
            }
        }
    } catch (...) {
        live.channels = VynKindRecords();
        live.channels.failed = true;
    }
    co_return live;
}

QCoro::Task<VynKindRecords> indexCatalogRecords(bool films)
{
    VynKindRecords out;
    try {
        const auto credentials = vynStoredXtreamCredentials(VynCatalogEnv::library());
        if (!credentials)
            co_return out;
        // Named values only around co_await: GCC 12 mishandles temporaries made inside its expression.
        const QString action = films ? QStringLiteral("get_vod_streams") : QStringLiteral("get_series");
        const QString file = films ? kVynVodStreamsCache : kVynSeriesCache;
        const VynContentListPtr list = co_await vynXtreamListCached(action, file);
        if (!list->isArray())
            throw VynFormatError(QStringLiteral("Catalogue invalide"));
        QFuture<QList<VynMedia>> making = QtConcurrent::run(catalogRecords, list, films, credentials);
        out.records = co_await making;
    } catch (...) {
        out.failed = true;
    }
    co_return out;
}
} // namespace

QCoro::Task<QList<VynKindRecords>> vynIndexMedia()
{
    // Started together (a task runs up to its first wait at once), awaited in turn: the workers of
    // the three reads overlap.
    QCoro::Task<LiveRecords> live = indexLiveRecords();
    QCoro::Task<VynKindRecords> films = indexCatalogRecords(true);
    QCoro::Task<VynKindRecords> series = indexCatalogRecords(false);
    LiveRecords liveDone;
    try {
        liveDone = co_await std::move(live);
    } catch (...) { // the refresh failed: neither kind could be read
        liveDone.channels.failed = liveDone.radios.failed = true;
    }
    VynKindRecords filmsDone = co_await std::move(films);
    VynKindRecords seriesDone = co_await std::move(series);
    co_return QList<VynKindRecords>{std::move(liveDone.channels), std::move(filmsDone), std::move(seriesDone),
                                    std::move(liveDone.radios)};
}

QCoro::Task<QList<VynMedia>> vynAllMedia(QString kind)
{
    const bool all = kind == QLatin1String("TOUT");
    QList<VynMedia> out;
    // The records of a catalog of 200,000 entries are made off the UI thread, from copies.
    if (all || kind == QLatin1String("TV") || kind == QLatin1String("RADIO")) {
        // The file is read once for both the channels and the radios.
        auto cache = co_await vynReadLiveSources();
        if (!cache) {
            co_await vynCatalogRefresh();
            cache = co_await vynReadLiveSources();
        }
        if (cache) {
            // The sources go to the last worker that reads them, so that their 50,000 records are
            // freed there rather than on the UI thread.
            VynLiveSources decoded = std::move(*cache);
            cache.reset();
            if (kind != QLatin1String("RADIO")) {
                QFuture<QList<VynMedia>> making = kind == QLatin1String("TV")
                    ? QtConcurrent::run(channelRecords, std::move(decoded))
                    : QtConcurrent::run(channelRecords, decoded);
                const QList<VynMedia> channels = co_await making;
                if (VynLibrary *library = VynCatalogEnv::library())
                    co_await library->migrateTv(channels);
                out << channels;
            }
            if (kind != QLatin1String("TV")) {
                QFuture<QList<VynMedia>> making = QtConcurrent::run(radioRecords, std::move(decoded));
                out << co_await making;
            }
        }
    }
    const auto credentials = vynStoredXtreamCredentials(VynCatalogEnv::library());
    if (credentials) {
        if (all || kind == QLatin1String("FILMS")) {
            const QString action = QStringLiteral("get_vod_streams");
            const VynContentListPtr films = co_await vynXtreamListCached(action, kVynVodStreamsCache);
            if (!films->isArray())
                throw VynFormatError(QStringLiteral("Catalogue invalide"));
            out << co_await QtConcurrent::run(catalogRecords, films, true, credentials);
        }
        if (all || kind == QStringLiteral("SÉRIES")) {
            const QString action = QStringLiteral("get_series");
            const VynContentListPtr series = co_await vynXtreamListCached(action, kVynSeriesCache);
            if (!series->isArray())
                throw VynFormatError(QStringLiteral("Catalogue invalide"));
            out << co_await QtConcurrent::run(catalogRecords, series, false, credentials);
        }
    }
    co_return out;
}

QCoro::Task<QString> vynStreamUrl(QString kind, QString id, QString extension)
{
    const auto c = vynStoredXtreamCredentials(VynCatalogEnv::library());
    if (!c)
        throw VynStateError(QStringLiteral("Aucune playlist Xtream configurée"));
    QString ext;
    for (const QChar ch : extension) {
        const char16_t u = ch.unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9'))
            ext += ch;
    }
    // Stored form: the engine puts the user name and password back when it opens the address.
    co_return c->base + u'/' + kind + u'/' + QLatin1String(kVynUserPlaceholder) + u'/'
        + QLatin1String(kVynPassPlaceholder) + u'/' + vynEncodeComponent(id) + u'.' + ext;
}

QCoro::Task<> vynMigrateTvLibrary()
{
    VynLibrary *library = VynCatalogEnv::library();
    if (!library)
        co_return;
    const QString key = library->sourceKey();
    const auto cache = co_await vynReadLiveSources();
    if (!cache)
        co_return;
    library = VynCatalogEnv::library();
    if (!library || library->sourceKey() != key)
        co_return;
    co_await library->migrateTv(channelRecords(*cache));
}
