#pragma once
// The film and series catalogs as the category pages show them: entries of one title merged by
// content identity (the best-scored entry kept, the newest date of all), category entries with
// counts, and the "Nouveautés" order. Pure functions over the server's JSON, run on a worker.

#include "vyn_content_list.h"

#include <QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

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

struct VynVodCategory
{
    QString name;
    int count = 0;
    QString id; // "" all items, "@recent" the newest
};

struct VynVodCatalog
{
    QList<VynVodCategory> categories;
    QList<VynVodItem> items;
};

enum class VynVodKind { Films, Series };

inline const QString kVynRecentId = QStringLiteral("@recent");
inline constexpr int kVynRecentCount = 100;

// The page's catalog from the answers of the categories and list actions. Throws VynFormatError
// ("liste films invalide" / "liste séries invalide") when the list is not a list. `preferredLanguage`
// is the stored audio language the source score favours.
VynVodCatalog vynBuildVodCatalog(const QJsonValue &categories, const QJsonValue &list, VynVodKind kind,
                                 const QString &preferredLanguage = QString());
// The same from the list in the content cache's compact form.
VynVodCatalog vynBuildVodCatalog(const QJsonValue &categories, const VynContentList &list, VynVodKind kind,
                                 const QString &preferredLanguage = QString());
// A list field as trimmed text, or the fallback when that is empty (vynText's rule).
QString vynListText(const VynContentList::Value &value, const QString &fallback = QString());
// Whether vynListText gives nothing, without making the text.
bool vynListBlank(const VynContentList::Value &value);
// Positions into `items` of the 100 most recently added, newest first, ties in catalog order.
QList<int> vynRecentItems(const QList<VynVodItem> &items);
// "year  •  rating", the empty ones left out.
QString vynVodSubtitle(const VynVodItem &item);

// The catalog of the configured source as the page loads it: both actions through the content cache
// (started together), merged on a background worker.
QCoro::Task<VynVodCatalog> vynLoadVodCatalog(VynVodKind kind);
