// The whole-catalog refresh against a local server (Xtream and M3U), the live cache file and the
// merged live channels with and without radio.
#include "vyn_catalog_net_fixture.h"
#include "vyn_cache_cleanup.h"
#include "vyn_clock.h"
#include "vyn_live_cache.h"
#include "vyn_refresh.h"
#include "vyn_stored_address.h"

#include <QJsonDocument>

namespace {
QJsonObject liveFile(const VynCatalogNetFixture &fx)
{
    return QJsonDocument::fromJson(fx.readFile(kVynLiveCacheFile)).object();
}

QStringList refresh()
{
    return vynWaitFor(vynCatalogRefresh());
}

QStringList names(const QList<VynMergedChannel> &channels)
{
    QStringList out;
    for (const auto &c : channels)
        out << c.name;
    out.sort();
    return out;
}
} // namespace

class TstCatalogRefresh : public QObject
{
    Q_OBJECT
    VynCatalogNetFixture fx;

    void writeLive(const QByteArray &text)
    {
        QFile f(fx.dir.filePath(kVynLiveCacheFile));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

private slots:
    void init()
    {
        fx.open();
        fx.serveCatalog();
        fx.useXtream(QStringLiteral("jean dupont"), QStringLiteral("mot passe"));
    }
    void cleanupTestCase() { fx.close(); }

    void xtreamRefreshStoresEverything()
    {
        QCOMPARE(refresh(), QStringList());
        const QJsonObject live = liveFile(fx);
        QCOMPARE(live.keys().size(), 4);
        QVERIFY(fx.readFile(kVynLiveCacheFile).startsWith("{\"source\":\"" + fx.library->sourceKey().toUtf8() + "\",\"categories\":["));
        QVERIFY(fx.readFile(kVynLiveCacheFile).contains("],\"saved_at\":\""));
        QCOMPARE(live.value(u"categories").toArray().at(2).toObject(), (QJsonObject{{"id", "3"}, {"name", "Radio FM"}}));
        const QJsonArray channels = live.value(u"channels").toArray();
        QCOMPARE(channels.size(), 5);
        const QJsonObject first = channels.at(0).toObject();
        // The server's members are kept; the live address is added in its stored form: placeholders
        // for the user name and password, which the engine puts back (%20 for a space).
        QCOMPARE(first.value(u"epg_channel_id").toString(), QStringLiteral("info24.fr"));
        QCOMPARE(first.value(u"url").toString(), fx.server->base() + QStringLiteral("/live/%7Bu%7D/%7Bp%7D/101.ts"));
        QCOMPARE(vynResolveAddress(first.value(u"url").toString()),
                 fx.server->base() + QStringLiteral("/live/jean%20dupont/mot%20passe/101.ts"));
        QVERIFY(!fx.readFile(kVynLiveCacheFile).contains("dupont"));
        QVERIFY(!fx.readFile(kVynLiveCacheFile).contains("passe"));
        for (const QString &file : {kVynVodCategoriesCache, kVynVodStreamsCache, kVynSeriesCategoriesCache, kVynSeriesCache})
            QVERIFY2(QFile::exists(fx.dir.filePath(file)), qPrintable(file));
        QVERIFY(fx.library->stringValue(QStringLiteral("vyn_refresh_at")).has_value());
    }

    void partialFailures_data()
    {
        QTest::addColumn<QStringList>("failing");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("get_series rejected") << QStringList{"get_series"} << QStringList{"Séries"};
        QTest::newRow("both series catalogs") << QStringList{"get_series_categories", "get_series"} << QStringList{"Séries"};
        QTest::newRow("films and series") << QStringList{"get_series", "get_vod_categories", "get_vod_streams"} << QStringList{"Films", "Séries"};
        QTest::newRow("live streams") << QStringList{"get_live_streams"} << QStringList{"TV / Radio"};
        QTest::newRow("live categories and a film catalog") << QStringList{"get_vod_streams", "get_live_categories"} << QStringList{"TV / Radio", "Films"};
    }
    void partialFailures()
    {
        QFETCH(QStringList, failing);
        QFETCH(QStringList, labels);
        VynTestXtreamServer::Fault rejected;
        rejected.status = 403;
        for (const QString &action : failing)
            fx.server->setFault(action, rejected);
        QCOMPARE(refresh(), labels);
        QVERIFY(!fx.library->stringValue(QStringLiteral("vyn_refresh_at")).has_value());
        // What did not fail was stored.
        QCOMPARE(QFile::exists(fx.dir.filePath(kVynLiveCacheFile)), !labels.contains(QStringLiteral("TV / Radio")));
        QCOMPARE(QFile::exists(fx.dir.filePath(kVynVodStreamsCache)), !failing.contains(QStringLiteral("get_vod_streams")));
        QCOMPARE(QFile::exists(fx.dir.filePath(kVynSeriesCache)), !failing.contains(QStringLiteral("get_series")));
    }

    void liveAnswersThatAreNotArrays()
    {
        VynTestXtreamServer::Fault object;
        object.body = VynTestXtreamServer::Fault::Body::Object;
        fx.server->setFault(QStringLiteral("get_live_categories"), object);
        writeLive(R"({"categories":[],"channels":[{"name":"ancien"}]})");
        const QByteArray before = fx.readFile(kVynLiveCacheFile);
        QCOMPARE(refresh(), QStringList{QStringLiteral("TV / Radio")});
        QCOMPARE(fx.readFile(kVynLiveCacheFile), before);
    }

    void twoCallsShareOneRefresh()
    {
        VynTestXtreamServer::Fault slow;
        slow.delayMs = 100;
        slow.status = 500;
        fx.server->setFault(QStringLiteral("get_series"), slow);
        auto a = vynCatalogRefresh();
        auto b = vynCatalogRefresh();
        const QStringList la = vynWaitFor(std::move(a));
        const QStringList lb = vynWaitFor(std::move(b));
        QCOMPARE(la, QStringList{QStringLiteral("Séries")});
        QCOMPARE(lb, la);
        for (const char *action : {"get_live_categories", "get_live_streams", "get_vod_categories", "get_vod_streams",
                                   "get_series_categories", "get_series"})
            QCOMPARE(fx.server->count(QString::fromLatin1(action)), 1);
        // Once finished, a new call runs a new refresh.
        refresh();
        QCOMPARE(fx.server->count(QStringLiteral("get_series")), 2);
    }

    void streamsThatCannotBeWatchedAreLeftOut()
    {
        // No id gives no address, a blank name no tile.
        fx.server->setCatalog(QStringLiteral("get_live_streams"),
                              QJsonArray{QJsonObject{{"name", "Sans id"}, {"category_id", "1"}},
                                         QJsonObject{{"stream_id", 8}, {"name", " "}},
                                         QJsonObject{{"stream_id", 9}, {"name", "Neuf"}}});
        QCOMPARE(refresh(), QStringList());
        const QJsonArray channels = liveFile(fx).value(u"channels").toArray();
        QCOMPARE(channels.size(), 1);
        QVERIFY(channels.at(0).toObject().value(u"url").toString().endsWith(QLatin1String("/9.ts")));
    }

    void listElementsThatAreNotObjectsAreSkipped()
    {
        fx.server->setCatalogBytes(QStringLiteral("get_live_categories"), R"([null, 7, {"category_id":"1","category_name":"Info"}, "x"])",
                                   "application/json");
        fx.server->setCatalogBytes(QStringLiteral("get_live_streams"),
                                   R"([null, {"stream_id":5,"name":"Cinq","category_id":"1"}, 3, [], "text"])", "application/json");
        QCOMPARE(refresh(), QStringList());
        const QJsonObject cache = liveFile(fx);
        QCOMPARE(cache.value(u"categories").toArray().size(), 1);
        const QJsonArray channels = cache.value(u"channels").toArray();
        QCOMPARE(channels.size(), 1);
        QCOMPARE(channels.at(0).toObject().value(u"name").toString(), "Cinq");
        QVERIFY(channels.at(0).toObject().value(u"url").toString().endsWith(QLatin1String("/5.ts")));
    }

    void playlistStoredDuringLiveStep()
    {
        // The answer waits for the new playlist, however long its credential-store write takes.
        VynTestXtreamServer::Fault held;
        held.held = true;
        fx.server->setFault(QStringLiteral("get_live_streams"), held);
        auto run = vynCatalogRefresh();
        QTRY_COMPARE(fx.server->heldCount(QStringLiteral("get_live_streams")), 1);
        fx.useXtream(QStringLiteral("autre"), QStringLiteral("compte"));
        fx.server->release(QStringLiteral("get_live_streams"));
        const QStringList labels = vynWaitFor(std::move(run));
        QVERIFY(labels.contains(QStringLiteral("TV / Radio")));
        QVERIFY(!QFile::exists(fx.dir.filePath(kVynLiveCacheFile)));
    }

    void noPlaylist()
    {
        fx.set(QStringLiteral("vyn_xtream_username"), QString());
        vynWaitFor(fx.library->reloadSource());
        QCOMPARE(vynFailureText(vynCatalogRefresh()), QStringLiteral("Aucune playlist configurée"));
    }

    void m3uRefresh_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("playlist");
        QTest::addColumn<QString>("error");
        QTest::newRow("ok") << 200 << QByteArray("#EXTM3U\n#EXTINF:-1 group-title=\"Infos\",Info 24\nhttp://s/1.ts\n") << QString();
        QTest::newRow("empty playlist") << 200 << QByteArray("#EXTM3U\n") << "Playlist vide : aucune chaîne.";
        QTest::newRow("status 404") << 404 << QByteArray("#EXTM3U\n") << "Le serveur a répondu HTTP 404.";
    }
    void m3uRefresh()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, playlist);
        QFETCH(QString, error);
        fx.server->setPlaylist(playlist);
        if (status != 200) {
            VynTestXtreamServer::Fault f;
            f.status = status;
            fx.server->setFault(QStringLiteral("get.php"), f);
        }
        const QString address = fx.server->base() + QStringLiteral("/get.php?username=jean%20dupont&password=mot%20passe");
        fx.useM3u(address);
        writeLive(R"({"categories":[],"channels":[{"name":"ancien"}]})");
        const QByteArray before = fx.readFile(kVynLiveCacheFile);
        if (error.isEmpty()) {
            QCOMPARE(refresh(), QStringList());
            const QJsonObject live = liveFile(fx);
            QCOMPARE(live.value(u"source").toString(), fx.library->sourceKey());
            QCOMPARE(live.value(u"categories").toArray().at(0).toObject(), (QJsonObject{{"id", "Infos"}, {"name", "Infos"}}));
            QCOMPARE(live.value(u"channels").toArray().at(0).toObject().value(u"url").toString(), QStringLiteral("http://s/1.ts"));
            QVERIFY(fx.library->stringValue(QStringLiteral("vyn_refresh_at")).has_value());
        } else {
            QCOMPARE(vynFailureText(vynCatalogRefresh()), error);
            QCOMPARE(fx.readFile(kVynLiveCacheFile), before);
        }
    }

    // An M3U address with the account in its user info and query, and entries that carry it: the
    // preference file keeps the address with placeholders, the live cache the entries likewise.
    void m3uAccountStaysOutOfFiles()
    {
        const QString entry = fx.server->base() + QStringLiteral("/live/jean%20dupont/mot%20passe/7.ts");
        fx.server->setPlaylist("#EXTM3U\n#EXTINF:-1 group-title=\"Infos\",Info\n" + entry.toUtf8() + "\n");
        const QString address = QStringLiteral("http://jean%20dupont:mot%20passe@127.0.0.1:%1/get.php?username=jean+dupont&password=mot+passe")
                                    .arg(fx.server->port());
        fx.useM3u(address);
        QCOMPARE(refresh(), QStringList());
        QCOMPARE(fx.library->stringValue(QStringLiteral("vyn_m3u_url")).value_or(QString()), address);
        const QString url = liveFile(fx).value(u"channels").toArray().at(0).toObject().value(u"url").toString();
        QCOMPARE(url, fx.server->base() + QStringLiteral("/live/%7Bu%7D/%7Bp%7D/7.ts"));
        QCOMPARE(vynResolveAddress(url), entry);
        vynWaitFor(fx.library->waitForWrites());
        const QByteArray files = fx.readFile(kVynLiveCacheFile) + fx.readFile(QStringLiteral("p.sqlite"))
            + fx.readFile(QStringLiteral("p.sqlite-wal"));
        QVERIFY(!files.contains("dupont") && !files.contains("passe"));
    }

    // Cache files of the previous version, at start: the one of this configuration loses the
    // account, one of another configuration goes, a file without the account is left byte for byte.
    void cacheFilesOfTheEarlierVersionAreProtected()
    {
        const QByteArray key = fx.library->sourceKey().toUtf8();
        writeLive("{\"source\":\"" + key + "\",\"categories\":[],\"channels\":[{\"name\":\"Info\",\"url\":\""
                  + fx.server->base().toUtf8() + "/live/jean%20dupont/mot%20passe/1.ts\"}]}");
        const QString foreign = fx.dir.filePath(kVynVodStreamsCache);
        const QString plain = fx.dir.filePath(kVynSeriesCache);
        for (const auto &[path, text] : {std::pair{foreign, QByteArray("{\"source\":\"ffffffffffffffffffff\",\"data\":[]}")},
                                         std::pair{plain, "{\"source\":\"" + key + "\",\"data\":[{\"name\":\"x\"}]}"}}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        }
        const QString films = fx.dir.filePath(kVynVodCategoriesCache);
        {
            QFile f(films);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("{\"source\":\"" + key + "\",\"saved_at\":\"t\",\"data\":[{\"direct_source\":\""
                    + fx.server->base().toUtf8() + "/movie/jean%20dupont/mot%20passe/5.mkv\"}]}");
        }
        const QByteArray plainBefore = fx.readFile(kVynSeriesCache);
        vynWaitFor(vynProtectCacheFiles());
        // Rewritten in the layout its fast reader takes.
        QVERIFY(fx.readFile(kVynVodCategoriesCache).startsWith("{\"source\":\"" + key + "\",\"saved_at\":\"t\",\"data\":["));
        QVERIFY(!fx.readFile(kVynVodCategoriesCache).contains("dupont"));
        const QString url = liveFile(fx).value(u"channels").toArray().at(0).toObject().value(u"url").toString();
        QCOMPARE(url, fx.server->base() + QStringLiteral("/live/%7Bu%7D/%7Bp%7D/1.ts"));
        QVERIFY(!fx.readFile(kVynLiveCacheFile).contains("dupont"));
        QVERIFY(!QFile::exists(foreign));
        QCOMPARE(fx.readFile(kVynSeriesCache), plainBefore);
    }

    void readLiveCache_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("without source") << QByteArray(R"({"categories":[],"channels":[]})") << true;
        QTest::newRow("null source") << QByteArray(R"({"source":null,"channels":[]})") << true;
        QTest::newRow("current source") << QByteArray(R"({"source":"KEY","channels":[]})") << true;
        QTest::newRow("other source") << QByteArray(R"({"source":"ffffffffffffffffffff","channels":[]})") << false;
        QTest::newRow("not an object") << QByteArray(R"([{"source":"KEY"}])") << false;
        QTest::newRow("invalid JSON") << QByteArray(R"({"source":)") << false;
    }
    void readLiveCache()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, accepted);
        writeLive(text.replace("KEY", fx.library->sourceKey().toUtf8()));
        QCOMPARE(vynWaitFor(vynReadLiveCache()).has_value(), accepted);
    }

    void writtenCacheReadsBack()
    {
        vynWaitFor(vynWriteLiveCache(VynCatalogNetFixture::liveCategories(), VynCatalogNetFixture::liveStreams()));
        const auto cache = vynWaitFor(vynReadLiveCache());
        QVERIFY(cache);
        QCOMPARE(cache->value(u"channels").toArray(), VynCatalogNetFixture::liveStreams());
        QCOMPARE(cache->value(u"source").toString(), fx.library->sourceKey());
    }

    // Two writes at once (a refresh and a page) leave one whole file, the later one.
    void simultaneousWritesLeaveOneWholeFile()
    {
        QJsonArray many;
        for (int i = 0; i < 20000; ++i)
            many << QJsonObject{{"stream_id", i}, {"name", QStringLiteral("Chaîne %1").arg(i)}, {"url", QStringLiteral("http://s/%1").arg(i)}};
        auto first = vynWriteLiveCache(QJsonArray{QJsonObject{{"id", "1"}, {"name", "A"}}}, many);
        auto second = vynWriteLiveCache(QJsonArray{QJsonObject{{"id", "2"}, {"name", "B"}}}, QJsonArray{QJsonObject{{"name", "seul"}}});
        vynWaitFor(std::move(first));
        vynWaitFor(std::move(second));
        const auto cache = vynWaitFor(vynReadLiveCache());
        QVERIFY(cache);
        QCOMPARE(cache->value(u"channels").toArray().size(), 1);
        QCOMPARE(cache->value(u"categories").toArray().at(0).toObject().value(u"name").toString(), QStringLiteral("B"));
        QVERIFY(!QFile::exists(fx.dir.filePath(kVynLiveCacheFile + QStringLiteral(".tmp"))));
    }

    void radioCategories_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("radio");
        QTest::newRow("Radio FM") << "Radio FM" << true;
        QTest::newRow("Musique") << "Musique" << true;
        QTest::newRow("FM Hits") << "FM Hits" << true;
        QTest::newRow("Infomusic") << "Infomusic" << true;
        QTest::newRow("RADIOS upper case") << "RADIOS" << true;
        QTest::newRow("FMX") << "FMX" << false;
        QTest::newRow("fm after a digit") << "99fm" << false;
        QTest::newRow("fm after punctuation") << "NRJ-fm" << true;
        QTest::newRow("news") << "FR | Infos" << false;
        QTest::newRow("empty") << "" << false;
    }
    void radioCategories()
    {
        QFETCH(QString, category);
        QFETCH(bool, radio);
        QCOMPARE(vynIsRadioCategory(category), radio);
        const QJsonObject cache{
            {"categories", QJsonArray{QJsonObject{{"id", 7}, {"name", category}}}},
            {"channels", QJsonArray{QJsonObject{{"name", "Station"}, {"stream_id", 1}, {"category_id", "7"}, {"url", "http://s/1"}},
                                    QJsonObject{{"name", "Sans catégorie"}, {"stream_id", 2}, {"url", "http://s/2"}}}},
        };
        const QStringList all{QStringLiteral("Sans catégorie"), QStringLiteral("Station")};
        QCOMPARE(names(vynMergedTv(cache, true)), all);
        QCOMPARE(names(vynMergedTv(cache)), radio ? QStringList{QStringLiteral("Sans catégorie")} : all);
    }

    void mergedTvMergesAndNamesGroups()
    {
        QCOMPARE(refresh(), QStringList());
        const auto cache = vynWaitFor(vynReadLiveCache());
        QVERIFY(cache);
        const auto tv = vynMergedTv(*cache);
        // Info 24 HD and FHD share their EPG id: one channel with two sources.
        QCOMPARE(tv.size(), 2);
        const auto info = std::find_if(tv.cbegin(), tv.cend(), [](const VynMergedChannel &c) { return c.sources.size() == 2; });
        QVERIFY(info != tv.cend());
        QCOMPARE(info->sources.at(0).groupTitle, QStringLiteral("FR | Infos"));
        QCOMPARE(vynMergedTv(*cache, true).size(), 4);
        QCOMPARE(vynMergedTv(QJsonObject{}).size(), 0);
    }
};

QTEST_GUILESS_MAIN(TstCatalogRefresh)
#include "tst_catalog_refresh.moc"
