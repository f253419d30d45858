// Media records of the catalog: channel <-> record, the all-media index, stream addresses and the
// migration of TV records, against a local server.
#include "vyn_catalog_net_fixture.h"
#include "vyn_live_cache.h"
#include "vyn_media_index.h"
#include "vyn_refresh.h"
#include "vyn_stored_address.h"

namespace {
// An empty kind, the default, takes the titles of the whole list. The order is kept, so callers
// can check it too.
QStringList titles(const QList<VynMedia> &list, const QString &kind = {})
{
    QStringList out;
    for (const auto &m : list)
        if (kind.isEmpty() || m.kind == kind)
            out << m.title;
    return out;
}
} // namespace

// The tests share one fixture, and init() sets it up again before each of them. The exact request
// counts and history sizes below rely on that fresh start. Tests that need another source or a
// fault change the fixture first and ask for the records afterwards.
class TstMediaIndex : public QObject
{
    Q_OBJECT
    VynCatalogNetFixture fx;

private slots:
    // Qt Test calls this before each test function and before each data row, so an M3U source or a
    // fault set by one test is followed by the Xtream setup here.
    void init()
    {
        fx.open();
        fx.serveCatalog();
        // The blank in the user name is deliberate test data: it has to come out as %20 in a
        // resolved address.
        fx.useXtream(QStringLiteral("jean dupont"), QStringLiteral("pw"));
    }
    void cleanupTestCase() { fx.close(); }

    void channelAndRecord()
    {
        VynChannelSource a;
        a.streamId = QStringLiteral("101");
        a.url = QStringLiteral("http://s/101.ts");
        a.name = QStringLiteral("Info HD");
        a.groupTitle = QStringLiteral("Infos");
        a.streamIcon = QStringLiteral("http://logo/a.png");
        // The second source differs in id, address and logo, so the checks below can tell which
        // source a field of the record was taken from.
        VynChannelSource b = a;
        b.streamId = QStringLiteral("102");
        b.url = QStringLiteral("http://s/102.ts");
        b.streamIcon = QString();
        const VynMergedChannel channel{QStringLiteral("tv:0123"), QStringLiteral("Info"), {a, b}};
        const VynMedia m = vynChannelMedia(channel);
        QCOMPARE(m.kind, QStringLiteral("TV"));
        QCOMPARE(m.id, QStringLiteral("tv:0123"));
        QCOMPARE(m.title, QStringLiteral("Info"));
        // Address, image and category come from the first source, while alternativeIds lists the
        // stream ids of both in order. The title is the merged name "Info", not the source's "Info
        // HD".
        QCOMPARE(m.url, a.url);
        QCOMPARE(m.image, a.streamIcon);
        QCOMPARE(m.category, a.groupTitle);
        QCOMPARE(m.alternativeIds, (QStringList{"101", "102"}));
        QCOMPARE(m.liveSources.size(), 2);
        QCOMPARE(m.position + m.duration + m.updated, 0);
        // Back to a channel: the stored sources, in order.
        const VynMergedChannel back = vynMediaChannel(m);
        QCOMPARE(back.id, channel.id);
        QCOMPARE(back.name, channel.name);
        // The sources survive the round trip whole, including the empty logo of the second one,
        // which is not filled in from the first.
        QCOMPARE(back.sources, channel.sources);
    }

    // A record without stored sources still has to give a playable channel, so its own id,
    // address, title, category and image become a single source.
    void recordWithoutSourcesBecomesOneSource()
    {
        VynMedia m;
        m.id = QStringLiteral("55");
        m.title = QStringLiteral("Radio Nova");
        m.url = QStringLiteral("http://s/55");
        m.category = QStringLiteral("Radio");
        m.image = QStringLiteral("http://logo/n.png");
        const VynMergedChannel c = vynMediaChannel(m);
        QCOMPARE(c.sources.size(), 1);
        const VynChannelSource &s = c.sources.first();
        QCOMPARE(s.streamId, m.id);
        QCOMPARE(s.url, m.url);
        QCOMPARE(s.name, m.title);
        QCOMPARE(s.groupTitle, m.category);
        QCOMPARE(s.streamIcon, m.image);
        // These fields have no counterpart in a record and stay empty rather than being guessed.
        QVERIFY(s.tvgId.isEmpty() && s.country.isEmpty() && s.language.isEmpty() && s.categoryId.isEmpty() && s.qualityLabel.isEmpty());
    }

    void radioWithoutLiveCacheRefreshesOnce()
    {
        // Nothing has refreshed the catalog since init(), so this read has to fetch the live
        // streams itself. That is the one request counted below.
        const QList<VynMedia> radio = vynWaitFor(vynAllMedia(QStringLiteral("RADIO")));
        QCOMPARE(fx.server->count(QStringLiteral("get_live_streams")), 1);
        QCOMPARE(titles(radio), (QStringList{"Radio Nova", "Hits Music"}));
        const VynMedia &nova = radio.first();
        QCOMPARE(nova.kind, QStringLiteral("RADIO"));
        QCOMPARE(nova.id, QStringLiteral("301"));
        QCOMPARE(nova.category, QStringLiteral("Radio FM"));
        QCOMPARE(nova.image, QStringLiteral("http://logo/nova.png"));
        // %7Bu%7D and %7Bp%7D are {u} and {p} percent-encoded: the stored address holds
        // placeholders instead of the user name and password.
        QVERIFY(nova.url.endsWith(QLatin1String("/live/%7Bu%7D/%7Bp%7D/301.ts")));
        // Radios are not merged the way TV channels are: the record is one stream, with no source
        // list and no other ids.
        QVERIFY(nova.liveSources.isEmpty() && nova.alternativeIds.isEmpty());
        // The cache now exists: no second refresh.
        vynWaitFor(vynAllMedia(QStringLiteral("TV")));
        QCOMPARE(fx.server->count(QStringLiteral("get_live_streams")), 1);
    }

    void kinds_data()
    {
        QTest::addColumn<QString>("kind");
        // The names asked for and the kinds stored differ: FILMS gives FILM and SÉRIES gives
        // SERIE. TOUT joins the four in the fixed order TV, RADIO, FILM, SERIE.
        QTest::addColumn<QStringList>("kinds"); // record kinds in list order
        QTest::newRow("TV") << "TV" << QStringList{"TV", "TV"};
        QTest::newRow("FILMS") << "FILMS" << QStringList{"FILM", "FILM"};
        QTest::newRow("SÉRIES") << "SÉRIES" << QStringList{"SERIE"};
        QTest::newRow("TOUT") << "TOUT" << QStringList{"TV", "TV", "RADIO", "RADIO", "FILM", "FILM", "SERIE"};
    }
    void kinds()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, kinds);
        // An empty list is expected from the refresh. Checking it first keeps a failed refresh
        // from looking like a wrong list of kinds.
        QCOMPARE(vynWaitFor(vynCatalogRefresh()), QStringList());
        QStringList got;
        for (const auto &m : vynWaitFor(vynAllMedia(kind)))
            got << m.kind;
        QCOMPARE(got, kinds);
    }

    void filmAndSeriesRecords()
    {
        const QList<VynMedia> films = vynWaitFor(vynAllMedia(QStringLiteral("FILMS")));
        QCOMPARE(films.size(), 2);
        QCOMPARE(films[0].id, QStringLiteral("9001"));
        QCOMPARE(films[0].image, QStringLiteral("http://img/v.jpg"));
        // Stored form: the engine puts the user name and password back.
        QCOMPARE(films[0].url, fx.server->base() + QStringLiteral("/movie/%7Bu%7D/%7Bp%7D/9001.mkv"));
        // Resolving replaces the placeholders with the current account, encoded for a path: "jean
        // dupont" becomes jean%20dupont.
        QCOMPARE(vynResolveAddress(films[0].url), fx.server->base() + QStringLiteral("/movie/jean%20dupont/pw/9001.mkv"));
        QCOMPARE(films[1].url, fx.server->base() + QStringLiteral("/movie/%7Bu%7D/%7Bp%7D/9002.mp4"));
        QCOMPARE(films[1].image, QString());
        const QList<VynMedia> series = vynWaitFor(vynAllMedia(QStringLiteral("SÉRIES")));
        QCOMPARE(series.size(), 1);
        QCOMPARE(series[0].id, QStringLiteral("77"));
        QCOMPARE(series[0].image, QStringLiteral("http://img/s.jpg"));
        // A series has no stream of its own, so its address stays empty; stream addresses of the
        // "series" kind are built from an episode's id.
        QCOMPARE(series[0].url, QString());
    }

    void m3uSourceHasNoFilms()
    {
        fx.server->setPlaylist("#EXTM3U\n#EXTINF:-1 group-title=\"Infos\",Info\nhttp://s/1.ts\n");
        // The address carries a user name and password in its query, yet the source is set up as
        // M3U. It must not be taken for an Xtream account, hence no film request at all.
        fx.useM3u(fx.server->base() + QStringLiteral("/get.php?username=jean%20dupont&password=pw"));
        const QList<VynMedia> all = vynWaitFor(vynAllMedia(QStringLiteral("TOUT")));
        QCOMPARE(titles(all), QStringList{QStringLiteral("Info")});
        QCOMPARE(fx.server->count(QStringLiteral("get_vod_streams")), 0);
    }

    // A film answer of the wrong shape has to fail the read with a message. An empty list would
    // look like a catalog without films.
    void failingFilmCatalogFailsTheIndex()
    {
        VynTestXtreamServer::Fault object;
        object.body = VynTestXtreamServer::Fault::Body::Object;
        fx.server->setFault(QStringLiteral("get_vod_streams"), object);
        QCOMPARE(vynFailureText(vynAllMedia(QStringLiteral("FILMS"))), QStringLiteral("Catalogue invalide"));
    }

    // The search page's read of every kind at once: the same records as each kind read alone (a
    // channel whole once its sources' JSON forms are added back), the live cache refreshed and read
    // once for the channels and the radios, and a stored channel record re-pointed.
    void indexMediaMatchesEachKind()
    {
        // The record has an outdated id, and its address is that of stream 102. It is stored
        // before the index is read, because reading the index is what re-points it.
        VynMedia old;
        old.id = QStringLiteral("ancien-id");
        old.url = fx.server->base() + QStringLiteral("/live/%7Bu%7D/%7Bp%7D/102.ts");
        vynWaitFor(fx.library->record(old));
        const QList<VynKindRecords> kinds = vynWaitFor(vynIndexMedia());
        // One request serves both the channels and the radios. The check stands before the loop
        // below, which reads the kinds again one by one.
        QCOMPARE(fx.server->count(QStringLiteral("get_live_streams")), 1);
        QCOMPARE(fx.library->history().size(), 1);
        QVERIFY(fx.library->history()[0].id.startsWith(QLatin1String("tv:")));
        // Stream 102 is one of the two sources of its merged channel, so the re-pointed record
        // carries both. The history size of 1 shows that it was replaced, not added.
        QCOMPARE(fx.library->history()[0].liveSources.size(), 2);
        QCOMPARE(kinds.size(), 4);
        // Has to match the order of the parts returned by vynIndexMedia(), since part k is
        // compared with names[k]. Here RADIO comes last, unlike in TOUT.
        const QStringList names{"TV", "FILMS", QString::fromUtf8("SÉRIES"), "RADIO"};
        for (int k = 0; k < kinds.size(); ++k) {
            const VynKindRecords &part = kinds[k];
            QVERIFY(!part.failed);
            const QList<VynMedia> alone = vynWaitFor(vynAllMedia(names[k]));
            // Two empty lists would match and prove nothing, so each kind needs at least one
            // record.
            QVERIFY2(!alone.isEmpty(), qPrintable(names[k]));
            QCOMPARE(part.records.size(), alone.size());
            for (qsizetype row = 0; row < alone.size(); ++row) {
                // Compared as JSON, so the stored form as a whole has to agree, with the channel's
                // sources put back by wholeRecord().
                QCOMPARE(part.wholeRecord(row).toJson(), alone[row].toJson());
                if (k == 0) // kept apart until asked for
                    QVERIFY(part.records[row].liveSources.isEmpty());
            }
        }
    }

    // Read alone, a broken film catalog fails the call. Here the call succeeds and the fault is a
    // flag on the second part, so the other three kinds stay usable.
    void indexMediaFailsOnlyTheBrokenKind()
    {
        VynTestXtreamServer::Fault object;
        object.body = VynTestXtreamServer::Fault::Body::Object;
        fx.server->setFault(QStringLiteral("get_vod_streams"), object);
        QList<bool> failed;
        for (const VynKindRecords &part : vynWaitFor(vynIndexMedia()))
            failed << part.failed;
        QCOMPARE(failed, (QList<bool>{false, true, false, false}));
    }

    void streamUrl_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("tail");
        // The blank after "mkv" is dropped. In the last row the leading dot of ".mp4" goes too, so
        // the address has a single dot.
        QTest::newRow("film, extension with a blank") << "movie" << "12" << "mkv " << "/movie/%7Bu%7D/%7Bp%7D/12.mkv";
        QTest::newRow("episode m3u8") << "series" << "7" << "m3u8" << "/series/%7Bu%7D/%7Bp%7D/7.m3u8";
        // The slash in the id becomes %2F. Left as it is, it would split the id into two path
        // segments.
        QTest::newRow("id is encoded") << "movie" << "a b/c" << ".mp4" << "/movie/%7Bu%7D/%7Bp%7D/a%20b%2Fc.mp4";
    }
    void streamUrl()
    {
        QFETCH(QString, kind);
        QFETCH(QString, id);
        QFETCH(QString, extension);
        QFETCH(QString, tail);
        QCOMPARE(vynWaitFor(vynStreamUrl(kind, id, extension)), fx.server->base() + tail);
    }

    void streamUrlWithoutXtream()
    {
        // Replaces the account set by init(). The failure expected below names the missing Xtream
        // playlist, not a connection error.
        fx.useM3u(QStringLiteral("http://127.0.0.1:1/list.m3u"));
        QCOMPARE(vynFailureText(vynStreamUrl(QStringLiteral("movie"), QStringLiteral("1"), QStringLiteral("mp4"))),
                 QStringLiteral("Aucune playlist Xtream configurée"));
    }

    // A history entry of a channel whose id changed, found again by one of its stream addresses.
    void migrateTvLibrary()
    {
        // The migration looks channels up in the live cache, so that has to be filled first.
        // Without it nothing is changed, as the next test shows.
        QCOMPARE(vynWaitFor(vynCatalogRefresh()), QStringList());
        VynMedia old;
        old.id = QStringLiteral("ancien-id");
        old.title = QStringLiteral("Info 24 (ancien)");
        // The one link to the current channel: neither the id nor the title matches, but stream
        // 102 is among its sources. The kind is left at its default, which the migration treats as
        // TV.
        old.url = fx.server->base() + QStringLiteral("/live/%7Bu%7D/%7Bp%7D/102.ts");
        VynMedia film;
        film.kind = QStringLiteral("FILM");
        film.id = QStringLiteral("9001");
        vynWaitFor(fx.library->record(film));
        // Recorded after the film, so it stands first in the history, and the checks below rely on
        // that order.
        vynWaitFor(fx.library->record(old));
        vynWaitFor(vynMigrateTvLibrary());
        const auto history = fx.library->history();
        // Still two entries: the old record was rewritten in its place, and the film, which is not
        // TV, keeps its identity.
        QCOMPARE(history.size(), 2);
        QVERIFY(history[0].id.startsWith(QLatin1String("tv:")));
        QCOMPARE(history[0].liveSources.size(), 2);
        QCOMPARE(history[1].identity(), film.identity());
    }

    // No refresh comes before this, so there are no channels to match against. The old entry has
    // to stay as it is rather than be dropped as unknown.
    void migrateWithoutLiveCacheChangesNothing()
    {
        VynMedia old;
        old.id = QStringLiteral("x");
        vynWaitFor(fx.library->record(old));
        vynWaitFor(vynMigrateTvLibrary());
        QCOMPARE(fx.library->history().size(), 1);
        QCOMPARE(fx.library->history()[0].id, QStringLiteral("x"));
    }
};

QTEST_GUILESS_MAIN(TstMediaIndex)
#include "tst_media_index.moc"
