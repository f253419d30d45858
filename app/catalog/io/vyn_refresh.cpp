#include "vyn_refresh.h"

#include "vyn_catalog_env.h"
#include "vyn_clock.h"
#include "vyn_content_cache.h"
#include "vyn_http.h"
#include "vyn_json_writer.h"
#include "vyn_library.h"
#include "vyn_live_cache.h"
#include "vyn_live_sources.h"
#include "vyn_shared_task.h"
#include "vyn_xtream.h"

#include <QCoroFuture>
#include <QJsonArray>
#include <QJsonObject>
#include <QtConcurrent>

namespace {
VynSharedTask<QStringList> g_running;
bool g_busy = false;

QString currentKey(const VynLibrary *library)
{
    return library ? library->sourceKey() : QString();
}

QCoro::Task<> refreshM3u(VynLibrary *library, QString key)
{
    const QString address = library->stringValue(QStringLiteral("vyn_m3u_url")).value_or(QString());
    if (address.isEmpty())
        throw VynStateError(QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Aucune playlist configurée")));
    const VynHttpResponse response = co_await vynHttpGet(address, kVynM3uTimeout);
    if (response.status != 200)
        throw VynHttpStatusError(response.status, QStringLiteral("Serveur HTTP ") + QString::number(response.status));
    const VynM3uLiveLists parsed = co_await QtConcurrent::run(vynM3uLiveLists, response.body, response.contentType);
    if (!parsed.error.isEmpty())
        throw VynFormatError(parsed.error);
    if (parsed.channelCount == 0)
        throw VynFormatError(QStringLiteral("Playlist M3U vide"));
    if (currentKey(VynCatalogEnv::library()) != key)
        throw VynStateError(QStringLiteral("Playlist modifiée"));
    co_await vynWriteLiveCacheText(parsed.categories, parsed.channels);
}

QCoro::Task<> refreshLive(QString key)
{
    auto categoriesTask = vynXtreamAction(QStringLiteral("get_live_categories"));
    auto streamsTask = vynXtreamAction(QStringLiteral("get_live_streams"));
    // Both requests are under way; wait for both before judging either.
    std::exception_ptr firstError;
    QJsonValue categories, streams;
    try {
        categories = co_await std::move(categoriesTask);
    } catch (...) {
        firstError = std::current_exception();
    }
    try {
        streams = co_await std::move(streamsTask);
    } catch (...) {
        if (!firstError)
            firstError = std::current_exception();
    }
    if (firstError)
        std::rethrow_exception(firstError);
    if (!categories.isArray() || !streams.isArray())
        throw VynFormatError(QStringLiteral("Catalogue TV invalide"));
    VynLibrary *library = VynCatalogEnv::library();
    const auto credentials = vynStoredXtreamCredentials(library);
    if (!credentials || currentKey(library) != key)
        throw VynStateError(QStringLiteral("Playlist modifiée"));
    const VynLiveLists live =
        co_await QtConcurrent::run(vynXtreamLiveLists, categories.toArray(), streams.toArray(), *credentials);
    if (currentKey(VynCatalogEnv::library()) != key)
        throw VynStateError(QStringLiteral("Playlist modifiée"));
    co_await vynWriteLiveCacheText(live.categories, live.channels);
}

QCoro::Task<QStringList> doRefresh()
{
    VynLibrary *library = VynCatalogEnv::library();
    if (!library || !library->isOpen())
        throw VynStateError(QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Aucune playlist configurée")));
    const QString key = library->sourceKey();
    QStringList failures;
    auto fail = [&failures](const QString &label) {
        if (!failures.contains(label))
            failures << label;
    };
    if (library->stringValue(QStringLiteral("vyn_playlist_type")).value_or(QString()) == QLatin1String("m3u")) {
        co_await refreshM3u(library, key);
    } else {
        if (!vynStoredXtreamCredentials(library))
            throw VynStateError(QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Aucune playlist configurée")));
        try {
            co_await refreshLive(key);
        } catch (...) {
            fail(QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "TV / Radio")));
        }
        static const std::pair<const char *, const QString *> catalogs[] = {
            {"get_vod_categories", &kVynVodCategoriesCache},
            {"get_vod_streams", &kVynVodStreamsCache},
            {"get_series_categories", &kVynSeriesCategoriesCache},
            {"get_series", &kVynSeriesCache},
        };
        for (const auto &[action, file] : catalogs) {
            try {
                co_await vynXtreamActionCached(QString::fromLatin1(action), *file, true);
            } catch (...) {
                fail(QString::fromLatin1(action).contains(QLatin1String("vod"))
                         ? QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Films"))
                         : QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Séries")));
            }
        }
    }
    library = VynCatalogEnv::library();
    if (failures.isEmpty() && library && library->sourceKey() == key)
        co_await library->setValue(QStringLiteral("vyn_refresh_at"),
                                   VynClock::now().toLocalTime().toString(Qt::ISODateWithMs));
    co_return failures;
}
} // namespace

QCoro::Task<QStringList> vynCatalogRefresh()
{
    if (g_busy) {
        const auto shared = g_running;
        co_return co_await shared;
    }
    g_busy = true;
    g_running = VynSharedTask<QStringList>::start(doRefresh());
    const auto shared = g_running;
    try {
        QStringList result = co_await shared;
        g_busy = false;
        g_running = {};
        co_return result;
    } catch (...) {
        g_busy = false;
        g_running = {};
        throw;
    }
}
