// Checks the built-in translation data: key sets, fixed rows, English pairs, languages.

#include "vyn_translation_tables.h"

#include <QSet>
#include <QStringList>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The key sets every map must hold, written out once.
const QStringList kSettingsKeys = {
    u"Paramètres"_s, u"Playlist"_s, u"Apparence"_s, u"Langue"_s, u"Lecture"_s, u"Système"_s,
    u"À propos"_s, u"Configurer la playlist"_s, u"Actualisation automatique"_s,
    u"Tous les 4 jours ou sur demande"_s, u"Actualiser maintenant"_s, u"Thème"_s, u"Focus TV renforcé"_s,
    u"Langue de l’interface"_s, u"Lecteur"_s, u"Sous-titres"_s, u"Vitesse des films"_s,
    u"Contrôle parental"_s, u"Désactivé"_s, u"Verrouiller maintenant"_s, u"Vider le cache"_s,
    u"Configuration d’usine"_s, u"Contenu"_s, u"Catégories"_s, u"Chaînes"_s, u"Films"_s, u"Séries"_s,
    u"Saisons"_s, u"Épisodes"_s, u"Favoris"_s, u"Historique"_s, u"Recherche"_s, u"EN DIRECT"_s,
    u"ÉPISODE"_s, u"SÉRIE"_s, u"Retour"_s,
};
// Added to the 36 shared settings keys, these 4 give Spanish its count of 40. The Turkish label
// map must hold them too. The other settings maps must not, because keySets() also rejects keys it
// does not expect.
const QStringList kSpanishSettingsExtras = {u"Aucun film"_s, u"Aucune série"_s, u"Aucune station"_s, u"FILM"_s};
const QStringList kLabelKeys = {
    u"SIMPLE  •  PUISSANT  •  ÉLÉGANT"_s, u"PLAYLIST"_s, u"LANGUE"_s, u"RADIO"_s, u"TV"_s, u"BIENVENUE"_s,
    u"Votre univers, simplement."_s, u"FILMS"_s, u"SÉRIES"_s, u"Regarder les chaînes\nen direct"_s,
    u"Parcourir vos films\net vidéos"_s, u"Saisons, épisodes\net reprise"_s,
    u"Écouter vos stations\net flux audio"_s, u"ACTUALISER"_s, u"PARAMÈTRES"_s, u"QUITTER"_s, u"ANNULER"_s,
    u"Quitter VYN Player ?"_s, u"Voulez-vous vraiment fermer l’application ?"_s, u"Chargement…"_s,
    u"Chargement..."_s, u"Toutes les chaînes"_s, u"Tous les films"_s, u"Toutes les séries"_s,
    u"Toutes les radios"_s, u"Aucune playlist"_s, u"Aucune source configurée"_s, u"EN LECTURE"_s,
    u"PLAYER"_s, u"CONFIGURATION PLAYLIST"_s, u"Nom de la playlist"_s, u"Nom d’utilisateur"_s,
    u"Mot de passe"_s, u"URL du serveur"_s, u"ENREGISTRER"_s, u"EFFACER"_s, u"VALIDER ET CHARGER"_s,
    u"TESTER LA CONNEXION"_s, u"Connexion en cours…"_s, u"Échec de connexion"_s, u"Playlist enregistrée"_s,
    u"Aucune playlist configurée"_s, u"MAINTENANT"_s, u"ENSUITE"_s,
};
const QStringList kSpanishLabelExtras = {
    u"Aucun film dans cette catégorie"_s,
    u"Aucune série dans cette catégorie"_s,
    u"OK sur une chaîne pour lancer la preview"_s,
    u"Utilise le bouton plein écran pour ouvrir le lecteur VYN."_s,
    u"Sélectionne une chaîne. Les informations restent juste sous la preview."_s,
    u"OK sur une station pour écouter"_s,
};
// The radio page's texts and the no-sound notice, in every label map; the two after them are also in
// Spanish's and Turkish's own.
const QStringList kRadioLabelKeys = {
    u"Pas de sortie audio"_s,
    u"Aucune catégorie Radio détectée sur ce serveur"_s, u"Lecture radio impossible"_s,
    u"Aucune sortie audio sur cet ordinateur : la radio ne peut pas être écoutée"_s,
    u"Lecture / pause"_s, u"Favori"_s,
};
// Both texts already reach the Turkish row through the two Spanish extras lists. The Spanish label
// row gets the first from kSpanishLabelExtras, and the second belongs to the Spanish settings map.
// So this list is added just for the other eight label maps.
const QStringList kRadioLabelExtras = {u"OK sur une station pour écouter"_s, u"Aucune station"_s};
// The PIN dialogs' texts, in every label map.
const QStringList kPinDialogKeys = {
    u"Créer un code parental"_s, u"Confirmer le code"_s, u"Code PIN (4 à 8 chiffres)"_s, u"Annuler"_s, u"Valider"_s,
    u"↑ ↓  Naviguer     OK  Sélectionner     Retour  Fermer"_s, u"Les codes ne correspondent pas"_s, u"Code incorrect"_s,
};
// The library page's texts, in every label map.
const QStringList kLibraryPageLabels = {
    u"Rechercher un titre"_s, u"Aucun résultat"_s, u"Chargement impossible"_s, u"Effacer l’historique ?"_s,
    u"Effacer"_s, u"RECHERCHE"_s, u"CONTENU"_s, u"LIRE"_s, u"Favori"_s,
};
// Asked of the Turkish label map alone; in another map they would be reported as unexpected.
const QStringList kTurkishOnlyLabels = {
    u"URL M3U"_s,
    u"VYN Player ne fournit aucune liste de lecture ni aucun contenu multimédia."_s,
};

// Spanish must stay first: keySets_data() gives it rows of its own and covers the rest with
// mid(1). With another code in front, that language would get no key-set row, and Spanish would be
// checked a second time against the wrong list.
const QStringList kSettingsCodes = {u"es"_s, u"it"_s, u"de"_s, u"pt"_s, u"ru"_s, u"ar"_s, u"zh"_s, u"ja"_s, u"ko"_s};
// The settings codes plus Turkish, the one language here with a label map but no settings map.
const QStringList kLabelCodes = kSettingsCodes + QStringList{u"tr"_s};
// Languages whose script has letter case, where a mixed-case key must not become all caps.
const QSet<QString> kCasedCodes = {u"es"_s, u"it"_s, u"de"_s, u"pt"_s, u"ru"_s, u"tr"_s};

// A text counts as all caps when upper-casing leaves it alone and lower-casing does not. The
// second half keeps out texts without cased letters: 中文 is unchanged by both and gives false,
// while TV gives true. One Latin abbreviation in an otherwise caseless text is enough for true, so
// the check on mixed-case keys in valuesKeepShape() has to stay limited to kCasedCodes.
bool isAllCaps(const QString &text)
{
    return text.toUpper() == text && text.toLower() != text;
}

// Gives null when the language has no such map, so callers check the pointer before using it. A
// table name other than settings selects the label texts, so a misspelt name in a data row would
// test the label map without notice.
const QHash<QString, QString> *mapOf(const QString &table, const QString &code)
{
    return table == u"settings" ? vynSettingsTexts(code) : vynLabelTexts(code);
}
} // namespace

// Each test slot runs once per row of the slot with the same name plus _data, and QFETCH reads the
// columns by name. The slots share no state, so their order does not matter. A new text in the
// tables needs a change to the key lists and counts used by keySets_data(), or to the size in
// englishLabels() for the English table.
class TstTranslationTables : public QObject
{
    Q_OBJECT

private slots:
    void keySets_data();
    void keySets();
    void missingMaps_data();
    void missingMaps();
    void tellingRows_data();
    void tellingRows();
    void englishLabels_data();
    void englishLabels();
    void languages_data();
    void languages();
    void valuesKeepShape_data();
    void valuesKeepShape();
};

// The counts are of distinct keys. The label lists add up to one more than that, because Favori is
// in both kRadioLabelKeys and kLibraryPageLabels: Spanish has 44 + 6 + 6 + 8 + 9 = 73 entries but
// 72 keys, and the eight others have 44 + 6 + 2 + 8 + 9 = 69 entries but 68 keys.
void TstTranslationTables::keySets_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("es settings") << u"settings"_s << u"es"_s << 40 << kSettingsKeys + kSpanishSettingsExtras;
    for (const auto &code : kSettingsCodes.mid(1))
        QTest::addRow("%s settings", qPrintable(code)) << u"settings"_s << code << 36 << kSettingsKeys;
    QTest::newRow("es labels") << u"labels"_s << u"es"_s << 72
                               << kLabelKeys + kSpanishLabelExtras + kRadioLabelKeys + kPinDialogKeys + kLibraryPageLabels;
    for (const auto &code : kSettingsCodes.mid(1))
        QTest::addRow("%s labels", qPrintable(code)) << u"labels"_s << code << 68
                                                     << kLabelKeys + kRadioLabelKeys + kRadioLabelExtras + kPinDialogKeys + kLibraryPageLabels;
    // Turkish keeps settings and label texts in one map: 44 + 36 + 4 + 6 + 2 + 6 + 8 + 9 = 115
    // entries, or 114 without the repeated Favori. Keys that differ only in case, such as Playlist
    // and PLAYLIST, stay separate.
    QTest::newRow("tr labels") << u"labels"_s << u"tr"_s << 114
                               << kLabelKeys + kSettingsKeys + kSpanishSettingsExtras + kSpanishLabelExtras
                                      + kTurkishOnlyLabels + kRadioLabelKeys + kPinDialogKeys + kLibraryPageLabels;
}

void TstTranslationTables::keySets()
{
    QFETCH(QString, table);
    QFETCH(QString, code);
    QFETCH(int, count);
    QFETCH(QStringList, keys);

    const auto *map = mapOf(table, code);
    QVERIFY(map);
    QCOMPARE(map->size(), count);
    const QSet<QString> expected(keys.cbegin(), keys.cend());
    // Checks the test's own lists: a key added to or dropped from a list without a new count fails
    // here, before the map is compared with it.
    QCOMPARE(expected.size(), count);
    const auto actualKeys = map->keys();
    const QSet<QString> actual(actualKeys.cbegin(), actualKeys.cend());
    // Equal sizes do not mean equal keys, so both differences are printed. A misspelt key shows up
    // once as missing and once as unexpected.
    QVERIFY2(actual == expected,
             qPrintable(u"missing: %1 | unexpected: %2"_s.arg(QStringList((expected - actual).values()).join(u" ; "),
                                                              QStringList((actual - expected).values()).join(u" ; "))));
}

void TstTranslationTables::missingMaps_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("code");

    QTest::newRow("fr settings") << u"settings"_s << u"fr"_s;
    QTest::newRow("en settings") << u"settings"_s << u"en"_s;
    // Null because the Turkish settings texts live in its label map; a lookup has to go there for
    // them.
    QTest::newRow("tr settings") << u"settings"_s << u"tr"_s;
    // Codes are matched in exact case, so ES finds nothing although es has a map.
    QTest::newRow("upper-case ES settings") << u"settings"_s << u"ES"_s;
    QTest::newRow("nl settings") << u"settings"_s << u"nl"_s;
    QTest::newRow("fr labels") << u"labels"_s << u"fr"_s;
    QTest::newRow("en labels") << u"labels"_s << u"en"_s;
    QTest::newRow("upper-case TR labels") << u"labels"_s << u"TR"_s;
    QTest::newRow("empty code labels") << u"labels"_s << QString();
}

void TstTranslationTables::missingMaps()
{
    QFETCH(QString, table);
    QFETCH(QString, code);
    QCOMPARE(mapOf(table, code), nullptr);
}

// Spot checks of the wording: 4 settings rows and 2 label rows in 6 languages give 36 test rows.
// Portuguese, Arabic, Japanese and Korean have no fixed wording here; keySets() and
// valuesKeepShape() cover their maps.
void TstTranslationTables::tellingRows_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("french");
    QTest::addColumn<QString>("expected");

    struct Row { QString french; QStringList values; }; // es, it, de, ru, zh, tr
    const QList<Row> settingsRows = {
        {u"Paramètres"_s, {u"Ajustes"_s, u"Impostazioni"_s, u"Einstellungen"_s, u"Настройки"_s, u"设置"_s, u"Ayarlar"_s}},
        {u"Tous les 4 jours ou sur demande"_s,
         {u"Al iniciar y cada 96 horas"_s, u"All’avvio e ogni 96 ore"_s, u"Beim Start und alle 96 Stunden"_s,
          u"При запуске и каждые 96 часа"_s, u"启动时及每96小时"_s, u"Başlangıçta ve her 96 saatte"_s}},
        {u"Contrôle parental"_s,
         {u"Control parental"_s, u"Controllo genitori"_s, u"Kindersicherung"_s, u"Родительский контроль"_s,
          u"家长控制"_s, u"Ebeveyn denetimi"_s}},
        {u"Retour"_s, {u"Volver"_s, u"Indietro"_s, u"Zurück"_s, u"Назад"_s, u"返回"_s, u"Geri"_s}},
    };
    const QList<Row> labelRows = {
        {u"BIENVENUE"_s,
         {u"BIENVENIDO"_s, u"BENVENUTO"_s, u"WILLKOMMEN"_s, u"ДОБРО ПОЖАЛОВАТЬ"_s, u"欢迎"_s, u"HOŞ GELDİNİZ"_s}},
        {u"Quitter VYN Player ?"_s,
         {u"¿Salir de VYN Player?"_s, u"Uscire da VYN Player?"_s, u"VYN Player beenden?"_s,
          u"Выйти из VYN Player?"_s, u"退出 VYN Player？"_s, u"VYN Player’dan çıkılsın mı?"_s}},
    };
    // Must follow the order of the values in each Row, since the index i picks both the language
    // and its text. A Row with fewer than six values would be read past its end.
    const QStringList codes = {u"es"_s, u"it"_s, u"de"_s, u"ru"_s, u"zh"_s, u"tr"_s};
    for (const auto &[rows, table] : {std::pair{settingsRows, u"settings"_s}, std::pair{labelRows, u"labels"_s}}) {
        for (const auto &row : rows) {
            for (qsizetype i = 0; i < codes.size(); ++i) {
                // Turkish has no settings-text map: its label-text map holds these texts.
                const auto mapTable = codes[i] == u"tr" ? u"labels"_s : table;
                // The tag leaves out the table name and stays unique because no French text is in
                // both groups.
                QTest::addRow("%s %s", qPrintable(codes[i]), qPrintable(row.french))
                    << mapTable << codes[i] << row.french << row.values[i];
            }
        }
    }
}

void TstTranslationTables::tellingRows()
{
    QFETCH(QString, table);
    QFETCH(QString, code);
    QFETCH(QString, french);
    QFETCH(QString, expected);

    const auto *map = mapOf(table, code);
    QVERIFY(map);
    // A missing key gives an empty string, so a lost row fails against the expected text without a
    // separate contains() check.
    QCOMPARE(map->value(french), expected);
}

void TstTranslationTables::englishLabels_data()
{
    QTest::addColumn<QString>("french");
    QTest::addColumn<QString>("english");

    QTest::newRow("line feed") << u"Regarder les chaînes\nen direct"_s << u"Watch live\nTV channels"_s;
    QTest::newRow("line feed 2") << u"Écouter vos stations\net flux audio"_s << u"Listen to stations\nand audio streams"_s;
    QTest::newRow("apostrophe") << u"Voulez-vous vraiment fermer l’application ?"_s
                                << u"Do you really want to close the app?"_s;
    QTest::newRow("apostrophe 2") << u"Nom d’utilisateur"_s << u"Username"_s;
    QTest::newRow("bullets") << u"SIMPLE  •  PUISSANT  •  ÉLÉGANT"_s << u"SIMPLE  •  POWERFUL  •  ELEGANT"_s;
    QTest::newRow("ellipsis") << u"Chargement…"_s << u"Loading…"_s;
    // Three full stops and the single ellipsis character make different keys, so each spelling
    // needs its own pair.
    QTest::newRow("three dots") << u"Chargement..."_s << u"Loading..."_s;
    QTest::newRow("language button") << u"LANGUE (EN)"_s << u"LANGUAGE (EN)"_s;
    QTest::newRow("last pair") << u"Retour"_s << u"Back"_s;
    // The lookup goes by the exact text, so the double spaces, the arrows and the minus sign in
    // CH− are all part of the key.
    QTest::newRow("zapping hint") << u"CH+ / CH−  ou  Page ↑ / Page ↓  Changer de chaîne"_s
                                  << u"CH+ / CH−  or  Page Up / Page Down  Change channel"_s;
    QTest::newRow("radio failure") << u"Lecture radio impossible"_s << u"Radio playback failed"_s;
}

void TstTranslationTables::englishLabels()
{
    QFETCH(QString, french);
    QFETCH(QString, english);

    // The 63 pairs, the zapping hint, the keyring and saving texts, the radio page's five and the guide's now/next.
    QCOMPARE(vynEnglishLabels().size(), 74);
    // The size above is checked again for each row, so a pair added without a new total fails
    // every row and not just one.
    QCOMPARE(vynEnglishLabels().value(french), english);
}

void TstTranslationTables::languages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("nativeName");

    const QList<QStringList> rows = {
        {u"fr"_s, u"🇫🇷"_s, u"Français"_s}, {u"en"_s, u"🇬🇧"_s, u"English"_s},
        {u"es"_s, u"🇪🇸"_s, u"Español"_s},  {u"it"_s, u"🇮🇹"_s, u"Italiano"_s},
        {u"de"_s, u"🇩🇪"_s, u"Deutsch"_s},  {u"pt"_s, u"🇵🇹"_s, u"Português"_s},
        {u"ru"_s, u"🇷🇺"_s, u"Русский"_s},  {u"ar"_s, u"🇸🇦"_s, u"العربية"_s},
        {u"zh"_s, u"🇨🇳"_s, u"中文"_s},     {u"ja"_s, u"🇯🇵"_s, u"日本語"_s},
        {u"ko"_s, u"🇰🇷"_s, u"한국어"_s},   {u"tr"_s, u"🇹🇷"_s, u"Türkçe"_s},
    };
    // The index is part of the row, so the test fixes the order of the languages as well as their
    // contents.
    for (int i = 0; i < rows.size(); ++i)
        QTest::addRow("%d %s", i, qPrintable(rows[i][0])) << i << rows[i][0] << rows[i][1] << rows[i][2];
}

void TstTranslationTables::languages()
{
    QFETCH(int, index);
    QFETCH(QString, code);
    QFETCH(QString, flag);
    QFETCH(QString, nativeName);

    // Has to come before at(index): QCOMPARE leaves the function when it fails, so a list shorter
    // than 12 is reported and not read out of range.
    QCOMPARE(vynLanguages().size(), 12);
    const auto &language = vynLanguages().at(index);
    QCOMPARE(language.code, code);
    QCOMPARE(language.flag, flag);
    QCOMPARE(language.nativeName, nativeName);
}

// Nine settings maps and ten label maps give 19 rows, with Turkish among the labels only.
void TstTranslationTables::valuesKeepShape_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("code");

    for (const auto &code : kSettingsCodes)
        QTest::addRow("%s settings", qPrintable(code)) << u"settings"_s << code;
    for (const auto &code : kLabelCodes)
        QTest::addRow("%s labels", qPrintable(code)) << u"labels"_s << code;
}

// Looks at the form of each translation and not at its wording, so new texts are covered without a
// new row.
void TstTranslationTables::valuesKeepShape()
{
    QFETCH(QString, table);
    QFETCH(QString, code);

    const auto *map = mapOf(table, code);
    QVERIFY(map);
    for (auto it = map->cbegin(); it != map->cend(); ++it) {
        const QString &key = it.key();
        const QString &value = it.value();
        // The byte array itself is kept, because the pointer from constData() is valid only as
        // long as the array lives.
        const QByteArray where = u"%1 → %2"_s.arg(key, value).toUtf8();
        QVERIFY2(!value.trimmed().isEmpty(), where.constData());
        // A text laid out on two lines in French, such as the one for the live channels, must stay
        // on two lines.
        QVERIFY2(value.count(u'\n') == key.count(u'\n'), where.constData());
        // An all-caps key needs a value that upper-casing leaves alone. BIENVENUE passes with
        // WILLKOMMEN, with HOŞ GELDİNİZ, whose dotted İ is already upper case, and with 欢迎, which
        // has no case at all. A mixed-case key gets the opposite check, in cased languages only.
        if (isAllCaps(key))
            QVERIFY2(value.toUpper() == value, where.constData());
        else if (kCasedCodes.contains(code))
            QVERIFY2(!isAllCaps(value), where.constData());
    }
}

// The table checks need only QCoreApplication, so they run without a display. The moc include
// after this line supplies the meta-object code for a Q_OBJECT class declared in a .cpp file;
// linking fails without it.
QTEST_GUILESS_MAIN(TstTranslationTables)
#include "tst_translation_tables.moc"
