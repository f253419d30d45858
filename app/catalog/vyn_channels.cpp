#include "vyn_channels.h"

#include "vyn_json_writer.h"
#include "vyn_m3u.h"
#include "vyn_text.h"
#include "vyn_words.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <cmath>

using namespace vyn::text;
namespace words = vyn::words;

namespace {

// The country words of Part 3.4 (key -> code).
QString countryCode(QStringView key)
{
    struct C
    {
        const char16_t *key;
        const char16_t *code;
    };
    static constexpr C table[] = {
        {u"fr", u"fr"}, {u"france", u"fr"}, {u"uk", u"gb"},     {u"gb", u"gb"},       {u"us", u"us"},
        {u"usa", u"us"}, {u"ca", u"ca"},     {u"canada", u"ca"}, {u"be", u"be"},       {u"belgique", u"be"},
        {u"ch", u"ch"},  {u"suisse", u"ch"}, {u"ma", u"ma"},     {u"maroc", u"ma"},    {u"dz", u"dz"},
        {u"algerie", u"dz"}, {u"tn", u"tn"}, {u"it", u"it"},     {u"es", u"es"},       {u"de", u"de"},
        {u"pt", u"pt"},
    };
    if (key.size() < 2 || key.size() > 8)
        return QString();
    for (const C &c : table)
        if (key == QStringView(c.key))
            return QString::fromUtf16(c.code);
    return QString();
}

// _prefix: ^(france|fr|...|pt)\s*[|:]\s* with the i flag. Returns the match end (or -1) and the
// word as written.
qsizetype matchPrefix(QStringView s, QString *word = nullptr)
{
    qsizetype i = 0;
    while (i < s.size() && isAsciiLetter(s[i].unicode()))
        ++i;
    if (i < 2 || i > 8)
        return -1;
    QString lowerWord(i, Qt::Uninitialized);
    for (qsizetype k = 0; k < i; ++k)
        lowerWord[k] = QChar(asciiLower(s[k].unicode()));
    if (countryCode(lowerWord).isEmpty())
        return -1;
    qsizetype j = i;
    while (j < s.size() && isJsSpace(s[j].unicode()))
        ++j;
    if (j >= s.size() || (s[j] != u'|' && s[j] != u':'))
        return -1;
    ++j;
    while (j < s.size() && isJsSpace(s[j].unicode()))
        ++j;
    if (word)
        *word = lowerWord;
    return j;
}

// Step 2 of vynChannelName: every `_quality` match becomes a blank.
QString removeQualityWords(QStringView s)
{
    QString out;
    qsizetype copied = 0;
    words::forEachWord(s, [&](words::Word w, qsizetype b, qsizetype e) -> qsizetype {
        qsizetype matchEnd = -1;
        switch (w) {
        case words::FullHd: case words::Fhd: case words::Uhd: case words::Hd: case words::Sd:
        case words::K4: case words::K8: case words::P2160: case words::P1080: case words::P720:
        case words::P576: case words::P480: case words::Hevc: case words::H265: case words::H264:
            matchEnd = e;
            break;
        case words::Full:
            matchEnd = words::fullHdTail(s, e);
            break;
        default:
            break;
        }
        if (matchEnd < 0)
            return e;
        // "4320" is not a `_quality` word (only 2160, 1080, 720, 576, 480 are).
        if (out.isNull())
            out.reserve(s.size());
        out.append(s.sliced(copied, b - copied));
        out.append(u' ');
        copied = matchEnd;
        return matchEnd;
    });
    if (out.isNull())
        return s.toString();
    out.append(s.sliced(copied));
    return out;
}

// Step 3: \s*[\[(](?:source|server|serveur)\s+[^\])]+[\])] -> blank, letter case ignored.
QString removeSourceMarkers(const QString &s)
{
    QString out;
    qsizetype copied = 0, pos = 0;
    const qsizetype n = s.size();
    while (pos < n) {
        qsizetype b = pos;
        while (b < n && s[b] != u'[' && s[b] != u'(')
            ++b;
        if (b >= n)
            break;
        qsizetype w = b + 1;
        qsizetype afterWord = -1;
        if (matchesAsciiAt(s, w, QLatin1StringView("source")))
            afterWord = w + 6;
        else if (matchesAsciiAt(s, w, QLatin1StringView("serveur")))
            afterWord = w + 7;
        else if (matchesAsciiAt(s, w, QLatin1StringView("server")))
            afterWord = w + 6;
        bool matched = false;
        qsizetype close = -1;
        if (afterWord >= 0 && afterWord < n && isJsSpace(s[afterWord].unicode())) {
            close = afterWord;
            while (close < n && s[close] != u']' && s[close] != u')')
                ++close;
            // \s+ takes at least one blank and [^\])]+ at least one more character.
            matched = close < n && close - afterWord >= 2;
        }
        if (!matched) {
            pos = b + 1;
            continue;
        }
        qsizetype start = b;
        while (start > copied && isJsSpace(s[start - 1].unicode()))
            --start;
        if (out.isNull())
            out.reserve(n);
        out.append(QStringView(s).sliced(copied, start - copied));
        out.append(u' ');
        copied = pos = close + 1;
    }
    if (out.isNull())
        return s;
    out.append(QStringView(s).sliced(copied));
    return out;
}

// Step 4: every run of [ ] ( ) | -> blank; step 5: `\s+` -> blank, trim.
QString bracketsAndBlanks(const QString &s)
{
    auto isBracket = [](char16_t c) { return c == u'[' || c == u']' || c == u'(' || c == u')' || c == u'|'; };
    QString out;
    out.reserve(s.size());
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        const char16_t c = s[i].unicode();
        if (isBracket(c)) {
            while (i < n && isBracket(s[i].unicode()))
                ++i;
            out.append(u' ');
        } else {
            out.append(QChar(c));
            ++i;
        }
    }
    return collapseSpaces(out);
}

bool epgCounts(const QString &t)
{
    return !t.isEmpty() && t != QLatin1StringView("0") && t != QLatin1StringView("null")
        && t != QLatin1StringView("none") && t != QLatin1StringView("unknown");
}

// What a group title gives the key (cached per merge: groups repeat).
struct GroupInfo
{
    QString key;        // g = norm(vynChannelName(groupTitle))
    QString prefixCode; // country from the group (step 4, second and third tests)
};

GroupInfo groupInfo(const QString &groupTitle)
{
    GroupInfo info;
    info.key = norm(vynChannelName(groupTitle));
    QString word;
    if (matchPrefix(groupTitle, &word) >= 0)
        info.prefixCode = countryCode(word);
    else
        info.prefixCode = countryCode(info.key);
    return info;
}

QString keyFor(const VynChannelSource &s, const GroupInfo &group)
{
    const QString nameKey = norm(vynChannelName(s.name));
    const QString c = norm(s.country);
    QString fieldCode = countryCode(c);
    if (fieldCode.isEmpty())
        fieldCode = c;
    QString prefixCode;
    QString word;
    if (matchPrefix(s.name, &word) >= 0)
        prefixCode = countryCode(word);
    else
        prefixCode = group.prefixCode;
    const bool conflict = !fieldCode.isEmpty() && !prefixCode.isEmpty() && fieldCode != prefixCode;
    const QString &region = fieldCode.isEmpty() ? prefixCode : fieldCode;
    const QString t = norm(s.tvgId);
    const QString &g = group.key;

    QString key;
    key.reserve(nameKey.size() + t.size() + g.size() + s.streamIcon.size() + s.url.size() + 40);
    key.append(u'[');
    appendJsonString(key, nameKey);
    auto add = [&key](QStringView part) {
        key.append(u',');
        appendJsonString(key, part);
    };
    if (epgCounts(t)) {
        add(u"epg");
        add(t);
        add(region);
        add(g);
        add(norm(s.language));
    } else if ((!region.isEmpty() || !s.streamIcon.isEmpty()) && !g.isEmpty()) {
        add(u"meta");
        add(region);
        add(g);
        add(s.streamIcon);
        add(norm(s.language));
    } else {
        add(u"single");
        add(s.url);
    }
    if (conflict)
        add(s.url);
    key.append(u']');
    return key;
}

QString doubleText(double d)
{
    // Dart's double.toString: integral values keep ".0"; exponents outside [-7, 21) use e-notation.
    if (std::isnan(d))
        return QStringLiteral("NaN");
    if (std::isinf(d))
        return d > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    const double a = std::fabs(d);
    if (a != 0 && (a >= 1e21 || a < 1e-6)) {
        QString t = QString::number(d, 'e', QLocale::FloatingPointShortest);
        t.replace(QLatin1StringView("e+0"), QLatin1StringView("e+")).replace(QLatin1StringView("e-0"), QLatin1StringView("e-"));
        return t;
    }
    QString t = QString::number(d, 'f', QLocale::FloatingPointShortest);
    if (!t.contains(u'.'))
        t.append(QLatin1StringView(".0"));
    return t;
}

} // namespace

QString vynJsonText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QString();
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const QVariant v = value.toVariant();
        if (v.metaType().id() == QMetaType::LongLong)
            return QString::number(v.toLongLong());
        return doubleText(value.toDouble());
    }
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    }
    return QString();
}

QString vynChannelName(const QString &name)
{
    QStringView s = name;
    const qsizetype prefixEnd = matchPrefix(s);
    if (prefixEnd >= 0)
        s = s.sliced(prefixEnd);
    const QString step2 = removeQualityWords(s);
    const QString step3 = removeSourceMarkers(step2);
    return bracketsAndBlanks(step3);
}

int vynAnnouncedHeight(QStringView text)
{
    bool h4320 = false, h2160 = false, h1080 = false, h720 = false, h480 = false, h576 = false;
    words::forEachWord(text, [&](words::Word w, qsizetype, qsizetype e) -> qsizetype {
        switch (w) {
        case words::K8: case words::P4320: h4320 = true; break;
        case words::K4: case words::Uhd: case words::P2160: h2160 = true; break;
        case words::Fhd: case words::FullHd: case words::P1080: h1080 = true; break;
        case words::Full: if (words::fullHdTail(text, e) >= 0) h1080 = true; break;
        case words::Hd: case words::P720: h720 = true; break;
        case words::P480: h480 = true; break;
        case words::Sd: case words::P576: h576 = true; break;
        default: break;
        }
        return e;
    });
    if (h4320) return 4320;
    if (h2160) return 2160;
    if (h1080) return 1080;
    if (h720) return 720;
    if (h480) return 480;
    if (h576) return 576;
    return 0;
}

int VynChannelSource::announcedHeight() const
{
    if (qualityLabel.isEmpty())
        return vynAnnouncedHeight(QString(name + u' '));
    return vynAnnouncedHeight(QString(name + u' ' + qualityLabel));
}

VynChannelSource VynChannelSource::fromJson(const QJsonObject &json, const QHash<QString, QString> &categoryNames)
{
    auto field = [&json](QLatin1StringView key) -> QString {
        const auto it = json.constFind(key);
        return it == json.constEnd() ? QString() : vynJsonText(*it);
    };
    auto orElse = [&](QLatin1StringView key, QLatin1StringView alternative) -> QString {
        const auto it = json.constFind(key);
        if (it != json.constEnd() && !it->isNull() && !it->isUndefined())
            return vynJsonText(*it);
        return field(alternative);
    };
    auto nonNull = [](QString s) { return s.isNull() ? QStringLiteral("") : s; };
    VynChannelSource s;
    s.streamId = nonNull(field(QLatin1StringView("stream_id")));
    s.url = nonNull(field(QLatin1StringView("url")));
    s.name = nonNull(field(QLatin1StringView("name")));
    s.tvgId = nonNull(orElse(QLatin1StringView("tvg_id"), QLatin1StringView("epg_channel_id")));
    {
        const auto it = json.constFind(QLatin1StringView("group_title"));
        if (it != json.constEnd() && !it->isNull() && !it->isUndefined()) {
            s.groupTitle = vynJsonText(*it);
        } else {
            const QString cat = field(QLatin1StringView("category_id"));
            if (!cat.isNull())
                s.groupTitle = categoryNames.value(cat);
        }
        s.groupTitle = nonNull(s.groupTitle);
    }
    s.country = nonNull(orElse(QLatin1StringView("country"), QLatin1StringView("tvg_country")));
    s.streamIcon = nonNull(field(QLatin1StringView("stream_icon")));
    s.language = nonNull(field(QLatin1StringView("language")));
    s.categoryId = nonNull(field(QLatin1StringView("category_id")));
    s.qualityLabel = nonNull(orElse(QLatin1StringView("quality_label"), QLatin1StringView("display_name")));
    return s;
}

VynChannelSource VynChannelSource::fromM3u(const VynM3uChannel &c)
{
    VynChannelSource s;
    s.streamId = c.url;
    s.url = c.url;
    s.name = c.name;
    s.tvgId = c.tvgId;
    s.groupTitle = c.groupTitle;
    s.country = c.country;
    s.streamIcon = c.streamIcon;
    s.language = c.language;
    s.categoryId = c.groupTitle;
    s.qualityLabel = c.displayName;
    return s;
}

QJsonObject VynChannelSource::toJson() const
{
    return {{QStringLiteral("stream_id"), streamId},     {QStringLiteral("url"), url},
            {QStringLiteral("name"), name},              {QStringLiteral("tvg_id"), tvgId},
            {QStringLiteral("group_title"), groupTitle}, {QStringLiteral("country"), country},
            {QStringLiteral("stream_icon"), streamIcon}, {QStringLiteral("language"), language},
            {QStringLiteral("category_id"), categoryId}, {QStringLiteral("quality_label"), qualityLabel}};
}

void VynChannelSource::writeJson(VynJsonWriter &out) const
{
    out.beginObject()
        .member(u"stream_id", streamId)
        .member(u"url", url)
        .member(u"name", name)
        .member(u"tvg_id", tvgId)
        .member(u"group_title", groupTitle)
        .member(u"country", country)
        .member(u"stream_icon", streamIcon)
        .member(u"language", language)
        .member(u"category_id", categoryId)
        .member(u"quality_label", qualityLabel)
        .endObject();
}

QStringList VynMergedChannel::categoryIds() const
{
    QStringList ids;
    for (const VynChannelSource &s : sources)
        if (!ids.contains(s.categoryId))
            ids.append(s.categoryId);
    return ids;
}

QString vynChannelKey(const VynChannelSource &source)
{
    if (source.url.isEmpty())
        return QString();
    return keyFor(source, groupInfo(source.groupTitle));
}

QString vynChannelIdForKey(const QString &keyText)
{
    const QByteArray digest = QCryptographicHash::hash(keyText.toUtf8(), QCryptographicHash::Sha256);
    return QLatin1StringView("tv:") + QString::fromLatin1(digest.left(12).toHex());
}

QList<VynMergedChannel> vynMergeChannels(const QList<VynChannelSource> &sources)
{
    QHash<QString, GroupInfo> groups;
    QHash<QString, qsizetype> index;
    QList<QString> keys;
    QList<QList<VynChannelSource>> lists;
    index.reserve(sources.size());
    QString lastTitle;
    GroupInfo lastInfo;
    bool haveLast = false;
    for (const VynChannelSource &s : sources) {
        if (s.url.isEmpty())
            continue;
        if (!haveLast || lastTitle != s.groupTitle) {
            auto it = groups.constFind(s.groupTitle);
            if (it == groups.cend())
                it = groups.insert(s.groupTitle, groupInfo(s.groupTitle));
            lastTitle = s.groupTitle;
            lastInfo = *it;
            haveLast = true;
        }
        QString key = keyFor(s, lastInfo);
        auto it = index.constFind(key);
        if (it == index.cend()) {
            index.insert(key, keys.size());
            keys.append(std::move(key));
            lists.append({s});
        } else {
            lists[*it].append(s);
        }
    }
    QList<VynMergedChannel> merged;
    merged.reserve(keys.size());
    QCryptographicHash sha(QCryptographicHash::Sha256);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        sha.reset();
        sha.addData(keys[i].toUtf8());
        VynMergedChannel c;
        c.id = QLatin1StringView("tv:") + QString::fromLatin1(sha.result().left(12).toHex());
        c.name = vynChannelName(lists[i].first().name);
        c.sources = std::move(lists[i]);
        merged.append(std::move(c));
    }
    return merged;
}
