// vynContentIdentity, vynSourceScore and the French-language test.
#include "vyn_channels.h"
#include "vyn_content_identity.h"

#include <QElapsedTimer>

#include <QRegularExpression>
#include <QTest>


// Checks how film titles are compared and ranked. The identity reduces a title to plain lower-case
// words so that versions of one film match, the score ranks those versions by quality and
// language, and the French test tells audio from subtitles. Tables pin the rules word by word, the
// grouping test combines identity and score, and very long names check that the time taken stays
// in proportion to the length.
class TestContentIdentity : public QObject
{
    Q_OBJECT

private slots:
    void identity_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("identity");
        // The tag and FHD go, "avengers" becomes the last word and loses its plural s. Two rows
        // below the year is last, so the same word keeps it; versions with and without a year
        // therefore differ.
        QTest::newRow("square-bracketed tag and FHD") << "The Avengers [FR] FHD" << "the avenger";
        QTest::newRow("4K MULTI") << "The Avengers 4K MULTI" << "the avenger";
        QTest::newRow("year in round brackets stays") << "The Avengers (2012)" << "the avengers 2012";
        // VOSTFR is no tag here, and with six letters it is too long for a final language code,
        // which has two or three.
        QTest::newRow("final VOSTFR stays") << "Movie VOSTFR" << "movie vostfr";
        // Inside brackets the letters of a tag count even within a word: "Extended" contains en,
        // so the whole bracket goes. The final EN is then dropped as a code, and "miserables"
        // loses its s.
        QTest::newRow("(Extended) goes, it contains en") << QString::fromUtf8("Les Misérables (Extended) EN") << "les miserable";
        QTest::newRow("non-Latin script") << QString::fromUtf8("Москва слезам не верит") << "";
        // Four letters are too few for the plural rule, five are enough, as the next row shows.
        QTest::newRow("short plural kept") << "Cars" << "cars";
        QTest::newRow("plural of five letters") << "Tales" << "tale";
        QTest::newRow("plural only on the last word") << "Years and Days" << "years and days";
        QTest::newRow("final three-letter word") << "Dune 2021 ENG" << "dune 2021";
        QTest::newRow("final two-letter word") << "X-Men: Days of Future Past FR" << "x men days of future past";
        QTest::newRow("final word of four letters stays") << "Some Film Lang" << "some film lang";
        // The dash is a word boundary, so MULTI is removed; LANG has four letters and is not taken
        // for a final code.
        QTest::newRow("multi-lang leaves lang") << "Film MULTI-LANG" << "film lang";
        QTest::newRow("accents folded") << QString::fromUtf8("Película HD") << "pelicula";
        QTest::newRow("capital accents folded after lower-casing") << QString::fromUtf8("ÉTÉ ÀÇÑÈS") << "ete acne";
        // The ø has no plain letter assigned and becomes a blank, which splits the word: "sm rrebr
        // d".
        QTest::newRow("letter outside the table is dropped") << QString::fromUtf8("Smørrebrød Stories") << "sm rrebr d storie";
        QTest::newRow("VF alone") << "TITANIC VF" << "titanic";
        // Lower-casing comes first and turns the Kelvin sign into k, so 4K is found;
        // vynChannelName, in contrast, keeps such a name as it is.
        QTest::newRow("Kelvin sign lower-cases to k") << QString::fromUtf8("Film 4\u212A") << "film";
        QTest::newRow("quality in parentheses without tag stays a word") << QString::fromUtf8("Amélie (2001) [VF] (1080p)") << "amelie 2001";
        QTest::newRow("parenthesised tag first") << "(HD) Title" << "title";
        QTest::newRow("tag letters inside a word in brackets") << "Film (Ardennes)" << "film";
        // Without a closing bracket there is no bracketed tag to remove, but VF is still found as
        // a word and dropped.
        QTest::newRow("unclosed bracket stays") << "Film [VF" << "film";
        // The underscore is a word character, so VF is no word of its own. It becomes a blank only
        // after the search for tags and final codes; done earlier, VF would be lost.
        QTest::newRow("underscore joins words for the boundary") << "Titanic_VF" << "titanic vf";
        QTest::newRow("no-break space before final code") << QString::fromUtf8("Le Film\u00a0FR") << "le film";
        // Accents are folded before quality words are looked for: À becomes a, and "ahd" is one
        // word. The Ø in the next row is not folded, so HD stands free there and is removed.
        QTest::newRow("folded accent joins the word") << QString::fromUtf8("ÀHD Film") << "ahd film";
        QTest::newRow("unfolded letter next to a quality word") << QString::fromUtf8("ØHD Film") << "film";
        QTest::newRow("brackets opened twice before a tag") << "Film ((HD) x" << "film x";
        QTest::newRow("tagged brackets after plain ones") << "Film (xyz)(VF) Title" << "film xyz title";
        // The tag must lie between the opening bracket and the first closing one. Here it follows,
        // so x stays and hd is removed merely as a quality word.
        QTest::newRow("tag after the closing bracket") << "Film (x)hd) Title" << "film x title";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("only tags") << "[VF] 4K" << "";
    }
    void identity()
    {
        QFETCH(QString, title);
        QTEST(vynContentIdentity(title), "identity");
    }

    // Weights that add up over these rows: 4K 50, full HD 40, HD 25, SD 5, French 30, multi 35,
    // English 15, and 100 more for the preferred language. A word of each kind counts once.
    void score_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("language"); // null: absent preference
        QTest::addColumn<int>("score");
        // 100 for the preferred language, 15 for the English tag and 50 for 4K.
        QTest::newRow("VO 4K with en: 165") << "Film VO 4K" << "en" << 165;
        // A null preference counts as French: 100 + 30 + 40, the same as the row with "fr".
        QTest::newRow("VF FHD with default: 170") << "Film VF FHD" << QString() << 170;
        QTest::newRow("VF FHD with fr") << "Film VF FHD" << "fr" << 170;
        // "Full HD" matches the full HD weight and the plain HD one, 40 + 25. FHD, two rows down,
        // is a single word without a separate HD and gets 40.
        QTest::newRow("full hd counts twice") << "Film Full HD" << "fr" << 65;
        QTest::newRow("full hd across no-break space") << QString::fromUtf8("Film Full\u00a0HD") << "fr" << 65;
        QTest::newRow("fhd only the 40 line") << "Film FHD" << "fr" << 40;
        // VOSTFR means French subtitles, so neither the 30 nor the 100 is given; what remains is
        // 40 for 1080p.
        QTest::newRow("VOSTFR is not French audio") << "Film VOSTFR 1080p" << "fr" << 40;
        QTest::newRow("multi and 4k") << "Film MULTI 4K" << "fr" << 85;
        QTest::newRow("multilang") << "Film multilang" << "fr" << 35;
        QTest::newRow("sd") << "Film SD" << "fr" << 5;
        QTest::newRow("2160p") << "Film 2160p" << "fr" << 50;
        QTest::newRow("FRENCH 720p") << "FRENCH 720p" << "fr" << 155;
        QTest::newRow("VO with fr is an en tag") << "Film VO" << "fr" << 15;
        QTest::newRow("english with en") << "Film ENGLISH" << "en" << 115;
        QTest::newRow("preference lower-cased") << "Film VO" << "EN" << 115;
        // For language tags a digit ends the word, whereas for quality words it continues it.
        QTest::newRow("tag before a digit") << "Film english2" << "en" << 115;
        QTest::newRow("tag inside a word") << "Filmen" << "en" << 0;
        QTest::newRow("tag between dots") << "film.en.mkv" << "en" << 115;
        QTest::newRow("arabic") << "Film Arabic" << "ar" << 100;
        QTest::newRow("deutsch HD") << "Film Deutsch HD" << "de" << 125;
        // A language without a weight of its own is searched by its code and earns just the 100.
        QTest::newRow("code without a line is its own tag") << "Film RU" << "ru" << 100;
        QTest::newRow("code without a line, inside a word") << "Film Russe" << "ru" << 0;
        QTest::newRow("Français is French") << QString::fromUtf8("Français HD") << "fr" << 155;
        QTest::newRow("French title with en preference") << "Film FR" << "en" << 30;
        // 50 + 40 + 25 + 5 + 30 + 35 + 15 make 200, and the preferred French adds 100.
        QTest::newRow("all weights") << "Film 4K FHD HD SD VF MULTI EN" << "fr" << 300;
        QTest::newRow("nothing") << "Film" << "fr" << 0;
        QTest::newRow("empty preference is an empty tag") << "Film" << "" << 0;
        QTest::newRow("empty preference, non-letter start") << "1 Film" << "" << 100;
    }
    void score()
    {
        QFETCH(QString, title);
        QFETCH(QString, language);
        QTEST(vynSourceScore(title, language), "score");
    }

    void isFrench_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("audio");
        QTest::addColumn<bool>("subtitles");
        QTest::newRow("fr") << "fr" << true << true;
        QTest::newRow("French") << "French" << true << true;
        QTest::newRow("fra") << " fra " << true << true;
        QTest::newRow("fre") << "fre" << true << true;
        QTest::newRow("vfq") << "VFQ" << true << true;
        QTest::newRow("FRANÇAIS") << QString::fromUtf8("FRANÇAIS") << true << true;
        QTest::newRow("fr_CA") << "fr_CA" << true << true;
        QTest::newRow("TRUEFRENCH") << "TRUEFRENCH" << true << true;
        QTest::newRow("VOSTFR") << "VOSTFR" << false << true;
        // A subtitle mark rules out French audio even when "fr" stands beside it.
        QTest::newRow("stfr wins over fr") << "fr stfr" << false << true;
        QTest::newRow("SubFrench") << "SubFrench" << false << true;
        QTest::newRow("eng") << "eng" << false << false;
        QTest::newRow("frites") << "frites" << false << false;
        // The text clean-up folds é but leaves à alone. À is then no ASCII letter and so a
        // boundary, while the folded e in the next row joins the word to "efr".
        QTest::newRow("accent before fr is a boundary") << QString::fromUtf8("àfr") << true << true;
        QTest::newRow("é folds to e, joining the word") << QString::fromUtf8("éfr") << false << false;
        QTest::newRow("empty") << "" << false << false;
    }
    void isFrench()
    {
        QFETCH(QString, text);
        QTEST(vynIsFrench(text), "audio");
        // The second argument also accepts subtitles, so a text that passes the first check has to
        // pass this one too.
        QTEST(vynIsFrench(text, true), "subtitles");
    }

    void normalize()
    {
        // Outer blanks go, the text is lower-cased, underscores turn into dashes, and ç and the e
        // accents are folded; the à stays as it is.
        QCOMPARE(vyn::catalog::normalizeLanguageText(QString::fromUtf8("  Ç_É_È_Ê_Ë_À ")), QString::fromUtf8("c-e-e-e-e-à"));
    }

    void grouping()
    {
        // The versions of one title share an identity; the best-scored one is offered first.
        const QStringList versions{"The Matrix [VF] FHD", "The Matrix 4K MULTI", "The Matrix VOSTFR", "The Matrix EN"};
        QCOMPARE(vynContentIdentity(versions[0]), vynContentIdentity(versions[1]));
        QCOMPARE(vynContentIdentity(versions[0]), vynContentIdentity(versions[3]));
        // VOSTFR stays in the identity, so the subtitled version forms a group of its own.
        QVERIFY(vynContentIdentity(versions[0]) != vynContentIdentity(versions[2]));
        // 100 + 30 + 40 for VF FHD against 35 + 50 for MULTI 4K: the preferred language outweighs
        // the better picture.
        QCOMPARE(vynSourceScore(versions[0]), 170);
        QCOMPARE(vynSourceScore(versions[1]), 85);
    }

    // Names from a server are not to be trusted: a clean-up that rescans the rest of the name at
    // every bracket takes minutes on a 1 MB name, where a linear one takes milliseconds. The bound
    // is far from both, so a loaded machine cannot make it fail.
    void hostileNamesStayLinear_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::newRow("opening brackets") << "(";
        QTest::newRow("opening square brackets") << "[";
        QTest::newRow("brackets without a close") << "(a";
        QTest::newRow("brackets all closed at the end") << "((";
        QTest::newRow("closed brackets without tags") << "(x) ";
        QTest::newRow("final codes") << "fr ";
        QTest::newRow("quality words") << "hd ";
    }
    void hostileNamesStayLinear()
    {
        QFETCH(QString, unit);
        // The repeat count is divided by the unit's length, so each name has about 1 048 576
        // characters whatever the unit.
        QString name = unit.repeated((1 << 20) / unit.size());
        // One closing bracket at the very end, so the search for a close succeeds from each
        // opening bracket, but only after passing over the whole rest of the name.
        if (unit == QLatin1String("(("))
            name += u')';
        QElapsedTimer timer;
        timer.start();
        const QString identity = vynContentIdentity(name);
        // The results do not matter here; the four calls run for the sake of the time they take,
        // which counts towards one limit together with the identity.
        vynSourceScore(name);
        vynIsFrench(name);
        vynChannelName(name);
        vynAnnouncedHeight(name);
        QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed()) + QStringLiteral(" ms")));
        // Clean-up may remove or replace characters but must not make the name longer.
        QVERIFY(identity.size() <= name.size());
    }

    // Why these rules are not QRegularExpressions: PCRE2's \s does not match a no-break space.
    void qregularexpressionWouldDiffer()
    {
        const QString t = QString::fromUtf8("le film\u00a0fr");
        const QRegularExpression pcre(QStringLiteral(R"(\s+[a-z]{2,3}\s*$)"), QRegularExpression::CaseInsensitiveOption);
        // The pattern needs a blank before the code, and the only one there is U+00A0, so it finds
        // nothing; the hand-written rule takes it as a blank and drops "fr".
        QVERIFY(!pcre.match(t).hasMatch());
        QCOMPARE(vynContentIdentity(t), QStringLiteral("le film"));
    }
};

QTEST_GUILESS_MAIN(TestContentIdentity)
#include "tst_content_identity.moc"
