// The live session on real streams: libmpv playing generated MPEG-TS served by a local server that
// refuses, answers 404, never answers, or closes or goes silent part-way.
#include "vyn_async.h"
#include "vyn_clock.h"
#include "vyn_live_session.h"
#include "vyn_media_test_setup.h"
#include "vyn_test_stream_faults.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {
using Mode = VynTestStreamFaults::Mode;

VynChannelSource src(const QString &url, const QString &name)
{
    VynChannelSource s;
    s.url = url;
    s.name = name;
    return s;
}

VynMergedChannel channelOf(const QString &id, QList<VynChannelSource> sources)
{
    return {id, QStringLiteral("Info"), std::move(sources)};
}

QString liveFile() { return vynStream(VynTestStreams::Kind::Live360p); }
int liveMs() { return VynTestStreams::durationMs(VynTestStreams::Kind::Live360p); }

// What the screens would see: every controller and message the session showed.
struct Watcher
{
    QList<PlayerController *> shown;
    QStringList messages;
    explicit Watcher(VynLiveSession &s)
    {
        QObject::connect(&s, &VynLiveSession::changed, &s, [this, &s] {
            if (s.controller() && (shown.isEmpty() || shown.last() != s.controller()))
                shown.append(s.controller());
            if (!s.errorText().isEmpty())
                messages.append(s.errorText());
        });
    }
};

VynLiveSession::Options options()
{
    VynLiveSession::Options o;
    o.quality = [] { return VynTvQuality::Automatic; };
    o.trackPreferences = [] { return VynTrackPreferences{}; };
    return o;
}
} // namespace

class TestLiveSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        vynMediaTestInit();
        QVERIFY(!liveFile().isEmpty());
    }
    void init() { VynSourcePolicy::resetHealthTable(); }
    void cleanupTestCase() { vynMediaTestCleanup(); }

    void failingFirstSourceFallsThrough_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("refused") << "refused";
        QTest::newRow("404") << "404";
        QTest::newRow("never answers") << "silent";
    }
    void failingFirstSourceFallsThrough()
    {
        QFETCH(QString, fault);
        VynTestStreamFaults server;
        server.addStream("/live/good.ts", Mode::Live, liveFile(), liveMs());
        server.addStream("/live/silent.ts", Mode::Silent);
        QVERIFY(server.listen());
        const QString bad = fault == "refused" ? VynTestStreamFaults::refusedUrl("/live/bad.ts")
            : fault == "404"                   ? server.url("/live/missing.ts")
                                               : server.url("/live/silent.ts");
        const QString good = server.url("/live/good.ts");

        VynLiveSession session(QStringLiteral("scope"), options());
        Watcher watcher(session);
        QSignalSpy failed(&session, &VynLiveSession::attemptFailed);
        QElapsedTimer clock;
        clock.start();
        // The taller announced source is tried first.
        vynWait(session.play(channelOf("tv:1", {src(bad, "Info FHD"), src(good, "Info HD")})), 40000);
        qInfo("%s first source: second source verified after %lld ms", qPrintable(fault), clock.elapsed());

        QVERIFY(session.source());
        QCOMPARE(session.source()->url, good);
        QVERIFY(watcher.messages.isEmpty());
        QCOMPARE(watcher.shown.size(), 1);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).toString(), bad);
        const PlayerStatus &s = session.controller()->status();
        QVERIFY(s.playing && !s.hasError() && s.positionMs > 0);
        QCOMPARE(s.size.height(), 360);
        QCOMPARE(session.ownedControllers(), 1);
        // The failed source rests 30 s; the good one carries its measured start.
        const VynSourceHealth &b = session.policy().health(bad);
        QCOMPARE(b.state, VynSourceState::Failed);
        QCOMPARE(b.failuresUs.size(), 1);
        QCOMPARE(*b.retryAtUs - b.failuresUs.first(), 30'000'000);
        QVERIFY(*b.retryAtUs > session.policy().now());
        const VynSourceHealth &g = session.policy().health(good);
        QCOMPARE(g.state, VynSourceState::Playing);
        QCOMPARE(g.height, 360);
        QVERIFY(g.startupUs && *g.startupUs > 0);
        QCOMPARE(session.technicalInfo(), QString::fromUtf8("SD • AUTO • Source 2/2"));
        session.dispose();
        QCOMPARE(session.ownedControllers(), 0);
    }

    void singleFailingSourceRetries()
    {
        VynClock::Manual clock(1'800'000'000'000);
        VynTestStreamFaults server;
        QVERIFY(server.listen());
        const QString bad = server.url("/live/missing.ts");
        VynLiveSession session(QStringLiteral("scope"), options());
        Watcher watcher(session);
        QSignalSpy attempts(&session, &VynLiveSession::attemptStarted);
        QSignalSpy retries(&session, &VynLiveSession::retryScheduled);

        vynWait(session.play(channelOf("tv:1", {src(bad, "Info")})));
        QCOMPARE(session.errorText(), QString::fromUtf8("Sources indisponibles. Nouvelle tentative automatique…"));
        QCOMPARE(watcher.messages.size(), 1);
        QVERIFY(!session.opening());
        QCOMPARE(session.controller(), nullptr);
        QCOMPARE(session.retryDelayMs(), 30000);
        QCOMPARE(server.requests("/live/missing.ts"), 1);

        // Thirty seconds later the retry finds the source rested and tries it again.
        clock.advance(30000);
        session.runRetryNow();
        QTRY_COMPARE_WITH_TIMEOUT(retries.size(), 2, 10000);
        QCOMPARE(attempts.size(), 2);
        QCOMPARE(server.requests("/live/missing.ts"), 2);
        // A second failure within 15 minutes rests 60 s.
        QCOMPARE(retries.last().at(0).toLongLong(), 60000);
        QCOMPARE(session.retryDelayMs(), 60000);

        // Early retries find nothing rested and try nothing; the wait left is what they schedule.
        clock.advance(50000);
        session.runRetryNow();
        QTRY_COMPARE_WITH_TIMEOUT(retries.size(), 3, kVynPlayerWaitMs);
        QCOMPARE(retries.last().at(0).toLongLong(), 10000);
        clock.advance(8000);
        session.runRetryNow();
        QTRY_COMPARE_WITH_TIMEOUT(retries.size(), 4, kVynPlayerWaitMs);
        QCOMPARE(retries.last().at(0).toLongLong(), 5000); // at least 5 s
        QCOMPARE(attempts.size(), 2);
        session.dispose();
        QCOMPARE(session.retryDelayMs(), -1);
    }

    // A feed that arrives in clumps (a second of sending, a second of nothing, then the catch-up)
    // makes the engine wait for its cache again and again while the picture advances: it plays.
    void jitteryFeedVerifies()
    {
        VynTestStreamFaults server;
        server.addStream("/live/jitter.ts", Mode::Jittery, liveFile(), liveMs(), 1000);
        QVERIFY(server.listen());
        const QString url = server.url("/live/jitter.ts");
        int bufferingSeen = 0;
        VynLiveSession::Options o = options();
        o.factory = [&bufferingSeen](const QString &u) {
            auto *c = new PlayerController(u);
            QObject::connect(c, &PlayerController::statusChanged, c, [&bufferingSeen, c] { bufferingSeen += c->status().buffering; });
            return c;
        };
        VynLiveSession session(QStringLiteral("scope"), o);
        QSignalSpy failed(&session, &VynLiveSession::attemptFailed);
        vynWait(session.play(channelOf("tv:1", {src(url, "Info")})), 40000);
        QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.first().at(1).toString()));
        QVERIFY(session.source());
        QCOMPARE(session.source()->url, url);
        const qint64 verifiedAt = session.controller()->status().positionMs;
        QTRY_VERIFY_WITH_TIMEOUT(session.controller()->status().positionMs > verifiedAt + 2000, 15000);
        qInfo("buffering notifications during the start and after: %d", bufferingSeen);
        session.dispose();
    }

    void zapDuringVerification()
    {
        VynTestStreamFaults server;
        server.addStream("/live/one.ts", Mode::Live, liveFile(), liveMs());
        server.addStream("/live/two.ts", Mode::Live, liveFile(), liveMs());
        QVERIFY(server.listen());
        QList<QPointer<PlayerController>> made;
        VynLiveSession::Options o = options();
        o.factory = [&made](const QString &url) {
            auto *c = new PlayerController(url);
            made.append(c);
            return c;
        };
        VynLiveSession session(QStringLiteral("scope"), o);
        Watcher watcher(session);
        const VynMergedChannel two = channelOf("tv:2", {src(server.url("/live/two.ts"), "Deux")});
        // The second channel is asked for the moment the first one's picture is initialised, before its progress is seen.
        bool zapped = false;
        QObject::connect(&session, &VynLiveSession::attemptStarted, &session, [&](const QString &url) {
            if (!url.endsWith("/one.ts"))
                return;
            QTimer::singleShot(0, &session, [&] {
                QObject::connect(made.first(), &PlayerController::statusChanged, &session, [&] {
                    if (!zapped && made.first() && made.first()->status().initialized) {
                        zapped = true;
                        vynDetach(session.play(two));
                    }
                });
            });
        });
        vynWait(session.play(channelOf("tv:1", {src(server.url("/live/one.ts"), "Un")})), 20000);
        QVERIFY(zapped);
        QTRY_VERIFY_WITH_TIMEOUT(session.source() && session.source()->url.endsWith("/two.ts"), 20000);
        QCOMPARE(made.size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(!made.first() || made.first()->isDisposed(), kVynPlayerWaitMs);
        QCOMPARE(watcher.shown.size(), 1);
        QCOMPARE(watcher.shown.first(), made.last().data());
        QCOMPARE(session.channel()->id, QStringLiteral("tv:2"));
        QCOMPARE(session.ownedControllers(), 1);
        QVERIFY(session.policy().health(server.url("/live/one.ts")).failuresUs.isEmpty());
        session.dispose();
    }

    void userPauseCarriesToTheNextStart()
    {
        VynTestStreamFaults server;
        server.addStream("/live/one.ts", Mode::Live, liveFile(), liveMs());
        server.addStream("/live/two.ts", Mode::Live, liveFile(), liveMs());
        QVERIFY(server.listen());
        VynLiveSession session(QStringLiteral("scope"), options());
        vynWait(session.play(channelOf("tv:1", {src(server.url("/live/one.ts"), "Un")})));
        vynWait(session.controller()->pause());
        vynWait(session.play(channelOf("tv:2", {src(server.url("/live/two.ts"), "Deux")})));
        QVERIFY(session.source()->url.endsWith("/two.ts"));
        // Verified by its progress, then paused again as the user left the picture.
        QTRY_VERIFY_WITH_TIMEOUT(!session.controller()->status().playing, kVynPlayerWaitMs);
        QVERIFY(session.controller()->status().positionMs > 0);
        session.dispose();
    }

    void endedSourceFailsOver_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<qint64>("endToPictureMs"); // the player reaching the end -> next verified picture
        QTest::addColumn<qint64>("lastByteToPictureMs");
        // A closed connection: what was buffered plays out, then the end fails over at the next tick.
        QTest::newRow("server closes") << int(Mode::DropAt) << 2000LL << 4500LL;
        // A silent connection: the engine's 5 s network time-out ends the stream.
        QTest::newRow("server goes silent") << int(Mode::StallAt) << 2000LL << 8000LL;
    }
    void endedSourceFailsOver()
    {
        QFETCH(int, mode);
        QFETCH(qint64, endToPictureMs);
        QFETCH(qint64, lastByteToPictureMs);
        VynTestStreamFaults server;
        server.addStream("/live/ends.ts", Mode(mode), liveFile(), liveMs(), 2000);
        server.addStream("/live/steady.ts", Mode::Live, liveFile(), liveMs());
        QVERIFY(server.listen());
        const QString ends = server.url("/live/ends.ts");
        const QString steady = server.url("/live/steady.ts");
        VynLiveSession session(QStringLiteral("scope"), options());
        QSignalSpy switches(&session, &VynLiveSession::switchStarted);
        vynWait(session.play(channelOf("tv:1", {src(ends, "Info FHD"), src(steady, "Info HD")})));
        QCOMPARE(session.source()->url, ends);
        QPointer<PlayerController> first = session.controller();
        qint64 endSeenAt = -1;
        auto ended = QObject::connect(first, &PlayerController::statusChanged, &session, [&] {
            if (first && first->status().completed && endSeenAt < 0)
                endSeenAt = QDateTime::currentMSecsSinceEpoch();
        });
        QTRY_VERIFY_WITH_TIMEOUT(session.source() && session.source()->url == steady, 20000);
        const qint64 pictureAt = QDateTime::currentMSecsSinceEpoch();
        QObject::disconnect(ended);
        const qint64 lastByteAt = server.lastByteAtMs("/live/ends.ts");
        QVERIFY(lastByteAt > 0 && endSeenAt >= lastByteAt);
        qInfo("last byte -> end of the stream %lld ms, -> next verified picture %lld ms", endSeenAt - lastByteAt,
              pictureAt - lastByteAt);
        QCOMPARE(switches.size(), 1);
        QCOMPARE(switches.first().at(0).toString(), ends);
        QCOMPARE(switches.first().at(1).toString(), QStringLiteral("ended"));
        QVERIFY2(pictureAt - endSeenAt <= endToPictureMs, qPrintable(QString::number(pictureAt - endSeenAt)));
        QVERIFY2(pictureAt - lastByteAt <= lastByteToPictureMs, qPrintable(QString::number(pictureAt - lastByteAt)));
        QVERIFY(session.errorText().isEmpty());
        QCOMPARE(session.policy().health(ends).state, VynSourceState::Failed);
        QTRY_VERIFY_WITH_TIMEOUT(!first, kVynPlayerWaitMs); // released once the other start was verified
        session.dispose();
    }
};

QTEST_MAIN(TestLiveSession)
#include "tst_live_session.moc"
