#include "vyn_vod_catalog.h"

#include "vyn_content_identity.h"
#include "vyn_error.h"
#include "vyn_text_index.h"
#include "vyn_translations.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QVarLengthArray>
#include <algorithm>
#include <thread>

namespace {
// QStringView::trimmed, with the usual case (a printable ASCII character at both ends) decided
// without the call: the build trims every field it reads.
inline QStringView trimmedText(QStringView s)
{
    if (s.isEmpty())
        return s;
    const char16_t first = s.front().unicode(), last = s.back().unicode();
    if (first > u' ' && first < 0x7F && last > u' ' && last < 0x7F)
        return s;
    return s.trimmed();
}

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
    const qint64 value = added.type == VynContentList::Type::String ? trimmedText(added.text).toLongLong(&ok)
                                                                     : vynListText(added).toLongLong(&ok);
    return ok ? value : 0;
}

// The content identity and the date of every entry that has an id and a name, made on two threads
// (the identity rules are the larger part of a catalog's build), the identities in one buffer per
// thread: no string per entry.
class Identities
{
public:
    explicit Identities(const VynContentList &list)
        : m_half(list.size() / 2), m_offset(size_t(list.size()), -1), m_length(size_t(list.size()), 0),
          m_hash(size_t(list.size()), 0), m_added(size_t(list.size()), 0)
    {
        std::thread other([this, &list] { make(list, 1, m_half, list.size()); });
        make(list, 0, 0, m_half);
        other.join();
    }

    bool has(qsizetype entry) const { return m_offset[size_t(entry)] >= 0; }
    QStringView of(qsizetype entry) const
    {
        return QStringView(m_text[entry >= m_half].data() + m_offset[size_t(entry)], m_length[size_t(entry)]);
    }
    quint64 hashOf(qsizetype entry) const { return m_hash[size_t(entry)]; }
    qint64 addedOf(qsizetype entry) const { return m_added[size_t(entry)]; }

private:
    void make(const VynContentList &list, int part, qsizetype from, qsizetype to)
    {
        std::vector<char16_t> &text = m_text[part];
        text.reserve(size_t(to - from) * 24);
        QVarLengthArray<char16_t, 256> key;
        for (qsizetype e = from; e < to; ++e) {
            if (vynListBlank(list.value(e, VynContentList::Id)))
                continue;
            const VynContentList::Value name = list.value(e, VynContentList::Name);
            if (name.type == VynContentList::Type::String) {
                const QStringView trimmed = trimmedText(name.text);
                if (trimmed.isEmpty())
                    continue;
                vynContentIdentityInto(trimmed, key);
            } else {
                const QString made = vynListText(name);
                if (made.isEmpty())
                    continue;
                vynContentIdentityInto(made, key);
            }
            if (key.isEmpty()) // an entry without identity is never shown
                continue;
            m_offset[size_t(e)] = qint64(text.size());
            m_length[size_t(e)] = qint32(key.size());
            m_hash[size_t(e)] = vynFastTextHash(QStringView(key.constData(), key.size()));
            m_added[size_t(e)] = ::addedOf(list, e);
            text.insert(text.end(), key.begin(), key.end());
        }
    }

    qsizetype m_half;
    std::vector<qint64> m_offset; // into m_text of the entry's half; -1 none
    std::vector<qint32> m_length;
    std::vector<quint64> m_hash;
    std::vector<qint64> m_added;
    std::vector<char16_t> m_text[2];
};
} // namespace

bool vynListBlank(const VynContentList::Value &value)
{
    switch (value.type) {
    case VynContentList::Type::String: return trimmedText(value.text).isEmpty();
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
        const QStringView text = trimmedText(value.text);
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

// The items of a compact list: entries grouped by content identity, groups in the order their
// identity first appears, each group's entries best-scored first (equal scores in list order).
class VynVodItemsBuilder
{
public:
    static VynVodItems build(const VynContentListPtr &list, bool films, const QString &preferredLanguage)
    {
        VynVodItems items;
        items.m_list = list;
        items.m_films = films;
        groupByIdentity(*list, items);
        orderByScore(*list, items, preferredLanguage);
        fileByCategory(items);
        return items;
    }

private:
    // Also each group's newest date.
    static void groupByIdentity(const VynContentList &list, VynVodItems &items)
    {
        std::vector<qint32> groupOf(size_t(list.size()), -1);
        std::vector<qint32> sizes;
        items.m_added.clear();
        {
            const Identities identities(list);
            VynTextIndex index(list.size());
            QList<QStringView> keys;
            for (qsizetype e = 0; e < list.size(); ++e) {
                if (!identities.has(e))
                    continue;
                const QStringView key = identities.of(e);
                qint32 group = index.findOrAdd(key, identities.hashOf(e), keys, qint32(keys.size()));
                if (group < 0) {
                    group = qint32(keys.size());
                    keys.append(key);
                    sizes.push_back(0);
                    items.m_added.push_back(0);
                }
                groupOf[size_t(e)] = group;
                ++sizes[size_t(group)];
                items.m_added[size_t(group)] = std::max(items.m_added[size_t(group)], identities.addedOf(e));
            }
        }
        // Each group's entries in list order, as one array cut by m_first.
        items.m_first.resize(sizes.size() + 1);
        items.m_first[0] = 0;
        for (size_t g = 0; g < sizes.size(); ++g)
            items.m_first[g + 1] = items.m_first[g] + sizes[g];
        items.m_entries.resize(size_t(items.m_first.back()));
        std::vector<qint32> next(items.m_first.begin(), items.m_first.end() - 1);
        for (qsizetype e = 0; e < list.size(); ++e)
            if (const qint32 g = groupOf[size_t(e)]; g >= 0)
                items.m_entries[size_t(next[size_t(g)]++)] = qint32(e);
    }

    static void orderByScore(const VynContentList &list, VynVodItems &items, const QString &preferredLanguage)
    {
        QList<std::pair<int, qint32>> scored;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const auto begin = items.m_entries.begin() + items.m_first[size_t(i)];
            const auto end = items.m_entries.begin() + items.m_first[size_t(i) + 1];
            if (end - begin < 2)
                continue;
            scored.clear();
            for (auto e = begin; e != end; ++e) {
                const VynContentList::Value name = list.value(*e, VynContentList::Name);
                const int score = name.type == VynContentList::Type::String
                    ? vynSourceScore(trimmedText(name.text), preferredLanguage)
                    : vynSourceScore(vynListText(name), preferredLanguage);
                scored.append({score, *e});
            }
            std::stable_sort(scored.begin(), scored.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
            for (qsizetype k = 0; k < scored.size(); ++k)
                begin[k] = scored[k].second;
        }
    }

    // Category ids are few: each is made once, and items find theirs by a view of the list's text.
    static void fileByCategory(VynVodItems &items)
    {
        const VynContentList &list = *items.m_list;
        std::vector<qint32> categoryOf(size_t(items.size()));
        QStringList ids;
        QList<QStringView> keys;
        VynTextIndex index(items.size());
        for (qsizetype i = 0; i < items.size(); ++i) {
            const VynContentList::Value value = list.value(items.m_entries[size_t(items.m_first[size_t(i)])],
                                                           VynContentList::CategoryId);
            QString made;
            const QStringView id = value.type == VynContentList::Type::String ? trimmedText(value.text)
                                                                               : QStringView(made = vynListText(value));
            qint32 category = index.findOrAdd(id, vynFastTextHash(id), keys, qint32(keys.size()));
            if (category < 0) {
                category = qint32(keys.size());
                ids.append(id.toString());
                keys.append(ids.constLast());
            }
            categoryOf[size_t(i)] = category;
        }
        items.fileByCategory(categoryOf, std::move(ids));
    }
};

VynVodItems::VynVodItems(QList<VynVodItem> made) : m_made(std::move(made))
{
    m_added.reserve(size_t(m_made.size()));
    std::vector<qint32> categoryOf;
    categoryOf.reserve(size_t(m_made.size()));
    QHash<QString, qint32> known;
    QStringList ids;
    for (const VynVodItem &item : std::as_const(m_made)) {
        m_added.push_back(item.added);
        const auto it = known.constFind(item.categoryId);
        if (it != known.cend()) {
            categoryOf.push_back(*it);
        } else {
            categoryOf.push_back(qint32(ids.size()));
            known.insert(item.categoryId, qint32(ids.size()));
            ids.append(item.categoryId);
        }
    }
    fileByCategory(categoryOf, std::move(ids));
}

void VynVodItems::fileByCategory(const std::vector<qint32> &categoryOf, QStringList ids)
{
    m_categoryOf.reserve(ids.size());
    for (qsizetype k = 0; k < ids.size(); ++k)
        m_categoryOf.insert(ids[k], qint32(k));
    m_categoryFirst.assign(size_t(ids.size()) + 1, 0);
    for (const qint32 c : categoryOf)
        ++m_categoryFirst[size_t(c) + 1];
    for (size_t k = 1; k < m_categoryFirst.size(); ++k)
        m_categoryFirst[k] += m_categoryFirst[k - 1];
    m_byCategory.resize(categoryOf.size());
    std::vector<qint32> next(m_categoryFirst.begin(), m_categoryFirst.end() - 1);
    for (size_t i = 0; i < categoryOf.size(); ++i)
        m_byCategory[size_t(next[size_t(categoryOf[i])]++)] = qint32(i);
}

QString VynVodItems::text(qsizetype i, VynContentList::Field field) const
{
    return vynListText(m_list->value(m_entries[size_t(m_first[size_t(i)])], field));
}

QString VynVodItems::id(qsizetype i) const
{
    return m_list ? text(i, VynContentList::Id) : m_made[i].id;
}

QString VynVodItems::name(qsizetype i) const
{
    return m_list ? text(i, VynContentList::Name) : m_made[i].name;
}

QString VynVodItems::image(qsizetype i) const
{
    return m_list ? text(i, VynContentList::Image) : m_made[i].image;
}

QString VynVodItems::year(qsizetype i) const
{
    if (!m_list)
        return m_made[i].year;
    const QString year = text(i, VynContentList::Year);
    return year.isEmpty() ? text(i, VynContentList::ReleaseDate) : year;
}

QString VynVodItems::rating(qsizetype i) const
{
    return m_list ? text(i, VynContentList::Rating) : m_made[i].rating;
}

QString VynVodItems::subtitle(qsizetype i) const
{
    VynVodItem item;
    item.year = year(i);
    item.rating = rating(i);
    return vynVodSubtitle(item);
}

VynVodItem VynVodItems::operator[](qsizetype i) const
{
    if (!m_list)
        return m_made[i];
    VynVodItem item;
    item.id = id(i);
    item.name = name(i);
    item.categoryId = text(i, VynContentList::CategoryId);
    item.image = image(i);
    item.year = year(i);
    item.rating = rating(i);
    if (m_films)
        item.extension = vynListText(m_list->value(m_entries[size_t(m_first[size_t(i)])], VynContentList::Extension),
                                     QStringLiteral("mp4"));
    item.added = added(i);
    if (!m_films) {
        for (qint32 k = m_first[size_t(i)] + 1; k < m_first[size_t(i) + 1]; ++k) {
            const QString other = vynListText(m_list->value(m_entries[size_t(k)], VynContentList::Id));
            if (!other.isEmpty())
                item.alternativeIds.append(other);
        }
    }
    return item;
}

QList<int> VynVodItems::rowsOf(const QString &categoryId) const
{
    const auto it = m_categoryOf.constFind(categoryId);
    if (it == m_categoryOf.cend())
        return {};
    return QList<int>(m_byCategory.begin() + m_categoryFirst[size_t(*it)],
                      m_byCategory.begin() + m_categoryFirst[size_t(*it) + 1]);
}

int VynVodItems::countOf(const QString &categoryId) const
{
    const auto it = m_categoryOf.constFind(categoryId);
    return it == m_categoryOf.cend() ? 0 : m_categoryFirst[size_t(*it) + 1] - m_categoryFirst[size_t(*it)];
}

qsizetype VynVodItems::bytes() const
{
    const auto held = [](const auto &v) { return qsizetype(v.capacity() * sizeof(v[0])); };
    return held(m_entries) + held(m_first) + held(m_added) + held(m_byCategory) + held(m_categoryFirst)
        + m_made.capacity() * qsizetype(sizeof(VynVodItem));
}

VynVodCatalog vynBuildVodCatalog(const QJsonValue &categories, const QJsonValue &list, VynVodKind kind,
                                 const QString &preferredLanguage)
{
    const auto compact = std::make_shared<const VynContentList>(VynContentList::fromJson(
        list, kind == VynVodKind::Films ? VynListKind::Films : VynListKind::Series));
    return vynBuildVodCatalog(categories, compact, kind, preferredLanguage);
}

VynVodCatalog vynBuildVodCatalog(const QJsonValue &categories, const VynContentListPtr &list, VynVodKind kind,
                                 const QString &preferredLanguage)
{
    const bool films = kind == VynVodKind::Films;
    if (!list->isArray())
        throw VynFormatError(films ? QStringLiteral("liste films invalide") : QStringLiteral("liste séries invalide"));
    VynVodCatalog out;
    out.items = VynVodItemsBuilder::build(list, films, preferredLanguage);

    const int total = int(out.items.size());
    const char *allTitle =
        films ? QT_TRANSLATE_NOOP("Vyn", "Tous les films") : QT_TRANSLATE_NOOP("Vyn", "Toutes les séries");
    out.categories.append({QString::fromUtf8(allTitle), total, QString()});
    out.categories.append({QStringLiteral("Nouveautés"), std::min(total, kVynRecentCount), kVynRecentId});
    if (categories.isArray()) {
        for (const QJsonValue &v : categories.toArray()) {
            if (!v.isObject())
                continue;
            const QJsonObject o = v.toObject();
            const QString id = field(o, u"category_id");
            const QString name = field(o, u"category_name");
            out.categories.append({name.isEmpty() ? QStringLiteral("Sans catégorie") : name, out.items.countOf(id), id});
        }
    }
    return out;
}

QList<int> vynRecentItems(const VynVodItems &items)
{
    QList<int> order(items.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    // Newest first; equal dates keep catalog order. Only the first 100 are put in order.
    const auto newer = [&items](int a, int b) {
        return items.added(a) != items.added(b) ? items.added(a) > items.added(b) : a < b;
    };
    const int keep = std::min(int(order.size()), kVynRecentCount);
    std::partial_sort(order.begin(), order.begin() + keep, order.end(), newer);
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
