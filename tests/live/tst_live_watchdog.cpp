// The watchdog's time rules (end, stall, buffering marks, user pause, upgrade and its spacing) driven
// tick by tick on a moved clock, over real player controllers on a scripted backend.
#include "vyn_async.h"
#include "vyn_clock.h"
#include "vyn_live_session.h"
#include "vyn_scripted_backend.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {
// Drives the live session's watchdog through its time rules without waiting in real time. A test
// opens a channel on the scripted backend and then calls tick(), which moves the manual clock by
// one second, optionally moves the stream's position, and runs one watchdog pass. What the
// watchdog decided is read from the switchStarted signal, whose second argument is the reason.
// Opening the next source still runs on the real event loop, so the new address is polled for
// after a switch.
VynChannelSource src(const QString &url, const QString &name)
{
    VynChannelSource s;
    s.url = url;
    s.name = name;
    return s;
}

VynMergedChannel channelOf(QList<VynChannelSource> sources)
{
    return {QStringLiteral("tv:000000000000000000000001"), QStringLiteral("Info"), std::move(sources)};
}

const QString kA = QStringLiteral("http://127.0.0.1:9/live/a.ts");
const QString kB = QStringLiteral("http://127.0.0.1:9/live/b.ts");
const QString kC = QStringLiteral("http://127.0.0.1:9/live/c.ts");

// The quality lambda captures this, so a fixture has to stay where it was built. Since the session
// asks the lambda for the quality, a test can change the field in the middle of a run.
struct Fixture
{
    VynClock::Manual clock{1'800'000'000'000};
    VynScriptedBackend backend;
    VynTvQuality quality = VynTvQuality::Automatic;
    std::unique_ptr<VynLiveSession> session;
    // In milliseconds. It starts far ahead of the few seconds a stream can gain from the backend's
    // own timer during the start, so the first seek in tick() moves forward and counts as
    // progress.
    qint64 position = 100'000;

    Fixture()
    {
        // Both resets are static calls on state that outlives a fixture. They come before the
        // session is built, because the tests reuse the same three addresses and a failure left by
        // an earlier row would change the ranking.
        VynSourcePolicy::resetHealthTable();
        PlayerController::resetProcessInitForTests();
        VynLiveSession::Options o;
        o.quality = [this] { return quality; };
        o.trackPreferences = [] { return VynTrackPreferences{}; };
        // Watchdog passes then come from tick() alone, so a tick number in a test equals elapsed
        // seconds on the moved clock.
        o.automaticWatchdog = false;
        session = std::make_unique<VynLiveSession>(QStringLiteral("scope"), o);
    }
    ~Fixture()
    {
        // Releasing the session here, not in member destruction, lets the event loop below run
        // while the backend and clock still exist.
        session.reset();
        QTest::qWait(20); // released controllers are deleted later
    }
    QString playing() const { return session->source() ? session->source()->url : QString(); }
    // One second of a smoothly playing stream, then the watchdog's tick.
    void tick(bool advance = true)
    {
        // The clock moves before the watchdog runs, so each pass sees exactly 1000 ms more than
        // the one before. With advance false the position stays put, which is how a test fakes a
        // frozen picture.
        clock.advance(1000);
        if (advance && session->controller()) {
            position += 1000;
            vynWaitFor(session->controller()->seekTo(position)); // the scripted stream moves at once
        }
        session->runWatchdogTick();
    }
    qint64 idPlaying() const { return session->controller() ? session->controller()->playerId() : -1; }
};
} // namespace

class TestLiveWatchdog : public QObject
{
    Q_OBJECT

private slots:
    void bufferingMarks_data()
    {
        QTest::addColumn<VynTvQuality>("quality");
        QTest::addColumn<int>("bufferedPerFour"); // the last ticks of every four that buffer
        QTest::addColumn<int>("failTick");        // 0: no fail-over within 180 ticks
        QTest::addColumn<int>("marks");
        // With one buffering tick in four, the marks fall on ticks 4, 8, 12 and so on, so the
        // tenth is tick 40.
        QTest::newRow("automatic, one in four: tenth mark") << VynTvQuality::Automatic << 1 << 40 << 10;
        QTest::newRow("economy, one in four: tenth mark") << VynTvQuality::Economy << 1 << 40 << 10;
        // One in four leaves at most 11 marks in any 40 s: best tolerates it for good.
        QTest::newRow("best, one in four: never") << VynTvQuality::Best << 1 << 0 << 0;
        // Three in four marks ticks 2, 3, 4, then 6, 7, 8. Six full groups give 18 marks, at tick
        // 24.
        QTest::newRow("best, three in four: eighteenth mark") << VynTvQuality::Best << 3 << 24 << 18;
        // Three groups give nine marks by tick 12; tick 13 plays smoothly and tick 14 brings the
        // tenth.
        QTest::newRow("automatic, three in four: tenth mark") << VynTvQuality::Automatic << 3 << 14 << 10;
    }
    void bufferingMarks()
    {
        QFETCH(VynTvQuality, quality);
        QFETCH(int, bufferedPerFour);
        QFETCH(int, failTick);
        QFETCH(int, marks);
        Fixture f;
        f.quality = quality;
        f.backend.heights = {{kA, 720}, {kB, 720}};
        vynWaitFor(f.session->play(channelOf({src(kA, QStringLiteral("Info HD")), src(kB, QStringLiteral("Info HD"))})));
        QCOMPARE(f.playing(), kA); // equal scores: URL order
        QSignalSpy switches(f.session.get(), &VynLiveSession::switchStarted);
        // Kept from before the loop, so the buffering events go to the first player whatever the
        // session switches to.
        const qint64 id = f.idPlaying();
        int seenMarks = 0;
        int failedAt = 0;
        for (int k = 1; k <= 180 && !failedAt; ++k) {
            // The remainder runs 0 to 3 within each group of four. With bufferedPerFour 1 only
            // remainder 3 buffers (tick 4); with 3, remainders 1 to 3 do (ticks 2 to 4).
            const bool buffering = (k - 1) % 4 >= 4 - bufferedPerFour;
            f.backend.setBuffering(id, buffering);
            seenMarks += buffering;
            // A buffering tick leaves the position still, but for three ticks in a row at most.
            // That is well below the 12 s stall limit, so the fail-over can only be put down to
            // buffering.
            f.tick(!buffering);
            if (!switches.isEmpty())
                failedAt = k;
        }
        QCOMPARE(failedAt, failTick);
        // Rows that expect no fail-over end here, since the spy is empty and first() would have
        // nothing to return.
        if (!failTick)
            return;
        QCOMPARE(seenMarks, marks);
        QCOMPARE(switches.first().at(1).toString(), QStringLiteral("buffering"));
        const VynSourceHealth &a = f.session->policy().health(kA);
        QCOMPARE(a.state, VynSourceState::Failed);
        // The clock counts milliseconds and the health table microseconds, hence the factor 1000.
        // The clock has not moved since the failing tick, so the 30 s cool-down can be compared
        // exactly.
        QCOMPARE(*a.retryAtUs, f.clock.now() * 1000 + 30'000'000);
        QTRY_COMPARE_WITH_TIMEOUT(f.playing(), kB, 5000);
    }

    // The start's progress check: a source verifies when its position moves while the engine is not
    // waiting for data, or when it moves a whole second whatever the buffering flag says.
    void startProgressRule_data()
    {
        QTest::addColumn<bool>("buffering"); // the engine buffers from the start and never stops saying so
        QTest::addColumn<int>("advanceMs");  // how far A's position moves, -1: without end
        QTest::addColumn<bool>("verified");
        QTest::newRow("buffering, advancing") << true << -1 << true;
        QTest::newRow("buffering, a second and a half") << true << 1500 << true;
        QTest::newRow("buffering, half a second") << true << 500 << false;
        QTest::newRow("not buffering, a few frames") << false << 300 << true;
        QTest::newRow("not buffering, still") << false << 0 << false;
    }
    void startProgressRule()
    {
        QFETCH(bool, buffering);
        QFETCH(int, advanceMs);
        QFETCH(bool, verified);
        Fixture f;
        f.backend.heights = {{kA, 1080}, {kB, 720}};
        if (buffering)
            f.backend.buffersFromStart.insert(kA);
        if (advanceMs >= 0)
            f.backend.advanceLimitMs.insert(kA, advanceMs);
        QSignalSpy failed(f.session.get(), &VynLiveSession::attemptFailed);
        vynWaitFor(f.session->play(channelOf({src(kA, QStringLiteral("Info FHD")), src(kB, QStringLiteral("Info HD"))})));
        QCOMPARE(f.playing(), verified ? kA : kB);
        QCOMPARE(failed.size(), verified ? 0 : 1);
        if (!verified)
            QCOMPARE(failed.first().at(1).toString(), VynLiveSession::noProgressText());
    }

    void stallRules_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("failTick"); // 0: none within 60 ticks
        QTest::addColumn<QString>("reason");
        // Progress last seen at tick 0; more than 12 s later is a stall.
        QTest::newRow("frozen position") << "freeze" << 13 << "stall";
        QTest::newRow("user pause never fails") << "pause" << 0 << "";
        QTest::newRow("engine error fails at once") << "error" << 1 << "error";
        // A live stream has no end: reaching one (server closed, network time-out) fails at once,
        // and the controller's pause at the end is no user pause.
        QTest::newRow("ended stream fails at the next tick") << "end" << 1 << "ended";
    }
    void stallRules()
    {
        QFETCH(QString, script);
        QFETCH(int, failTick);
        QFETCH(QString, reason);
        Fixture f;
        f.backend.heights = {{kA, 720}, {kB, 720}};
        vynWaitFor(f.session->play(channelOf({src(kA, QStringLiteral("Info")), src(kB, QStringLiteral("Info"))})));
        QCOMPARE(f.playing(), kA);
        // Switched off only after play(), because a start needs pushed positions to verify. From
        // here the real timer can no longer move the stream behind the script's back.
        f.backend.autoAdvance = false;
        f.tick(); // tick 0: the last progress
        const qint64 id = f.idPlaying();
        // The pause goes through the controller, as a user's would, while the error and the end
        // come from the backend, as an engine's would. The "freeze" script matches no branch:
        // holding the position in the loop is all it needs.
        if (script == QLatin1String("pause"))
            vynWaitFor(f.session->controller()->pause());
        else if (script == QLatin1String("error"))
            f.backend.sendError(id, QStringLiteral("demuxer error"));
        else if (script == QLatin1String("end"))
            f.backend.send(id, VynPlayerEvent::of(VynPlayerEvent::Kind::Completed));
        // Attached after the scripted event, so it records what the ticks start.
        QSignalSpy switches(f.session.get(), &VynLiveSession::switchStarted);
        int failedAt = 0;
        // For the frozen row, tick 12 is exactly 12 s after the last progress and still passes;
        // tick 13 is the first beyond the limit.
        for (int k = 1; k <= 60 && !failedAt; ++k) {
            f.tick(false);
            if (!switches.isEmpty())
                failedAt = k;
        }
        QCOMPARE(failedAt, failTick);
        if (failTick)
            QCOMPARE(switches.first().at(1).toString(), reason);
    }

    void pauseSurvivesFailOver_data()
    {
        QTest::addColumn<bool>("userPaused");
        QTest::newRow("paused by the user, then an error") << true;
        QTest::newRow("playing, then an error") << false;
    }
    void pauseSurvivesFailOver()
    {
        QFETCH(bool, userPaused);
        Fixture f;
        f.backend.heights = {{kA, 720}, {kB, 720}};
        vynWaitFor(f.session->play(channelOf({src(kA, QStringLiteral("Info")), src(kB, QStringLiteral("Info"))})));
        if (userPaused)
            vynWaitFor(f.session->controller()->pause());
        // A paused stream is ticked without progress, so the watchdog first sees an ordinary user
        // pause and only then the error.
        f.tick(!userPaused);
        f.backend.sendError(f.idPlaying(), QStringLiteral("connection lost"));
        // The pause shields from the stall rule but not from an error: the source is replaced in
        // both rows.
        f.tick(false);
        QTRY_COMPARE_WITH_TIMEOUT(f.playing(), kB, 5000);
        // The negation binds first, so this reads "not playing equals userPaused". It is polled
        // because the new controller may reach its state a little after the source has changed.
        QTRY_VERIFY_WITH_TIMEOUT(!f.session->controller()->status().playing == userPaused, 2000);
        // idPlaying() now names the second player. Its own record in the backend must agree with
        // the controller, so a restored pause has to reach the engine side too.
        QCOMPARE(f.backend.players.value(f.idPlaying()).playing, !userPaused);
    }

    void upgradeAfterQuietThenSpacing()
    {
        Fixture f;
        f.backend.heights = {{kA, 720}, {kB, 1080}, {kC, 2160}};
        // B and C failed a while ago: their failures still count at the start, so A (720) plays.
        f.session->policy().health(kB).fail(f.clock.now() * 1000 - 13 * 60'000'000LL);
        // Times are in microseconds, so 60'000'000 is one minute. B's failure, 13 minutes old, and
        // C's, 11 minutes old, pass an age of 15 minutes after 120 s and 240 s, which gives the
        // 121 s and 241 s used below. They must be recorded before play(), which ranks the
        // sources.
        f.session->policy().health(kC).fail(f.clock.now() * 1000 - 11 * 60'000'000LL);
        vynWaitFor(f.session->play(channelOf({src(kA, QStringLiteral("Info HD")), src(kB, QStringLiteral("Info FHD")),
                                              src(kC, QStringLiteral("Info UHD"))})));
        QCOMPARE(f.playing(), kA);
        QSignalSpy switches(f.session.get(), &VynLiveSession::switchStarted);
        // B's failure leaves the window at 121 s, but the quiet spell needs 180 s.
        for (int k = 1; k <= 179; ++k)
            f.tick();
        QCOMPARE(switches.size(), 0);
        // Tick 180 completes the quiet spell. Checking for zero switches just before pins the
        // limit to the exact second.
        f.tick();
        QCOMPARE(switches.size(), 1);
        QCOMPARE(switches.first().at(1).toString(), QStringLiteral("upgrade"));
        // B must be playing before the ticks go on, since tick() moves the position of whichever
        // controller is current.
        QTRY_COMPARE_WITH_TIMEOUT(f.playing(), kB, 5000);
        QCOMPARE(f.session->technicalInfo(), QString::fromUtf8("FHD • AUTO • Source 2/3"));
        // C is free of failures from 241 s and quiet returns at 360 s, but the last switch was at 180 s.
        for (int k = 181; k <= 479; ++k)
            f.tick();
        QCOMPARE(switches.size(), 1);
        // Tick 480 is 300 s after the switch at tick 180, while tick 479 is only 299 s after it.
        // Spacing is thus the last condition to be met.
        f.tick();
        QCOMPARE(switches.size(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(f.playing(), kC, 5000);
    }

    void economyNeverUpgrades()
    {
        Fixture f;
        f.quality = VynTvQuality::Economy;
        f.backend.heights = {{kA, 720}, {kB, 1080}};
        vynWaitFor(f.session->play(channelOf({src(kA, QStringLiteral("Info HD")), src(kB, QStringLiteral("Info FHD"))})));
        QCOMPARE(f.playing(), kA);
        // A's start was slow: even economy now ranks the taller B first.
        f.session->policy().health(kA).startupUs = 60'000'000;
        // Proves that a better source is on offer. Without this, the absence of switches below
        // could simply mean there was nothing to move to.
        QCOMPARE(f.session->policy().rank(f.session->channel()->sources, VynTvQuality::Economy).first().url, kB);
        QSignalSpy switches(f.session.get(), &VynLiveSession::switchStarted);
        // 900 s is far longer than both the 180 s quiet spell and the 300 s spacing, so neither
        // can explain a missing upgrade.
        for (int k = 1; k <= 900; ++k)
            f.tick();
        QCOMPARE(switches.size(), 0);
        // No second player was even opened, so the economy setting costs no extra connection.
        QCOMPARE(f.backend.created, 1);
        // The same state under automatic does move up.
        f.quality = VynTvQuality::Automatic;
        // One tick is enough, because the quiet spell has long been reached and the quality is
        // read afresh.
        f.tick();
        QCOMPARE(switches.size(), 1);
    }

    void technicalInfo_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<QList<int>>("heights"); // opened height per URL, -1: refuses
        QTest::addColumn<VynTvQuality>("quality");
        QTest::addColumn<QString>("expected");
        QTest::newRow("lone source without heights")
            << QStringList{"Info"} << QStringList{kA} << QList<int>{0} << VynTvQuality::Automatic << "LIVE • AUTO • Source 1/1";
        // A and C refuse, so B plays whatever order they are tried in. The number is B's place in
        // the channel's list, not the count of attempts.
        QTest::newRow("second of three, 1080 measured")
            << QStringList{"Info FHD", "Info FHD", "Info"} << QStringList{kA, kB, kC} << QList<int>{-1, 1080, -1}
            << VynTvQuality::Automatic << "FHD • AUTO • Source 2/3";
        QTest::newRow("announced height when none is measured")
            << QStringList{"Info UHD"} << QStringList{kA} << QList<int>{0} << VynTvQuality::Best << "UHD • MAX • Source 1/1";
        // The list A, A, B holds two distinct addresses, so B is source 2 of 2 and not 3 of 3.
        QTest::newRow("duplicate URLs count once")
            << QStringList{"Info", "Info", "Info"} << QStringList{kA, kA, kB} << QList<int>{-1, -1, 576}
            << VynTvQuality::Economy << "SD • ÉCO • Source 2/2";
        // The name announces SD, but the measured 720 wins and gives HD.
        QTest::newRow("720 measured") << QStringList{"Info SD"} << QStringList{kA} << QList<int>{720}
                                      << VynTvQuality::Automatic << "HD • AUTO • Source 1/1";
    }
    void technicalInfo()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, urls);
        QFETCH(QList<int>, heights);
        QFETCH(VynTvQuality, quality);
        QFETCH(QString, expected);
        Fixture f;
        f.quality = quality;
        QList<VynChannelSource> sources;
        for (int i = 0; i < urls.size(); ++i) {
            sources.append(src(urls[i], names[i]));
            // A height of -1 leaves the address out of the table, so the backend refuses it. A
            // height of 0 is entered: the stream opens with an empty picture size, as one whose
            // height is not measured.
            if (heights[i] >= 0)
                f.backend.heights.insert(urls[i], heights[i]);
        }
        // Before anything plays, the line is empty rather than a placeholder.
        QCOMPARE(f.session->technicalInfo(), QString());
        vynWaitFor(f.session->play(channelOf(sources)));
        QVERIFY(f.session->source());
        QCOMPARE(f.session->technicalInfo(), expected);
    }
};

QTEST_GUILESS_MAIN(TestLiveWatchdog)
#include "tst_live_watchdog.moc"
