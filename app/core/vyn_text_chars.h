#pragma once
// The character classes, trimming and lower-casing of JavaScript regular expressions and string
// functions, the semantics our text rules are written in. Pure and in the core, so every layer that
// reads names and labels (the catalog's rules, the media engine's track languages) shares one reading.
//
// Where QRegularExpression (PCRE2) would differ:
//   - `\s` of JavaScript matches Unicode blanks (U+00A0 no-break space, U+2000..U+200A, U+3000,
//     U+FEFF, ...); PCRE2 without UCP matches ASCII blanks only.
//   - `\w` and `\b` of JavaScript are ASCII: "é" is not a word character, so "éHD" holds the word HD.
//   - the `i` flag of JavaScript (without the u flag) never folds a non-ASCII character onto an ASCII
//     one: the Kelvin sign does not match k, the long s (U+017F) does not match s; PCRE2 in UTF mode does.
//   - `.` of JavaScript stops at U+2028 and U+2029 as well as at CR and LF.

#include <QString>
#include <QStringView>

namespace vyn::text {

// JavaScript `\s`: WhiteSpace and LineTerminator of ECMAScript (includes U+FEFF, excludes U+0085).
constexpr bool isJsSpace(char16_t c) noexcept
{
    if (c < 0x80)
        return c == 0x20 || (c >= 0x09 && c <= 0x0D);
    if (c < 0x1680)
        return c == 0xA0;
    return c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F
           || c == 0x3000 || c == 0xFEFF;
}

// String trim: Unicode White_Space plus the byte-order mark (JavaScript's set plus U+0085).
constexpr bool isTrimSpace(char16_t c) noexcept { return isJsSpace(c) || c == 0x85; }

// JavaScript line terminators: what `.` does not match.
constexpr bool isLineTerminator(char16_t c) noexcept { return c == 0x0A || c == 0x0D || c == 0x2028 || c == 0x2029; }

// JavaScript `\w`: [A-Za-z0-9_].
constexpr bool isWordChar(char16_t c) noexcept
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

// [a-z] under the `i` flag: ASCII letters only.
constexpr bool isAsciiLetter(char16_t c) noexcept { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

constexpr bool isAsciiDigit(char16_t c) noexcept { return c >= u'0' && c <= u'9'; }

constexpr char16_t asciiLower(char16_t c) noexcept { return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c; }

// The accent folding table (27 entries, lower-case Latin-1 letters onto their base letter), applied
// after lower-casing: titles that differ only by accents group together and match the same typing.
// clang-format off
constexpr char16_t foldAccent(char16_t c) noexcept
{
    switch (c) {
    case u'à': case u'á': case u'â': case u'ä': case u'ã': case u'å': return u'a';
    case u'ç': return u'c';
    case u'è': case u'é': case u'ê': case u'ë': return u'e';
    case u'ì': case u'í': case u'î': case u'ï': return u'i';
    case u'ñ': return u'n';
    case u'ò': case u'ó': case u'ô': case u'ö': case u'õ': return u'o';
    case u'ù': case u'ú': case u'û': case u'ü': return u'u';
    case u'ý': case u'ÿ': return u'y';
    default: return c;
    }
}
// clang-format on

// JavaScript `\b` at position i of s.
inline bool isWordBoundary(QStringView s, qsizetype i) noexcept
{
    const bool before = i > 0 && isWordChar(s[i - 1].unicode());
    const bool after = i < s.size() && isWordChar(s[i].unicode());
    return before != after;
}

// Case-insensitive comparison of s[at..] with an ASCII lower-case literal (the `i` flag on ASCII text).
inline bool matchesAsciiAt(QStringView s, qsizetype at, QLatin1StringView lowerLiteral) noexcept
{
    if (at < 0 || at + lowerLiteral.size() > s.size())
        return false;
    for (qsizetype k = 0; k < lowerLiteral.size(); ++k) {
        if (asciiLower(s[at + k].unicode()) != char16_t(uchar(lowerLiteral[k].toLatin1())))
            return false;
    }
    return true;
}

// trim: removes leading and trailing isTrimSpace characters.
QStringView trimmedView(QStringView s) noexcept;
QString trimmed(QStringView s);
// Convenience for QString arguments: returns the same shared string when nothing is trimmed.
QString trimmed(const QString &s);

// Full Unicode lower-casing (JavaScript toLowerCase); ASCII text takes a copy-free fast path.
QString lower(const QString &s);
bool isAscii(QStringView s) noexcept;
// The same lower-casing written into out (resized to the result), without a heap allocation for
// short texts. Simple case mappings per character, except U+0130 and surrogate pairs, for which the
// whole text goes through QString::toLower.
template<typename Buffer>
void lowerInto(QStringView s, Buffer &out)
{
    out.resize(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c < 0x80) {
            out[i] = asciiLower(c);
        } else if (c == 0x130 || (c >= 0xD800 && c <= 0xDFFF)) {
            const QString full = s.toString().toLower();
            out.resize(full.size());
            for (qsizetype k = 0; k < full.size(); ++k)
                out[k] = full[k].unicode();
            return;
        } else {
            out[i] = char16_t(QChar::toLower(char32_t(c)));
        }
    }
}

} // namespace vyn::text
