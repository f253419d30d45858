#include "vyn_text.h"

#include <cstring>

#include <simdjson.h>

namespace vyn::text {

QString collapseSpaces(QStringView s)
{
    const QStringView t = trimmedView(s);
    QString out;
    out.reserve(t.size());
    bool pendingBlank = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (isJsSpace(c)) {
            pendingBlank = true;
            continue;
        }
        if (pendingBlank) {
            out.append(u' ');
            pendingBlank = false;
        }
        out.append(QChar(c));
    }
    // A U+0085 between two `\s` runs stays, as with the regular expression; trim then removes it at the ends.
    return out;
}

QString norm(const QString &s)
{
    // lower-case, trim, then collapse `\s+`, in this order: the keys already stored in caches and
    // favourites were made this way, and another order could give another key for odd names.
    const QString l = lower(s);
    // Fast path: already normal (no blank at the ends, only single ASCII blanks inside).
    const qsizetype n = l.size();
    const char16_t *p = QStringView(l).utf16();
    bool normal = true;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c == u' ') {
            if (i == 0 || i == n - 1 || p[i + 1] == u' ') {
                normal = false;
                break;
            }
        } else if (isTrimSpace(c)) {
            normal = false;
            break;
        }
    }
    if (normal)
        return l;
    // trim, then `\s+` -> " " (the trimmed text neither starts nor ends with a `\s`, except U+0085 cases).
    const QStringView t = trimmedView(l);
    QString out;
    out.reserve(t.size());
    qsizetype i = 0;
    while (i < t.size()) {
        const char16_t c = t[i].unicode();
        if (isJsSpace(c)) {
            while (i < t.size() && isJsSpace(t[i].unicode()))
                ++i;
            out.append(u' ');
            continue;
        }
        out.append(QChar(c));
        ++i;
    }
    return out;
}

void appendJsonString(QString &out, QStringView s)
{
    appendJsonTo(out, s);
}

namespace {
// The escape of one character below U+0020 or of `"` and `\`, as appendJsonTo writes it.
void appendEscape(QByteArray &out, uchar c)
{
    static constexpr char hex[] = "0123456789abcdef";
    out.append('\\');
    switch (c) {
    case '"': out.append('"'); break;
    case '\\': out.append('\\'); break;
    case 0x08: out.append('b'); break;
    case 0x09: out.append('t'); break;
    case 0x0A: out.append('n'); break;
    case 0x0C: out.append('f'); break;
    case 0x0D: out.append('r'); break;
    default:
        out.append("u00", 3);
        out.append(hex[c >> 4]);
        out.append(hex[c & 15]);
    }
}

constexpr bool needsEscape(char16_t c)
{
    return c < 0x20 || c == u'"' || c == u'\\';
}
} // namespace

void appendJsonStringUtf8(QByteArray &out, QStringView s)
{
    // Runs without anything to escape are converted as they are (ASCII runs by narrowing); escapes are ASCII.
    out.append('"');
    const qsizetype n = s.size();
    const char16_t *p = s.utf16();
    qsizetype runStart = 0;
    bool ascii = true;
    auto flush = [&](qsizetype end) {
        if (end <= runStart)
            return;
        if (ascii) {
            const qsizetype at = out.size();
            out.resize(at + end - runStart);
            char *to = out.data() + at;
            for (qsizetype k = runStart; k < end; ++k)
                *to++ = char(p[k]);
        } else {
            out.append(s.sliced(runStart, end - runStart).toUtf8());
        }
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c >= 0x80) {
            ascii = false;
            if (c < 0xD800 || c > 0xDFFF)
                continue;
            if (c < 0xDC00 ? (i + 1 < n && s[i + 1].isLowSurrogate()) : (i > 0 && s[i - 1].isHighSurrogate()))
                continue; // half of a pair: as it is
        } else if (!needsEscape(c)) {
            continue;
        }
        flush(i);
        if (c < 0x80) {
            appendEscape(out, uchar(c));
        } else { // a lone surrogate
            QString quoted;
            appendJsonTo(quoted, s.sliced(i, 1));
            out.append(QStringView(quoted).sliced(1, quoted.size() - 2).toLatin1());
        }
        runStart = i + 1;
        ascii = true;
    }
    flush(n);
    out.append('"');
}

void appendJsonUtf8Bytes(QByteArray &out, QByteArrayView utf8)
{
    // Valid UTF-8 holds no surrogates: only the ASCII escapes apply, every other byte stays.
    out.append('"');
    const char *p = utf8.data();
    const qsizetype n = utf8.size();
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (!needsEscape(uchar(p[i])))
            continue;
        out.append(p + runStart, i - runStart);
        appendEscape(out, uchar(p[i]));
        runStart = i + 1;
    }
    out.append(p + runStart, n - runStart);
    out.append('"');
}

void appendJsonLatin1Bytes(QByteArray &out, QByteArrayView latin1)
{
    out.append('"');
    const qsizetype n = latin1.size();
    out.reserve(out.size() + 2 * n + 1);
    for (qsizetype i = 0; i < n; ++i) {
        const uchar c = uchar(latin1[i]);
        if (needsEscape(c)) {
            appendEscape(out, c);
        } else if (c < 0x80) {
            out.append(char(c));
        } else {
            out.append(char(0xC0 | (c >> 6)));
            out.append(char(0x80 | (c & 0x3F)));
        }
    }
    out.append('"');
}

bool isAsciiBytes(QByteArrayView bytes) noexcept
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        std::memcpy(&w, p + i, 8);
        if (w & 0x8080808080808080ull)
            return false;
    }
    for (; i < n; ++i)
        if (p[i] & 0x80)
            return false;
    return true;
}

bool isValidUtf8(QByteArrayView bytes) noexcept
{
    // simdjson's validator is the same strict rule, picks the widest vector unit the processor has
    // at run time (with a portable kernel otherwise) and runs about ten times faster than a byte walk.
    return simdjson::validate_utf8(bytes.data(), size_t(bytes.size()));
}

} // namespace vyn::text
