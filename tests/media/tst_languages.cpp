// Language recognition and the choice of tracks by language, on synthetic track lists.
#include "vyn_languages.h"
#include "vyn_tracks.h"

#include <QTest>

// Checks how language codes and free-text labels are recognised, then how that recognition picks
// an audio or subtitle track. The table-driven tests pass one text at a time to the matching,
// ordering and naming functions. The last two tests run the finders over small track lists, where
// the same rules decide which entry wins.
class TestLanguages : public QObject
{
    Q_OBJECT
private slots:
    void isFrench_data()
    {
        QTest::addColumn<QString>("text");
        // Chooses the kind of track the text describes. The answer can depend on it: VOSTFR means
        // original audio with French subtitles, so it counts as French only when this is true.
        QTest::addColumn<bool>("subtitles");
        QTest::addColumn<bool>("french");
        QTest::newRow("fre code") << "fre" << false << true;
        QTest::newRow("fr-FR code") << "fr-FR" << false << true;
        QTest::newRow("fr_CA code") << "fr_CA" << false << true;
        QTest::newRow("Français label") << "Français" << false << true;
        QTest::newRow("VFF label") << "VFF 5.1" << false << true;
        QTest::newRow("TrueFrench label") << "TrueFrench" << false << true;
        QTest::newRow("VOSTFR is not French audio") << "VOSTFR" << false << false;
        QTest::newRow("VOSTFR is French subtitles") << "VOSTFR" << true << true;
        QTest::newRow("French Subtitles is French") << "French (forced)" << false << true;
        // Begins like the code "fre", but a code must stand as a whole word to count.
        QTest::newRow("freestyle is not French") << "freestyle" << false << false;
        // "à" is not a word character: "fr" after it is a whole word, as in catalog titles.
        QTest::newRow("fr after an accented letter") << QString::fromUtf8("àfr") << false << true;
        QTest::newRow("english") << "eng" << false << false;
        QTest::newRow("empty") << "" << false << false;
    }
    void isFrench()
    {
        QFETCH(QString, text);
        QFETCH(bool, subtitles);
        QFETCH(bool, french);
        QCOMPARE(vynIsFrench(text, subtitles), french);
    }

    void matches_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("match");
        QTest::newRow("pt_BR matches pt") << "pt_BR" << "" << "pt" << true;
        QTest::newRow("eng alias") << "eng" << "" << "en" << true;
        QTest::newRow("ger alias") << "ger" << "" << "de" << true;
        QTest::newRow("label Deutsch") << "" << "Deutsch 2.0" << "de" << true;
        // The undetermined code "und" does not settle the matter, so the label still decides,
        // whatever its case and surrounding spaces.
        QTest::newRow("label Anglais") << "und" << " ANGLAIS " << "en" << true;
        // A region suffix is ignored when a separator follows the code. The "enm" row shows the
        // limit: sharing the first letters is not enough.
        QTest::newRow("en-US prefix") << "en-US" << "" << "en" << true;
        QTest::newRow("enm is not en") << "enm" << "" << "en" << false;
        QTest::newRow("French label for fr") << "" << "Français" << "fr" << true;
        QTest::newRow("VOSTFR label for fr audio") << "" << "VOSTFR" << "fr" << false;
        QTest::newRow("spanish label") << "" << "Español" << "es" << true;
        // Labels are recognised only for languages that have a pattern; for others, a label alone
        // gives no match.
        QTest::newRow("no pattern for unknown code") << "" << "Nederlands" << "nl" << false;
    }
    void matches()
    {
        QFETCH(QString, language);
        QFETCH(QString, label);
        QFETCH(QString, code);
        QFETCH(bool, match);
        QCOMPARE(VynLanguages::matches(language, label, code), match);
    }

    void languageOrder_data()
    {
        QTest::addColumn<QString>("preferred");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("default fr") << "fr" << QStringList{"fr", "en"};
        // The preferred language comes first, then French and English as fallbacks. A preference
        // already among them is moved to the front rather than repeated, so "en" gives en, fr, and
        // an empty one leaves just the fallbacks.
        QTest::newRow("de") << "de" << QStringList{"de", "fr", "en"};
        QTest::newRow("en") << "en" << QStringList{"en", "fr"};
        QTest::newRow("empty") << "" << QStringList{"fr", "en"};
    }
    void languageOrder()
    {
        QFETCH(QString, preferred);
        QFETCH(QStringList, order);
        QCOMPARE(VynLanguages::automaticLanguageOrder(preferred), order);
    }

    void languageName_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("fre") << "fre" << "Français";
        // Spaces, case and region are dropped before the lookup, and the name is given in the
        // language itself.
        QTest::newRow("FR-ca") << " FR-ca " << "Français";
        QTest::newRow("eng") << "eng" << "English";
        QTest::newRow("pt-BR") << "pt-BR" << "Português";
        QTest::newRow("ger") << "ger" << "Deutsch";
        QTest::newRow("chi") << "chi" << "中文";
        QTest::newRow("ko") << "ko" << "한국어";
        QTest::newRow("tur") << "tur" << "Türkçe";
        QTest::newRow("und has no name") << "und" << "";
        QTest::newRow("empty has no name") << "" << "";
        // An unknown code is still shown, in upper case, whereas "und" and an empty code give an
        // empty name.
        QTest::newRow("unknown in upper case") << "xyz" << "XYZ";
    }
    void languageName()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(VynLanguages::languageName(code), name);
    }

    void findAudioFor()
    {
        // The VOSTFR track comes first, so a search for French must pass over it. Track 3 has no
        // label and can be found only by its language code.
        const QList<VynAudioTrack> tracks = {
            {"1", QString("VOSTFR"), std::nullopt, true},
            {"2", QString("English"), std::nullopt, false},
            {"3", std::nullopt, QString("fre"), false},
        };
        QCOMPARE(VynTracks::findAudioFor(tracks, "fr")->id, QString("3"));
        QCOMPARE(VynTracks::findAudioFor(tracks, "en")->id, QString("2"));
        // mid(0, 2) drops track 3, the only one with French audio. The result is then empty: the
        // finder does not fall back to another language.
        QVERIFY(!VynTracks::findAudioFor(tracks.mid(0, 2), "fr")); // VOSTFR alone is not French audio
        QVERIFY(!VynTracks::findAudioFor(tracks, "de"));
    }

    void findSubtitleFor()
    {
        // These entries carry no language, so the label alone decides.
        const QList<VynSubtitleEntry> entries = {
            {{"id", "4"}, {"label", "English SDH"}},
            {{"id", "5"}, {"label", "VOSTFR"}},
        };
        // The mirror of the audio case: here VOSTFR is the right answer, and the English entry
        // ahead of it must not be taken just for being first.
        QCOMPARE(VynTracks::findSubtitleFor(entries, "fr")->value("id").toString(), QString("5"));
        QCOMPARE(VynTracks::findSubtitleFor(entries, "en")->value("id").toString(), QString("4"));
        QVERIFY(!VynTracks::findSubtitleFor(entries, "es"));
    }
};

QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"
