// The catalog load: the two cached actions and the build on a worker. Apart from the build
// (vyn_vod_catalog.cpp), which stays pure so the fuzzers build it alone.
#include "vyn_vod_catalog.h"

#include "vyn_catalog_env.h"
#include "vyn_content_cache.h"
#include "vyn_error.h"
#include "vyn_library.h"

#include <QCoroFuture>
#include <QtConcurrent>

QCoro::Task<VynVodCatalog> vynLoadVodCatalog(VynVodKind kind)
{
    const bool films = kind == VynVodKind::Films;
    // Both requests run at once; the first failure fails the load.
    auto categoriesTask = vynXtreamActionCached(films ? QString::fromUtf8("get_vod_categories")
                                                      : QString::fromUtf8("get_series_categories"),
                                                films ? kVynVodCategoriesCache : kVynSeriesCategoriesCache);
    auto listTask = vynXtreamListCached(films ? QString::fromUtf8("get_vod_streams") : QString::fromUtf8("get_series"),
                                        films ? kVynVodStreamsCache : kVynSeriesCache);
    const QJsonValue categories = co_await std::move(categoriesTask);
    const VynContentListPtr list = co_await std::move(listTask);
    // Said here rather than from the worker, whose exceptions reach the page without their text.
    if (!list->isArray())
        throw VynFormatError(films ? QStringLiteral("liste films invalide") : QStringLiteral("liste séries invalide"));
    VynLibrary *library = VynCatalogEnv::library();
    const QString language = library && library->isOpen() ? library->audioLanguageCode() : QString();
    const auto build = [categories, list, kind, language] {
        return vynBuildVodCatalog(categories, list, kind, language);
    };
    QFuture<VynVodCatalog> building = QtConcurrent::run(build);
    co_return co_await building;
}
