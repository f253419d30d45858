#pragma once
// Every visible text is authored in French where it is shown, marked for the translators with
// QT_TRANSLATE_NOOP("Vyn", …) in C++ and qsTranslate("Vyn", …) in QML. The other languages, English
// included, live in translations/vyn_<code>.ts, compiled into the program; a text without a finished
// translation is shown in French.

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

struct VynLanguage
{
    QString code;
    QString flag;
    QString nativeName;
};

// The twelve interface languages in their fixed order (fr, en, es, it, de, pt, ru, ar, zh, ja, ko, tr).
const QList<VynLanguage> &vynLanguages();

// The text to show in the current interface language (the library's "vyn_app_language").
QString vynTranslate(const QString &french, const QString &english);
// Same rule for an explicit language code: "fr" → French, another code → its translation, else
// the English text for "en" and French for the others. The code is compared exactly ("EN" is not English).
QString vynTranslateFor(const QString &code, const QString &french, const QString &english = {});
// Whether `code`'s translations hold a finished translation of `french`.
bool vynHasTranslation(const QString &code, const QString &french);
// Makes `code` the language of every text translated through Qt (qsTranslate in the views): its
// translator replaces the previous one in the application. French installs none.
void vynUseInterfaceLanguage(const QString &code);
// Each French text of the list in the current interface language.
QStringList vynTranslatedList(const QStringList &french);
// Native name of an interface language; "Français" for a code not in the list.
QString vynLanguageName(const QString &code);
// The French display word of a record kind ("TV" → "EN DIRECT", "SERIE" → "SÉRIE" …); another kind as it is.
QString vynMediaKindWord(const QString &kind);
// The same word in the interface language.
QString vynMediaKindLabel(const QString &kind);
// A catalog field as trimmed text, or the fallback when that is empty.
QString vynText(const QJsonValue &value, const QString &fallback = QString());
