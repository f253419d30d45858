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

struct VynM3uPlaylist
{
    QStringList categories; // distinct group titles in order of first emission ({"id": g, "name": g})
    QList<VynM3uChannel> channels;

    // {"categories": [...], "channels": [...]}, members in that same fixed order.
    void writeJson(VynJsonWriter &out) const;
    QJsonObject toJson() const;
};

// vynParseM3u / _parseM3u over decoded text.
VynM3uPlaylist vynParseM3u(QStringView text);
// The same over bytes already known to be valid UTF-8 (results equal vynParseM3u(QString::fromUtf8(bytes))).
VynM3uPlaylist vynParseM3uUtf8(QByteArrayView utf8);
// The same over ISO-8859-1 bytes (results equal vynParseM3u(QString::fromLatin1(bytes))).
VynM3uPlaylist vynParseM3uLatin1(QByteArrayView latin1);
// A downloaded body: picks the character set by the response text rule (vyn_response_text.h) and
// parses without widening. Throws VynFormatError when an explicit charset is violated.
VynM3uPlaylist vynParseM3uBody(QByteArrayView body, QByteArrayView contentType = {});

// The attribute lookup and display-title walk, exposed for tests.
QString vynM3uAttribute(QStringView extinfLine, QLatin1StringView name);
QString vynM3uDisplayTitle(QStringView extinfLine);
