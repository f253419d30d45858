#include "vyn_vod_catalog.h"

#include "vyn_catalog_env.h"
#include "vyn_content_cache.h"
#include "vyn_content_identity.h"
#include "vyn_error.h"
#include "vyn_library.h"
#include "vyn_translations.h"

#include <QCoroFuture>
#include <QtConcurrent>

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

namespace {
QString field(const QJsonObject &o, QStringView key)
{
    return vynText(o.value(key));
}

qint64 addedOf(const QJsonObject &o)
{
    const QJsonValue added = o.value(u"added");
    const QString text = vynText(added.isUndefined() ? o.value(u"last_modified") : added);
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? value : 0;
}
} // namespace

VynVodCatalog vynBuildVodCatalog(const QJsonValue &categories, const QJsonValue &list, VynVodKind kind,
                                 const QString &preferredLanguage)
{
    const bool films = kind == VynVodKind::Films;
    if (!list.isArray())
        throw VynFormatError(films ? QStringLiteral("liste films invalide") : QStringLiteral("liste séries invalide"));
    const QStringView idKey = films ? u"stream_id" : u"series_id";

    // Entries grouped by content identity, groups in the order their key first appeared.
    QHash<QString, int> groupOf;
    QList<QList<QJsonObject>> groups;
    const QJsonArray entries = list.toArray();
    for (const QJsonValue &v : entries) {
        if (!v.isObject())
            continue;
        const QJsonObject o = v.toObject();
        const QString name = field(o, u"name");
        if (field(o, idKey).isEmpty() || name.isEmpty())
            continue;
        const QString key = vynContentIdentity(name);
        if (key.isEmpty())
            continue;
        const auto it = groupOf.constFind(key);
        if (it == groupOf.cend()) {
            groupOf.insert(key, int(groups.size()));
            groups.append({o});
        } else {
            groups[*it].append(o);
        }
    }

    VynVodCatalog out;
    out.items.reserve(groups.size());
    QHash<QString, int> counts;
    for (auto &group : groups) {
        if (group.size() > 1) {
            QList<std::pair<int, QJsonObject>> scored;
            scored.reserve(group.size());
            for (const auto &o : group)
                scored.append({vynSourceScore(field(o, u"name"), preferredLanguage), o});
            std::stable_sort(scored.begin(), scored.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
            for (int i = 0; i < scored.size(); ++i)
                group[i] = scored[i].second;
        }
        const QJsonObject &best = group.first();
        VynVodItem item;
        item.id = field(best, idKey);
        item.name = field(best, u"name");
        item.categoryId = field(best, u"category_id");
        item.image = field(best, films ? u"stream_icon" : u"cover");
        item.year = field(best, u"year");
        if (item.year.isEmpty())
            item.year = field(best, u"releaseDate");
        item.rating = field(best, u"rating");
        if (films)
            item.extension = vynText(best.value(u"container_extension"), QStringLiteral("mp4"));
        for (const auto &o : group) {
            item.added = std::max(item.added, addedOf(o));
            if (!films && &o != &best) {
                const QString id = field(o, idKey);
                if (!id.isEmpty())
                    item.alternativeIds.append(id);
            }
        }
        counts[item.categoryId] += 1;
        out.items.append(std::move(item));
    }

    const int total = int(out.items.size());
    out.categories.append({films ? QStringLiteral("Tous les films") : QStringLiteral("Toutes les séries"), total, QString()});
    out.categories.append({QStringLiteral("Nouveautés"), std::min(total, kVynRecentCount), kVynRecentId});
    if (categories.isArray()) {
        for (const QJsonValue &v : categories.toArray()) {
            if (!v.isObject())
                continue;
            const QJsonObject o = v.toObject();
            const QString id = field(o, u"category_id");
            const QString name = field(o, u"category_name");
            out.categories.append({name.isEmpty() ? QStringLiteral("Sans catégorie") : name, counts.value(id), id});
        }
    }
    return out;
}

QList<int> vynRecentItems(const QList<VynVodItem> &items)
{
    QList<int> order(items.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    const auto newer = [&items](int a, int b) { return items[a].added > items[b].added; };
    const int keep = std::min(int(order.size()), kVynRecentCount);
    // stable: equal dates keep catalog order
    std::stable_sort(order.begin(), order.end(), newer);
    order.resize(keep);
    return order;
}

QString vynVodSubtitle(const VynVodItem &item)
{
    QStringList parts;
    if (!item.year.isEmpty())
        parts << item.year;
    if (!item.rating.isEmpty())
        parts << item.rating;
    return parts.join(QStringLiteral("  •  "));
}

QCoro::Task<VynVodCatalog> vynLoadVodCatalog(VynVodKind kind)
{
    const bool films = kind == VynVodKind::Films;
    // Both requests run at once; the first failure fails the load.
    auto categoriesTask = vynXtreamActionCached(films ? QString::fromUtf8("get_vod_categories") : QString::fromUtf8("get_series_categories"),
                                                films ? kVynVodCategoriesCache : kVynSeriesCategoriesCache);
    auto listTask = vynXtreamActionCached(films ? QString::fromUtf8("get_vod_streams") : QString::fromUtf8("get_series"),
                                          films ? kVynVodStreamsCache : kVynSeriesCache);
    const QJsonValue categories = co_await std::move(categoriesTask);
    const QJsonValue list = co_await std::move(listTask);
    VynLibrary *library = VynCatalogEnv::library();
    const QString language = library && library->isOpen() ? library->audioLanguageCode() : QString();
    co_return co_await QtConcurrent::run(vynBuildVodCatalog, categories, list, kind, language);
}
