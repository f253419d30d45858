#pragma once
// The French-language test shared by track labels (the media engine) and catalog titles (the source
// score): in the core so both layers read a language the same way.

#include <QString>
#include <QStringView>

// Whether a language code, label or title means French: one of the words fr, fra, fre, francais,
// french, truefrench, vf, vff, vfq, vfi. An original version with French subtitles (vostfr, stfr,
// subfrench) counts only when looking for subtitles. Words are ASCII runs: a letter like "é" is not a
// word character, so "àfr" holds the word "fr". Track labels and catalog titles share this one test.
bool vynIsFrench(const QString &text, bool subtitles = false);
// The same over a text already lower-cased (JavaScript toLowerCase), for callers that have it.
bool vynIsFrenchLowered(QStringView lowered, bool subtitles);
