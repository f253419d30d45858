#include "vyn_m3u.h"

#include "vyn_json_writer.h"
#include "vyn_response_text.h"
#include "vyn_error.h"
#include "vyn_text.h"

#include <QHash>
#include <QJsonArray>
#include <QStringDecoder>
#include <QtEndian>
#include <atomic>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// ---- Which bytes of a 64-byte block the #EXTINF walk must look at ----
// One bit per byte that may be a quote, a comma or the start of a blank: the ASCII ones and every
// byte above 0x7F (the walk then looks the byte up in its class table). Everything else is skipped
// without a look, which is most of a line. Both forms give the same bits.
using BlockBits = quint64 (*)(const char *block); // 64 readable bytes

quint64 blockBitsPortable(const char *block)
{
    quint64 bits = 0;
    for (int i = 0; i < 64; ++i) {
        const uchar c = uchar(block[i]);
        const bool hit = c == '"' || c == '\'' || c == ',' || c == ' ' || (c >= 0x09 && c <= 0x0D) || c >= 0x80;
        bits |= quint64(hit) << i;
    }
    return bits;
}

#if defined(__SSE2__)
quint64 blockBitsSse2(const char *block)
{
    quint64 bits = 0;
    for (int k = 0; k < 4; ++k) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block + 16 * k));
        __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\''))),
                                   _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(',')), _mm_cmpeq_epi8(v, _mm_set1_epi8(' '))));
        // 0x09..0x0D: shifted to -128..-124, the only bytes below -123 as signed.
        const __m128i shifted = _mm_add_epi8(v, _mm_set1_epi8(char(0x80 - 0x09)));
        hit = _mm_or_si128(hit, _mm_cmplt_epi8(shifted, _mm_set1_epi8(-123)));
        // The sign bit of each byte: a hit, or a byte above 0x7F.
        bits |= quint64(unsigned(_mm_movemask_epi8(_mm_or_si128(hit, v)))) << (16 * k);
    }
    return bits;
}
#endif

// The first byte in [p, end) that is `quote` or 0xE2 (the lead byte of U+2028 and U+2029), or end.
using FindQuote = const char *(*)(const char *p, const char *end, char quote);

const char *findQuotePortable(const char *p, const char *end, char quote)
{
    while (p < end && *p != quote && uchar(*p) != 0xE2)
        ++p;
    return p;
}

#if defined(__SSE2__)
const char *findQuoteSse2(const char *p, const char *end, char quote)
{
    const __m128i q = _mm_set1_epi8(quote), lead = _mm_set1_epi8(char(0xE2));
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        if (const unsigned hits = unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, q), _mm_cmpeq_epi8(v, lead)))))
            return p + std::countr_zero(hits);
    }
    return findQuotePortable(p, end, quote);
}
#endif

// The first line break ('\n' or '\r') in [p, end), or end.
using FindLineBreak = const char *(*)(const char *p, const char *end);

const char *findLineBreakPortable(const char *p, const char *end)
{
    while (p < end && *p != '\n' && *p != '\r')
        ++p;
    return p;
}

#if defined(__SSE2__)
const char *findLineBreakSse2(const char *p, const char *end)
{
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        if (const unsigned hits = unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)))))
            return p + std::countr_zero(hits);
    }
    return findLineBreakPortable(p, end);
}
#endif

// The byte scans in use: the vector forms, or the portable ones (tests run both).
struct ByteScans
{
    BlockBits blockBits;
    FindQuote findQuote;
    FindLineBreak findLineBreak;
};
#if defined(__SSE2__)
constexpr ByteScans kVectorScans{blockBitsSse2, findQuoteSse2, findLineBreakSse2};
#else
constexpr ByteScans kVectorScans{blockBitsPortable, findQuotePortable, findLineBreakPortable};
#endif
constexpr ByteScans kPortableScans{blockBitsPortable, findQuotePortable, findLineBreakPortable};
std::atomic<const ByteScans *> g_scans{&kVectorScans};

// The bits of the block at p, which may end before 64 bytes (the rest reads as NUL, never a hit).
inline quint64 blockBitsAt(BlockBits bits, const char *p, const char *end)
{
    if (end - p >= 64)
        return bits(p);
    char tail[64] = {};
    std::memcpy(tail, p, size_t(end - p));
    return bits(tail);
}

// ---- Encodings: how a blank, a trim character and a line terminator look in each unit form ----

struct Utf16
{
    using Unit = char16_t;
    using View = QStringView;
    static View view(const Unit *p, qsizetype n) { return View(p, n); }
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
    static unsigned cls(Unit c) { return c < 256 ? unsigned(kSingleClasses.c[c]) : unsigned(c >= 0x1680 ? kSpaceLead : kPlain); }
};

struct Latin1
{
    using Unit = char;
    using View = QByteArrayView;
    static View view(const Unit *p, qsizetype n) { return View(p, n); }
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
};

// ---- The six attributes ----

enum Attr { TvgName, GroupTitle, TvgLogo, TvgId, TvgCountry, TvgLanguage, AttrCount };
constexpr const char *kAttrNames[AttrCount] = {"tvg-name", "group-title", "tvg-logo", "tvg-id", "tvg-country", "tvg-language"};
constexpr int kAttrLengths[AttrCount] = {8, 11, 8, 6, 11, 12};

// A name compared eight bytes at a time, letter case ignored: a byte matches a letter when it equals
// the letter with bit 0x20 set, and any other character exactly. Two loads that may overlap cover
// names of 4 to 16 bytes.
struct NameWords
{
    quint64 fold[2] = {}, want[2] = {};
    int size = 0;
    int width = 0; // 8 or 4 bytes per load
    constexpr explicit NameWords(const char *name)
    {
        while (name[size])
            ++size;
        width = size >= 8 ? 8 : 4;
        for (int w = 0; w < 2; ++w) {
            const int at = w == 0 ? 0 : size - width;
            for (int k = 0; k < width; ++k) {
                const char c = name[at + k];
                const bool letter = c >= 'a' && c <= 'z';
                fold[w] |= quint64(letter ? 0x20 : 0) << (8 * k);
                want[w] |= quint64(uchar(c)) << (8 * k);
            }
        }
    }
    bool matches(const char *p, const char *end) const
    {
        if (end - p < size)
            return false;
        for (int w = 0; w < 2; ++w) {
            const char *at = w == 0 ? p : p + size - width;
            quint64 word = 0;
            if (width == 8) {
                word = qFromLittleEndian<quint64>(at);
            } else {
                word = qFromLittleEndian<quint32>(at);
            }
            if ((word | fold[w]) != want[w])
                return false;
        }
        return true;
    }
};
constexpr NameWords kAttrWords[AttrCount] = {NameWords("tvg-name"), NameWords("group-title"), NameWords("tvg-logo"),
                                              NameWords("tvg-id"), NameWords("tvg-country"), NameWords("tvg-language")};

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
    if constexpr (sizeof(typename E::Unit) == 1) {
        const FindQuote find = g_scans.load(std::memory_order_relaxed)->findQuote;
        for (const char *q = find(p, end, quote); q < end; q = find(q + 1, end, quote)) {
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
        // At most one name can start here; its first letters tell which.
        const auto lower = [q](int k) { return asciiLower(char16_t(std::make_unsigned_t<Unit>(q[k]))); };
        int a;
        if (lower(0) == u'g') {
            a = GroupTitle;
        } else if (lower(0) == u't' && end - q >= 6) {
            switch (lower(4)) { // after "tvg-"
            case u'n': a = TvgName; break;
            case u'i': a = TvgId; break;
            case u'c': a = TvgCountry; break;
            case u'l': a = lower(5) == u'o' ? TvgLogo : TvgLanguage; break;
            default: return;
            }
        } else {
            return;
        }
        if (attrs[a].first)
            return;
        if constexpr (sizeof(Unit) == 1) {
            if (!kAttrWords[a].matches(q, end))
                return;
        } else if (!matchesLower(q, end, kAttrNames[a], kAttrLengths[a])) {
            return;
        }
        const Unit *vb, *ve;
        if (matchValue<E>(q + kAttrLengths[a], end, vb, ve)) {
            attrs[a] = {vb, ve};
            ++found;
        }
    };
    tryAt(begin);
    // One unit that may matter; true when the walk is over. A blank's later bytes are not looked at.
    const Unit *skipTo = begin;
    auto step = [&](const Unit *p) {
        if (p < skipTo)
            return false;
        const Unit c = *p;
        const unsigned k = E::cls(c);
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
                    return true;
            }
        } else if (k == kSpaceLead && found < AttrCount) {
            if (int n = E::spaceAt(p, end, false)) {
                tryAt(p + n);
                skipTo = p + n;
            }
        }
        return false;
    };
    if constexpr (sizeof(Unit) == 1) {
        const BlockBits bits = g_scans.load(std::memory_order_relaxed)->blockBits;
        bool over = false;
        for (const Unit *block = begin; block < end && !over; block += 64) {
            for (quint64 m = blockBitsAt(bits, block, end); m && !over; m &= m - 1)
                over = step(block + std::countr_zero(m));
        }
    } else {
        for (const Unit *p = begin; p < end; ++p) {
            if (E::cls(*p) && step(p))
                break;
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
const typename E::Unit *findLineBreak(const typename E::Unit *p, const typename E::Unit *end, const ByteScans &scans)
{
    if constexpr (sizeof(typename E::Unit) == 1) {
        return scans.findLineBreak(p, end);
    } else {
        while (p < end && *p != '\n' && *p != '\r')
            ++p;
        return p;
    }
}

// Equal bytes; inline, as group titles are compared once or twice per entry.
inline bool sameBytes(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    const char *x = a.data(), *y = b.data();
    qsizetype n = a.size();
    for (; n >= 8; n -= 8, x += 8, y += 8) {
        quint64 u, v;
        std::memcpy(&u, x, 8);
        std::memcpy(&v, y, 8);
        if (u != v)
            return false;
    }
    for (; n > 0; --n)
        if (*x++ != *y++)
            return false;
    return true;
}

// The group titles met last, one per slot chosen by a quick hash of the bytes: a title found here
// skips the seeded hash table, which stays the authority (crafted titles that share a slot only make
// the lookups go there).
class RecentGroups
{
public:
    struct Slot
    {
        const char *data = nullptr;
        quint32 size = 0;
        quint32 index = 0;
    };
    Slot &slot(QByteArrayView bytes) { return m_slots[mix(bytes) & (kSlots - 1)]; }

private:
    static constexpr size_t kSlots = 4096;
    static quint64 mix(QByteArrayView bytes)
    {
        const char *p = bytes.data();
        qsizetype n = bytes.size();
        quint64 h = 0x9E3779B97F4A7C15ull ^ quint64(n);
        for (; n > 0; n -= 8, p += 8) {
            quint64 word = 0;
            std::memcpy(&word, p, size_t(std::min<qsizetype>(n, 8)));
            h = (h ^ word) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 29;
        }
        return h ^ (h >> 32);
    }
    std::unique_ptr<Slot[]> m_slots{new Slot[kSlots]};
};

} // namespace

// One pass over the text: every channel's fields as spans of it, the categories in order of first
// emission. Only group titles are hashed (to find a category), and only when they change.
struct VynM3uParser
{
    using Span = VynM3uPlaylist::Span;

    template<typename E>
    static void parse(const typename E::Unit *text, qsizetype size, VynM3uPlaylist &result)
    {
        using Unit = typename E::Unit;
        if (size <= 0)
            return;
        if (quint64(size) > std::numeric_limits<quint32>::max())
            throw VynFormatError(QStringLiteral("Playlist trop volumineuse"));
        const Unit *const end = text + size;
        const ByteScans &scans = *g_scans.load(std::memory_order_relaxed);
        // Room for the most entries the text can hold (real entries take well over 96 units); pages
        // never written are never touched, so the unused part costs no memory.
        result.m_entries.reserve(std::max<qsizetype>(16, size / 96));
        auto span = [text](const Unit *b, const Unit *e) { return Span{quint32(b - text), quint32(e - b)}; };
        auto filled = [](const Range<E> &r) { return r.first && r.second > r.first; };

        // The default group, in the text's own units, so an explicit "Sans catégorie" is the same category.
        static const QString fallbackText = QStringLiteral("Sans catégorie");
        QByteArray fallbackUnits;
        if constexpr (std::is_same_v<E, Utf16>)
            fallbackUnits = QByteArray(reinterpret_cast<const char *>(fallbackText.utf16()), fallbackText.size() * 2);
        else if constexpr (std::is_same_v<E, Latin1>)
            fallbackUnits = fallbackText.toLatin1();
        else
            fallbackUnits = fallbackText.toUtf8();
        auto unitBytes = [](const Unit *b, const Unit *e) {
            return QByteArrayView(reinterpret_cast<const char *>(b), (e - b) * qsizetype(sizeof(Unit)));
        };
        QHash<QByteArrayView, quint32> categoryIndex;
        RecentGroups recentGroups;
        QByteArrayView lastGroup;
        quint32 lastCategory = 0;

        bool pending = false;
        VynM3uPlaylist::Entry entry;
        Range<E> group;
        const Unit *p = text;
        bool lastLine = false;
        while (!lastLine) {
            const Unit *lineEnd = findLineBreak<E>(p, end, scans);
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
                entry.displayName = title.first ? span(title.first, title.second) : Span{};
                entry.name = filled(attrs[TvgName]) ? span(attrs[TvgName].first, attrs[TvgName].second) : entry.displayName;
                group = filled(attrs[GroupTitle]) ? attrs[GroupTitle] : Range<E>{nullptr, nullptr};
                auto attr = [&](Attr a) { return filled(attrs[a]) ? span(attrs[a].first, attrs[a].second) : Span{}; };
                entry.logo = attr(TvgLogo);
                entry.tvgId = attr(TvgId);
                entry.country = attr(TvgCountry);
                entry.language = attr(TvgLanguage);
                pending = true;
                continue;
            }
            if (!pending || *b != 'h')
                continue;
            if (!startsWithLiteral<E>(b, e, "https://", 8) && !startsWithLiteral<E>(b, e, "http://", 7))
                continue;
            entry.url = span(b, e);
            const QByteArrayView groupBytes = group.first ? unitBytes(group.first, group.second) : QByteArrayView(fallbackUnits);
            if (result.m_entries.isEmpty() || !sameBytes(groupBytes, lastGroup)) {
                // Playlists hold a few hundred groups: a table of recent ones answers before the hash.
                RecentGroups::Slot &recent = recentGroups.slot(groupBytes);
                if (recent.data && sameBytes(QByteArrayView(recent.data, recent.size), groupBytes)) {
                    lastCategory = recent.index;
                } else {
                    auto it = categoryIndex.constFind(groupBytes);
                    if (it == categoryIndex.cend()) {
                        const bool fallback = groupBytes == QByteArrayView(fallbackUnits);
                        result.m_categories.append({fallback ? Span{} : span(group.first, group.second), fallback});
                        it = categoryIndex.insert(groupBytes, quint32(result.m_categories.size() - 1));
                    }
                    lastCategory = *it;
                    recent = {groupBytes.data(), quint32(groupBytes.size()), lastCategory};
                }
                lastGroup = groupBytes;
            }
            entry.category = lastCategory;
            result.m_entries.append(entry);
            entry = {};
            pending = false;
        }
    }

    static VynM3uPlaylist utf8(const QByteArray &bytes)
    {
        VynM3uPlaylist result;
        result.m_encoding = VynM3uPlaylist::Encoding::Utf8;
        result.m_bytes = bytes;
        parse<Utf8>(bytes.constData(), bytes.size(), result);
        return result;
    }

    static VynM3uPlaylist latin1(const QByteArray &bytes)
    {
        VynM3uPlaylist result;
        result.m_encoding = VynM3uPlaylist::Encoding::Latin1;
        result.m_bytes = bytes;
        parse<Latin1>(bytes.constData(), bytes.size(), result);
        return result;
    }

    static VynM3uPlaylist utf16(const QString &text)
    {
        VynM3uPlaylist result;
        result.m_encoding = VynM3uPlaylist::Encoding::Utf16;
        result.m_text = text;
        parse<Utf16>(reinterpret_cast<const char16_t *>(text.utf16()), text.size(), result);
        return result;
    }
};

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

QString VynM3uPlaylist::text(Span span) const
{
    if (span.size == 0)
        return QString();
    switch (m_encoding) {
    case Encoding::Utf8: {
        // Qt's decoder drops a byte order mark at the start; here it is a character of the field,
        // as it is in the decoded text.
        const char *bytes = m_bytes.constData() + span.at;
        if (span.size >= 3 && std::memcmp(bytes, "\xEF\xBB\xBF", 3) == 0) {
            QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
            return decoder.decode(QByteArrayView(bytes, span.size));
        }
        return QString::fromUtf8(bytes, span.size);
    }
    case Encoding::Latin1: return QString::fromLatin1(m_bytes.constData() + span.at, span.size);
    case Encoding::Utf16: return QString(m_text.constData() + span.at, span.size);
    }
    return QString();
}

QString VynM3uPlaylist::categoryText(quint32 index) const
{
    const Category &c = m_categories[index];
    return c.fallback ? QStringLiteral("Sans catégorie") : text(c.text);
}

void VynM3uPlaylist::writeText(VynJsonWriter &out, Span span) const
{
    switch (m_encoding) {
    case Encoding::Utf8: out.valueUtf8(QByteArrayView(m_bytes.constData() + span.at, span.size)); break;
    case Encoding::Latin1: out.valueLatin1(QByteArrayView(m_bytes.constData() + span.at, span.size)); break;
    case Encoding::Utf16: out.value(QStringView(m_text.constData() + span.at, span.size)); break;
    }
}

void VynM3uPlaylist::writeCategory(VynJsonWriter &out, quint32 index) const
{
    const Category &c = m_categories[index];
    if (c.fallback)
        out.value(QStringView(u"Sans catégorie"));
    else
        writeText(out, c.text);
}

VynM3uChannel VynM3uPlaylist::channel(qsizetype index) const
{
    const Entry &e = m_entries[index];
    VynM3uChannel c;
    c.displayName = text(e.displayName);
    c.name = e.name.at == e.displayName.at && e.name.size == e.displayName.size ? c.displayName : text(e.name);
    c.groupTitle = categoryText(e.category);
    c.url = text(e.url);
    c.streamIcon = text(e.logo);
    c.tvgId = text(e.tvgId);
    c.country = text(e.country);
    c.language = text(e.language);
    return c;
}

QString VynM3uPlaylist::category(qsizetype index) const
{
    return categoryText(quint32(index));
}

QList<VynM3uChannel> VynM3uPlaylist::channels() const
{
    // Group titles repeat: each is made once and shared.
    const QStringList groups = categories();
    QList<VynM3uChannel> list;
    list.reserve(m_entries.size());
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        list.append(channel(i));
        list.last().groupTitle = groups[m_entries[i].category];
    }
    return list;
}

QStringList VynM3uPlaylist::categories() const
{
    QStringList list;
    list.reserve(m_categories.size());
    for (qsizetype i = 0; i < m_categories.size(); ++i)
        list.append(categoryText(quint32(i)));
    return list;
}

QString vynM3uCountryOf(QStringView tvgCountry, QStringView tvgId)
{
    const auto code = [](QStringView t) {
        t = t.trimmed();
        if (t.size() != 2 || !t[0].isLetter() || !t[1].isLetter() || t[0].unicode() > 127 || t[1].unicode() > 127)
            return QString();
        return t.toString().toUpper();
    };
    QStringView first = tvgCountry;
    for (qsizetype i = 0; i < first.size(); ++i)
        if (first[i] == u';' || first[i] == u',' || first[i] == u'|' || first[i] == u' ') {
            first = first.first(i);
            break;
        }
    QString found = code(first);
    if (!found.isEmpty())
        return found;
    QStringView id = tvgId;
    const qsizetype feed = id.indexOf(u'@');
    if (feed >= 0)
        id = id.first(feed);
    const qsizetype dot = id.lastIndexOf(u'.');
    return dot > 0 ? code(id.sliced(dot + 1)) : QString();
}

void VynM3uPlaylist::groupByCountry()
{
    if (m_entries.isEmpty() || !m_countries.isEmpty())
        return;
    for (const Category &c : std::as_const(m_categories))
        if (!c.fallback)
            return; // the playlist names its own groups
    QStringList countries;
    QHash<QString, quint32> index;
    QList<quint32> of;
    of.reserve(m_entries.size());
    const QString rest = QStringLiteral("Sans catégorie");
    for (const Entry &e : std::as_const(m_entries)) {
        QString country = vynM3uCountryOf(text(e.country), text(e.tvgId));
        if (country.isEmpty())
            country = rest;
        auto it = index.constFind(country);
        if (it == index.cend()) {
            it = index.insert(country, quint32(countries.size()));
            countries.append(country);
        }
        of.append(*it);
    }
    const qsizetype named = countries.size() - (index.contains(rest) ? 1 : 0);
    if (named < 2)
        return;
    // The entries without a country come last.
    if (index.contains(rest)) {
        const quint32 restAt = index.value(rest);
        countries.removeAt(restAt);
        countries.append(rest);
        const quint32 last = quint32(countries.size() - 1);
        for (quint32 &i : of)
            i = i == restAt ? last : (i > restAt ? i - 1 : i);
    }
    m_countries = std::move(countries);
    m_countryOf = std::move(of);
}

void VynM3uPlaylist::writeCategoriesJson(VynJsonWriter &out) const
{
    if (!m_countries.isEmpty()) {
        out.beginArray();
        for (const QString &c : m_countries)
            out.beginObject().member(u"id", c).member(u"name", c).endObject();
        out.endArray();
        return;
    }
    out.beginArray();
    for (quint32 i = 0; i < quint32(m_categories.size()); ++i) {
        out.beginObject().key(u"id");
        writeCategory(out, i);
        out.key(u"name");
        writeCategory(out, i);
        out.endObject();
    }
    out.endArray();
}

void VynM3uPlaylist::writeChannelsJson(VynJsonWriter &out) const
{
    // The members of VynM3uChannel::writeJson, in its order.
    out.beginArray();
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const Entry &e = m_entries[i];
        out.beginObject();
        out.key(u"name");
        writeText(out, e.name);
        out.key(u"display_name");
        writeText(out, e.displayName);
        out.key(u"category_id");
        if (m_countries.isEmpty())
            writeCategory(out, e.category);
        else
            out.value(QStringView(m_countries[m_countryOf[i]]));
        out.key(u"stream_id");
        writeText(out, e.url);
        out.key(u"stream_icon");
        writeText(out, e.logo);
        out.key(u"tvg_id");
        writeText(out, e.tvgId);
        out.key(u"country");
        writeText(out, e.country);
        out.key(u"language");
        writeText(out, e.language);
        out.key(u"group_title");
        writeCategory(out, e.category);
        out.key(u"url");
        writeText(out, e.url);
        out.endObject();
    }
    out.endArray();
}

void VynM3uPlaylist::writeJson(VynJsonWriter &out) const
{
    out.beginObject().key(u"categories");
    writeCategoriesJson(out);
    out.key(u"channels");
    writeChannelsJson(out);
    out.endObject();
}

QJsonObject VynM3uPlaylist::toJson() const
{
    QJsonArray cats, chans;
    for (const QString &g : categories())
        cats.append(QJsonObject{{QStringLiteral("id"), g}, {QStringLiteral("name"), g}});
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        chans.append(channel(i).toJson());
    return {{QStringLiteral("categories"), cats}, {QStringLiteral("channels"), chans}};
}

VynM3uPlaylist vynParseM3u(const QString &text)
{
    return VynM3uParser::utf16(text);
}

VynM3uPlaylist vynParseM3u(QStringView text)
{
    return VynM3uParser::utf16(text.toString());
}

VynM3uPlaylist vynParseM3uUtf8(const QByteArray &utf8)
{
    return VynM3uParser::utf8(utf8);
}

VynM3uPlaylist vynParseM3uLatin1(const QByteArray &latin1)
{
    return VynM3uParser::latin1(latin1);
}

VynM3uPlaylist vynParseM3uBody(const QByteArray &body, QByteArrayView contentType)
{
    const VynResponseCharset cs = vynResponseCharset(contentType, body);
    if (cs.strict && !vynBytesValidFor(cs.encoding, body))
        throw VynFormatError(QStringLiteral("Réponse mal encodée"));
    if (cs.encoding == VynTextEncoding::Latin1)
        return vynParseM3uLatin1(body);
    return vynParseM3uUtf8(body); // ASCII is UTF-8
}

void vynM3uUsePortableScan(bool portable)
{
    g_scans.store(portable ? &kPortableScans : &kVectorScans);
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
