// Which text each interface language shows, and the words and names around it.
#include "vyn_async.h"
#include "vyn_library.h"
#include "vyn_translations.h"

#include <QCoroTask>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

class TstTranslations : public QObject
{
    Q_OBJECT

    void setLanguage(const QString &code)
    {
        // Waits for the write to finish, so the caller's next line already sees the new language.
        vynWaitFor(VynLibrary::instance()->setValue(QStringLiteral("vyn_app_language"), code));
    }

private slots:
    void initTestCase()
    {
        // Has to come first: test mode redirects the standard paths, and without it the removal
        // below would hit the user's own preferences.
        QStandardPaths::setTestModeEnabled(true);
        // A database left by an earlier run would bring its saved settings along. When there is no
        // file, remove() just returns false.
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                      + QStringLiteral("/vyn_preferences.sqlite"));
        vynWaitFor(VynLibrary::instance()->init());
    }

    void translate_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("french");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("shown");
        QTest::newRow("fr") << "fr" << "Paramètres" << "Settings" << "Paramètres";
        QTest::newRow("en") << "en" << "Paramètres" << "Settings" << "Settings";
        QTest::newRow("es settings") << "es" << "Vider le cache" << "Clear cache" << QString::fromUtf8("Vaciar la caché");
        QTest::newRow("es label") << "es" << "Quitter VYN Player ?" << "Quit VYN Player?" << "¿Salir de VYN Player?";
        QTest::newRow("es missing shows French") << "es" << "Texte inconnu" << "Unknown text" << "Texte inconnu";
        QTest::newRow("tr") << "tr" << "PARAMÈTRES" << "SETTINGS" << "AYARLAR";
        QTest::newRow("it Aucun film") << "it" << "Aucun film" << "No movies" << "Nessun film";
        QTest::newRow("en missing shows the English at the call") << "en" << "Texte inconnu" << "Unknown text" << "Unknown text";
        QTest::newRow("es has Aucun film") << "es" << "Aucun film" << "No movies" << "Ninguna película";
        QTest::newRow("EN is not English") << "EN" << "Paramètres" << "Settings" << "Paramètres";
        QTest::newRow("unknown code") << "nl" << "Paramètres" << "Settings" << "Paramètres";
        QTest::newRow("AR texts stay French") << "AR" << "Retour" << "Back" << "Retour";
        QTest::newRow("ar") << "ar" << "Aucune chaîne" << "No channels" << QString::fromUtf8("لا توجد قنوات");
    }
    void translate()
    {
        QFETCH(QString, code);
        QFETCH(QString, french);
        QFETCH(QString, english);
        QFETCH(QString, shown);
        QCOMPARE(vynTranslateFor(code, french, english), shown);
        setLanguage(code);
        QCOMPARE(vynTranslate(french, english), shown);
    }

    void direction_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("rtl");
        QTest::newRow("ar") << "ar" << true;
        QTest::newRow("AR") << "AR" << true;
        QTest::newRow("fr") << "fr" << false;
        QTest::newRow("en") << "en" << false;
    }
    void direction()
    {
        QFETCH(QString, code);
        QFETCH(bool, rtl);
        setLanguage(code);
        QCOMPARE(VynLibrary::instance()->isRtl(), rtl);
    }

    // The views translate through Qt: the language's translator is installed in the application,
    // replaced on a change, and none is left for French.
    void installedTranslatorFollowsTheLanguage()
    {
        auto *library = VynLibrary::instance();
        setLanguage(QStringLiteral("fr"));
        QSignalSpy changed(library, &VynLibrary::languageChanged);
        setLanguage(QStringLiteral("en"));
        QCOMPARE(QCoreApplication::translate("Vyn", "FILMS"), QStringLiteral("MOVIES"));
        QCOMPARE(QCoreApplication::translate("Vyn", "Regarder les chaînes\nen direct"), QStringLiteral("Watch live\nTV channels"));
        QCOMPARE(library->label(QStringLiteral("Pas dans la table")), QStringLiteral("Pas dans la table"));
        const int before = library->settingsRevision();
        setLanguage(QStringLiteral("de"));
        QCOMPARE(library->settingsRevision(), before + 1); // texts made in C++ rebuild on this
        QCOMPARE(QCoreApplication::translate("Vyn", "BIENVENUE"), QStringLiteral("WILLKOMMEN"));
        QCOMPARE(library->label(QStringLiteral("BIENVENUE")), QStringLiteral("WILLKOMMEN"));
        setLanguage(QStringLiteral("de")); // the same language again: nothing to switch
        setLanguage(QStringLiteral("fr"));
        QCOMPARE(QCoreApplication::translate("Vyn", "BIENVENUE"), QStringLiteral("BIENVENUE"));
        QCOMPARE(changed.size(), 3);
    }

    void languageName_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("fr") << "fr" << "Français";
        QTest::newRow("ar") << "ar" << QString::fromUtf8("العربية");
        QTest::newRow("tr") << "tr" << QString::fromUtf8("Türkçe");
        QTest::newRow("not listed") << "nl" << "Français";
        QTest::newRow("case matters") << "EN" << "Français";
    }
    void languageName()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(vynLanguageName(code), name);
    }

    void kindLabel_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("TV fr") << "fr" << "TV" << "EN DIRECT";
        // Kinds are matched without regard to case or surrounding spaces, and live means the same
        // as TV: LIVE in English, EN DIRECT in French.
        QTest::newRow("live lower, padded, en") << "en" << " live " << "LIVE";
        QTest::newRow("MOVIE fr") << "fr" << "movie" << "FILM";
        QTest::newRow("SERIES en") << "en" << "SERIES" << "SERIES";
        QTest::newRow("serie fr") << "fr" << "serie" << "SÉRIE";
        QTest::newRow("EPISODE en") << "en" << "Episode" << "EPISODE";
        QTest::newRow("RADIO never translated") << "en" << "radio" << "RADIO";
        // An unknown kind comes back exactly as given, so the trimming may serve the match but not
        // the result.
        QTest::newRow("other kept untrimmed") << "en" << " Clip " << " Clip ";
    }
    void kindLabel()
    {
        QFETCH(QString, code);
        QFETCH(QString, kind);
        QFETCH(QString, shown);
        setLanguage(code);
        QCOMPARE(vynMediaKindLabel(kind), shown);
    }

    void text_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("shown");
        QTest::newRow("trimmed") << QJsonValue(QStringLiteral("  Dune \n")) << "x" << "Dune";
        // Blankness is judged after trimming, so three spaces give the fallback and not an empty
        // text.
        QTest::newRow("blank gives fallback") << QJsonValue(QStringLiteral("   ")) << "Sans titre" << "Sans titre";
        QTest::newRow("absent gives fallback") << QJsonValue(QJsonValue::Undefined) << "Sans titre" << "Sans titre";
        QTest::newRow("null gives default") << QJsonValue(QJsonValue::Null) << "" << "";
        QTest::newRow("number as text") << QJsonValue(2021) << "" << "2021";
        // 7.3 has no exact binary form; printed with 17 digits it would read 7.2999999999999998.
        // The shortest text that reads back as the same number is expected.
        QTest::newRow("rating 7.3 in its shortest form") << QJsonValue(7.3) << "" << "7.3";
        QTest::newRow("rating 7.0 without decimals") << QJsonValue(7.0) << "" << "7";
        QTest::newRow("small fraction") << QJsonValue(0.1) << "" << "0.1";
        QTest::newRow("negative fraction") << QJsonValue(-2.5) << "" << "-2.5";
    }
    void text()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QString, fallback);
        QFETCH(QString, shown);
        QCOMPARE(vynText(value, fallback), shown);
    }

};

QTEST_GUILESS_MAIN(TstTranslations)
#include "tst_translations.moc"
