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
    // An empty text gives the empty literal, so the result is an empty string rather than a null
    // one.
    case VynContentList::Type::Json: return value.text.isEmpty() ? QStringLiteral("") : value.text.toString();
    case VynContentList::Type::False:
    case VynContentList::Type::True:
    case VynContentList::Type::Integer:
    // Booleans and numbers leave the switch and share the scalar conversion below.
    case VynContentList::Type::Double: break;
    }
    return vynJsonText(value.scalar());
}

// With films set, the credentials must hold a value, because the prefix dereferences them
// unchecked; both callers test this first. Series records don't read them.
QList<VynMedia> catalogRecords(const VynContentListPtr &list, bool films, const std::optional<VynXtreamCredentials> &credentials)
{
    using F = VynContentList;
    QList<VynMedia> out;
    out.reserve(list->size());
    const QString kind = films ? QStringLiteral("FILM") : QStringLiteral("SERIE");
    const QString null = QStringLiteral("null");
    const QString empty = QStringLiteral("");
    // Built once, as it is the same for all films. It carries the placeholders instead of the user
    // name and password, so the records hold neither.
    const QString moviePrefix = films ? credentials->base + QStringLiteral("/movie/") + QLatin1String(kVynUserPlaceholder)
            + u'/' + QLatin1String(kVynPassPlaceholder) + u'/'
                                      : QString();
    for (qsizetype e = 0; e < list->size(); ++e) {
        VynMedia m;
        m.kind = kind;
        // A missing id or name becomes the text "null", while a missing image becomes empty.
        m.id = listJsonText(list->value(e, F::Id), null);
        m.title = listJsonText(list->value(e, F::Name), null);
        m.image = listJsonText(list->value(e, F::Image), empty);
        m.category = empty;
        if (films) {
            // The default applies to an absent or null extension: id 42 without one gives an
            // address ending in "/42.mp4".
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
    for (const auto &s : channel.sources) {
        m.alternativeIds << s.streamId;
        m.liveSources << s.toJson();
    }
    return m;
}

// The reverse of vynChannelMedia: rebuilds a channel from a record, reading the sources back from
// their JSON forms.
VynMergedChannel vynMediaChannel(const VynMedia &media)
{
    VynMergedChannel c;
    c.id = media.id;
    c.name = media.title;
    if (!media.liveSources.isEmpty()) {
        for (const auto &json : media.liveSources)
            c.sources << VynChannelSource::fromJson(json);
    } else {
        // A record without stored sources still yields a playable channel: its own id, address,
        // title, category and image make up a single source.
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
    // The radio test once per category, not once per channel.
    QHash<QString, bool> radio;
    for (auto it = cache.categoryNames.cbegin(); it != cache.categoryNames.cend(); ++it)
        radio.insert(it.key(), vynIsRadioCategory(it.value()));
    const QString null = QStringLiteral("null");
    for (qsizetype i = 0; i < cache.sources.size(); ++i) {
        const QString key = cache.categoryKey(i);
        const auto found = cache.categoryNames.constFind(key);
        if (found == cache.categoryNames.cend() || !radio.value(key))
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
        out << m;
    }
    return out;
}
} // namespace

QCoro::Task<QList<VynMedia>> vynAllMedia(QString kind)
{
    // "TOUT" selects all kinds; a name that matches none gives an empty list.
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
                // For "TV" no radio pass follows, so the sources can be moved away. For "TOUT"
                // this worker gets a copy, because the radio pass below still needs them.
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
    // Without credentials, films and series are skipped and the live records gathered so far are
    // returned.
    const auto credentials = vynStoredXtreamCredentials(VynCatalogEnv::library());
    if (credentials) {
        if (all || kind == QLatin1String("FILMS")) {
            const QString action = QStringLiteral("get_vod_streams");
            const VynContentListPtr films = co_await vynXtreamListCached(action, kVynVodStreamsCache);
            if (!films->isArray())
                throw VynFormatError(QStringLiteral("Catalogue invalide"));
            out << co_await QtConcurrent::run(catalogRecords, films, true, credentials);
        }
        // The accented letter is why this name is a QStringLiteral: QLatin1String would read its
        // two UTF-8 bytes as two characters.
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
    // Keeps ASCII letters and digits alone, so the extension can't add a path or query separator:
    // ".mp4?" becomes "mp4".
    for (const QChar ch : extension) {
        const char16_t u = ch.unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9'))
            ext += ch;
    }
    // Stored form: the engine puts the user name and password back when it opens the address.
    co_return c->base + u'/' + kind + u'/' + QLatin1String(kVynUserPlaceholder) + u'/'
        + QLatin1String(kVynPassPlaceholder) + u'/' + vynEncodeComponent(id) + u'.' + ext;
}

// Unlike the index and listing paths, this one doesn't refresh when the cache is empty; it just
// stops.
QCoro::Task<> vynMigrateTvLibrary()
{
    VynLibrary *library = VynCatalogEnv::library();
    if (!library)
        co_return;
    const QString key = library->sourceKey();
    const auto cache = co_await vynReadLiveSources();
    if (!cache)
        co_return;
    // The wait may have seen the library close or its source change. Comparing the key taken
    // before the read keeps one source's channels from being applied to another's entries.
    library = VynCatalogEnv::library();
    if (!library || library->sourceKey() != key)
        co_return;
    co_await library->migrateTv(channelRecords(*cache));
}
