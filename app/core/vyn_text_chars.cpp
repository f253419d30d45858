#include "vyn_text_chars.h"

namespace vyn::text {

QStringView trimmedView(QStringView s) noexcept
{
    qsizetype b = 0, e = s.size();
    while (b < e && isTrimSpace(s[b].unicode()))
        ++b;
    while (e > b && isTrimSpace(s[e - 1].unicode()))
        --e;
    return s.sliced(b, e - b);
}

QString trimmed(QStringView s) { return trimmedView(s).toString(); }

QString trimmed(const QString &s)
{
    const QStringView v = trimmedView(s);
    if (v.size() == s.size())
        return s;
    return v.toString();
}

bool isAscii(QStringView s) noexcept
{
    const char16_t *p = QStringView(s).utf16();
    const qsizetype n = s.size();
    char16_t acc = 0;
    for (qsizetype i = 0; i < n; ++i)
        acc |= p[i];
    return acc < 0x80;
}

QString lower(const QString &s)
{
    const qsizetype n = s.size();
    const char16_t *p = QStringView(s).utf16();
    bool ascii = true, upper = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c >= 0x80) {
            ascii = false;
            break;
        }
        if (c >= u'A' && c <= u'Z')
            upper = true;
    }
    if (!ascii)
        return s.toLower();
    if (!upper)
        return s;
    QString out(n, Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    for (qsizetype i = 0; i < n; ++i)
        o[i] = asciiLower(p[i]);
    return out;
}

} // namespace vyn::text
