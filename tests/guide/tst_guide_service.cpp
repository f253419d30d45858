// The guide of a configured source against the local Xtream server: XMLTV from xmltv.php, the short
// EPG when there is none, the M3U header's addresses, the cache file (without credentials), and
// failures that leave the guide empty without holding anything up.

#include "vyn_catalog_net_fixture.h"
#include "vyn_channels.h"
#include "vyn_clock.h"
#include "vyn_guide.h"
#include "vyn_guide_now_next.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {
// The space here and the ampersand in the password change form when put into a URL: the user name
// can appear raw, with %20 or with a plus sign. The leak checks below look for such forms, not
// just for the plain text.
constexpr auto kUser = "guide user";
constexpr auto kPassword = "s3cr&t pass";

VynGuide::Channels channelsOf(const QJsonArray &streams)
{
    QList<VynChannelSource> sources;
    for (const auto &v : streams) {
        // toObject returns a copy, so adding the url leaves the caller's array as it was.
        QJsonObject o = v.toObject();
        o.insert(u"url"_s, u"http://127.0.0.1/live/u/p/"_s + vynJsonText(o.value(u"stream_id")) + u".ts"_s);
        sources << VynChannelSource::fromJson(o);
    }
    return std::make_shared<const QList<VynMergedChannel>>(vynMergeChannels(sources));
}

// Looks a channel up by its merged name and returns the first match, or an empty string when there
// is none. Cases that check for a shown title depend on the name being found, since an empty id
// names no channel.
QString idOf(const VynGuide::Channels &channels, const QString &name)
{
    for (const auto &c : *channels)
        if (c.name == name)
            return c.id;
    return {};
}
} // namespace

// The cases share one order of work: init opens the fixture, the case sets what the server will
// answer, configures the source, and only then gives the channels to a guide, which starts the
// load. Changing the server's answers after setChannels would race with that load.
class TstGuideService : public QObject
{
    Q_OBJECT

private slots:
    void init() { f.open(); }
    void cleanup() { f.close(); }
    // cleanup has already run after the last case, so close must accept a second call.
    void cleanupTestCase() { f.close(); }

    void xmltvFromServerThenCache();
    void shortEpgWhenNoXmltv_data();
    void shortEpgWhenNoXmltv();
    void m3uHeaderGuide();
    void brokenGuideShowsNothing();
    void followsTheClockWithoutAKey();

private:
    // Waits for the guide's load to end.
    static void settle(VynGuide &guide)
    {
        // Loading happens on the event loop, which this macro keeps running while it polls. On a
        // timeout it records the failure and returns from this helper, not from the calling case.
        QTRY_VERIFY_WITH_TIMEOUT(!guide.loading(), 20000);
    }
    // One fixture serves the whole class, but it is opened and closed around each case and each
    // data row, so request counts and faults do not carry over.
    VynCatalogNetFixture f;
};

void TstGuideService::xmltvFromServerThenCache()
{
    f.serveCatalog();
    f.useXtream(QString::fromUtf8(kUser), QString::fromUtf8(kPassword));
    const auto channels = channelsOf(VynCatalogNetFixture::liveStreams());
    const QString info = idOf(channels, u"Info 24"_s), radio = idOf(channels, u"Radio Nova"_s);
    QVERIFY(!info.isEmpty() && !radio.isEmpty());

    VynGuide guide;
    guide.setChannels(channels);
    // Both conditions are needed: a revision above zero shows that a guide was published, and
    // loading being false shows that the work has ended.
    QTRY_VERIFY_WITH_TIMEOUT(guide.revision() > 0 && !guide.loading(), 20000);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Info 24 matches by epg_channel_id; Radio Nova (no id) by its display name.
    QCOMPARE(guide.nowTitle(info), VynTestXtreamServer::generatedTitle(u"101"_s, now));
    QCOMPARE(guide.nowTitle(radio), VynTestXtreamServer::generatedTitle(u"301"_s, now));
    const QVariantMap map = guide.nowNextMap(info);
    QVERIFY(map.value(u"hasNext"_s).toBool());
    // The expected title is the one generated for 30 minutes later, which falls in the following
    // programme when slots last half an hour: 20:10 becomes 20:40, inside 20:30 to 21:00.
    QCOMPARE(map.value(u"nextTitle"_s).toString(), VynTestXtreamServer::generatedTitle(u"101"_s, now + 30 * 60'000));
    QCOMPARE(f.server->count(u"xmltv.php"_s), 1);
    // With the XMLTV loaded, asking about two channels must not cause requests per channel.
    QCOMPARE(f.server->count(u"get_short_epg"_s), 0);

    // The cache file holds the guide and nothing of the credentials.
    const QByteArray cache = f.readFile(VynGuide::kCacheFileName);
    // An empty or absent file would let the checks for secrets below pass without proving
    // anything.
    QVERIFY(!cache.isEmpty());
    // The part of the password before the ampersand is searched for on its own, because it stays
    // the same under URL or XML escaping while the full password does not.
    for (const QByteArray &secret : {QByteArray(kUser), QByteArray(kPassword), QByteArray("s3cr"), QByteArray("guide user").toPercentEncoding()})
        QVERIFY2(!cache.contains(secret) && !QString::fromUtf8(cache).toUtf8().contains(secret), secret.constData());

    // A second start reads the cache and asks the server nothing.
    VynGuide again;
    again.setChannels(channels);
    QTRY_VERIFY_WITH_TIMEOUT(again.revision() > 0 && !again.loading(), 20000);
    QCOMPARE(again.nowTitle(info), guide.nowTitle(info));
    QCOMPARE(f.server->count(u"xmltv.php"_s), 1);
}

// Two of the rows answer 200, so a successful status alone must not count as a guide: one body is
// another kind of document, the other stops in the middle of a tag.
void TstGuideService::shortEpgWhenNoXmltv_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("404") << 404 << QByteArray();
    QTest::newRow("HTML instead of XMLTV") << 200 << QByteArray("<html><body>no guide</body></html>");
    QTest::newRow("malformed XMLTV") << 200 << QByteArray("<?xml version=\"1.0\"?><tv><programme start=");
}

void TstGuideService::shortEpgWhenNoXmltv()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    f.serveCatalog();
    // A status other than 200 is set up as a fault and its body is ignored; the other rows replace
    // the content of a successful answer.
    if (status != 200) {
        VynTestXtreamServer::Fault fault;
        fault.status = status;
        f.server->setFault(u"xmltv.php"_s, fault);
    }
    else {
        f.server->setCatalogBytes(u"xmltv.php"_s, body, "application/xml");
    }
    f.useXtream(QString::fromUtf8(kUser), QString::fromUtf8(kPassword));
    const auto channels = channelsOf(VynCatalogNetFixture::liveStreams());
    const QString info = idOf(channels, u"Info 24"_s);

    VynGuide guide;
    guide.setChannels(channels);
    // The XMLTV attempt has to end first, because the short EPG is the fallback for its failure.
    settle(guide);
    QCOMPARE(guide.nowTitle(info), QString()); // asked now, shown when the answer comes
    QTRY_COMPARE_WITH_TIMEOUT(guide.nowTitle(info), VynTestXtreamServer::generatedTitle(u"101"_s, QDateTime::currentMSecsSinceEpoch()), 10000);
    // The polling above calls nowTitle again and again while the answer is on its way, so a count
    // of one also proves that a pending request is not repeated.
    QCOMPARE(f.server->count(u"get_short_epg"_s), 1);
    // Valid until its programme ends: asking again sends nothing.
    guide.nowNextMap(info);
    // Gives an unwanted request time to reach the server before the count is read.
    QTest::qWait(50);
    QCOMPARE(f.server->count(u"get_short_epg"_s), 1);
    QVERIFY(f.server->targets().last().contains(u"stream_id=101"_s));
}

void TstGuideService::m3uHeaderGuide()
{
    f.serveCatalog();
    f.server->setAccount(QString::fromUtf8(kUser), QString::fromUtf8(kPassword));
    // Written in form encoding: the space as a plus sign and the ampersand as %26. A bare
    // ampersand would end the password at "s3cr".
    const QString auth = u"username=guide+user&password=s3cr%26t+pass"_s;
    // Two addresses: the first is missing, the second (with the credentials in it) answers.
    f.server->setPlaylist("#EXTM3U url-tvg=\"" + (f.server->base() + u"/nothing.xml.gz, "_s + f.server->base()
                                                   + u"/xmltv.php?"_s + auth).toUtf8()
                          + "\"\n#EXTINF:-1 tvg-id=\"sport1.fr\",FR: Sport 1\n" + f.server->base().toUtf8() + "/live/a/b/201.ts\n");
    f.useM3u(f.server->base() + u"/get.php?"_s + auth);
    const auto channels = channelsOf(VynCatalogNetFixture::liveStreams());
    const QString sport = idOf(channels, u"Sport 1"_s);

    VynGuide guide;
    guide.setChannels(channels);
    QTRY_VERIFY_WITH_TIMEOUT(guide.revision() > 0 && !guide.loading(), 20000);
    QCOMPARE(guide.nowTitle(sport), VynTestXtreamServer::generatedTitle(u"201"_s, QDateTime::currentMSecsSinceEpoch()));
    // Shows that the first address was tried, and tried once, before the case accepts the guide
    // from the second.
    QCOMPARE(f.server->count(u"missing"_s), 1);
    const QByteArray cache = f.readFile(VynGuide::kCacheFileName);
    QVERIFY(!cache.isEmpty());
    QVERIFY(!cache.contains("s3cr") && !cache.contains(QString::fromUtf8(kPassword).toUtf8()));
    // The address is kept out of the cache as well, since its query holds the credentials.
    QVERIFY(!QString::fromUtf8(cache).contains(u"xmltv.php"_s));
}

void TstGuideService::brokenGuideShowsNothing()
{
    f.serveCatalog();
    f.server->setAccount(QString::fromUtf8(kUser), QString::fromUtf8(kPassword));
    // The title is closed by the tag of the whole document, so parsing fails after a programme has
    // begun. What was read up to there must not be shown.
    f.server->setCatalogBytes(u"xmltv.php"_s, "<tv><programme start=\"20261215200000\" channel=\"sport1.fr\"><title>A</tv>", "application/xml");
    f.server->setPlaylist("#EXTM3U x-tvg-url=\"" + f.server->base().toUtf8() + "/xmltv.php?username=guide+user&password=s3cr%26t+pass\"\n"
                          "#EXTINF:-1 tvg-id=\"sport1.fr\",FR: Sport 1\nhttp://127.0.0.1/live/a/b/201.ts\n");
    f.useM3u(f.server->base() + u"/get.php?username=guide+user&password=s3cr%26t+pass"_s);
    const auto channels = channelsOf(VynCatalogNetFixture::liveStreams());

    VynGuide guide;
    guide.setChannels(channels);
    // Waiting for the request first makes sure that settle looks at a load that has begun.
    QTRY_VERIFY_WITH_TIMEOUT(f.server->count(u"xmltv.php"_s) == 1, 20000);
    settle(guide);
    QCOMPARE(guide.nowTitle(idOf(channels, u"Sport 1"_s)), QString());
    QVERIFY(guide.table().isEmpty());
    // A cache written from the broken file would be read back at the next start.
    QVERIFY(!QFile::exists(f.dir.filePath(VynGuide::kCacheFileName)));
}

void TstGuideService::followsTheClockWithoutAKey()
{
    // 20:00-21:00 then 21:00-22:00 UTC; the clock stands 200 ms before 21:00.
    const qint64 boundary = QDateTime(QDate(2026, 12, 15), QTime(21, 0), Qt::UTC).toMSecsSinceEpoch();
    // The manual clock is in place before the guide loads, so the current programme is chosen by
    // this time and not by the real date.
    VynClock::Manual clock(boundary - 200);
    f.serveCatalog();
    // The second programme uses another offset on purpose: 22:00 +0100 is 21:00 UTC, exactly where
    // the first one stops.
    f.server->setCatalogBytes(u"xmltv.php"_s,
                              "<tv><programme start=\"20261215200000 +0000\" stop=\"20261215210000 +0000\" channel=\"sport1.fr\">"
                              "<title>Avant</title></programme><programme start=\"20261215220000 +0100\" stop=\"20261215230000 +0100\" "
                              "channel=\"sport1.fr\"><title>Après</title></programme></tv>",
                              "application/xml");
    f.useXtream(QString::fromUtf8(kUser), QString::fromUtf8(kPassword));
    const auto channels = channelsOf(VynCatalogNetFixture::liveStreams());

    VynGuide *guide = VynGuide::instance(); // the one the views follow
    VynGuideNowNext view;
    // The view gets its channel before any guide exists, so its first title has to arrive through
    // the guide's later change.
    view.setChannelId(idOf(channels, u"Sport 1"_s));
    guide->setChannels(channels);
    QTRY_COMPARE_WITH_TIMEOUT(view.nowTitle(), u"Avant"_s, 20000);
    QCOMPARE(view.nextTitle(), u"Après"_s);
    // 3599.8 of 3600 seconds have passed, about 0.9999; the value must stay below 1 until the
    // boundary.
    QVERIFY(view.progress() > 0.99 && view.progress() < 1.0);
    // 21:00 passes: the guide's timer, set to that boundary, moves the view on by itself.
    QSignalSpy changes(&view, &VynGuideNowNext::changed);
    clock.set(boundary + 1);
    QTRY_COMPARE_WITH_TIMEOUT(view.nowTitle(), u"Après"_s, 5000);
    QVERIFY(!view.hasNext());
    QVERIFY(view.progress() < 0.01);
    // Title, next programme and progress all move at the boundary, yet the view must announce them
    // as one change.
    QCOMPARE(changes.count(), 1);
    // The shared guide outlives this case, so it is emptied before the view and the manual clock
    // go out of scope.
    guide->clear();
}

QTEST_MAIN(TstGuideService)
#include "tst_guide_service.moc"
