#include "vyn_channels.h"

#include "vyn_json_writer.h"
#include "vyn_sha256.h"
#include "vyn_m3u.h"
#include "vyn_string_arena.h"
#include "vyn_text.h"
#include "vyn_text_index.h"
#include "vyn_words.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QStringEncoder>
#include <QVarLengthArray>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

using namespace vyn::text;
namespace words = vyn::words;

namespace {

// The country words (key -> code).
struct CountryWord
{
    QLatin1StringView key;
    QString code;
};
const std::array<CountryWord, 21> &countryWords()
{
    static const std::array<CountryWord, 21> table = [] {
        const char *const raw[21][2] = {
            {"fr", "fr"}, {"france", "fr"}, {"uk", "gb"}, {"gb", "gb"}, {"us", "us"}, {"usa", "us"},
            {"ca", "ca"}, {"canada", "ca"}, {"be", "be"}, {"belgique", "be"}, {"ch", "ch"}, {"suisse", "ch"},
            {"ma", "ma"}, {"maroc", "ma"}, {"dz", "dz"}, {"algerie", "dz"}, {"tn", "tn"}, {"it", "it"},
            {"es", "es"}, {"de", "de"}, {"pt", "pt"},
        };
        std::array<CountryWord, 21> t;
        for (int i = 0; i < 21; ++i)
            t[size_t(i)] = {QLatin1StringView(raw[i][0]), QString::fromLatin1(raw[i][1])};
        return t;
    }();
    return table;
}

// The table's code for an exact key, or nullptr.
const QString *countryCode(QStringView key)
{
    if (key.size() < 2 || key.size() > 8)
        return nullptr;
    for (const CountryWord &w : countryWords())
        if (w.key.size() == key.size() && key == w.key)
            return &w.code;
    return nullptr;
}

// The same for a key written in any letter case (ASCII letters only).
const QString *countryCodeIgnoringCase(QStringView key)
{
    if (key.size() < 2 || key.size() > 8)
        return nullptr;
    for (const CountryWord &w : countryWords()) {
        if (w.key.size() != key.size())
            continue;
        qsizetype k = 0;
        while (k < key.size() && asciiLower(key[k].unicode()) == char16_t(w.key[k].unicode()))
            ++k;
        if (k == key.size())
            return &w.code;
    }
    return nullptr;
}

// The country prefix of a name: a country word of the table (letter case ignored), blanks, "|" or
// ":", blanks, as in "FR | TF1". Returns the match end (or -1) and the table's code for the word.
qsizetype matchPrefix(QStringView s, const QString **code = nullptr)
{
    qsizetype i = 0;
    while (i < s.size() && i <= 8 && isAsciiLetter(s[i].unicode()))
        ++i;
    if (i < 2 || i > 8)
        return -1;
    const QString *c = countryCodeIgnoringCase(s.first(i));
    if (!c)
        return -1;
    qsizetype j = i;
    while (j < s.size() && isJsSpace(s[j].unicode()))
        ++j;
    if (j >= s.size() || (s[j] != u'|' && s[j] != u':'))
        return -1;
    ++j;
    while (j < s.size() && isJsSpace(s[j].unicode()))
        ++j;
    if (code)
        *code = c;
    return j;
}

using Buffer = QVarLengthArray<char16_t, 128>;

QStringView viewOf(const Buffer &b)
{
    return QStringView(b.constData(), b.size());
}

void appendView(Buffer &out, QStringView v)
{
    out.append(v.utf16(), v.size());
}

// vynChannelName, after the country prefix: every picture-quality or codec word (HD, FHD, Full HD,
// 4K, 1080p, HEVC, H264 ...) becomes a blank, so one channel in several qualities keeps one name.
// False when nothing matched (out is then left empty).
bool removeQualityWords(QStringView s, Buffer &out)
{
    qsizetype copied = 0;
    bool changed = false;
    words::forEachWord(s, [&](words::Word w, qsizetype b, qsizetype e) -> qsizetype {
        qsizetype matchEnd = -1;
        switch (w) {
        case words::FullHd: case words::Fhd: case words::Uhd: case words::Hd: case words::Sd:
        case words::K4: case words::K8: case words::P2160: case words::P1080: case words::P720:
        case words::P576: case words::P480: case words::Hevc: case words::H265: case words::H264:
            matchEnd = e; // ("4320" is not a quality word)
            break;
        case words::Full:
            matchEnd = words::fullHdTail(s, e);
            break;
        default:
            break;
        }
        if (matchEnd < 0)
            return e;
        appendView(out, s.sliced(copied, b - copied));
        out.append(u' ');
        copied = matchEnd;
        changed = true;
        return matchEnd;
    });
    if (changed)
        appendView(out, s.sliced(copied));
    return changed;
}

// vynChannelName, after the quality words: a source marker such as "[Source 2]" or "(serveur B)",
// with the blanks before it, becomes a blank, letter case ignored:
// \s*[\[(](?:source|server|serveur)\s+[^\])]+[\])]. The same channel from two servers keeps one name.
bool removeSourceMarkers(QStringView s, Buffer &out)
{
    qsizetype copied = 0, pos = 0;
    bool changed = false;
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
        appendView(out, s.sliced(copied, start - copied));
        out.append(u' ');
        copied = pos = close + 1;
        changed = true;
    }
    if (changed)
        appendView(out, s.sliced(copied));
    return changed;
}

// vynChannelName, last: every run of [ ] ( ) | and blanks becomes one blank, then the ends are trimmed.
void bracketsAndBlanks(QStringView s, Buffer &out)
{
    auto isBracket = [](char16_t c) { return c == u'[' || c == u']' || c == u'(' || c == u')' || c == u'|'; };
    const QStringView t = trimmedView(s); // trimming first removes the same ends (see collapseSpaces)
    // Written through a pointer into room for the whole text (the result is never longer).
    const qsizetype at = out.size();
    out.resize(at + t.size());
    char16_t *const start = out.data() + at;
    char16_t *w = start;
    bool pendingBlank = false;
    for (QChar ch : t) {
        const char16_t c = ch.unicode();
        if (isBracket(c) || isJsSpace(c)) {
            pendingBlank = true;
            continue;
        }
        if (pendingBlank && (w != start || at != 0))
            *w++ = u' ';
        pendingBlank = false;
        *w++ = c;
    }
    out.resize(at + (w - start));
    // A U+0085 next to a blank run at either end is trimmed as well.
    while (!out.isEmpty() && isTrimSpace(out.back()))
        out.removeLast();
    qsizetype lead = 0;
    while (lead < out.size() && isTrimSpace(out[lead]))
        ++lead;
    if (lead)
        out.remove(0, lead);
}

// vynChannelName into a buffer; prefixCode (optional) receives the country code of a leading
// country prefix, or nullptr.
void channelNameInto(QStringView name, Buffer &out, const QString **prefixCode = nullptr)
{
    QStringView s = name;
    const qsizetype prefixEnd = matchPrefix(s, prefixCode);
    if (prefixEnd >= 0)
        s = s.sliced(prefixEnd);
    Buffer step2, step3;
    if (removeQualityWords(s, step2))
        s = viewOf(step2);
    if (removeSourceMarkers(s, step3))
        s = viewOf(step3);
    bracketsAndBlanks(s, out);
}

// norm(vynChannelName(text)): the cleaned name is already trimmed and collapsed.
QString channelNameKey(QStringView name)
{
    Buffer clean, lowered;
    channelNameInto(name, clean);
    lowerInto(viewOf(clean), lowered);
    return QString(reinterpret_cast<const QChar *>(lowered.constData()), lowered.size());
}

bool epgCounts(QStringView t)
{
    return !t.isEmpty() && t != QLatin1StringView("0") && t != QLatin1StringView("null")
        && t != QLatin1StringView("none") && t != QLatin1StringView("unknown");
}

// What a group title gives the key (cached per merge: groups repeat).
struct GroupInfo
{
    QString key;        // g = norm(vynChannelName(groupTitle))
    QString prefixCode; // the group's country: its prefix, else the whole group name when it is a country word
};

GroupInfo groupInfo(const QString &groupTitle)
{
    GroupInfo info;
    info.key = channelNameKey(groupTitle);
    const QString *code = nullptr;
    if (matchPrefix(groupTitle, &code) < 0)
        code = countryCode(info.key);
    if (code)
        info.prefixCode = *code;
    return info;
}

// The grouping key as compact JSON text, written into key; clean receives
// vynChannelName(s.name).
void keyInto(const VynChannelSource &s, const GroupInfo &group, Buffer &key, Buffer &clean)
{
    // The normalised fields go to buffers on the stack: no allocation per source.
    Buffer nameKey, country, tvgId, language;
    const QString *namePrefix = nullptr;
    channelNameInto(s.name, clean, &namePrefix);
    lowerInto(viewOf(clean), nameKey); // norm(vynChannelName(name)): already trimmed and collapsed
    normInto(s.country, country);
    const QStringView c = viewOf(country);
    const QString *tableCode = countryCode(c);
    const QStringView fieldCode = tableCode ? QStringView(*tableCode) : c;
    const QStringView prefixCode = namePrefix ? QStringView(*namePrefix) : QStringView(group.prefixCode);
    const bool conflict = !fieldCode.isEmpty() && !prefixCode.isEmpty() && fieldCode != prefixCode;
    const QStringView region = fieldCode.isEmpty() ? prefixCode : fieldCode;
    normInto(s.tvgId, tvgId);
    const QStringView t = viewOf(tvgId);
    const QString &g = group.key;
    auto normLanguage = [&s, &language]() {
        normInto(s.language, language);
        return viewOf(language);
    };

    key.append(u'[');
    appendJsonTo(key, viewOf(nameKey));
    auto add = [&key](QStringView part) {
        key.append(u',');
        appendJsonTo(key, part);
    };
    if (epgCounts(t)) {
        add(u"epg");
        add(t);
        add(region);
        add(g);
        add(normLanguage());
    } else if ((!region.isEmpty() || !s.streamIcon.isEmpty()) && !g.isEmpty()) {
        add(u"meta");
        add(region);
        add(g);
        add(s.streamIcon);
        add(normLanguage());
    } else {
        add(u"single");
        add(s.url);
    }
    if (conflict)
        add(s.url);
    key.append(u']');
}

QString doubleText(double d)
{
    // A number that is not a whole 64-bit integer: integral values keep ".0"; exponents outside
    // [-7, 21) use e-notation without leading zeros; NaN and the infinities by name.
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
    Buffer out;
    channelNameInto(name, out);
    if (viewOf(out) == QStringView(name))
        return name;
    return QString(reinterpret_cast<const QChar *>(out.constData()), out.size());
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

namespace {
// The record's fields once, in the order the live cache has always written them (readers of the file
// compare it byte for byte), each with the key an Xtream object or an M3U map may give it instead.
struct SourceField
{
    QStringView key;
    QString VynChannelSource::*member;
    QStringView alternative; // read when `key` is missing or null; empty: none
};
constexpr SourceField kSourceFields[] = {
    {u"stream_id", &VynChannelSource::streamId, {}},
    {u"url", &VynChannelSource::url, {}},
    {u"name", &VynChannelSource::name, {}},
    {u"tvg_id", &VynChannelSource::tvgId, u"epg_channel_id"},
    {u"group_title", &VynChannelSource::groupTitle, {}}, // else the category's name
    {u"country", &VynChannelSource::country, u"tvg_country"},
    {u"stream_icon", &VynChannelSource::streamIcon, {}},
    {u"language", &VynChannelSource::language, {}},
    {u"category_id", &VynChannelSource::categoryId, {}},
    {u"quality_label", &VynChannelSource::qualityLabel, u"display_name"},
};
} // namespace

VynChannelSource VynChannelSource::fromJson(const QJsonObject &json, const QHash<QString, QString> &categoryNames)
{
    auto field = [&json](QStringView key) -> QString {
        const auto it = json.constFind(key);
        return it == json.constEnd() ? QString() : vynJsonText(*it);
    };
    auto present = [&json](QStringView key) {
        const auto it = json.constFind(key);
        return it != json.constEnd() && !it->isNull() && !it->isUndefined();
    };
    VynChannelSource s;
    for (const SourceField &f : kSourceFields) {
        QString value;
        if (!f.alternative.isEmpty() && !present(f.key)) {
            value = field(f.alternative);
        } else if (f.member == &VynChannelSource::groupTitle && !present(f.key)) {
            const QString cat = field(u"category_id");
            if (!cat.isNull())
                value = categoryNames.value(cat);
        } else {
            value = field(f.key);
        }
        s.*f.member = value.isNull() ? QStringLiteral("") : value;
    }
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
    QJsonObject json;
    for (const SourceField &f : kSourceFields)
        json.insert(f.key, this->*f.member);
    return json;
}

void VynChannelSource::writeJson(VynJsonWriter &out) const
{
    out.beginObject();
    for (const SourceField &f : kSourceFields)
        out.member(f.key, this->*f.member);
    out.endObject();
}

QList<VynChannelSource> VynChannelSources::toList() const
{
    if (m_order.isEmpty() && m_begin == 0 && m_count == m_all.size())
        return m_all;
    QList<VynChannelSource> out;
    out.reserve(m_count);
    for (const VynChannelSource &s : *this)
        out.append(s);
    return out;
}

VynChannelSources VynChannelSources::compacted() const
{
    QList<VynChannelSource> out;
    out.reserve(m_count);
    for (const VynChannelSource &s : *this) {
        VynChannelSource copy = s;
        for (const SourceField &f : kSourceFields) {
            QString &text = copy.*f.member;
            if (!text.isNull())
                text.detach(); // shared with `s`: a copy of its own
        }
        out.append(std::move(copy));
    }
    return out;
}

void VynChannelSources::append(const VynChannelSource &source)
{
    // A view into a merge's shared list becomes a list of its own first.
    if (!m_order.isEmpty() || m_begin != 0 || m_count != m_all.size()) {
        m_all = toList();
        m_order = {};
        m_begin = 0;
    }
    m_all.append(source);
    m_count = m_all.size();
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
    Buffer key, clean;
    keyInto(source, groupInfo(source.groupTitle), key, clean);
    return viewOf(key).toString();
}

namespace {
// A channel id: "tv:" + the first 12 bytes of SHA-256 over the key's UTF-8, in lower-case hex, written
// into `out`. The hasher, encoder and buffer are the caller's, so a merge reuses them for every channel.
struct ChannelIdMaker
{
    QCryptographicHash sha{QCryptographicHash::Sha256};
    QStringEncoder toUtf8{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
    QVarLengthArray<char, 512> utf8;
    char16_t out[27];

    QStringView make(QStringView key)
    {
        utf8.resize(key.size() * 3);
        char *end = toUtf8.appendToBuffer(utf8.data(), key);
        const QByteArrayView bytes(utf8.constData(), end - utf8.constData());
        uchar fast[32];
        QByteArrayView digest;
        if (vynHasShaInstructions()) {
            vynSha256WithInstructions(bytes, fast);
            digest = QByteArrayView(fast, 12);
        } else {
            sha.reset();
            sha.addData(bytes);
            digest = sha.resultView();
        }
        static constexpr char16_t hex[] = u"0123456789abcdef";
        out[0] = u't';
        out[1] = u'v';
        out[2] = u':';
        for (int k = 0; k < 12; ++k) {
            out[3 + 2 * k] = hex[uchar(digest[k]) >> 4];
            out[4 + 2 * k] = hex[uchar(digest[k]) & 15];
        }
        return QStringView(out, 27);
    }
};
} // namespace

QString vynChannelIdForKey(const QString &keyText)
{
    ChannelIdMaker maker;
    return maker.make(keyText).toString();
}

namespace {
// Key texts for the time of one merge: copied into a few large blocks and looked up by views, so a
// new key costs neither an allocation nor a reference count, and the blocks go with the merge (the
// channels keep only their ids).
class KeyStore
{
public:
    QStringView add(QStringView text)
    {
        if (m_blocks.empty() || m_used + text.size() > m_blockSize) {
            m_blockSize = std::max<qsizetype>(512 * 1024, text.size());
            m_blocks.emplace_back(new char16_t[size_t(m_blockSize)]);
            m_used = 0;
        }
        char16_t *at = m_blocks.back().get() + m_used;
        std::memcpy(at, text.utf16(), size_t(text.size()) * sizeof(char16_t));
        m_used += text.size();
        return QStringView(at, text.size());
    }

private:
    std::vector<std::unique_ptr<char16_t[]>> m_blocks;
    qsizetype m_blockSize = 0;
    qsizetype m_used = 0;
};

// A group title as a QHash key hashed with vynFastTextHash.
struct GroupTitle
{
    QString text;
    bool operator==(const GroupTitle &other) const { return text == other.text; }
};
size_t qHash(const GroupTitle &title, size_t seed)
{
    return size_t(vynFastTextHash(title.text)) ^ seed;
}

// The key text and cleaned name of each source of [from, to), computed apart from the merge so two
// threads can share the work: both are pure functions of the source (the group cache is the range's
// own), so the merge that follows, in input order, gives the same channels either way.
struct KeyedRange
{
    qsizetype from = 0;
    qsizetype to = 0;
    KeyStore store;                // the texts below
    std::vector<QStringView> keys; // per source; empty when it has no url
    std::vector<QStringView> clean;
    std::vector<quint64> hashes;

    void compute(const QList<VynChannelSource> &sources)
    {
        const size_t n = size_t(to - from);
        keys.resize(n);
        clean.resize(n);
        hashes.resize(n);
        QHash<GroupTitle, GroupInfo> groups;
        // The group of the previous source: consecutive sources usually share it. Pointers into
        // `groups` stay valid until its next insertion, after which they are set again.
        const QString *lastTitle = nullptr;
        const GroupInfo *lastInfo = nullptr;
        Buffer key, name;
        for (qsizetype pos = from; pos < to; ++pos) {
            const VynChannelSource &s = sources[pos];
            if (s.url.isEmpty())
                continue;
            if (!lastTitle || *lastTitle != s.groupTitle) {
                auto it = groups.constFind(GroupTitle{s.groupTitle});
                if (it == groups.cend())
                    it = groups.insert(GroupTitle{s.groupTitle}, groupInfo(s.groupTitle));
                lastTitle = &it.key().text;
                lastInfo = &*it;
            }
            key.clear();
            name.clear();
            keyInto(s, *lastInfo, key, name);
            const size_t at = size_t(pos - from);
            keys[at] = store.add(viewOf(key));
            clean[at] = store.add(viewOf(name));
            hashes[at] = vynFastTextHash(keys[at]);
        }
    }
};

// Below this many sources a second thread costs more than it saves.
constexpr qsizetype kSplitAt = 20000;

// The merge: the channels share `all` (the caller's list, or the list it gave up) and one list of
// positions, so no source is copied.
QList<VynMergedChannel> mergeChannels(QList<VynChannelSource> all)
{
    const QList<VynChannelSource> &sources = std::as_const(all);
    // Keys first, the second half on a thread of its own when the list is large.
    const bool split = sources.size() >= kSplitAt && std::thread::hardware_concurrency() >= 2;
    KeyedRange ranges[2];
    ranges[0].to = split ? sources.size() / 2 : sources.size();
    ranges[1].from = ranges[0].to;
    ranges[1].to = sources.size();
    {
        std::thread helper;
        if (split)
            helper = std::thread([&sources, &ranges] { ranges[1].compute(sources); });
        ranges[0].compute(sources);
        if (helper.joinable())
            helper.join();
        else
            ranges[1].compute(sources); // empty unless split
    }
    // Ids and names are cut from shared blocks: a few allocations instead of one per channel.
    VynStringArena arena(256 * 1024);
    QList<QStringView> keys; // views into the ranges' stores
    QList<QString> names;
    // Sources of each key as a chain of positions in `sources` (first, last, next), so each
    // channel's list is built once at its final size.
    QList<qsizetype> first, last, count, next(sources.size(), -1);
    // The channel of each key text; only lookups depend on its hash, never the channels' order.
    VynTextIndex index(sources.size());
    for (const KeyedRange &range : ranges) {
        for (qsizetype pos = range.from; pos < range.to; ++pos) {
            const size_t at = size_t(pos - range.from);
            const QStringView keyText = range.keys[at];
            if (keyText.isEmpty()) // no url
                continue;
            const qsizetype known = index.findOrAdd(keyText, range.hashes[at], keys, qint32(keys.size()));
            if (known < 0) {
                keys.append(keyText);
                // The channel's name: vynChannelName of its first source's name.
                const VynChannelSource &s = sources[pos];
                const QStringView clean = range.clean[at];
                names.append(clean == QStringView(s.name) ? s.name : arena.fromUtf16(clean.utf16(), clean.size()));
                first.append(pos);
                last.append(pos);
                count.append(1);
            } else {
                next[last[known]] = pos;
                last[known] = pos;
                ++count[known];
            }
        }
    }
    // The positions of each channel's sources, channel after channel.
    QList<qint32> order;
    order.resize(sources.size());
    qsizetype filled = 0;
    QList<qsizetype> begin(keys.size());
    for (qsizetype i = 0; i < keys.size(); ++i) {
        begin[i] = filled;
        for (qsizetype p = first[i]; p >= 0; p = next[p])
            order[filled++] = qint32(p);
    }
    order.resize(filled);
    QList<VynMergedChannel> merged;
    merged.reserve(keys.size());
    ChannelIdMaker ids;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        VynMergedChannel c;
        const QStringView id = ids.make(keys[i]);
        c.id = arena.fromUtf16(id.utf16(), id.size());
        c.name = names[i];
        c.sources = VynChannelSources(all, order, begin[i], count[i]);
        merged.append(std::move(c));
    }
    return merged;
}
} // namespace

QList<VynMergedChannel> vynMergeChannels(const QList<VynChannelSource> &sources)
{
    return mergeChannels(sources);
}

QList<VynMergedChannel> vynMergeChannels(QList<VynChannelSource> &&sources)
{
    return mergeChannels(std::move(sources));
}

namespace {
// The country a namesake shows, in upper case: the prefix word of its name ("BE | Découverte"),
// else a two-letter country field, else the country of its group.
QString shownCountry(const VynChannelSource &s)
{
    if (matchPrefix(s.name) >= 0) {
        qsizetype i = 0;
        while (i < s.name.size() && isAsciiLetter(s.name[i].unicode()))
            ++i;
        return s.name.first(i).toUpper();
    }
    const QString own = vynM3uCountryOf(s.country, s.tvgId);
    return own.isEmpty() ? groupInfo(s.groupTitle).prefixCode.toUpper() : own;
}

// The feed of a guide id ("Channel.us@East" gives "East").
QString shownFeed(const VynChannelSource &s)
{
    const qsizetype at = s.tvgId.indexOf(u'@');
    return at < 0 ? QString() : s.tvgId.sliced(at + 1).trimmed();
}

QString shownQuality(const VynMergedChannel &c)
{
    int height = 0;
    for (const VynChannelSource &s : c.sources)
        height = std::max(height, s.announcedHeight());
    if (height >= 2160)
        return QStringLiteral("4K");
    if (height >= 1080)
        return QStringLiteral("FHD");
    if (height >= 720)
        return QStringLiteral("HD");
    return height > 0 ? QStringLiteral("SD") : QString();
}
} // namespace

void vynQualifyNamesakes(QList<VynMergedChannel> &channels)
{
    QHash<QString, QList<qsizetype>> byName;
    for (qsizetype i = 0; i < channels.size(); ++i) {
        channels[i].qualifier.clear();
        byName[channels[i].name.toCaseFolded()].append(i);
    }
    constexpr int kFeatures = 5;
    for (const QList<qsizetype> &group : std::as_const(byName)) {
        if (group.size() < 2)
            continue;
        QList<std::array<QString, kFeatures>> features;
        features.reserve(group.size());
        for (const qsizetype i : group) {
            const VynMergedChannel &c = channels[i];
            const VynChannelSource &first = c.sources.first();
            features.append(
                {shownCountry(first), first.groupTitle.trimmed(), shownFeed(first), shownQuality(c),
                 c.sources.size() > 1 ? QStringLiteral("×") + QString::number(c.sources.size()) : QString()});
        }
        QList<QStringList> parts(group.size());
        QSet<QString> seen;
        for (int f = 0; f < kFeatures; ++f) {
            bool differs = false;
            for (qsizetype k = 1; k < features.size() && !differs; ++k)
                differs = features[k][f] != features[0][f];
            if (!differs)
                continue;
            for (qsizetype k = 0; k < features.size(); ++k)
                if (!features[k][f].isEmpty())
                    parts[k].append(features[k][f]);
            // Enough once every namesake reads differently.
            seen.clear();
            for (const QStringList &p : std::as_const(parts))
                seen.insert(p.join(u'\n'));
            if (seen.size() == parts.size())
                break;
        }
        for (qsizetype k = 0; k < group.size(); ++k)
            channels[group[k]].qualifier = parts[k].join(QStringLiteral(" · "));
    }
}
