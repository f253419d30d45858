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
#include <thread>

namespace {
QString field(const QJsonObject &o, QStringView key)
{
    return vynText(o.value(key));
}

// `added`, else `last_modified`, as a number; 0 when it is none. The number read from the field's
// text (vynListText); texts and exact integers are read without making it.
qint64 addedOf(const VynContentList &list, qsizetype entry)
{
    VynContentList::Value added = list.value(entry, VynContentList::Added);
    if (added.type == VynContentList::Type::Absent)
        added = list.value(entry, VynContentList::LastModified);
    constexpr qint64 kExact = 1LL << 53; // integers a double holds exactly print as themselves
    if (added.type == VynContentList::Type::Integer && added.integer > -kExact && added.integer < kExact)
        return added.integer;
    bool ok = false;
    const qint64 value = added.type == VynContentList::Type::String ? added.text.trimmed().toLongLong(&ok)
                                                                     : vynListText(added).toLongLong(&ok);
    return ok ? value : 0;
}

// The content identity of every entry that has an id and a name ("" otherwise), made on two
// threads: the identity rules are the larger part of a catalog's build.
QList<QString> identitiesOf(const VynContentList &list)
{
    QList<QString> keys(list.size());
    auto range = [&](qsizetype from, qsizetype to) {
        for (qsizetype e = from; e < to; ++e) {
            const QString name = vynListText(list.value(e, VynContentList::Name));
            if (!name.isEmpty() && !vynListBlank(list.value(e, VynContentList::Id)))
                keys[e] = vynContentIdentity(name);
        }
    };
    const qsizetype half = list.size() / 2;
    std::thread other(range, half, list.size());
    range(0, half);
    other.join();
    return keys;
}
} // namespace

bool vynListBlank(const VynContentList::Value &value)
{
    switch (value.type) {
    case VynContentList::Type::String: return value.text.trimmed().isEmpty();
    case VynContentList::Type::Absent:
    case VynContentList::Type::Null:
    case VynContentList::Type::Json: return true;
    case VynContentList::Type::False:
    case VynContentList::Type::True:
    case VynContentList::Type::Integer:
    case VynContentList::Type::Double: return false;
    }
    return true;
}

QString vynListText(const VynContentList::Value &value, const QString &fallback)
{
    switch (value.type) {
    case VynContentList::Type::String: {
        const QStringView text = value.text.trimmed();
        return text.isEmpty() ? fallback : text.toString();
    }
    case VynContentList::Type::Json: return fallback;
    case VynContentList::Type::Absent:
    case VynContentList::Type::Null:
    case VynContentList::Type::False:
    case VynContentList::Type::True:
    case VynContentList::Type::Integer:
    case VynContentList::Type::Double: break;
    }
    return vynText(value.scalar(), fallback);
}

VynVodCatalog vynBuildVodCatalog(const QJsonValue &categories, const QJsonValue &list, VynVodKind kind,
                                 const QString &preferredLanguage)
{
    const VynContentList compact = VynContentList::fromJson(
        list, kind == VynVodKind::Films ? VynListKind::Films : VynListKind::Series);
    return vynBuildVodCatalog(categories, compact, kind, preferredLanguage);
}

VynVodCatalog vynBuildVodCatalog(const QJsonValue &categories, const VynContentList &list, VynVodKind kind,
                                 const QString &preferredLanguage)
{
    using F = VynContentList;
    const bool films = kind == VynVodKind::Films;
    if (!list.isArray())
        throw VynFormatError(films ? QStringLiteral("liste films invalide") : QStringLiteral("liste séries invalide"));
    const auto text = [&list](qsizetype entry, F::Field f) { return vynListText(list.value(entry, f)); };

    // Entries grouped by content identity, groups in the order their key first appeared.
    QHash<QString, int> groupOf;
    groupOf.reserve(list.size());
    QList<QList<int>> groups;
    QList<QString> keys = identitiesOf(list);
    for (qsizetype e = 0; e < list.size(); ++e) {
        const QString &key = keys[e];
        if (key.isEmpty())
            continue;
        const auto it = groupOf.constFind(key);
        if (it == groupOf.cend()) {
            groupOf.insert(key, int(groups.size()));
            groups.append(QList<int>{int(e)});
        } else {
            groups[*it].append(int(e));
        }
    }

    // The identities have done their work: freed before the items are made.
    groupOf = {};
    keys = {};

    VynVodCatalog out;
    out.items.reserve(groups.size());
    QHash<QString, int> counts;
    for (auto &group : groups) {
        if (group.size() > 1) {
            QList<std::pair<int, int>> scored;
            scored.reserve(group.size());
            for (int e : group)
                scored.append({vynSourceScore(text(e, F::Name), preferredLanguage), e});
            std::stable_sort(scored.begin(), scored.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
            for (int i = 0; i < scored.size(); ++i)
                group[i] = scored[i].second;
        }
        const int best = group.first();
        VynVodItem item;
        item.id = text(best, F::Id);
        item.name = text(best, F::Name);
        item.categoryId = text(best, F::CategoryId);
        item.image = text(best, F::Image);
        item.year = text(best, F::Year);
        if (item.year.isEmpty())
            item.year = text(best, F::ReleaseDate);
        item.rating = text(best, F::Rating);
        if (films)
            item.extension = vynListText(list.value(best, F::Extension), QStringLiteral("mp4"));
        for (int e : group) {
            item.added = std::max(item.added, addedOf(list, e));
            if (!films && e != best) {
                const QString id = text(e, F::Id);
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
    // Newest first; equal dates keep catalog order. Only the first 100 are put in order.
    const auto newer = [&items](int a, int b) { return items[a].added != items[b].added ? items[a].added > items[b].added : a < b; };
    const int keep = std::min(int(order.size()), kVynRecentCount);
    std::partial_sort(order.begin(), order.begin() + keep, order.end(), newer);
    order.resize(keep);
    return order;
}

// The separator appears only between two present parts, so a lone year or rating stands by itself,
// and an item with neither gives an empty text.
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
    auto listTask = vynXtreamListCached(films ? QString::fromUtf8("get_vod_streams") : QString::fromUtf8("get_series"),
                                        films ? kVynVodStreamsCache : kVynSeriesCache);
    const QJsonValue categories = co_await std::move(categoriesTask);
    const VynContentListPtr list = co_await std::move(listTask);
    // Said here rather than from the worker, whose exceptions reach the page without their text.
    if (!list->isArray())
        throw VynFormatError(films ? QStringLiteral("liste films invalide") : QStringLiteral("liste séries invalide"));
    VynLibrary *library = VynCatalogEnv::library();
    const QString language = library && library->isOpen() ? library->audioLanguageCode() : QString();
    const auto build = [categories, list, kind, language] { return vynBuildVodCatalog(categories, *list, kind, language); };
    QFuture<VynVodCatalog> building = QtConcurrent::run(build);
    co_return co_await building;
}
