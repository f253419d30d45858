#pragma once
// Content identity and source score (Part 3.6), with the French-language test of Part 5.2 that
// the score needs: the text rules by which the films and series pages fold the versions of one title.

#include <QString>

// Part 5.2's French test, with JavaScript's ASCII `\b` (a letter like "é" is not a word character).
// In a namespace because app/media declares its own global vynIsFrench; the score needs this one.
namespace vyn::catalog {
// `_normalize` of Part 5.2: lower-case, trim, "ç" -> "c", "é" "è" "ê" "ë" -> "e", "_" -> "-".
QString normalizeLanguageText(const QString &text);
// `vynIsFrench(text, subtitles)` of Part 5.2.
bool vynIsFrench(const QString &text, bool subtitles = false);
} // namespace vyn::catalog

// `vynContentIdentity`: the normalised title shared by every version of one title (may be "").
QString vynContentIdentity(const QString &title);

// `vynSourceScore` (0..300). preferredLanguage is the stored "vyn_audio_language"; a null
// QString (absent, or the store not open) stands for "fr". It is lower-cased here.
int vynSourceScore(const QString &title, const QString &preferredLanguage = QString());

// True when the lower-cased text t carries the tag: (?:^|[^a-z]) tag (?![a-z]), letter case ignored.
bool vynCarriesTag(QStringView t, QStringView tag);
