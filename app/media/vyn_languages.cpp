/*
 * Decides whether a track belongs to a language and which name to show for that language. A match
 * is tried on the language tag, then on its three-letter aliases, then on words in the label.
 * French is left entirely to vynIsFrench, which is why the label table has no "fr" row. Both
 * tables are built on first use and only read afterwards.
 */
#include "vyn_languages.h"

#include <QHash>
#include <QRegularExpression>

namespace {
const QHash<QString, QStringList> &aliasTable()
{
    static const QHash<QString, QStringList> table = {
        {QStringLiteral("fr"), {QStringLiteral("fra"), QStringLiteral("fre")}},
        {QStringLiteral("en"), {QStringLiteral("eng")}},
        {QStringLiteral("es"), {QStringLiteral("spa")}},
        {QStringLiteral("it"), {QStringLiteral("ita")}},
        {QStringLiteral("de"), {QStringLiteral("deu"), QStringLiteral("ger")}},
        {QStringLiteral("pt"), {QStringLiteral("por")}},
        {QStringLiteral("ru"), {QStringLiteral("rus")}},
        {QStringLiteral("ar"), {QStringLiteral("ara")}},
        {QStringLiteral("zh"), {QStringLiteral("zho"), QStringLiteral("chi")}},
        {QStringLiteral("ja"), {QStringLiteral("jpn")}},
        {QStringLiteral("ko"), {QStringLiteral("kor")}},
        {QStringLiteral("tr"), {QStringLiteral("tur")}},
    };
    return table;
}

// The patterns are case-sensitive and unanchored, so labels must arrive in lower case and may hold
// other words: "english sdh" matches the "en" row.
const QHash<QString, QRegularExpression> &labelPatterns()
{
    static const QHash<QString, QRegularExpression> table = [] {
        const std::pair<const char *, const char *> rows[] = {
            {"en", "english|anglais"},
            {"es", "spanish|español|espagnol"},
            {"it", "italian|italiano|italien"},
            {"de", "german|deutsch|allemand"},
            {"pt", "portuguese|português|portugais"},
            {"ru", "russian|русский|russe"},
            {"ar", "arabic|العربية|arabe"},
            {"zh", "chinese|中文|chinois"},
            {"ja", "japanese|日本語|japonais"},
            {"ko", "korean|한국어|coréen|coreen"},
            {"tr", "turkish|türkçe|turc"},
        };
        QHash<QString, QRegularExpression> out;
        for (const auto &[code, pattern] : rows)
            out.insert(QString::fromUtf8(code), QRegularExpression(QString::fromUtf8(pattern)));
        return out;
    }();
    return table;
}
} // namespace


QStringList VynLanguages::aliases(const QString &code) { return aliasTable().value(code); }

bool VynLanguages::labelMatches(const QString &code, const QString &label)
{
    // A code without a row, "fr" included, gives false.
    const auto it = labelPatterns().constFind(code);
    return it != labelPatterns().constEnd() && it->match(label).hasMatch();
}

bool VynLanguages::matches(const QString &language, const QString &label, const QString &code, bool subtitles)
{
    if (code == QLatin1String("fr"))
        return vynIsFrench(language, subtitles) || vynIsFrench(label, subtitles);
    // Tags written with an underscore are brought to the hyphen form, so "pt_BR" becomes "pt-br"
    // and passes the prefix test below.
    const QString l = language.toLower().trimmed().replace(QChar(u'_'), QChar(u'-'));
    const QString t = label.toLower().trimmed();
    // The code itself is not normalized, so callers must pass it in lower case. The hyphen in the
    // prefix keeps longer codes apart: for "en", "en-us" passes and "enm" does not.
    return l == code || l.startsWith(code + QLatin1Char('-')) || aliases(code).contains(l) || labelMatches(code, t);
}

QStringList VynLanguages::automaticLanguageOrder(const QString &preferred)
{
    QStringList order;
    // The order is also the priority. A preferred "en" gives en, fr; an empty one gives fr, en.
    for (const QString &code : {preferred, QStringLiteral("fr"), QStringLiteral("en")}) {
        if (!code.isEmpty() && !order.contains(code))
            order.append(code);
    }
    return order;
}

QString VynLanguages::languageName(const QString &rawCode)
{
    const QString code = rawCode.toLower().trimmed();
    // The first entry is tested as a prefix, the others for equality. With {"de", "deu", "ger"},
    // "de-at" passes by prefix and "ger" by equality.
    auto is = [&](std::initializer_list<const char *> prefixAndCodes) {
        auto it = prefixAndCodes.begin();
        if (code.startsWith(QLatin1String(*it)))
            return true;
        for (++it; it != prefixAndCodes.end(); ++it) {
            if (code == QLatin1String(*it))
                return true;
        }
        return false;
    };
    if (vynIsFrench(code))
        return QStringLiteral("Français");
    if (is({"en", "eng"}))
        return QStringLiteral("English");
    if (is({"es", "spa"}))
        return QStringLiteral("Español");
    if (is({"pt", "por"}))
        return QStringLiteral("Português");
    if (is({"de", "deu", "ger"}))
        return QStringLiteral("Deutsch");
    if (is({"it", "ita"}))
        return QStringLiteral("Italiano");
    if (is({"ru", "rus"}))
        return QStringLiteral("Русский");
    if (is({"ar", "ara"}))
        return QStringLiteral("العربية");
    if (is({"zh", "zho", "chi"}))
        return QStringLiteral("中文");
    if (is({"ja", "jpn"}))
        return QStringLiteral("日本語");
    if (is({"ko", "kor"}))
        return QStringLiteral("한국어");
    if (is({"tr", "tur"}))
        return QStringLiteral("Türkçe");
    // "und" is the ISO 639-2 code for an undetermined language, so it has no name to show, just
    // like an empty code.
    if (code.isEmpty() || code == QLatin1String("und"))
        return QString();
    return code.toUpper();
}
