#pragma once
// The fixed words that the name rules' `\b(?:...)\b` patterns look for. Those patterns are made of
// ASCII word characters only, so under JavaScript's ASCII `\b` a match is exactly one whole ASCII
// word (a maximal run of [A-Za-z0-9_]): matching them is a word lookup, not a regular expression.
// The one exception, `full\s*hd`, is the word "fullhd" or the word "full", a run of `\s`, then "hd".

#include "vyn_text_chars.h"

#include <QStringView>

namespace vyn::words {

enum Word : unsigned char {
    None,
    Full, FullHd, Fhd, Uhd, Hd, Sd, K4, K8,
    P4320, P2160, P1080, P720, P576, P480, // with or without the final p
    Hevc, H265, H264,
    Vf, Vff, Vfi, Vfq, Multi, MultiLang,
    Vostfr, Stfr, Subfrench,
    Fr, Fra, Fre, Francais, French, Truefrench,
};

// The word s[b, e) (letter case ignored), or None.
Word classify(QStringView s, qsizetype b, qsizetype e);
// The same for n lower-case ASCII characters.
Word classifyLower(const char *word, qsizetype n);

// Calls f(word, begin, end) for every maximal ASCII word of s, left to right. f returns the
// position where scanning goes on (normally end).
template<typename F>
void forEachWord(QStringView s, F &&f)
{
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        if (!text::isWordChar(s[i].unicode())) {
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < n && text::isWordChar(s[j].unicode()))
            ++j;
        i = f(classify(s, i, j), i, j);
    }
}

// For a word "full" ending at e: the end of a following `\s+hd` word, or -1.
qsizetype fullHdTail(QStringView s, qsizetype e);

} // namespace vyn::words
