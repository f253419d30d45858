// The film and series catalogs as the category pages build them, and a series' seasons and episode
// texts as the episodes page shows them.
#include "vyn_error.h"
#include "vyn_series_info.h"
#include "vyn_vod_catalog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTest>

namespace {
// JSON written with single quotes, for readable fixtures.
QJsonValue json(const char *text)
{
    // Every single quote is replaced, so a fixture's text cannot contain an apostrophe. Malformed
    // text gives an empty object, not an error.
    const QJsonDocument d = QJsonDocument::fromJson(QByteArray(text).replace('\'', '"'));
    return d.isArray() ? QJsonValue(d.array()) : QJsonValue(d.object());
}

// Turns row numbers into item ids, since the catalog's lookups return positions in the list and
// not the items.
QStringList ids(const VynVodItems &items, const QList<int> &rows)
{
    QStringList out;
    for (int r : rows)
        out << items[r].id;
    return out;
}
} // namespace

// Feeds small JSON answers to the catalog builder and to the series helpers, and checks what the
// pages would show. The builder merges versions of one title, adds the built-in categories and
// files the items by category; later tests look up rows in its result. The series tests start from
// an episode answer instead and follow it to sorted seasons, titles and descriptions. Expected
// texts are in French, as the functions return them.
class TstVodCatalog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Two versions of one film (same identity once the quality tags are gone) become one item with the
    // better-scored entry's fields and the newer date of the two; unusable entries are dropped.
    void filmsMergeByIdentity()
    {
        // Seven entries leave two items. An empty id, a blank name, a name made only of tags and a
        // value that is no object are dropped, and the two Dune entries become one.
        const QJsonValue streams = json("[ {'stream_id': 1, 'name': 'Dune SD', 'category_id': '7', 'stream_icon': 'http://p/sd.jpg', 'rating': 7.0, 'added': '1700000000', 'container_extension': 'avi'}, "
            "{'stream_id': 2, 'name': 'Dune 4K MULTI', 'category_id': '7', 'stream_icon': ' http://p/4k.jpg ', 'rating': 7.3, 'added': '1600000000', 'year': '', 'releaseDate': '2021-10-22', 'container_extension': ''}, "
            "{'stream_id': '', 'name': 'No id'}, "
            "{'stream_id': 3, 'name': '   '}, "
            "{'stream_id': 4, 'name': '[VF] 4K'}, "
            "{'stream_id': 5, 'name': 'Alien', 'category_id': 9, 'rating': 7, 'last_modified': '1650000000'}, 'not an object' ]");
        // These cover three cases: a named category, one with an empty name, and one that no film
        // belongs to.
        const QJsonValue categories = json("[{'category_id': '7', 'category_name': 'Science-fiction'}, "
            "{'category_id': 9, 'category_name': ''}, "
            "{'category_id': '12', 'category_name': 'Vide'}]");
        const VynVodCatalog c = vynBuildVodCatalog(categories, streams, VynVodKind::Films);
        QCOMPARE(c.items.size(), 2);
        // The constant reference works whether the list returns a stored item or builds one on
        // demand, because it extends the life of a temporary.
        const VynVodItem &dune = c.items[0];
        QCOMPARE(dune.id, QStringLiteral("2"));
        QCOMPARE(dune.name, QStringLiteral("Dune 4K MULTI"));
        QCOMPARE(dune.image, QStringLiteral("http://p/4k.jpg"));
        QCOMPARE(dune.year, QStringLiteral("2021-10-22")); // year empty: the release date
        QCOMPARE(dune.rating, QStringLiteral("7.3"));      // the shortest text, not 7.2999999999999998
        QCOMPARE(dune.extension, QStringLiteral("mp4"));   // empty extension
        // The date comes from the SD entry although every other field checked here comes from the
        // 4K one, whose own date is 1600000000.
        QCOMPARE(dune.added, qint64(1700000000));          // the newer of the two
        QCOMPARE(vynVodSubtitle(dune), QStringLiteral("2021-10-22  •  7.3"));
        QCOMPARE(c.items[1].rating, QStringLiteral("7"));
        QCOMPARE(c.items[1].added, qint64(1650000000)); // "last_modified" when "added" is absent
        // With no year, the subtitle is the rating alone, without a separator.
        QCOMPARE(vynVodSubtitle(c.items[1]), QStringLiteral("7"));

        // Counts are taken after merging, so "Science-fiction" holds one film and not two. The
        // empty id stands for the whole list and "@recent" for the newest; the nameless category
        // gets a replacement name, and the empty one is still listed.
        const QList<std::tuple<QString, int, QString>> expected{
            {"Tous les films", 2, ""}, {"Nouveautés", 2, "@recent"}, {"Science-fiction", 1, "7"},
            {"Sans catégorie", 1, "9"}, {"Vide", 0, "12"}};
        // The sizes are compared first because the loop indexes both lists.
        QCOMPARE(c.categories.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(c.categories[i].name, std::get<0>(expected[i]));
            QCOMPARE(c.categories[i].count, std::get<1>(expected[i]));
            QCOMPARE(c.categories[i].id, std::get<2>(expected[i]));
        }
    }

    void seriesKeepTheirOtherIds()
    {
        // The FHD entry wins over HD and SD although it is neither first nor last in the list.
        const QJsonValue series = json("[ {'series_id': 11, 'name': 'Dark SD', 'cover': 'c11'}, "
            "{'series_id': 12, 'name': 'Dark VF FHD', 'cover': 'c12'}, "
            "{'series_id': 13, 'name': 'Dark HD', 'cover': ''} ]");
        // A null category list is accepted; only the two built-in categories remain.
        const VynVodCatalog c = vynBuildVodCatalog(QJsonValue(), series, VynVodKind::Series);
        QCOMPARE(c.items.size(), 1);
        QCOMPARE(c.items[0].id, QStringLiteral("12"));
        // The ids of the merged entries are kept beside the winner's, so the other versions of the
        // series can still be found.
        QCOMPARE(c.items[0].alternativeIds, (QStringList{"13", "11"})); // by score: HD before SD
        QCOMPARE(c.categories.size(), 2);
        QCOMPARE(c.categories[0].name, QStringLiteral("Toutes les séries"));
    }

    // A category lists its items in catalog order, found by the shown entry's category id as text:
    // a number and its text meet, blanks around an id do not count.
    void categoryRows_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("expected");
        // Category 9 is a number in one entry and a text in the other, and both are found under
        // the text "9".
        QTest::newRow("a number and its text") << "9" << QStringList{"2", "5"};
        // Entry 1 is also in category 7 but is missing here: it merged with entry 6, whose fields
        // are shown.
        QTest::newRow("blanks around the id") << "7" << QStringList{"3"};
        QTest::newRow("the shown entry's category") << "3" << QStringList{"6"};
        // An entry without a category id is filed under the empty text.
        QTest::newRow("no category") << "" << QStringList{"4"};
        QTest::newRow("a category without items") << "12" << QStringList{};
    }
    void categoryRows()
    {
        QFETCH(QString, category);
        QFETCH(QStringList, expected);
        // "Alpha" and "Alpha 4K" are one film with two different categories, which is what
        // separates the shown entry's category from the hidden one's.
        const QJsonValue streams = json("[ {'stream_id': 1, 'name': 'Alpha', 'category_id': '7'}, "
            "{'stream_id': 2, 'name': 'Bravo', 'category_id': 9}, "
            "{'stream_id': 3, 'name': 'Charlie', 'category_id': ' 7 '}, "
            "{'stream_id': 4, 'name': 'Delta'}, "
            "{'stream_id': 5, 'name': 'Echo', 'category_id': '9'}, "
            "{'stream_id': 6, 'name': 'Alpha 4K', 'category_id': '3'} ]");
        const VynVodCatalog c = vynBuildVodCatalog(QJsonValue(), streams, VynVodKind::Films);
        const QList<int> rows = c.items.rowsOf(category);
        QCOMPARE(ids(c.items, rows), expected);
        QCOMPARE(c.items.countOf(category), expected.size());
        // The item must carry the cleaned id: for ' 7 ' that is "7", the same text the lookup
        // uses.
        for (int row : rows)
            QCOMPARE(c.items[row].categoryId, category);

        // Items made elsewhere (the radio page's stations) are filed the same way.
        QList<VynVodItem> made;
        // The items are copied one by one into a plain list, from which a second VynVodItems is
        // built without any JSON.
        for (qsizetype i = 0; i < c.items.size(); ++i)
            made.append(c.items[i]);
        const VynVodItems kept(made);
        QCOMPARE(ids(kept, kept.rowsOf(category)), expected);
    }

    // The texts a poster shows, read from the list when asked, are those of the whole item.
    void itemTextsOnDemand()
    {
        // Each entry has its own gap: an empty year with a release date, a numeric year with an
        // empty rating, and a null picture with no year at all.
        const QJsonValue streams = json("[ {'stream_id': ' 8 ', 'name': ' Zulu ', 'stream_icon': ' http://p/z.jpg ', 'year': '', "
            "'releaseDate': '1999-01-02', 'rating': 6.5}, "
            "{'stream_id': 9, 'name': 'Yankee', 'year': 2001, 'rating': ''}, "
            "{'stream_id': 10, 'name': 'Xray', 'stream_icon': null, 'rating': '5'} ]");
        const VynVodCatalog c = vynBuildVodCatalog(QJsonValue(), streams, VynVodKind::Films);
        QCOMPARE(c.items.size(), 3);
        // The separator appears only between two texts that both exist.
        const QStringList subtitles{"1999-01-02  •  6.5", "2001", "5"};
        for (qsizetype i = 0; i < c.items.size(); ++i) {
            // Building the whole item and asking for one text are separate ways in, and the loop
            // holds them to the same answer.
            const VynVodItem item = c.items[i];
            QCOMPARE(c.items.id(i), item.id);
            QCOMPARE(c.items.name(i), item.name);
            QCOMPARE(c.items.image(i), item.image);
            QCOMPARE(c.items.subtitle(i), subtitles[i]);
            QCOMPARE(vynVodSubtitle(item), subtitles[i]);
        }
        // The loop compares the two ways only with each other, so a blank left by both would pass
        // there; these fixed texts rule that out.
        QCOMPARE(c.items.id(0), QStringLiteral("8"));
        QCOMPARE(c.items.image(0), QStringLiteral("http://p/z.jpg"));
    }

    void notAListFails_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("films") << int(VynVodKind::Films) << "liste films invalide";
        QTest::newRow("series") << int(VynVodKind::Series) << "liste séries invalide";
    }
    void notAListFails()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        try {
            // An object where the list of titles belongs is an error, while a missing category
            // list is not.
            vynBuildVodCatalog(QJsonValue(), json("{'a': 1}"), VynVodKind(kind));
            // Reached only when nothing was thrown; without it, a builder that accepts the object
            // would pass unnoticed.
            QFAIL("no error");
        } catch (const VynFormatError &e) {
            QCOMPARE(e.message(), message);
        }
    }

    // The 100 newest, newest first, ties in catalog order and undated items last.
    void recent_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("recentCount");
        // Of 250 films 84 are undated, which leaves 166 dated ones, so the limit of 100 cuts among
        // dated films.
        QTest::newRow("250 films give 100") << 250 << 100;
        // Below the limit every film is listed, including the 14 undated ones, which have to come
        // last.
        QTest::newRow("40 films give 40") << 40 << 40;
    }
    void recent()
    {
        QFETCH(int, count);
        QFETCH(int, recentCount);
        QJsonArray streams;
        for (int i = 0; i < count; ++i) // every third undated; others in pairs of equal dates
            streams.append(QJsonObject{{"stream_id", i}, {"name", QStringLiteral("Film %1").arg(i)},
                                       {"added", i % 3 == 0 ? QJsonValue() : QJsonValue(QString::number(1000 + i / 2))}});
        const VynVodCatalog c = vynBuildVodCatalog(QJsonArray(), streams, VynVodKind::Films);
        // The second category is the built-in "recent" one; its count must agree with the list the
        // page will open.
        QCOMPARE(c.categories[1].count, recentCount);
        const QList<int> rows = vynRecentItems(c.items);
        QCOMPARE(rows.size(), recentCount);
        for (int k = 1; k < rows.size(); ++k) {
            const VynVodItem &a = c.items[rows[k - 1]], &b = c.items[rows[k]];
            // Neighbours must differ in date or, when equal, follow catalog order. As this holds
            // for every pair, it also rules out a row listed twice.
            QVERIFY(a.added > b.added || (a.added == b.added && rows[k - 1] < rows[k]));
        }
        // Film 39 is undated. 38 has the date 1019 and 37 has 1018; 36 is undated, and 34 and 35
        // share 1017, so 34 comes first by catalog order.
        if (count == 40)
            QCOMPARE(ids(c.items, rows).mid(0, 3), (QStringList{"38", "37", "34"}));
    }

    void seasons_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("firstSeasonIds");
        // Keys are sorted as numbers, so "10" follows "2", and a key that is no number comes
        // before them. Season "3" is left out because its value is not a list.
        QTest::newRow("object form, keys by number")
            << "{'episodes': {'10': [{'id': 'a'}], '2': [{'id': 'b'}], 'x': [{'id': 'c'}], '1': [{'id': 'e2', 'episode_num': 2}, 5, {'id': 'e1', 'episode_num': '1'}], '3': 'not a list'}}"
            << QStringList{"x", "1", "2", "10"} << QStringList{"c"};
        // The season field decides the key, not the position: the second inner list becomes season
        // 1. The field may be a number or a text.
        QTest::newRow("list of season lists with their season field")
            << "{'episodes': [[{'id': 's2e2', 'season': 2, 'episode_num': 2}, {'id': 's2e1', 'season': 2, 'episode_num': 1}], [{'id': 's1e1', 'season': '1'}]], 'info': []}"
            << QStringList{"1", "2"} << QStringList{"s1e1"};
        // Without a season field the position counts from 1, and the empty list keeps its number,
        // so the last list is season 3 and not 2.
        QTest::newRow("list of season lists without a season field")
            << "{'episodes': [[{'id': 'a1'}], [], [{'id': 'c1'}]]}"
            << QStringList{"1", "2", "3"} << QStringList{"a1"};
    }
    void seasons()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, firstSeasonIds);
        const QJsonValue a = json(answer.toUtf8().constData());
        QVERIFY(vynSeriesInfoHasEpisodes(a));
        const QList<VynSeason> seasons = vynSeriesSeasons(a.toObject().value(u"episodes"));
        QStringList got;
        for (const auto &s : seasons)
            got << s.key;
        QCOMPARE(got, keys);
        QStringList first;
        // first() needs a list that is not empty. The key comparison above returns on a mismatch,
        // and every row expects at least one key.
        for (const auto &e : seasons.first().episodes)
            first << e.value(u"id").toString();
        QCOMPARE(first, firstSeasonIds);
    }

    void withoutEpisodes_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("empty object") << "{'episodes': {}}";
        QTest::newRow("empty list") << "{'episodes': []}";
        // A list that holds only empty lists has no episodes, though an empty list between filled
        // ones is accepted as a season.
        QTest::newRow("lists of nothing") << "{'episodes': [[], []]}";
        QTest::newRow("no episodes key") << "{'info': {}}";
    }
    void withoutEpisodes()
    {
        QFETCH(QString, answer);
        QVERIFY(!vynSeriesInfoHasEpisodes(json(answer.toUtf8().constData())));
    }

    void episodeTexts_data()
    {
        QTest::addColumn<QString>("episode");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("season");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("meta");
        // The episode's own number 5 is used and the index 0 is ignored. Numbers are padded to two
        // digits.
        QTest::newRow("number and duration") << "{'title': ' Pilote ', 'episode_num': 5, 'info': {'duration': '00:42:10'}}"
                                             << 0 << "1" << "Pilote" << "S01E05  •  00:42:10";
        // Without a number the position serves, counted from 1: index 3 gives episode 4. A blank
        // duration drops out together with its separator.
        QTest::newRow("no number, no title") << "{'info': {'duration': ' '}}" << 3 << "12" << "Épisode 4" << "S12E04";
        // "x7" is not read as 7, so the position is used again; a season that is no number is
        // shown as 00.
        QTest::newRow("season that is no number") << "{'episode_num': 'x7'}" << 0 << "x" << "Épisode 1" << "S00E01";
    }
    void episodeTexts()
    {
        QFETCH(QString, episode);
        QFETCH(int, index);
        QFETCH(QString, season);
        const QJsonObject e = json(episode.toUtf8().constData()).toObject();
        QTEST(vynEpisodeTitle(e, index), "title");
        QTEST(vynEpisodeMeta(e, index, season), "meta");
    }

    void descriptionAndCover()
    {
        // The empty plot lets the description through, so the search has to skip fields that exist
        // but hold nothing.
        const QJsonObject info = json("{'plot': '', 'description': 'Series text', 'cover_big': ' big '}").toObject();
        // A blank plot is skipped too, and the overview is taken from the episode before the
        // series is asked.
        const QJsonObject own = json("{'info': {'plot': ' ', 'overview': 'Episode text'}}").toObject();
        // An info given as an empty list instead of an object counts as no information, and the
        // series text takes over.
        const QJsonObject bare = json("{'info': []}").toObject();
        QCOMPARE(vynEpisodeDescription(&own, info), QStringLiteral("Episode text"));
        QCOMPARE(vynEpisodeDescription(&bare, info), QStringLiteral("Series text"));
        // A null episode is allowed; with no series text either, a fixed sentence is shown instead
        // of an empty space.
        QCOMPARE(vynEpisodeDescription(nullptr, QJsonObject()), QStringLiteral("Aucun résumé disponible."));
        // The cover from the series information wins over the poster passed in, which serves only
        // when that information has none; both are trimmed.
        QCOMPARE(vynSeriesCover(info, QStringLiteral("poster")), QStringLiteral("big"));
        QCOMPARE(vynSeriesCover(QJsonObject(), QStringLiteral(" poster ")), QStringLiteral("poster"));
    }
};

QTEST_GUILESS_MAIN(TstVodCatalog)
#include "tst_vod_catalog.moc"
