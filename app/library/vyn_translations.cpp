/*
 * Chooses the words shown in the interface and turns JSON fields into text. The French text
 * doubles as the lookup key, so a lookup that finds nothing still returns something readable.
 */
#include "vyn_translations.h"

#include "vyn_library.h"
#include "vyn_translation_tables.h"

#include <QLocale>
#include <cmath>

QString vynTranslateFor(const QString &code, const QString &french, const QString &english)
{
    if (code == QLatin1String("fr"))
        return french;
    if (code == QLatin1String("en"))
        return english;
    // Settings texts win over labels when both hold the phrase; a language without one table, such
    // as "tr" without settings texts, goes on to the other.
    for (const auto *table : {vynSettingsTexts(code), vynLabelTexts(code)}) {
        if (!table)
            continue;
        const auto it = table->constFind(french);
        if (it != table->cend())
            return *it;
    }
    return french;
}

QString vynTranslate(const QString &french, const QString &english)
{
    return vynTranslateFor(VynLibrary::instance()->languageCode(), french, english);
}

QString vynEnglishLabel(const QString &french)
{
    return vynEnglishLabels().value(french, french);
}

QString vynLanguageName(const QString &code)
{
    for (const auto &language : vynLanguages())
        if (language.code == code)
            return language.nativeName;
    return QStringLiteral("Français");
}

// Matching ignores case and outer spaces, so " tv " counts as "TV"; an unknown kind comes back
// exactly as given.
QString vynMediaKindLabel(const QString &kind)
{
    const QString k = kind.trimmed().toUpper();
    if (k == QLatin1String("LIVE") || k == QLatin1String("TV"))
        return vynTranslate(QStringLiteral("EN DIRECT"), QStringLiteral("LIVE"));
    if (k == QLatin1String("FILM") || k == QLatin1String("MOVIE"))
        return vynTranslate(QStringLiteral("FILM"), QStringLiteral("MOVIE"));
    if (k == QLatin1String("SERIE") || k == QLatin1String("SERIES"))
        return vynTranslate(QStringLiteral("SÉRIE"), QStringLiteral("SERIES"));
    if (k == QLatin1String("EPISODE"))
        return vynTranslate(QStringLiteral("ÉPISODE"), QStringLiteral("EPISODE"));
    if (k == QLatin1String("RADIO"))
        return QStringLiteral("RADIO");
    return kind;
}

QString vynText(const QJsonValue &value, const QString &fallback)
{
    QString text;
    if (value.isString())
        text = value.toString();
    else if (value.isDouble()) {
        // The shortest text that reads back as the same number: 7.3 stays "7.3", 7.0 is "7".
        const double d = value.toDouble();
        // Below 2^53 a whole double converts to qint64 exactly. Larger values, infinities and NaN
        // take the other branch, which also avoids an out-of-range cast.
        if (d == std::trunc(d) && std::fabs(d) < 9007199254740992.0)
            text = QString::number(qint64(d));
        else
            text = QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    else if (value.isBool())
        text = value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Null, arrays and objects leave the text empty, so they end in the fallback just as blank
    // strings do; the fallback itself is not trimmed.
    text = text.trimmed();
    return text.isEmpty() ? fallback : text;
}
