// The film and series catalogs built from any answers (categories text, a NUL byte, list text):
// the list read by the SIMD reader and by QJsonDocument build the same catalog, every item is one
// entry or more of the list, the category counts add up, the newest are in date order, and a list
// that is not one is refused with a format error.
#include "vyn_error.h"
#include "vyn_vod_catalog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <cstdlib>
#include <cstring>

namespace {
QJsonValue decoded(const QByteArray &text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text);
    return doc.isArray() ? QJsonValue(doc.array()) : doc.isObject() ? QJsonValue(doc.object()) : QJsonValue();
}

void check(const VynVodCatalog &c, qsizetype entries, VynVodKind kind)
{
    const VynVodItems &items = c.items;
    if (items.size() > entries || c.categories.size() < 2)
        std::abort();
    if (c.categories[0].count != items.size() || c.categories[1].count != std::min<qsizetype>(items.size(), kVynRecentCount))
        std::abort();
    qsizetype filed = 0;
    QSet<QString> seen;
    for (qsizetype k = 2; k < c.categories.size(); ++k) {
        const VynVodCategory &category = c.categories[k];
        if (category.name.isEmpty() || category.count != items.countOf(category.id)
            || items.rowsOf(category.id).size() != category.count)
            std::abort();
        if (!seen.contains(category.id)) {
            seen.insert(category.id);
            filed += category.count;
        }
    }
    if (filed > items.size())
        std::abort();
    qsizetype alternatives = 0;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const VynVodItem item = items[i];
        if (item.id.isEmpty() || item.name.isEmpty() || item.added != items.added(i))
            std::abort();
        if (kind == VynVodKind::Films && (item.extension.isEmpty() || !item.alternativeIds.isEmpty()))
            std::abort();
        alternatives += item.alternativeIds.size();
        for (const int row : items.rowsOf(item.categoryId))
            if (row < 0 || row >= items.size())
                std::abort();
    }
    if (items.size() + alternatives > entries)
        std::abort();
    const QList<int> recent = vynRecentItems(items);
    if (recent.size() != std::min<qsizetype>(items.size(), kVynRecentCount))
        std::abort();
    for (qsizetype k = 1; k < recent.size(); ++k)
        if (items.added(recent[k - 1]) < items.added(recent[k]))
            std::abort();
}

bool same(const VynVodCatalog &a, const VynVodCatalog &b)
{
    if (a.categories.size() != b.categories.size() || a.items.size() != b.items.size())
        return false;
    for (qsizetype k = 0; k < a.categories.size(); ++k)
        if (a.categories[k].id != b.categories[k].id || a.categories[k].name != b.categories[k].name
            || a.categories[k].count != b.categories[k].count)
            return false;
    for (qsizetype i = 0; i < a.items.size(); ++i) {
        const VynVodItem x = a.items[i], y = b.items[i];
        if (x.id != y.id || x.name != y.name || x.categoryId != y.categoryId || x.image != y.image || x.year != y.year
            || x.rating != y.rating || x.extension != y.extension || x.added != y.added
            || x.alternativeIds != y.alternativeIds)
            return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *text = reinterpret_cast<const char *>(data);
    const char *cut = static_cast<const char *>(std::memchr(text, 0, size));
    const QByteArray categoriesText = cut ? QByteArray(text, cut - text) : QByteArray();
    const QByteArray listText = cut ? QByteArray(cut + 1, qsizetype(size) - (cut + 1 - text)) : QByteArray(text, qsizetype(size));
    const QJsonValue categories = decoded(categoriesText);
    const QJsonValue list = decoded(listText);
    for (const VynVodKind kind : {VynVodKind::Films, VynVodKind::Series}) {
        const VynListKind listKind = kind == VynVodKind::Films ? VynListKind::Films : VynListKind::Series;
        std::optional<VynVodCatalog> whole;
        try {
            whole = vynBuildVodCatalog(categories, list, kind, QStringLiteral("fr"));
        } catch (const VynFormatError &) {
            if (list.isArray())
                std::abort();
        }
        if (whole)
            check(*whole, list.toArray().size(), kind);
        const auto fast = VynContentList::fromJsonText(listText, listKind);
        if (!fast)
            continue;
        // The SIMD reader takes only a list QJsonDocument reads as one.
        if (!list.isArray() || !whole)
            std::abort();
        const VynVodCatalog read =
            vynBuildVodCatalog(categories, std::make_shared<const VynContentList>(*fast), kind, QStringLiteral("fr"));
        if (!same(read, *whole))
            std::abort();
    }
    return 0;
}
