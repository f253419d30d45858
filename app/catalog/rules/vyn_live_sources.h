#pragma once
// The live cache's text read straight into channel sources: the category names, one source per
// channel object, and what the radio list needs besides. Read with a SIMD parser; whenever a value is
// one it reads otherwise than QJsonDocument (a number that is not a plain integer, an array or object
// in a kept field, a nesting past 512 levels, anything it refuses), the whole text goes to
// QJsonDocument instead, so both give the same result.

#include "vyn_channels.h"
#include "vyn_playlist_url.h"

#include <QByteArrayView>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

struct VynLiveSources
{
    enum Missing : quint8 { NoStreamId = 1, NoName = 2, NoCategoryId = 4 }; // absent or null
    struct Category
    {
        QString id;   // text form of "id", null when missing
        QString name; // text form of "name", null when missing
        bool operator==(const Category &) const = default;
    };
    std::optional<QString> source;          // text form of "source"; nothing when absent or null
    QList<Category> categories;             // the category objects in list order
    QHash<QString, QString> categoryNames;  // text form of "id" ("null" when missing) -> of "name"
    qsizetype channelEntries = -1;          // entries of the channel list (any kind); -1: no list
    QList<VynChannelSource> sources;        // one per channel object, in list order
    QList<quint8> missing;                  // per source: Missing flags

    // The key the category table is read with: the text form of "category_id", "null" when missing.
    QString categoryKey(qsizetype i) const
    {
        return (missing[i] & NoCategoryId) ? QStringLiteral("null") : sources[i].categoryId;
    }
};

// Nothing when the text is not a JSON object.
std::optional<VynLiveSources> vynLiveSourcesFromText(QByteArrayView text);
// The SIMD reader alone: nothing when it leaves the text to QJsonDocument (for the agreement tests).
std::optional<VynLiveSources> vynLiveSourcesSimd(QByteArrayView text);
// The same from a decoded object.
VynLiveSources vynLiveSourcesFromJson(const QJsonObject &cache);

// The live lists of an Xtream server's answers as the live cache stores them: the category objects
// reduced to {id, name} (texts; a missing id reads "null", a missing name "Sans catégorie"), each
// stream object with an id and a name kept whole with its live address in "url". Elements that are
// not objects, and streams without an id or with a blank name, are left out.
struct VynLiveLists
{
    QByteArray categories; // a JSON list
    QByteArray channels;   // a JSON list
    qsizetype categoryCount = 0;
    qsizetype channelCount = 0;
};
VynLiveLists vynXtreamLiveLists(const QJsonArray &categories, const QJsonArray &streams,
                                const VynXtreamCredentials &credentials);
