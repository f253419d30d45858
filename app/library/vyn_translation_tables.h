#pragma once
// The built-in interface translation data: language list, English labels and per-language text maps.

#include <QHash>
#include <QList>
#include <QString>

struct VynLanguage { QString code; QString flag; QString nativeName; };

// The twelve interface languages in their fixed order (fr, en, es, it, de, pt, ru, ar, zh, ja, ko, tr).
const QList<VynLanguage> &vynLanguages();
// French → English label table (the 63 pairs, and the full-screen player's zapping hint).
const QHash<QString, QString> &vynEnglishLabels();
// Settings-text map of a language (es, it, de, pt, ru, ar, zh, ja, ko); nullptr when the language has none.
const QHash<QString, QString> *vynSettingsTexts(const QString &code);
// Label-text map of a language (es, it, de, pt, ru, ar, zh, ja, ko, tr); nullptr when none.
const QHash<QString, QString> *vynLabelTexts(const QString &code);
