#include "vyn_content_identity.h"

#include "vyn_text.h"
#include "vyn_words.h"

#include <QHash>
#include <QStringList>
#include <QVarLengthArray>

using namespace vyn::text;
namespace words = vyn::words;

namespace {

// The `i` flag of JavaScript without the u flag: both sides upper-cased (simple mapping), except
// that a non-ASCII character never becomes an ASCII one.
char16_t canonicalize(char16_t c)
{
    if (c < 0x80)
        return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
    const char16_t u = QChar::toUpper(c);
    return u < 0x80 ? c : u;
}

// The maximal runs of ASCII letters of t: a tag made of ASCII letters only is carried exactly
// when one of these runs is the tag.
struct LetterRuns
{
    explicit LetterRuns(QStringView t) : text(t)
    {
        qsizetype i = 0;
        const qsizetype n = t.size();
        while (i < n) {
            if (!isAsciiLetter(t[i].unicode())) {
                ++i;
                continue;
            }
            qsizetype j = i + 1;
            while (j < n && isAsciiLetter(t[j].unicode()))
                ++j;
            if (runs.size() < 64)
                runs.append({i, j});
            else
                overflow = true;
            i = j;
        }
    }
    bool carries(QStringView tag) const
    {
        bool lettersOnly = !tag.isEmpty();
        for (QChar c : tag)
            if (!(c.unicode() >= u'a' && c.unicode() <= u'z'))
                lettersOnly = false;
        if (!lettersOnly || overflow)
            return vynCarriesTag(text, tag);
        for (const auto &r : runs) {
            if (r.second - r.first != tag.size())
                continue;
            qsizetype k = 0;
            while (k < tag.size() && asciiLower(text[r.first + k].unicode()) == tag[k].unicode())
                ++k;
            if (k == tag.size())
                return true;
        }
        return false;
    }
    QStringView text;
    QVarLengthArray<std::pair<qsizetype, qsizetype>, 16> runs;
    bool overflow = false;
};

} // namespace

QString vyn::catalog::normalizeLanguageText(const QString &text)
{
    QString s = trimmed(lower(text));
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i].unicode();
        char16_t r = c;
        if (c == u'ç')
            r = u'c';
        else if (c == u'é' || c == u'è' || c == u'ê' || c == u'ë')
            r = u'e';
        else if (c == u'_')
            r = u'-';
        if (r != c)
            s[i] = QChar(r);
    }
    return s;
}

bool vynCarriesTag(QStringView t, QStringView tag)
{
    const qsizetype n = t.size(), m = tag.size();
    for (qsizetype i = 0; i + m <= n; ++i) {
        if (i > 0 && isAsciiLetter(t[i - 1].unicode()))
            continue;
        if (i + m < n && isAsciiLetter(t[i + m].unicode()))
            continue;
        qsizetype k = 0;
        while (k < m && canonicalize(t[i + k].unicode()) == canonicalize(tag[k].unicode()))
            ++k;
        if (k == m)
            return true;
    }
    return false;
}

QString vynContentIdentity(QStringView title)
{
    QVarLengthArray<char16_t, 256> out;
    vynContentIdentityInto(title, out);
    return QString(reinterpret_cast<const QChar *>(out.constData()), out.size());
}

void vynContentIdentityInto(QStringView title, QVarLengthArray<char16_t, 256> &out)
{
    using Buffer = QVarLengthArray<char16_t, 256>;
    auto view = [](const Buffer &b) { return QStringView(b.constData(), b.size()); };

    // Lower-case (full Unicode), accents folded.
    Buffer s1;
    lowerInto(title, s1);
    for (char16_t &c : s1)
        if (c >= 0xE0)
            c = foldAccent(c);
    const QStringView v1 = view(s1);
    const qsizetype n = v1.size();

    // Bracketed tags: \[[^\]]*\] | \([^\)]*(?:4k|uhd|fhd|full\s*hd|hd|sd|vf|vff|vfi|multi|fr|en|ar)[^\)]*\) -> blank.
    //    Any of those groups inside the brackets is one of 4k, hd, sd, vf, multi, fr, en, ar; the
    //    text is lower-case, so a plain search is the `i` flag.
    Buffer s2;
    QStringView v2 = v1;
    if (v1.contains(u'[') || v1.contains(u'(')) {
        // Linear on hostile titles (thousands of "("): the next closing bracket of each kind is
        // looked up once per bracket it closes, and for the ")" in use, the last tag that starts
        // before it is found by one backward scan over text no earlier scan covered.
        static const char16_t *const groups[] = {u"4k", u"hd", u"sd", u"vf", u"multi", u"fr", u"en", u"ar"};
        const auto tagEndingBy = [&v1](qsizetype at, qsizetype close) {
            for (const char16_t *g : groups) {
                const QStringView tag(g);
                if (at + tag.size() <= close && v1.sliced(at, tag.size()) == tag)
                    return true;
            }
            return false;
        };
        const auto nextClose = [&v1, n](char16_t bracket, qsizetype from, qsizetype &cached) {
            if (cached != n && cached < from) {
                const qsizetype found = v1.indexOf(QChar(bracket), from);
                cached = found < 0 ? n : found;
            }
            return cached;
        };
        qsizetype squareClose = -1, roundClose = -1;
        qsizetype scannedFor = -1, scannedFrom = -1, lastTag = -1; // the backward scan of roundClose
        qsizetype copied = 0, i = 0;
        while (i < n) {
            const char16_t c = v1[i].unicode();
            qsizetype end = -1;
            if (c == u'[') {
                const qsizetype close = nextClose(u']', i + 1, squareClose);
                if (close < n)
                    end = close + 1;
            } else if (c == u'(') {
                const qsizetype close = nextClose(u')', i + 1, roundClose);
                if (close < n) {
                    if (scannedFor != close) {
                        scannedFor = close;
                        scannedFrom = close;
                        lastTag = -1;
                    }
                    // Extend the scan down to i + 1 only while no tag was found yet.
                    while (lastTag < 0 && scannedFrom > i + 1) {
                        --scannedFrom;
                        if (tagEndingBy(scannedFrom, close))
                            lastTag = scannedFrom;
                    }
                    if (lastTag >= i + 1)
                        end = close + 1;
                }
            }
            if (end < 0) {
                ++i;
                continue;
            }
            s2.append(v1.utf16() + copied, i - copied);
            s2.append(u' ');
            copied = i = end;
        }
        s2.append(v1.utf16() + copied, n - copied);
        v2 = view(s2);
    }

    // Quality and version words: \b(?:4k|uhd|2160p?|fhd|1080p?|720p?|hd|sd|vf|vff|vfi|multi|multilang|multi-lang)\b -> blank.
    Buffer s3;
    {
        qsizetype copied = 0;
        words::forEachWord(v2, [&](words::Word w, qsizetype b, qsizetype e) -> qsizetype {
            switch (w) {
            case words::K4: case words::Uhd: case words::P2160: case words::Fhd: case words::P1080:
            case words::P720: case words::Hd: case words::Sd: case words::Vf: case words::Vff:
            case words::Vfi: case words::Multi: case words::MultiLang:
                break;
            default:
                return e;
            }
            s3.append(v2.utf16() + copied, b - copied);
            s3.append(u' ');
            copied = e;
            return e;
        });
        s3.append(v2.utf16() + copied, v2.size() - copied);
    }

    // A trailing language code: \s+[a-z]{2,3}\s*$ -> blank (the blank goes when the words are joined below).
    QStringView s4 = view(s3);
    {
        qsizetype e = s4.size();
        while (e > 0 && isJsSpace(s4[e - 1].unicode()))
            --e;
        qsizetype w = e;
        while (w > 0 && isAsciiLetter(s4[w - 1].unicode()) && e - w < 4)
            --w;
        const qsizetype len = e - w;
        if (len >= 2 && len <= 3 && w > 0 && isJsSpace(s4[w - 1].unicode())) {
            qsizetype r = w - 1;
            while (r > 0 && isJsSpace(s4[r - 1].unicode()))
                --r;
            s4 = s4.first(r);
        }
    }

    // The words of [a-z0-9] joined by single blanks; a last word of five letters or more loses a
    // final "s", so a singular and a plural title fold together.
    out.clear();
    qsizetype i = 0, lastStart = -1;
    const qsizetype m = s4.size();
    while (i < m) {
        const char16_t c = s4[i].unicode();
        if (!(isAsciiLetter(c) || isAsciiDigit(c))) {
            ++i;
            continue;
        }
        if (!out.isEmpty())
            out.append(u' ');
        lastStart = out.size();
        while (i < m && (isAsciiLetter(s4[i].unicode()) || isAsciiDigit(s4[i].unicode())))
            out.append(s4[i++].unicode());
    }
    if (lastStart >= 0 && out.size() - lastStart > 4 && out.back() == u's')
        out.removeLast();
}

int vynSourceScore(QStringView title, const QString &preferredLanguage)
{
    // t: the lower-cased title (on the stack for ASCII titles).
    QVarLengthArray<char16_t, 256> lowered;
    lowerInto(title, lowered);
    const QStringView t(lowered.constData(), lowered.size());
    bool q50 = false, q40 = false, q25 = false, q5 = false, multi = false;
    words::forEachWord(t, [&](words::Word w, qsizetype, qsizetype e) -> qsizetype {
        switch (w) {
        case words::K4: case words::Uhd: case words::P2160: q50 = true; break;
        case words::Fhd: case words::FullHd: case words::P1080: q40 = true; break;
        case words::Full: if (words::fullHdTail(t, e) >= 0) q40 = true; break;
        case words::Hd: case words::P720: q25 = true; break;
        case words::Sd: q5 = true; break;
        case words::Multi: case words::MultiLang: multi = true; break;
        default: break;
        }
        return e;
    });
    int score = (q50 ? 50 : 0) + (q40 ? 40 : 0) + (q25 ? 25 : 0) + (q5 ? 5 : 0) + (multi ? 35 : 0);

    const bool french = vynIsFrenchLowered(t, false);
    const LetterRuns runs(t);
    static const QStringList en = {QStringLiteral("en"), QStringLiteral("eng"), QStringLiteral("english"), QStringLiteral("vo")};
    auto carriesAny = [&runs](const QStringList &tags) {
        for (const QString &tag : tags)
            if (runs.carries(tag))
                return true;
        return false;
    };
    const QString p = preferredLanguage.isNull() ? QStringLiteral("fr") : lower(preferredLanguage);
    bool preferred;
    if (p == QLatin1StringView("fr")) {
        preferred = french;
    } else {
        static const QHash<QString, QStringList> tags = {
            {QStringLiteral("en"), en},
            {QStringLiteral("ar"), {QStringLiteral("ar"), QStringLiteral("ara"), QStringLiteral("arabic"), QStringLiteral("arabe")}},
            {QStringLiteral("es"), {QStringLiteral("es"), QStringLiteral("spa"), QStringLiteral("spanish"), QStringLiteral("espagnol")}},
            {QStringLiteral("it"), {QStringLiteral("it"), QStringLiteral("ita"), QStringLiteral("italian"), QStringLiteral("italiano")}},
            {QStringLiteral("de"), {QStringLiteral("de"), QStringLiteral("ger"), QStringLiteral("deu"), QStringLiteral("german"), QStringLiteral("deutsch")}},
            {QStringLiteral("pt"), {QStringLiteral("pt"), QStringLiteral("por"), QStringLiteral("portuguese")}},
        };
        const auto it = tags.constFind(p);
        preferred = it != tags.cend() ? carriesAny(*it) : runs.carries(p);
    }
    if (preferred)
        score += 100;
    if (french)
        score += 30;
    if (carriesAny(en))
        score += 15;
    return score;
}
