#pragma once
// Content identity and source score, with the French-language test that
// the score needs: the text rules by which the films and series pages fold the versions of one title.

#include <QString>
#include <QVarLengthArray>

namespace vyn::catalog {
// Lower-case, trim, "ç" -> "c", "é" "è" "ê" "ë" -> "e", "_" -> "-".
QString normalizeLanguageText(const QString &text);
} // namespace vyn::catalog

// Whether a language code, label or title means French: one of the words fr, fra, fre, francais,
// french, truefrench, vf, vff, vfq, vfi. An original version with French subtitles (vostfr, stfr,
// subfrench) counts only when looking for subtitles. Words are ASCII runs: a letter like "é" is not a
// word character, so "àfr" holds the word "fr". Track labels and catalog titles share this one test.
bool vynIsFrench(const QString &text, bool subtitles = false);

// `vynContentIdentity`: the normalised title shared by every version of one title (may be "").
QString vynContentIdentity(QStringView title);
// The same written into `out`, for callers that keep many identities without a string each.
void vynContentIdentityInto(QStringView title, QVarLengthArray<char16_t, 256> &out);

// `vynSourceScore` (0..300). preferredLanguage is the stored "vyn_audio_language"; a null
// QString (absent, or the store not open) stands for "fr". It is lower-cased here.
int vynSourceScore(QStringView title, const QString &preferredLanguage = QString());

// True when the lower-cased text t carries the tag: (?:^|[^a-z]) tag (?![a-z]), letter case ignored.
bool vynCarriesTag(QStringView t, QStringView tag);
