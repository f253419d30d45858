// Catch-up addresses: what an M3U line says of its archive, every mode and placeholder of the
// address of a past programme, and the two Xtream timeshift forms in the server's time zone. The
// expected addresses are written from the providers' rules, by hand.

#include "vyn_catchup.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(VynCatchup)
Q_DECLARE_METATYPE(VynCatchupMode)

namespace {
// 2026-12-15 20:00 to 21:30 UTC (90 minutes), seen at 22:00 UTC: two hours after its start.
constexpr qint64 kStart = 1797364800;
constexpr qint64 kEnd = 1797370200;
constexpr qint64 kNow = 1797372000;

VynCatchup mode(VynCatchupMode m, const QString &source = {}, double correction = 0)
{
    return VynCatchup{m, source, 1, correction};
}
} // namespace

class TstCatchup : public QObject
{
    Q_OBJECT
private slots:
    void m3uAttributes_data();
    void m3uAttributes();
    void addresses_data();
    void addresses();
    void xtreamForms_data();
    void xtreamForms();
};

void TstCatchup::m3uAttributes_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("extinf");
    QTest::addColumn<VynCatchup>("expected");
    using M = VynCatchupMode;
    QTest::newRow("shift with days") << QString() << u"#EXTINF:-1 catchup=\"shift\" catchup-days=\"3\",A"_s
                                     << VynCatchup{M::Shift, {}, 3, 0};
    QTest::newRow("catchup-type, no window: a day")
        << QString() << u"#EXTINF:-1 catchup-type=\"flussonic\",A"_s << VynCatchup{M::Flussonic, {}, 1, 0};
    QTest::newRow("fs is flussonic") << QString() << u"#EXTINF:-1 catchup=\"fs\" catchup-days=\"2\",A"_s
                                     << VynCatchup{M::Flussonic, {}, 2, 0};
    QTest::newRow("mode names ignore case")
        << QString() << u"#EXTINF:-1 catchup=\"XC\" catchup-days=\"7\",A"_s << VynCatchup{M::Xtream, {}, 7, 0};
    QTest::newRow("vod is a whole template")
        << QString() << u"#EXTINF:-1 catchup=\"vod\" catchup-source=\"http://a/{utc}.ts\",A"_s
        << VynCatchup{M::Default, u"http://a/{utc}.ts"_s, 1, 0};
    QTest::newRow("legacy timeshift") << QString() << u"#EXTINF:-1 timeshift=\"5\",A"_s
                                      << VynCatchup{M::Shift, {}, 5, 0};
    QTest::newRow("legacy tvg-rec") << QString() << u"#EXTINF:-1 tvg-rec=\"2\",A"_s << VynCatchup{M::Shift, {}, 2, 0};
    QTest::newRow("tvg-rec with a template")
        << QString() << u"#EXTINF:-1 tvg-rec=\"2\" catchup-source=\"http://a/{utc}\",A"_s
        << VynCatchup{M::Default, u"http://a/{utc}"_s, 2, 0};
    QTest::newRow("header defaults, the line's own days")
        << u"#EXTM3U catchup=\"append\" catchup-days=\"7\" catchup-source=\"?utc={utc}\""_s
        << u"#EXTINF:-1 catchup-days=\"2\",A"_s << VynCatchup{M::Append, u"?utc={utc}"_s, 2, 0};
    QTest::newRow("the line's mode over the header's")
        << u"#EXTM3U catchup=\"append\" catchup-days=\"7\""_s << u"#EXTINF:-1 catchup=\"shift\",A"_s
        << VynCatchup{M::Shift, {}, 7, 0};
    QTest::newRow("correction") << QString() << u"#EXTINF:-1 catchup=\"shift\" catchup-correction=\"-1.5\",A"_s
                                << VynCatchup{M::Shift, {}, 1, -1.5};
    QTest::newRow("absurd correction ignored")
        << QString() << u"#EXTINF:-1 catchup=\"shift\" catchup-correction=\"1e300\",A"_s
        << VynCatchup{M::Shift, {}, 1, 0};
    QTest::newRow("unknown mode") << QString() << u"#EXTINF:-1 catchup=\"rewind\" catchup-days=\"3\",A"_s
                                  << VynCatchup{M::None, {}, 3, 0};
    QTest::newRow("none") << QString() << u"#EXTINF:-1 tvg-id=\"a\",A"_s << VynCatchup{};
}

void TstCatchup::m3uAttributes()
{
    QFETCH(QString, header);
    QFETCH(QString, extinf);
    QFETCH(VynCatchup, expected);
    const VynCatchup got = vynM3uCatchup(extinf, header);
    QCOMPARE(int(got.mode), int(expected.mode));
    QCOMPARE(got.source, expected.source);
    QCOMPARE(got.days, expected.days);
    QCOMPARE(got.correctionHours, expected.correctionHours);
    QCOMPARE(got.available(), expected.mode != VynCatchupMode::None);
}

void TstCatchup::addresses_data()
{
    QTest::addColumn<VynCatchup>("catchup");
    QTest::addColumn<QString>("stream");
    QTest::addColumn<QString>("expected"); // "" when no address can be built
    using M = VynCatchupMode;
    QTest::newRow("shift") << mode(M::Shift) << u"http://a.example/live/ch1.ts"_s
                           << u"http://a.example/live/ch1.ts?utc=1797364800&lutc=1797372000"_s;
    QTest::newRow("shift after a query") << mode(M::Shift) << u"http://a.example/ch1.m3u8?token=x"_s
                                         << u"http://a.example/ch1.m3u8?token=x&utc=1797364800&lutc=1797372000"_s;
    QTest::newRow("append") << mode(M::Append, u"?utc={utc}&lutc={lutc}"_s) << u"http://a.example/ch1.m3u8"_s
                            << u"http://a.example/ch1.m3u8?utc=1797364800&lutc=1797372000"_s;
    QTest::newRow("default, start's fields and duration")
        << mode(M::Default, u"http://arc.example/ch1/{Y}/{m}/{d}/{H}-{M}-{S}.ts?d={duration}"_s)
        << u"http://a.example/ch1"_s << u"http://arc.example/ch1/2026/12/15/20-00-00.ts?d=5400"_s;
    QTest::newRow("dollar forms") << mode(M::Default, u"${start}-${end}-${now}-${timestamp}-${duration}"_s) << QString()
                                  << u"1797364800-1797370200-1797372000-1797372000-5400"_s;
    QTest::newRow("end, offset, divided") << mode(M::Default, u"{utcend}/{offset}/{duration:60}/{offset:60}"_s)
                                          << QString() << u"1797370200/7200/90/120"_s;
    QTest::newRow("formats") << mode(M::Default, u"{utc:Y-m-d H:M:S}|${start:%Y%m%d%H%M%S}|{utcend:YmdHM}|${now:H}"_s)
                             << QString() << u"2026-12-15 20:00:00|20261215200000|202612152130|22"_s;
    QTest::newRow("correction moves the times")
        << mode(M::Default, u"{utc}/{H}/{duration}/{offset}"_s, 1) << QString() << u"1797368400/21/5400/7200"_s;
    QTest::newRow("unknown placeholders stay") << mode(M::Default, u"{foo}/{duration:0}/{offset:x}/{utc"_s) << QString()
                                               << u"{foo}/{duration:0}/{offset:x}/{utc"_s;
    QTest::newRow("default without template") << mode(M::Default) << u"http://a.example/ch1"_s << QString();
    QTest::newRow("flussonic, HLS index") << mode(M::Flussonic) << u"http://fl.example/ch1/index.m3u8?token=abc"_s
                                          << u"http://fl.example/ch1/timeshift_rel-7200.m3u8?token=abc"_s;
    QTest::newRow("flussonic, HLS list") << mode(M::Flussonic) << u"http://fl.example/ch1/video.m3u8"_s
                                         << u"http://fl.example/ch1/video-timeshift_rel-7200.m3u8"_s;
    QTest::newRow("flussonic, TS") << mode(M::Flussonic) << u"http://fl.example/ch1/mpegts?token=abc"_s
                                   << u"http://fl.example/ch1/timeshift_abs-1797364800.ts?token=abc"_s;
    QTest::newRow("flussonic-ts on an HLS address") << mode(M::FlussonicTs) << u"http://fl.example/ch1/index.m3u8"_s
                                                    << u"http://fl.example/ch1/timeshift_abs-1797364800.ts"_s;
    QTest::newRow("flussonic-hls on a TS address") << mode(M::FlussonicHls) << u"http://fl.example/ch1/mono.m3u8"_s
                                                   << u"http://fl.example/ch1/mono-timeshift_rel-7200.m3u8"_s;
    QTest::newRow("flussonic without a channel folder")
        << mode(M::Flussonic) << u"http://fl.example/index.m3u8"_s << QString();
    QTest::newRow("xc, live path, times in UTC")
        << mode(M::Xtream) << u"http://xc.example:8080/live/u%20s/p@ss/1001.ts"_s
        << u"http://xc.example:8080/timeshift/u%20s/p%40ss/90/2026-12-15:20-00/1001.ts"_s;
    QTest::newRow("xc, short path") << mode(M::Xtream) << u"http://xc.example/u/p/1001"_s
                                    << u"http://xc.example/timeshift/u/p/90/2026-12-15:20-00/1001.ts"_s;
    QTest::newRow("xc, another shape") << mode(M::Xtream) << u"http://xc.example/hls/1001/index.m3u8?x=1"_s
                                       << QString();
    QTest::newRow("none") << VynCatchup{} << u"http://a.example/ch1"_s << QString();
}

void TstCatchup::addresses()
{
    QFETCH(VynCatchup, catchup);
    QFETCH(QString, stream);
    QFETCH(QString, expected);
    QCOMPARE(vynCatchupAddress(catchup, stream, kStart, kEnd, kNow).value_or(QString()), expected);
}

void TstCatchup::xtreamForms_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("legacy");
    const QString server = u"http://xt.example:8080"_s;
    const auto row = [&](const char *name, const char *zone, qint64 start, qint64 end, const char *when, int minutes) {
        QTest::newRow(name) << QByteArray(zone) << start << end
                            << server + u"/timeshift/demo/vyn%20demo/"_s + QString::number(minutes) + u'/'
                                   + QLatin1StringView(when) + u"/1001.ts"_s
                            << server + u"/streaming/timeshift.php?username=demo&password=vyn+demo&stream=1001&start="_s
                                   + QLatin1StringView(when) + u"&duration="_s + QString::number(minutes);
    };
    row("Paris, winter", "Europe/Paris", kStart, kEnd, "2026-12-15:21-00", 90);
    row("New York", "America/New_York", kStart, kEnd, "2026-12-15:15-00", 90);
    row("UTC", "UTC", kStart, kEnd, "2026-12-15:20-00", 90);
    // The night of the change in Paris: 00:30 UTC is 01:30 winter time, 01:30 UTC is 03:30 summer time.
    row("Paris, before the change", "Europe/Paris", 1774744200, 1774751400, "2026-03-29:01-30", 120);
    row("Paris, after the change", "Europe/Paris", 1774747800, 1774751400, "2026-03-29:03-30", 60);
    row("a minute and a second", "UTC", kStart, kStart + 61, "2026-12-15:20-00", 2);
    row("unknown zone is UTC", "Mars/Olympus", kStart, kEnd, "2026-12-15:20-00", 90);
}

void TstCatchup::xtreamForms()
{
    QFETCH(QByteArray, zone);
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    QFETCH(QString, path);
    QFETCH(QString, legacy);
    const VynXtreamArchive archive{u"http://xt.example:8080"_s, u"demo"_s, u"vyn demo"_s, u"1001"_s, QTimeZone(zone)};
    QCOMPARE(vynXtreamTimeshiftAddress(archive, start, end), path);
    QCOMPARE(vynXtreamLegacyTimeshiftAddress(archive, start, end), legacy);
}

QTEST_APPLESS_MAIN(TstCatchup)
#include "tst_catchup.moc"
