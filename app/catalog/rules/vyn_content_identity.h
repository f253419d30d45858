#pragma once
// Content identity and source score (over the French-language test of vyn_french.h): the text rules by which the films and series pages fold the versions of one title.

#include "vyn_french.h"

#include <QString>
#include <QVarLengthArray>

namespace vyn::catalog {
// Lower-case, trim, "ç" -> "c", "é" "è" "ê" "ë" -> "e", "_" -> "-".
QString normalizeLanguageText(const QString &text);
} // namespace vyn::catalog

// `vynContentIdentity`: the normalised title shared by every version of one title (may be "").
QString vynContentIdentity(QStringView title);
// The same written into `out`, for callers that keep many identities without a string each.
void vynContentIdentityInto(QStringView title, QVarLengthArray<char16_t, 256> &out);

// `vynSourceScore` (0..300). preferredLanguage is the stored "vyn_audio_language"; a null
// QString (absent, or the store not open) stands for "fr". It is lower-cased here.
int vynSourceScore(QStringView title, const QString &preferredLanguage = QString());

// True when the lower-cased text t carries the tag: (?:^|[^a-z]) tag (?![a-z]), letter case ignored.
bool vynCarriesTag(QStringView t, QStringView tag);
