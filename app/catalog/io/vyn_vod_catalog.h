#pragma once
// The film and series catalogs as the category pages show them: entries of one title merged by
// content identity (the best-scored entry kept, the newest date of all), category entries with
// counts, and the "Nouveautés" order. Pure functions over the server's JSON, run on a worker.

#include "vyn_content_list.h"

#include <QCoroTask>
#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

struct VynVodItem
{
    QString id;
    QString name;
    QString categoryId;
    QString image;
    QString year;
    QString rating;
    QString extension; // films only: "mp4" when the server gives none
    qint64 added = 0;
    QStringList alternativeIds; // series only: the ids of the other entries, best first
};

// The items of a category page. Films and series stay in the compact list the cache gave: an item is
// the position of its shown entry and of its other entries, its newest date and its category, and its
// texts are made only when asked for (a grid makes them for the posters in view). Items made
// elsewhere (the radio page's stations) are kept as they are.
class VynVodItems
{
public:
    VynVodItems() = default;
    explicit VynVodItems(QList<VynVodItem> made);

    qsizetype size() const { return qsizetype(m_added.size()); }
    bool isEmpty() const { return m_added.empty(); }
    // The whole item (made on each call).
    VynVodItem operator[](qsizetype i) const;
    QString id(qsizetype i) const;
    QString name(qsizetype i) const;
    QString image(qsizetype i) const;
    // vynVodSubtitle of the item.
    QString subtitle(qsizetype i) const;
    qint64 added(qsizetype i) const { return m_added[size_t(i)]; }
    // Positions of the items whose category id is `categoryId`, in catalog order.
    QList<int> rowsOf(const QString &categoryId) const;
    int countOf(const QString &categoryId) const;
    // Heap bytes held besides the shared compact list, for the benchmarks.
    qsizetype bytes() const;

private:
    friend class VynVodItemsBuilder;
    QString text(qsizetype i, VynContentList::Field field) const;
    QString year(qsizetype i) const;
    QString rating(qsizetype i) const;
    // Files the items under their category: `categoryOf` gives each item's position in `ids`.
    void fileByCategory(const std::vector<qint32> &categoryOf, QStringList ids);

    QList<VynVodItem> m_made;        // made items, or
    VynContentListPtr m_list;        // the compact list, and for each item:
    bool m_films = true;
    std::vector<qint32> m_entries;   // its entries, the shown one first: m_entries[m_first[i]...]
    std::vector<qint32> m_first;     // size() + 1 bounds
    std::vector<qint64> m_added;     // the newest date of its entries
    // Items by category: each id's position, and the positions of each category's items in
    // catalog order.
    QHash<QString, qint32> m_categoryOf;
    std::vector<qint32> m_byCategory;
    std::vector<qint32> m_categoryFirst; // bounds in m_byCategory, one more than the categories
};

struct VynVodCategory
{
    QString name;
    int count = 0;
    QString id; // "" all items, "@recent" the newest
};

struct VynVodCatalog
{
    QList<VynVodCategory> categories;
    VynVodItems items;
};

enum class VynVodKind { Films, Series };

inline const QString kVynRecentId = QStringLiteral("@recent");
inline constexpr int kVynRecentCount = 100;

// The page's catalog from the answers of the categories and list actions. Throws VynFormatError
// ("liste films invalide" / "liste séries invalide") when the list is not a list. `preferredLanguage`
// is the stored audio language the source score favours.
VynVodCatalog vynBuildVodCatalog(const QJsonValue &categories, const QJsonValue &list, VynVodKind kind,
                                 const QString &preferredLanguage = QString());
// The same from the list in the content cache's compact form, which the items go on reading.
VynVodCatalog vynBuildVodCatalog(const QJsonValue &categories, const VynContentListPtr &list, VynVodKind kind,
                                 const QString &preferredLanguage = QString());
// A list field as trimmed text, or the fallback when that is empty (vynText's rule).
QString vynListText(const VynContentList::Value &value, const QString &fallback = QString());
// Whether vynListText gives nothing, without making the text.
bool vynListBlank(const VynContentList::Value &value);
// Positions into `items` of the 100 most recently added, newest first, ties in catalog order.
QList<int> vynRecentItems(const VynVodItems &items);
// "year  •  rating", the empty ones left out.
QString vynVodSubtitle(const VynVodItem &item);

// The catalog of the configured source as the page loads it: both actions through the content cache
// (started together), merged on a background worker.
QCoro::Task<VynVodCatalog> vynLoadVodCatalog(VynVodKind kind);
