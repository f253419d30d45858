#pragma once
// Channel sources and merging: the source record, the merged channel, the name
// clean-up, the grouping key with its "tv:" identifier, and the announced picture height.

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

class VynJsonWriter;
struct VynM3uChannel;

// One stream of a live channel. All fields are text, "" when unknown.
struct VynChannelSource
{
    QString streamId;     // "stream_id"
    QString url;          // "url"
    QString name;         // "name"
    QString tvgId;        // "tvg_id"
    QString groupTitle;   // "group_title"
    QString country;      // "country"
    QString streamIcon;   // "stream_icon"
    QString language;     // "language"
    QString categoryId;   // "category_id"
    QString qualityLabel; // "quality_label"

    // vynAnnouncedHeight(name + " " + qualityLabel).
    int announcedHeight() const;

    // Reads an M3U channel map, an Xtream live stream object or the record's own JSON form.
    static VynChannelSource fromJson(const QJsonObject &json, const QHash<QString, QString> &categoryNames = {});
    // The same as fromJson(channel.toJson()), without the JSON detour.
    static VynChannelSource fromM3u(const VynM3uChannel &channel);
    // The ten keys in the order the live cache has always written them: older caches and readers of
    // the file compare it byte for byte.
    QJsonObject toJson() const;
    void writeJson(VynJsonWriter &out) const;
    bool operator==(const VynChannelSource &) const = default;
};
Q_DECLARE_TYPEINFO(VynChannelSource, Q_RELOCATABLE_TYPE);

// A live channel with its ordered, non-empty list of sources.
struct VynMergedChannel
{
    QString id;   // "tv:" + 24 lower-case hexadecimal characters
    QString name; // vynChannelName of the first source's name
    QList<VynChannelSource> sources;

    // The set of the sources' categoryId values, in order of first appearance.
    QStringList categoryIds() const;
};

// The text form of a JSON value as servers mean it: a number becomes its decimal text (ids arrive as
// numbers from some servers and as strings from others); a null
// or undefined value gives a null QString.
QString vynJsonText(const QJsonValue &value);

QString vynChannelName(const QString &name);
int vynAnnouncedHeight(QStringView text);

// The grouping key of one source as its compact JSON text ("" when the url is empty).
QString vynChannelKey(const VynChannelSource &source);
// "tv:" + the first 24 hexadecimal characters of SHA-256 of the key text in UTF-8.
QString vynChannelIdForKey(const QString &keyText);

QList<VynMergedChannel> vynMergeChannels(const QList<VynChannelSource> &sources);
// The same, moving the sources into the channels instead of sharing them.
QList<VynMergedChannel> vynMergeChannels(QList<VynChannelSource> &&sources);
