#pragma once
// Every visible text is authored in French with its English form; other languages come from built-in tables.

#include <QJsonValue>
#include <QString>

// The text to show in the current interface language (the library's "vyn_app_language").
QString vynTranslate(const QString &french, const QString &english);
// Same rule for an explicit language code: "fr" → French, "en" → English, another code → its
// tables, else French. The code is compared exactly ("EN" is not English).
QString vynTranslateFor(const QString &code, const QString &french, const QString &english);
// The English form of a label, or the French text itself when the label table has none.
QString vynEnglishLabel(const QString &french);
// Native name of an interface language; "Français" for a code not in the list.
QString vynLanguageName(const QString &code);
// Display word for a record kind ("TV" → "EN DIRECT" …).
QString vynMediaKindLabel(const QString &kind);
// A catalog field as trimmed text, or the fallback when that is empty.
QString vynText(const QJsonValue &value, const QString &fallback = QString());
