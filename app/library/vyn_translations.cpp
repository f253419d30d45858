#include "vyn_translations.h"

#include "vyn_library.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QTranslator>
#include <algorithm>
#include <map>
#include <memory>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// The compiled translations of one language, loaded once from the program's resources; null for
// French and for a code that has none.
const QTranslator *translatorFor(const QString &code)
{
    static QMutex mutex; // texts are also made on worker threads
    // Kept for the process, the application may hold one installed; freed at exit.
    static std::map<QString, std::unique_ptr<QTranslator>> loaded;
    QMutexLocker lock(&mutex);
    const auto it = loaded.find(code);
    if (it != loaded.end())
        return it->second.get();
    std::unique_ptr<QTranslator> translator;
    const bool known = std::any_of(vynLanguages().cbegin(), vynLanguages().cend(),
                                   [&](const VynLanguage &l) { return l.code == code; });
    if (known && code != QLatin1String("fr")) {
        translator = std::make_unique<QTranslator>();
        if (QCoreApplication::instance())
            translator->moveToThread(QCoreApplication::instance()->thread());
        if (!translator->load(QStringLiteral(":/i18n/vyn_") + code + QStringLiteral(".qm")))
            translator.reset();
    }
    return loaded.emplace(code, std::move(translator)).first->second.get();
}

QString translated(const QString &code, const QString &french)
{
    const QTranslator *t = translatorFor(code);
    return t ? t->translate("Vyn", french.toUtf8().constData()) : QString();
}
} // namespace

const QList<VynLanguage> &vynLanguages()
{
    static const QList<VynLanguage> languages = {
        {u"fr"_s, u"🇫🇷"_s, u"Français"_s}, {u"en"_s, u"🇬🇧"_s, u"English"_s}, {u"es"_s, u"🇪🇸"_s, u"Español"_s},
        {u"it"_s, u"🇮🇹"_s, u"Italiano"_s}, {u"de"_s, u"🇩🇪"_s, u"Deutsch"_s}, {u"pt"_s, u"🇵🇹"_s, u"Português"_s},
        {u"ru"_s, u"🇷🇺"_s, u"Русский"_s},  {u"ar"_s, u"🇸🇦"_s, u"العربية"_s}, {u"zh"_s, u"🇨🇳"_s, u"中文"_s},
        {u"ja"_s, u"🇯🇵"_s, u"日本語"_s},   {u"ko"_s, u"🇰🇷"_s, u"한국어"_s},  {u"tr"_s, u"🇹🇷"_s, u"Türkçe"_s},
    };
    return languages;
}

QString vynTranslateFor(const QString &code, const QString &french, const QString &english)
{
    if (code == QLatin1String("fr") || french.isEmpty())
        return french;
    const QString text = translated(code, french);
    if (!text.isEmpty())
        return text;
    if (code == QLatin1String("en") && !english.isEmpty())
        return english;
    return french;
}

bool vynHasTranslation(const QString &code, const QString &french) { return !translated(code, french).isEmpty(); }

void vynUseInterfaceLanguage(const QString &code)
{
    static QTranslator *installed = nullptr;
    auto *next = const_cast<QTranslator *>(translatorFor(code));
    if (next == installed)
        return;
    if (installed)
        QCoreApplication::removeTranslator(installed);
    installed = next;
    if (installed)
        QCoreApplication::installTranslator(installed);
}

QString vynTranslate(const QString &french, const QString &english)
{
    return vynTranslateFor(VynLibrary::instance()->languageCode(), french, english);
}

QStringList vynTranslatedList(const QStringList &french)
{
    QStringList out;
    out.reserve(french.size());
    for (const QString &text : french)
        out.append(vynTranslate(text, {}));
    return out;
}

QString vynLanguageName(const QString &code)
{
    for (const auto &language : vynLanguages())
        if (language.code == code)
            return language.nativeName;
    return QStringLiteral("Français");
}

QString vynMediaKindWord(const QString &kind)
{
    const QString k = kind.trimmed().toUpper();
    if (k == QLatin1String("LIVE") || k == QLatin1String("TV"))
        return QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "EN DIRECT"));
    if (k == QLatin1String("FILM") || k == QLatin1String("MOVIE"))
        return QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "FILM"));
    if (k == QLatin1String("SERIE") || k == QLatin1String("SERIES"))
        return QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "SÉRIE"));
    if (k == QLatin1String("EPISODE"))
        return QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "ÉPISODE"));
    if (k == QLatin1String("RADIO"))
        return QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "RADIO"));
    return kind;
}

QString vynMediaKindLabel(const QString &kind) { return vynTranslate(vynMediaKindWord(kind), {}); }
