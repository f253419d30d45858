#include "vyn_m3u.h"

#include "vyn_json_writer.h"
#include "vyn_response_text.h"
#include "vyn_error.h"
#include "vyn_string_arena.h"
#include "vyn_text.h"

#include <QHash>
#include <QJsonArray>
#include <QSet>
#include <cstring>
#include <string_view>

namespace {

using vyn::text::asciiLower;
using vyn::text::isJsSpace;
using vyn::text::isTrimSpace;

// Byte classes for the #EXTINF walk: quote, comma, possible start of a blank.
enum : unsigned char { kPlain = 0, kQuote = 1, kComma = 2, kSpaceLead = 3 };

struct ClassTable
{
    unsigned char c[256] = {};
    constexpr ClassTable(bool utf8)
    {
        c[unsigned('"')] = c[unsigned('\'')] = kQuote;
        c[unsigned(',')] = kComma;
        c[0x20] = kSpaceLead;
        for (int k = 0x09; k <= 0x0D; ++k)
            c[k] = kSpaceLead;
        if (utf8) {
            for (int k : {0xC2, 0xE1, 0xE2, 0xE3, 0xEF})
                c[k] = kSpaceLead;
        } else {
            c[0xA0] = kSpaceLead;
        }
    }
};
constexpr ClassTable kUtf8Classes(true);
constexpr ClassTable kSingleClasses(false);

// ---- Encodings: how a blank, a trim character and a line terminator look in each unit form ----

struct Utf16
{
    using Unit = char16_t;
    using View = QStringView;
    static View view(const Unit *p, qsizetype n) { return View(p, n); }
    static QString string(VynStringArena &a, const Unit *p, qsizetype n) { return a.fromUtf16(p, n); }
    // Length of the blank starting at p (0 when none).
    static int spaceAt(const Unit *p, const Unit *end, bool trimSet)
    {
        return p < end && (trimSet ? isTrimSpace(*p) : isJsSpace(*p)) ? 1 : 0;
    }
    // Length of the blank ending just before p.
    static int spaceBefore(const Unit *begin, const Unit *p, bool trimSet)
    {
        return p > begin && (trimSet ? isTrimSpace(p[-1]) : isJsSpace(p[-1])) ? 1 : 0;
    }
    static bool lineTerminatorAt(const Unit *p, const Unit *) { return *p == 0x2028 || *p == 0x2029; }
    static unsigned cls(Unit c) { return c < 256 ? kSingleClasses.c[c] : (c >= 0x1680 ? kSpaceLead : kPlain); }
};

struct Latin1
{
    using Unit = char;
    using View = QByteArrayView;
    static View view(const Unit *p, qsizetype n) { return View(p, n); }
    static QString string(VynStringArena &a, const Unit *p, qsizetype n) { return a.fromLatin1(p, n); }
    static bool blank(uchar c, bool trimSet) { return c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0xA0 || (trimSet && c == 0x85); }
    static int spaceAt(const Unit *p, const Unit *end, bool trimSet) { return p < end && blank(uchar(*p), trimSet) ? 1 : 0; }
    static int spaceBefore(const Unit *begin, const Unit *p, bool trimSet) { return p > begin && blank(uchar(p[-1]), trimSet) ? 1 : 0; }
    static bool lineTerminatorAt(const Unit *, const Unit *) { return false; }
    static unsigned cls(Unit c) { return kSingleClasses.c[uchar(c)]; }
};

struct Utf8
{
    using Unit = char;
    using View = QByteArrayView;
    static View view(const Unit *p, qsizetype n) { return View(p, n); }
    static QString string(VynStringArena &a, const Unit *p, qsizetype n) { return a.fromUtf8(p, n); }
    // Multi-byte blanks: C2 A0, (C2 85), E1 9A 80, E2 80 80..8A, E2 80 A8/A9/AF, E2 81 9F, E3 80 80, EF BB BF.
    static int spaceAt(const Unit *p, const Unit *end, bool trimSet)
    {
        if (p >= end)
            return 0;
        const uchar c = uchar(*p);
        if (c < 0x80)
            return (c == 0x20 || (c >= 0x09 && c <= 0x0D)) ? 1 : 0;
        const qsizetype left = end - p;
        const auto b = [p](int k) { return uchar(p[k]); };
        if (c == 0xC2 && left >= 2)
            return (b(1) == 0xA0 || (trimSet && b(1) == 0x85)) ? 2 : 0;
        if (left < 3)
            return 0;
        if (c == 0xE1)
            return (b(1) == 0x9A && b(2) == 0x80) ? 3 : 0;
        if (c == 0xE2) {
            if (b(1) == 0x80)
                return (b(2) <= 0x8A || b(2) == 0xA8 || b(2) == 0xA9 || b(2) == 0xAF) && b(2) >= 0x80 ? 3 : 0;
            return (b(1) == 0x81 && b(2) == 0x9F) ? 3 : 0;
        }
        if (c == 0xE3)
            return (b(1) == 0x80 && b(2) == 0x80) ? 3 : 0;
        if (c == 0xEF)
            return (b(1) == 0xBB && b(2) == 0xBF) ? 3 : 0;
        return 0;
    }
    static int spaceBefore(const Unit *begin, const Unit *p, bool trimSet)
    {
        if (p <= begin)
            return 0;
        const uchar c = uchar(p[-1]);
        if (c < 0x80)
            return (c == 0x20 || (c >= 0x09 && c <= 0x0D)) ? 1 : 0;
        // Valid UTF-8: the character ending here starts at the last lead byte.
        for (int len = 2; len <= 3; ++len) {
            if (p - begin >= len && (uchar(p[-len]) & 0xC0) == 0xC0)
                return spaceAt(p - len, p, trimSet) == len ? len : 0;
        }
        return 0;
    }
    static bool lineTerminatorAt(const Unit *p, const Unit *end)
    {
        return uchar(*p) == 0xE2 && end - p >= 3 && uchar(p[1]) == 0x80 && (uchar(p[2]) == 0xA8 || uchar(p[2]) == 0xA9);
    }
    static unsigned cls(Unit c) { return kUtf8Classes.c[uchar(c)]; }
};;

// ---- The six attributes ----

enum Attr { TvgName, GroupTitle, TvgLogo, TvgId, TvgCountry, TvgLanguage, AttrCount };
constexpr const char *kAttrNames[AttrCount] = {"tvg-name", "group-title", "tvg-logo", "tvg-id", "tvg-country", "tvg-language"};
constexpr int kAttrLengths[AttrCount] = {8, 11, 8, 6, 11, 12};

template<typename Unit>
bool matchesLower(const Unit *p, const Unit *end, const char *lower, int n)
{
    if (end - p < n)
        return false;
    for (int k = 0; k < n; ++k)
        if (asciiLower(char16_t(std::make_unsigned_t<Unit>(p[k]))) != char16_t(lower[k]))
            return false;
    return true;
}

// After an attribute name at p: \s*=\s*(["'])(.*?)\1. Returns the value's range or false.
template<typename E>
bool matchValue(const typename E::Unit *p, const typename E::Unit *end, const typename E::Unit *&valueBegin,
                const typename E::Unit *&valueEnd)
{
    while (int n = E::spaceAt(p, end, false))
        p += n;
    if (p >= end || *p != '=')
        return false;
    ++p;
    while (int n = E::spaceAt(p, end, false))
        p += n;
    if (p >= end || (*p != '"' && *p != '\''))
        return false;
    const auto quote = *p++;
    for (const auto *q = p; q < end; ++q) {
        if (*q == quote) {
            valueBegin = p;
            valueEnd = q;
            return true;
        }
        if (E::lineTerminatorAt(q, end))
            return false;
    }
    return false;
}

template<typename E>
using Range = std::pair<const typename E::Unit *, const typename E::Unit *>;

// One pass over an #EXTINF line: the first match of every attribute and the display title.
template<typename E>
void scanExtinf(const typename E::Unit *begin, const typename E::Unit *end, Range<E> (&attrs)[AttrCount],
                Range<E> &title)
{
    using Unit = typename E::Unit;
    for (auto &a : attrs)
        a = {nullptr, nullptr};
    int found = 0;
    // Display title: the first comma outside quotes.
    Unit open = 0;
    const Unit *comma = nullptr;
    // Candidate positions of an attribute name: the line start, or just after a `\s`.
    auto tryAt = [&](const Unit *q) {
        if (q >= end)
            return;
        const char16_t c0 = asciiLower(char16_t(std::make_unsigned_t<Unit>(*q)));
        if (c0 != u't' && c0 != u'g')
            return;
        for (int a = 0; a < AttrCount; ++a) {
            if (attrs[a].first || !matchesLower(q, end, kAttrNames[a], kAttrLengths[a]))
                continue;
            const Unit *vb, *ve;
            if (matchValue<E>(q + kAttrLengths[a], end, vb, ve)) {
                attrs[a] = {vb, ve};
                ++found;
            }
        }
    };
    tryAt(begin);
    for (const Unit *p = begin; p < end; ++p) {
        const Unit c = *p;
        const unsigned k = E::cls(c);
        if (!k)
            continue;
        if (k == kQuote) {
            if (!comma) {
                if (open == c)
                    open = 0;
                else if (!open)
                    open = c;
            }
        } else if (k == kComma) {
            if (!comma && !open) {
                comma = p;
                if (found == AttrCount)
                    break;
            }
        } else if (found < AttrCount) {
            if (int n = E::spaceAt(p, end, false)) {
                tryAt(p + n);
                p += n - 1;
            }
        }
    }
    if (comma) {
        const Unit *b = comma + 1, *e = end;
        while (int n = E::spaceAt(b, e, true))
            b += n;
        while (int n = E::spaceBefore(b, e, true))
            e -= n;
        title = {b, e};
    } else {
        title = {nullptr, nullptr};
    }
}

template<typename E>
bool startsWithLiteral(const typename E::Unit *p, const typename E::Unit *end, const char *lit, int n)
{
    if (end - p < n)
        return false;
    for (int k = 0; k < n; ++k)
        if (p[k] != typename E::Unit(lit[k]))
            return false;
    return true;
}

template<typename E>
const typename E::Unit *findLineBreak(const typename E::Unit *p, const typename E::Unit *end, bool hasCr)
{
    if constexpr (sizeof(typename E::Unit) == 1) {
        if (!hasCr) {
            const void *r = std::memchr(p, '\n', size_t(end - p));
            return r ? static_cast<const typename E::Unit *>(r) : end;
        }
    }
    while (p < end && *p != '\n' && *p != '\r')
        ++p;
    return p;
}

// Shares one QString among equal texts (group titles, logos, ids, countries, languages repeat).
// The last text is checked first: the copies of one channel usually follow each other.
template<typename E>
class Interner
{
public:
    explicit Interner(VynStringArena &arena) : m_arena(arena) {}

    const QString &get(const typename E::Unit *b, const typename E::Unit *e)
    {
        const auto v = E::view(b, e - b);
        if (m_last && m_lastView == v)
            return *m_last;
        auto it = m_table.constFind(v);
        if (it == m_table.cend())
            it = m_table.insert(v, E::string(m_arena, b, e - b));
        m_lastView = v;
        m_last = &*it;
        return *it;
    }

private:
    VynStringArena &m_arena;
    QHash<typename E::View, QString> m_table;
    typename E::View m_lastView;
    const QString *m_last = nullptr; // stable: QHash nodes move only on insert, and m_last is reset then
};

template<typename E>
VynM3uPlaylist parse(const typename E::Unit *text, qsizetype size)
{
    using Unit = typename E::Unit;
    VynM3uPlaylist result;
    if (size <= 0)
        return result;
    const Unit *const end = text + size;
    bool hasCr;
    if constexpr (sizeof(Unit) == 1)
        hasCr = std::memchr(text, '\r', size_t(size)) != nullptr;
    else
        hasCr = true;

    // Large playlists: 8 MiB string blocks and a channel list sized once, both on huge pages.
    const bool large = size > 8 * 1024 * 1024;
    VynStringArena arena(large ? 4 * 1024 * 1024 : 64 * 1024);
    if (large) {
        qsizetype count = 0;
        if constexpr (sizeof(Unit) == 1) {
            const std::string_view hay(text, size_t(end - text));
            for (size_t at = hay.find("#EXTINF:"); at != std::string_view::npos; at = hay.find("#EXTINF:", at + 8))
                ++count;
        } else {
            const QStringView hay(text, size);
            for (qsizetype at = hay.indexOf(u"#EXTINF:"); at >= 0; at = hay.indexOf(u"#EXTINF:", at + 8))
                ++count;
        }
        // Bounded: a text of nothing but #EXTINF lines must not reserve for millions of channels
        // (real entries take well over 96 characters; beyond the bound the list simply grows).
        count = std::min(count, size / 96);
        result.channels.reserve(count);
        vynAdviseHugePages(result.channels.data(), count * qsizetype(sizeof(VynM3uChannel)));
    }
    Interner<E> groups(arena), logos(arena), ids(arena), countries(arena), languages(arena);
    const QString sansCategorie = QStringLiteral("Sans catégorie");
    QSet<QString> emittedGroups;
    const QChar *lastGroup = nullptr;

    bool pending = false;
    VynM3uChannel entry;
    const Unit *p = text;
    bool lastLine = false;
    while (!lastLine) {
        const Unit *lineEnd = findLineBreak<E>(p, end, hasCr);
        const Unit *b = p, *e = lineEnd;
        // Next line start: after "\n", "\r\n" or a lone "\r".
        if (lineEnd < end) {
            p = lineEnd + 1;
            if (*lineEnd == '\r' && p < end && *p == '\n')
                ++p;
        } else {
            lastLine = true;
        }
        while (int n = E::spaceAt(b, e, true))
            b += n;
        while (int n = E::spaceBefore(b, e, true))
            e -= n;
        if (b == e)
            continue;
        if (*b == '#') {
            if (!startsWithLiteral<E>(b, e, "#EXTINF:", 8))
                continue;
            Range<E> attrs[AttrCount];
            Range<E> title;
            scanExtinf<E>(b, e, attrs, title);
            entry.displayName = title.first ? E::string(arena, title.first, title.second - title.first) : QString();
            const auto &tn = attrs[TvgName];
            if (tn.first && tn.second > tn.first) {
                const qsizetype n = tn.second - tn.first;
                if (n == title.second - title.first && std::equal(tn.first, tn.second, title.first))
                    entry.name = entry.displayName;
                else
                    entry.name = E::string(arena, tn.first, n);
            } else {
                entry.name = entry.displayName;
            }
            const auto &gt = attrs[GroupTitle];
            entry.groupTitle = (gt.first && gt.second > gt.first) ? groups.get(gt.first, gt.second) : sansCategorie;
            auto attr = [&](Attr a, Interner<E> &table) {
                const auto &r = attrs[a];
                return (r.first && r.second > r.first) ? table.get(r.first, r.second) : QString();
            };
            entry.streamIcon = attr(TvgLogo, logos);
            entry.tvgId = attr(TvgId, ids);
            entry.country = attr(TvgCountry, countries);
            entry.language = attr(TvgLanguage, languages);
            pending = true;
            continue;
        }
        if (!pending || *b != 'h')
            continue;
        if (!startsWithLiteral<E>(b, e, "https://", 8) && !startsWithLiteral<E>(b, e, "http://", 7))
            continue;
        entry.url = E::string(arena, b, e - b);
        if (entry.groupTitle.constData() != lastGroup) {
            lastGroup = entry.groupTitle.constData();
            if (!emittedGroups.contains(entry.groupTitle)) {
                emittedGroups.insert(entry.groupTitle);
                result.categories.append(entry.groupTitle);
            }
        }
        result.channels.append(std::move(entry));
        entry = VynM3uChannel();
        pending = false;
    }

    return result;
}

} // namespace

void VynM3uChannel::writeJson(VynJsonWriter &out) const
{
    out.beginObject()
        .member(u"name", name)
        .member(u"display_name", displayName)
        .member(u"category_id", groupTitle)
        .member(u"stream_id", url)
        .member(u"stream_icon", streamIcon)
        .member(u"tvg_id", tvgId)
        .member(u"country", country)
        .member(u"language", language)
        .member(u"group_title", groupTitle)
        .member(u"url", url)
        .endObject();
}

QJsonObject VynM3uChannel::toJson() const
{
    return {{QStringLiteral("name"), name},           {QStringLiteral("display_name"), displayName},
            {QStringLiteral("category_id"), groupTitle}, {QStringLiteral("stream_id"), url},
            {QStringLiteral("stream_icon"), streamIcon}, {QStringLiteral("tvg_id"), tvgId},
            {QStringLiteral("country"), country},     {QStringLiteral("language"), language},
            {QStringLiteral("group_title"), groupTitle}, {QStringLiteral("url"), url}};
}

void VynM3uPlaylist::writeJson(VynJsonWriter &out) const
{
    out.beginObject().key(u"categories").beginArray();
    for (const QString &g : categories)
        out.beginObject().member(u"id", g).member(u"name", g).endObject();
    out.endArray().key(u"channels").beginArray();
    for (const VynM3uChannel &c : channels)
        c.writeJson(out);
    out.endArray().endObject();
}

QJsonObject VynM3uPlaylist::toJson() const
{
    QJsonArray cats, chans;
    for (const QString &g : categories)
        cats.append(QJsonObject{{QStringLiteral("id"), g}, {QStringLiteral("name"), g}});
    for (const VynM3uChannel &c : channels)
        chans.append(c.toJson());
    return {{QStringLiteral("categories"), cats}, {QStringLiteral("channels"), chans}};
}

VynM3uPlaylist vynParseM3u(QStringView text)
{
    return parse<Utf16>(text.utf16(), text.size());
}

VynM3uPlaylist vynParseM3uUtf8(QByteArrayView utf8)
{
    return parse<Utf8>(utf8.data(), utf8.size());
}

VynM3uPlaylist vynParseM3uLatin1(QByteArrayView latin1)
{
    return parse<Latin1>(latin1.data(), latin1.size());
}

VynM3uPlaylist vynParseM3uBody(QByteArrayView body, QByteArrayView contentType)
{
    const VynResponseCharset cs = vynResponseCharset(contentType, body);
    if (cs.strict && !vynBytesValidFor(cs.encoding, body))
        throw VynFormatError(QStringLiteral("Réponse mal encodée"));
    if (cs.encoding == VynTextEncoding::Latin1)
        return vynParseM3uLatin1(body);
    return vynParseM3uUtf8(body); // ASCII is UTF-8
}

QString vynM3uAttribute(QStringView line, QLatin1StringView name)
{
    // (?:^|\s) name \s*=\s*(["'])(.*?)\1, letter case ignored, first match.
    const char16_t *b = line.utf16(), *e = b + line.size();
    QByteArray lowerName = QByteArray(name.data(), name.size()).toLower();
    for (const char16_t *q = b; q <= e; ++q) {
        if (q != b && !isJsSpace(q[-1]))
            continue;
        if (!matchesLower(q, e, lowerName.constData(), int(lowerName.size())))
            continue;
        const char16_t *vb, *ve;
        if (matchValue<Utf16>(q + lowerName.size(), e, vb, ve))
            return QString(reinterpret_cast<const QChar *>(vb), ve - vb);
    }
    return QString();
}

QString vynM3uDisplayTitle(QStringView line)
{
    Range<Utf16> attrs[AttrCount], title;
    scanExtinf<Utf16>(line.utf16(), line.utf16() + line.size(), attrs, title);
    return title.first ? QString(reinterpret_cast<const QChar *>(title.first), title.second - title.first) : QString();
}
