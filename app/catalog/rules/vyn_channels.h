#pragma once
// Channel sources and merging: the source record, the merged channel, the name
// clean-up, the grouping key with its "tv:" identifier, and the announced picture height.

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <iterator>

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

// The ordered sources of one channel. A merge gives all its channels one shared list of sources and
// one shared list of positions, each channel a range of those positions: 200,000 sources are then
// neither copied nor freed channel by channel, and a copy of a channel costs two reference counts.
// A list built by hand (from a QList, or by append) holds its own sources.
class VynChannelSources
{
public:
    VynChannelSources() = default;
    VynChannelSources(QList<VynChannelSource> sources) // implicit: wherever a list of sources is given
        : m_all(std::move(sources)), m_count(m_all.size()) {}
    VynChannelSources(std::initializer_list<VynChannelSource> sources)
        : VynChannelSources(QList<VynChannelSource>(sources)) {}
    // all[order[begin]], ..., all[order[begin + count - 1]].
    VynChannelSources(QList<VynChannelSource> all, QList<qint32> order, qsizetype begin, qsizetype count)
        : m_all(std::move(all)), m_order(std::move(order)), m_begin(begin), m_count(count) {}

    qsizetype size() const { return m_count; }
    qsizetype count() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    const VynChannelSource &at(qsizetype i) const
    {
        Q_ASSERT(i >= 0 && i < m_count);
        return m_all.at(m_order.isEmpty() ? m_begin + i : m_order.at(m_begin + i));
    }
    const VynChannelSource &operator[](qsizetype i) const { return at(i); }
    const VynChannelSource &first() const { return at(0); }
    const VynChannelSource &constFirst() const { return at(0); }
    const VynChannelSource &last() const { return at(m_count - 1); }

    class const_iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = VynChannelSource;
        using difference_type = qsizetype;
        using pointer = const VynChannelSource *;
        using reference = const VynChannelSource &;
        const_iterator() = default;
        const_iterator(const VynChannelSources *list, qsizetype i) : m_list(list), m_i(i) {}
        reference operator*() const { return m_list->at(m_i); }
        pointer operator->() const { return &m_list->at(m_i); }
        reference operator[](qsizetype n) const { return m_list->at(m_i + n); }
        const_iterator &operator++() { ++m_i; return *this; }
        const_iterator operator++(int) { const_iterator was = *this; ++m_i; return was; }
        const_iterator &operator--() { --m_i; return *this; }
        const_iterator operator--(int) { const_iterator was = *this; --m_i; return was; }
        const_iterator &operator+=(qsizetype n) { m_i += n; return *this; }
        const_iterator &operator-=(qsizetype n) { m_i -= n; return *this; }
        friend const_iterator operator+(const_iterator it, qsizetype n) { return it += n; }
        friend const_iterator operator+(qsizetype n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, qsizetype n) { return it -= n; }
        friend qsizetype operator-(const const_iterator &a, const const_iterator &b) { return a.m_i - b.m_i; }
        friend auto operator<=>(const const_iterator &a, const const_iterator &b) { return a.m_i <=> b.m_i; }
        friend bool operator==(const const_iterator &a, const const_iterator &b) { return a.m_i == b.m_i; }

    private:
        const VynChannelSources *m_list = nullptr;
        qsizetype m_i = 0;
    };
    using iterator = const_iterator;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_count}; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    QList<VynChannelSource> toList() const;
    // A list of its own whose texts are copies: what a channel kept after its merge is gone holds,
    // since a view keeps the whole merged list alive, and its texts the blocks they were cut from.
    VynChannelSources compacted() const;
    void append(const VynChannelSource &source);
    VynChannelSources &operator<<(const VynChannelSource &source)
    {
        append(source);
        return *this;
    }
    friend bool operator==(const VynChannelSources &a, const VynChannelSources &b)
    {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    QList<VynChannelSource> m_all;
    // Positions into m_all (32 bits: a list of sources is far below 2^31 entries); empty: m_all in
    // order from m_begin.
    QList<qint32> m_order;
    qsizetype m_begin = 0;
    qsizetype m_count = 0;
};

// A live channel with its ordered, non-empty list of sources.
struct VynMergedChannel
{
    QString id;   // "tv:" + 24 lower-case hexadecimal characters
    QString name; // vynChannelName of the first source's name
    VynChannelSources sources;
    // What tells it apart from channels of the same name in its list ("BE", "Sport · HD"); "" when
    // its name is its own. Shown beside the name; never part of the id.
    QString qualifier = {};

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

// Sets the qualifier of every channel of the list whose display name (letter case ignored) another
// channel of the list shares: what differs among those namesakes, taken from their first source in
// this order, as many as it takes to tell them apart: the country (the name's prefix that the name
// cleaning removed, else the country field or the guide id's country, else the group's country), the
// group title, the feed of the guide id ("East" of "Channel.us@East"), the quality (4K, FHD, HD, SD),
// the number of sources ("×3"). Channels whose name is alone get "".
void vynQualifyNamesakes(QList<VynMergedChannel> &channels);
// The same, moving the sources into the channels instead of sharing them.
QList<VynMergedChannel> vynMergeChannels(QList<VynChannelSource> &&sources);
