#include "vyn_refresh.h"

#include "vyn_catalog_env.h"
#include "vyn_clock.h"
#include "vyn_content_cache.h"
#include "vyn_http.h"
#include "vyn_json_writer.h"
#include "vyn_library.h"
#include "vyn_live_cache.h"
#include "vyn_live_loader.h"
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
    VynLiveSource source;
    source.m3u = true;
    source.m3uAddress = address;
    const VynLoadedLive live = co_await vynLoadLiveLists(std::move(source));
    if (currentKey(VynCatalogEnv::library()) != key)
        throw VynStateError(QStringLiteral("Playlist modifiée"));
    co_await vynWriteLiveCacheText(live.categories, live.channels);
}

QCoro::Task<> refreshLive(QString key)
{
    const auto credentials = vynStoredXtreamCredentials(VynCatalogEnv::library());
    if (!credentials)
        throw VynStateError(QStringLiteral("Playlist modifiée"));
    VynLiveSource source;
    source.xtream = *credentials;
    const VynLoadedLive live = co_await vynLoadLiveLists(std::move(source));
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
