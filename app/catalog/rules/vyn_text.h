#pragma once
// Text primitives with the semantics our text rules are written in (JavaScript regular
// expressions, their string functions): over the character classes, trimming and lower-casing of
// vyn_text_chars.h, space collapsing, compact JSON string quoting and UTF-8 validation. Everything here is hand-written
// scanning so the catalog rules never build a QRegularExpression per entry.
//
// Where QRegularExpression (PCRE2) would differ, beyond the character classes:
//   - `$` of JavaScript (without m) is the very end; PCRE2's also matches before a final line feed.

#include "vyn_text_chars.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace vyn::text {

// norm (below) written into out, without a heap allocation for short texts: the same lower-casing,
// then trim and `\s+` -> one blank, in place (the write position never passes the read position).
template<typename Buffer>
void normInto(QStringView s, Buffer &out)
{
    lowerInto(s, out);
    qsizetype b = 0, e = out.size();
    while (b < e && isTrimSpace(out[b]))
        ++b;
    while (e > b && isTrimSpace(out[e - 1]))
        --e;
    qsizetype w = 0;
    for (qsizetype i = b; i < e;) {
        const char16_t c = out[i];
        if (isJsSpace(c)) {
            while (i < e && isJsSpace(out[i]))
                ++i;
            out[w++] = u' ';
            continue;
        }
        out[w++] = c;
        ++i;
    }
    out.resize(w);
}

// `\s+` replaced by one blank, then trim: every name and title comparison uses this one rule.
QString collapseSpaces(QStringView s);

// Key normalisation `norm`: lower-case, trim, collapse every run of `\s` into one blank.
QString norm(const QString &s);

inline void appendUnits(QString &out, const char16_t *p, qsizetype n)
{
    out.append(reinterpret_cast<const QChar *>(p), n);
}
template<typename Buffer>
void appendUnits(Buffer &out, const char16_t *p, qsizetype n)
{
    out.append(p, n);
}

// Appends s as a JSON string to any buffer of UTF-16 units (QString, QVarLengthArray<char16_t>).
template<typename Out>
void appendJsonTo(Out &out, QStringView s)
{
    constexpr char16_t hex[] = u"0123456789abcdef";
    out.append(char16_t(u'"'));
    const char16_t *p = s.utf16();
    const qsizetype n = s.size();
    // Most texts hold nothing to escape: a branch-free pass (vectorised) finds out, and they are
    // copied whole.
    unsigned special = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        special |= unsigned(c < 0x20) | unsigned(c == u'"') | unsigned(c == u'\\') | unsigned(char16_t(c - 0xD800) < 0x800);
    }
    if (!special) {
        appendUnits(out, p, n);
        out.append(char16_t(u'"'));
        return;
    }
    qsizetype run = 0; // start of the characters not yet written
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c >= 0x20 && c != u'"' && c != u'\\' && (c < 0xD800 || c > 0xDFFF))
            continue;
        if (c >= 0xD800 && c <= 0xDFFF
            && (c < 0xDC00 ? (i + 1 < n && s[i + 1].isLowSurrogate()) : (i > 0 && s[i - 1].isHighSurrogate())))
            continue; // half of a pair: as it is
        appendUnits(out, p + run, i - run);
        run = i + 1;
        out.append(char16_t(u'\\'));
        if (c == u'"' || c == u'\\') {
            out.append(c);
        } else if (c < 0x20) {
            switch (c) {
            case 0x08: out.append(char16_t(u'b')); break;
            case 0x09: out.append(char16_t(u't')); break;
            case 0x0A: out.append(char16_t(u'n')); break;
            case 0x0C: out.append(char16_t(u'f')); break;
            case 0x0D: out.append(char16_t(u'r')); break;
            default:
                out.append(char16_t(u'u'));
                out.append(char16_t(u'0'));
                out.append(char16_t(u'0'));
                out.append(hex[c >> 4]);
                out.append(hex[c & 15]);
            }
        } else { // a lone surrogate
            out.append(char16_t(u'u'));
            for (int shift = 12; shift >= 0; shift -= 4)
                out.append(hex[(c >> shift) & 15]);
        }
    }
    appendUnits(out, p + run, n - run);
    out.append(char16_t(u'"'));
}

// Appends s as a JSON string (with quotes) in the compact form:
// `"` and `\` escaped, controls below U+0020 as \b \t \n \f \r or \u00xx, lone surrogates as \uxxxx
// (lower-case hex), every other character as it is.
void appendJsonString(QString &out, QStringView s);
// The same into UTF-8 bytes.
void appendJsonStringUtf8(QByteArray &out, QStringView s);
// The same from text already in bytes: valid UTF-8, or ISO-8859-1.
void appendJsonUtf8Bytes(QByteArray &out, QByteArrayView utf8);
void appendJsonLatin1Bytes(QByteArray &out, QByteArrayView latin1);

// Strict UTF-8 validity (RFC 3629: no overlong forms, no surrogates, nothing above U+10FFFF).
bool isValidUtf8(QByteArrayView bytes) noexcept;
bool isAsciiBytes(QByteArrayView bytes) noexcept;

} // namespace vyn::text
