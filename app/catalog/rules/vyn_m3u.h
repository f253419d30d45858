#pragma once
// The M3U playlist parser: extended M3U text -> categories and channel maps.
// Pure and synchronous; it runs on a background worker. Byte entry points parse UTF-8 or
// ISO-8859-1 bodies without first widening the whole text to UTF-16 (a 40 MB playlist would
// otherwise cost 80 MB more), with results identical to parsing the decoded text.

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

class VynJsonWriter;

// One channel map. "category_id" is groupTitle and "stream_id" is url (the same text).
struct VynM3uChannel
{
    QString name;        // "tvg-name", or the display title when that is absent or empty
    QString displayName; // text after the first unquoted comma, trimmed
    QString groupTitle;  // "group-title", or "Sans catégorie"
    QString url;         // the stream address line
    QString streamIcon;  // "tvg-logo" or ""
    QString tvgId;       // "tvg-id" or ""
    QString country;     // "tvg-country" or ""
    QString language;    // "tvg-language" or ""

    // The channel map, members in the order `vyn-tool m3u` and the caches have always written them.
    void writeJson(VynJsonWriter &out) const;
    QJsonObject toJson() const;
    bool operator==(const VynM3uChannel &) const = default;
};
Q_DECLARE_TYPEINFO(VynM3uChannel, Q_RELOCATABLE_TYPE);

// A parsed playlist in compact form: the text it was parsed from (shared, never copied when given
// as a QByteArray or QString) and, per channel, where each field sits in it. Fields become QStrings
// only when asked for; the JSON forms are written straight from the text.
class VynM3uPlaylist
{
public:
    qsizetype channelCount() const { return m_entries.size(); }
    qsizetype categoryCount() const { return m_countries.isEmpty() ? m_categories.size() : m_countries.size(); }
    VynM3uChannel channel(qsizetype index) const;
    // Distinct group titles in order of first emission ({"id": g, "name": g}).
    QString category(qsizetype index) const;
    // Every channel (or category) as strings, for callers that keep them.
    QList<VynM3uChannel> channels() const;
    QStringList categories() const;

    // A playlist without any group title (every entry in "Sans catégorie") is one list of thousands:
    // it gets one category per country instead, the entry's tvg-country, else the country suffix of
    // its tvg-id ("France24.fr@SD" gives "FR"); entries without either stay in "Sans catégorie". Only
    // the written forms' categories and "category_id" change (not toJson's): the group title, which the merge keys and
    // channel ids are made of, stays. Nothing changes unless two countries or more are found.
    void groupByCountry();
    bool groupedByCountry() const { return !m_countries.isEmpty(); }

    // {"categories": [...], "channels": [...]}, members in that same fixed order.
    void writeJson(VynJsonWriter &out) const;
    void writeCategoriesJson(VynJsonWriter &out) const;
    void writeChannelsJson(VynJsonWriter &out) const;
    QJsonObject toJson() const;

    // Where one field sits in the text, in code units (bytes, or UTF-16 units for decoded text).
    struct Span
    {
        quint32 at = 0;
        quint32 size = 0;
    };
    struct Entry
    {
        Span name, displayName, url, logo, tvgId, country, language;
        quint32 category = 0; // index in the category list
    };
    struct Category
    {
        Span text;
        bool fallback = false; // no group title: "Sans catégorie"
    };
    enum class Encoding : quint8 { Utf8, Latin1, Utf16 };

private:
    friend struct VynM3uParser; // fills the lists

    QString text(Span span) const;
    QString categoryText(quint32 index) const;
    void writeText(VynJsonWriter &out, Span span) const;
    void writeCategory(VynJsonWriter &out, quint32 index) const;

    Encoding m_encoding = Encoding::Utf8;
    QByteArray m_bytes; // UTF-8 or ISO-8859-1 text
    QString m_text;     // decoded text
    QList<Entry> m_entries;
    QList<Category> m_categories;
    QStringList m_countries;    // after groupByCountry: the categories, in order of first appearance
    QList<quint32> m_countryOf; // per entry: its index in m_countries
};

// The country code of an M3U entry for grouping: the first code of tvg-country ("fr", "FR;BE"), else
// the suffix of tvg-id after its last "." (a feed after "@" left out), in upper case; "" for none.
QString vynM3uCountryOf(QStringView tvgCountry, QStringView tvgId);

// The playlist of decoded text; the playlist shares the text.
// Every parser throws VynFormatError for a text of 4 GiB or more.
VynM3uPlaylist vynParseM3u(const QString &text);
VynM3uPlaylist vynParseM3u(QStringView text); // parses a copy
// The same over bytes already known to be valid UTF-8 (results equal vynParseM3u(QString::fromUtf8(bytes))).
VynM3uPlaylist vynParseM3uUtf8(const QByteArray &utf8);
// The same over ISO-8859-1 bytes (results equal vynParseM3u(QString::fromLatin1(bytes))).
VynM3uPlaylist vynParseM3uLatin1(const QByteArray &latin1);
// A downloaded body: picks the character set by the response text rule (vyn_response_text.h) and
// parses without widening. Throws VynFormatError when an explicit charset is violated.
VynM3uPlaylist vynParseM3uBody(const QByteArray &body, QByteArrayView contentType = {});

// The byte parsers skip plain bytes a block at a time with the processor's vector unit; the portable
// form gives the same results everywhere. For tests, which run both; not for use while parsing.
void vynM3uUsePortableScan(bool portable);

// The attribute lookup and display-title walk, exposed for tests.
QString vynM3uAttribute(QStringView extinfLine, QLatin1StringView name);
QString vynM3uDisplayTitle(QStringView extinfLine);
