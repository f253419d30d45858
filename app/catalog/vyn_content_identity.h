#pragma once
// Content identity and source score, with the French-language test that
// the score needs: the text rules by which the films and series pages fold the versions of one title.

#include <QString>

// The French-language test, with JavaScript's ASCII `\b` (a letter like "é" is not a word character).
// In a namespace because app/media declares its own global vynIsFrench; the score needs this one.
namespace vyn::catalog {
// `_normalize`: lower-case, trim, "ç" -> "c", "é" "è" "ê" "ë" -> "e", "_" -> "-".
QString normalizeLanguageText(const QString &text);
// `vynIsFrench(text, subtitles)`.
bool vynIsFrench(const QString &text, bool subtitles = false);
} // namespace vyn::catalog

// `vynContentIdentity`: the normalised title shared by every version of one title (may be "").
QString vynContentIdentity(const QString &title);

// `vynSourceScore` (0..300). preferredLanguage is the stored "vyn_audio_language"; a null
// QString (absent, or the store not open) stands for "fr". It is lower-cased here.
int vynSourceScore(const QString &title, const QString &preferredLanguage = QString());

// True when the lower-cased text t carries the tag: (?:^|[^a-z]) tag (?![a-z]), letter case ignored.
bool vynCarriesTag(QStringView t, QStringView tag);
