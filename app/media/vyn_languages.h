#pragma once
// Language recognition for audio and subtitle tracks: codes, ISO 639-2 aliases, label patterns and
// display names. Pure functions.

#include "vyn_french.h"

#include <QString>
#include <QStringList>

namespace VynLanguages {
// The ISO 639-2 forms accepted for a two-letter code ("fr" -> fra, fre); empty when none.
QStringList aliases(const QString &code);
// Whether a lower-cased, trimmed label names the language of `code` (never used for "fr").
bool labelMatches(const QString &code, const QString &label);
// Whether a track (language and label) is in the language of `code`.
bool matches(const QString &language, const QString &label, const QString &code, bool subtitles = false);
// The preferred code, then "fr", then "en", without empties or repeats.
QStringList automaticLanguageOrder(const QString &preferred);
// The name shown for a language code ("" for none or "und", the code in upper case when unknown).
QString languageName(const QString &code);
} // namespace VynLanguages
