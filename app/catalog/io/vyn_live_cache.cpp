#include "vyn_live_cache.h"

#include "vyn_catalog_env.h"
#include "vyn_clock.h"
#include "vyn_file_turn.h"
#include "vyn_error.h"
#include "vyn_json_writer.h"
#include "vyn_library.h"
#include "vyn_m3u.h"
#include "vyn_stored_address.h"
#include "vyn_text.h"

#include <QCoroFuture>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QtConcurrent>
#include <filesystem>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
QString currentKey()
{
    const VynLibrary *library = VynCatalogEnv::library();
    return library ? library->sourceKey() : QString();
}

// The text form the cache's readers key by: a missing or null value reads "null".
QString textForm(const QJsonValue &value)
{
    const QString s = vynJsonText(value);
    return s.isNull() ? QStringLiteral("null") : s;
}

QByteArray compact(const QJsonArray &array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

QByteArray encodeLive(const QString &source, const QByteArray &categories, const QByteArray &channels, const QString &savedAt)
{
    VynJsonWriter head(64);
    head.beginObject().member(u"source", source).key(u"categories");
    QByteArray out = head.take();
    out.reserve(out.size() + categories.size() + channels.size() + 80);
    out += categories;
    out += ",\"channels\":";
    out += channels;
    VynJsonWriter tail(48);
    tail.key(u"saved_at").value(QStringView(savedAt));
    out += ',';
    out += tail.take();
    out += '}';
    return out;
}

struct LiveRead
{
    std::optional<QJsonObject> object;
};

// The file's bytes handed to `read`, mapped when it can be.
template<typename Read>
auto withFileBytes(const QString &path, Read read) -> decltype(read(QByteArray()))
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = file.size();
    uchar *mapped = size > 0 ? file.map(0, size) : nullptr;
    if (!mapped)
        return read(file.readAll());
    return read(QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), size));
}

LiveRead readLive(const QString &path)
{
    return withFileBytes(path, [](const QByteArray &bytes) { return LiveRead{vynDecodeLiveCache(bytes)}; });
}

std::optional<VynLiveSources> readLiveSources(const QString &path)
{
    return withFileBytes(path, [](const QByteArray &bytes) { return vynLiveSourcesFromText(bytes); });
}

bool matchesWordFm(QStringView s, qsizetype at)
{
    return vyn::text::matchesAsciiAt(s, at, QLatin1StringView("fm")) && vyn::text::isWordBoundary(s, at)
        && vyn::text::isWordBoundary(s, at + 2);
}
} // namespace

QString vynLiveCacheFile()
{
    return VynCatalogEnv::filePath(kVynLiveCacheFile);
}

QCoro::Task<> vynWriteLiveCacheText(QByteArray categoriesJson, QByteArray channelsJson)
{
    const QString key = currentKey();
    const QString savedAt = VynClock::now().toLocalTime().toString(Qt::ISODateWithMs);
    const QString path = vynLiveCacheFile();
    const auto turn = co_await VynFileTurn::take(path);
    const bool ok = co_await QtConcurrent::run(
        [](QString source, QByteArray categories, QByteArray channels, QString at, QString file) {
            // Addresses of an M3U list (and any a server put in its stream objects) carry the
            // credentials: the file gets them with placeholders.
            return vyn::cachefile::replace(
                file, encodeLive(source, vynStoredJsonText(categories), vynStoredJsonText(channels), at));
        },
        key, std::move(categoriesJson), std::move(channelsJson), savedAt, path);
    if (!ok)
        throw VynError(QStringLiteral("Écriture du cache impossible"));
}

QCoro::Task<> vynWriteLiveCache(QJsonArray categories, QJsonArray channels)
{
    co_await vynWriteLiveCacheText(compact(categories), compact(channels));
}

VynM3uLiveLists vynM3uLiveLists(const QByteArray &body, const QByteArray &contentType)
{
    VynM3uLiveLists out;
    try {
        VynM3uPlaylist playlist = vynParseM3uBody(body, contentType);
        playlist.groupByCountry();
        out.channelCount = playlist.channelCount();
        out.categoryCount = playlist.categoryCount();
        VynJsonWriter categories;
        playlist.writeCategoriesJson(categories);
        out.categories = categories.take();
        VynJsonWriter channels(playlist.channelCount() * 256);
        playlist.writeChannelsJson(channels);
        out.channels = channels.take();
    } catch (const VynError &e) {
        out.error = e.message();
    }
    return out;
}

std::optional<QJsonObject> vynDecodeLiveCache(const QByteArray &text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

QCoro::Task<std::optional<QJsonObject>> vynReadLiveCache()
{
    const QString path = vynLiveCacheFile();
    if (!QFileInfo::exists(path))
        co_return std::nullopt;
    LiveRead read = co_await QtConcurrent::run(readLive, path);
    if (!read.object)
        co_return std::nullopt;
    const QJsonValue source = read.object->value(u"source");
    if (!source.isUndefined() && !source.isNull() && textForm(source) != currentKey())
        co_return std::nullopt;
    co_return read.object;
}

QCoro::Task<std::optional<VynLiveSources>> vynReadLiveSources()
{
    const QString path = vynLiveCacheFile();
    if (!QFileInfo::exists(path))
        co_return std::nullopt;
    // Awaiting a future gives a copy that shares its lists with the future's own result: taken out
    // instead, the caller owns them, and filtering them later moves sources rather than copying
    // 50,000 of them.
    QFuture<std::optional<VynLiveSources>> reading = QtConcurrent::run(readLiveSources, path);
    co_await reading;
    std::optional<VynLiveSources> read = reading.takeResult();
    if (!read || (read->source && *read->source != currentKey()))
        co_return std::nullopt;
    co_return read;
}

bool vynIsRadioCategory(QStringView name)
{
    using vyn::text::matchesAsciiAt;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = vyn::text::asciiLower(name[i].unicode());
        if (c == u'r' && matchesAsciiAt(name, i, QLatin1StringView("radio")))
            return true;
        if (c == u'm'
            && (matchesAsciiAt(name, i, QLatin1StringView("music")) || matchesAsciiAt(name, i, QLatin1StringView("musique"))))
            return true;
        if (c == u'f' && matchesWordFm(name, i))
            return true;
    }
    return false;
}

QHash<QString, QString> vynLiveCategoryNames(const QJsonObject &cache)
{
    QHash<QString, QString> names;
    const QJsonArray categories = cache.value(u"categories").toArray();
    names.reserve(categories.size());
    for (const QJsonValue &v : categories) {
        if (!v.isObject())
            continue;
        const QJsonObject c = v.toObject();
        names.insert(textForm(c.value(u"id")), textForm(c.value(u"name")));
    }
    return names;
}

QList<VynMergedChannel> vynMergedTv(const QJsonObject &cache, bool includeRadio)
{
    return vynMergedTv(vynLiveSourcesFromJson(cache), includeRadio);
}

QList<VynMergedChannel> vynMergedTv(const VynLiveSources &cache, bool includeRadio)
{
    return vynMergedTv(VynLiveSources(cache), includeRadio);
}

QList<VynMergedChannel> vynMergedTv(VynLiveSources &&cache, bool includeRadio)
{
    if (includeRadio) {
        QList<VynMergedChannel> all = vynMergeChannels(std::move(cache.sources));
        vynQualifyNamesakes(all);
        return all;
    }
    // The radio test once per category, not once per channel.
    QHash<QString, bool> radio;
    for (auto it = cache.categoryNames.cbegin(); it != cache.categoryNames.cend(); ++it)
        radio.insert(it.key(), vynIsRadioCategory(it.value()));
    // Radio sources leave the list in place: a second list of 50,000 sources would cost its
    // allocation and thousands of fresh pages. Source i is read before anything moves over it.
    qsizetype kept = 0;
    for (qsizetype i = 0; i < cache.sources.size(); ++i) {
        if (radio.value(cache.categoryKey(i), false))
            continue;
        if (kept != i)
            cache.sources[kept] = std::move(cache.sources[i]);
        ++kept;
    }
    cache.sources.resize(kept);
    QList<VynMergedChannel> tv = vynMergeChannels(std::move(cache.sources));
    vynQualifyNamesakes(tv);
    return tv;
}
