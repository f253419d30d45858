// The live session on real streams: libmpv playing generated MPEG-TS served by a local server that
// refuses, answers 404, never answers, or closes or goes silent part-way.
#include "vyn_async.h"
#include "vyn_clock.h"
#include "vyn_live_session.h"
#include "vyn_media_test_setup.h"
#include "vyn_stored_address.h"
#include "vyn_test_stream_faults.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {
using Mode = VynTestStreamFaults::Mode;

// Sets just the address and the name and leaves the other fields at their defaults. The name
// matters to the order of attempts: Info FHD announces a taller picture than Info HD.
VynChannelSource src(const QString &url, const QString &name)
{
    VynChannelSource s;
    s.url = url;
    s.name = name;
    return s;
}

// The second field is the same for every channel, so the tests tell channels apart by their id.
VynMergedChannel channelOf(const QString &id, QList<VynChannelSource> sources)
{
    return {id, QStringLiteral("Info"), std::move(sources)};
}

QString liveFile() { return vynStream(VynTestStreams::Kind::Live360p); }
int liveMs() { return VynTestStreams::durationMs(VynTestStreams::Kind::Live360p); }

// What the screens would see: every controller and message the session showed.
struct Watcher
{
    // One entry per change of controller: repeated signals for the same one add nothing, so a size
    // of 1 means the screens were never handed another. The pointers serve for comparison only, as
    // the session may have released the object since.
    QList<PlayerController *> shown;
    QStringList messages;
    explicit Watcher(VynLiveSession &s)
    {
        QObject::connect(&s, &VynLiveSession::changed, &s, [this, &s] {
            if (s.controller() && (shown.isEmpty() || shown.last() != s.controller()))
                shown.append(s.controller());
            // Added on each change while a text is set, with no check for repeats, so a count of 1
            // also shows that the error was announced just once.
            if (!s.errorText().isEmpty())
                messages.append(s.errorText());
        });
    }
};

// The callbacks give fixed answers, so no saved setting influences a test. The factory is left
// unset; zapDuringVerification() alone supplies one.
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
        // The tests that play a picture need this generated stream, and a failure here makes Qt
        // Test skip the whole class.
        QVERIFY(!liveFile().isEmpty());
    }
    // Runs before each test and each data row. The health table belongs to the class and outlives
    // a session; without the reset, a source that failed in one row could still be resting in the
    // next.
    void init() { VynSourcePolicy::resetHealthTable(); }
    void cleanupTestCase() { vynMediaTestCleanup(); }

    void failingFirstSourceFallsThrough_data()
    {
        // The value chooses the bad address in the test: refusedUrl() for a refused connection, a
        // path never added to the server for 404, and a stream in Silent mode for no answer.
        QTest::addColumn<QString>("fault");
        QTest::newRow("refused") << "refused";
        QTest::newRow("404") << "404";
        QTest::newRow("never answers") << "silent";
    }
    // The source announced as better fails, and the second must take over unseen: one failed
    // attempt, no error text and a single controller shown.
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
        // Feeds the log line only; the real limit is the 40 s given to vynWait().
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
        // These times are in microseconds, so the difference is 30 s counted from the recorded
        // failure.
        QCOMPARE(*b.retryAtUs - b.failuresUs.first(), 30'000'000);
        // Holds only while less than 30 s have passed since that failure, so the good source must
        // be verified within that time.
        QVERIFY(*b.retryAtUs > session.policy().now());
        const VynSourceHealth &g = session.policy().health(good);
        QCOMPARE(g.state, VynSourceState::Playing);
        QCOMPARE(g.height, 360);
        QVERIFY(g.startupUs && *g.startupUs > 0);
        // The name announces HD, but the picture is 360 lines high and SD is shown. Source 2/2 is
        // the place in the channel's list of two.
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

    // The words a user reads for what the engine, the watchdog or the probe said of a failure.
    void failureWords_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("words");
        const QString host = QString::fromUtf8("Serveur introuvable");
        const QString refused = QString::fromUtf8("Connexion refusée par le serveur");
        const QString missing = QString::fromUtf8("Chaîne introuvable sur le serveur (404)");
        const QString silent = QString::fromUtf8("Le serveur ne répond pas");
        const QString cut = QString::fromUtf8("Le flux s’est interrompu");
        QTest::newRow("unknown host") << "tcp: Failed to resolve hostname tv.example: Name or service not known" << host;
        QTest::newRow("probe: unknown host") << "Host not found" << host;
        QTest::newRow("refused") << "tcp: Connection to tcp://127.0.0.1:1 failed: Connection refused" << refused;
        QTest::newRow("404") << "http: HTTP error 404 Not Found" << missing;
        QTest::newRow("probe: 404") << "HTTP error 404" << missing;
        QTest::newRow("403") << "HTTP error 403 Forbidden" << QString::fromUtf8("Accès refusé par le serveur");
        QTest::newRow("503") << "HTTP error 503" << QString::fromUtf8("Le serveur est en panne");
        QTest::newRow("initialisation time-out") << "Initialisation timed out" << silent;
        QTest::newRow("probe time-out") << "Probe timed out" << silent;
        QTest::newRow("no progress") << VynLiveSession::noProgressText() << QString::fromUtf8("Aucune image reçue");
        QTest::newRow("watchdog: ended") << "ended" << cut;
        QTest::newRow("watchdog: stall") << "stall" << cut;
        QTest::newRow("engine says nothing of the cause") << "Failed to open http://127.0.0.1:8/live/***/***/1.ts." << QString::fromUtf8("Le flux ne peut pas être lu");
    }
    void failureWords()
    {
        QFETCH(QString, failure);
        QFETCH(QString, words);
        QCOMPARE(VynLiveSession::failureTextFor(failure), words);
    }

    // Every source failed: besides the retry notice, the session says why the source failed, from
    // the engine's text or, when that names no cause, from the server's answer to its probe. No text
    // shown or told carries the address or the account.
    void allSourcesFailedSaysWhy_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("words");
        QTest::newRow("refused") << "refused" << QString::fromUtf8("Connexion refusée par le serveur");
        QTest::newRow("404") << "404" << QString::fromUtf8("Chaîne introuvable sur le serveur (404)");
        QTest::newRow("never answers") << "silent" << QString::fromUtf8("Le serveur ne répond pas");
    }
    void allSourcesFailedSaysWhy()
    {
        QFETCH(QString, fault);
        QFETCH(QString, words);
        VynTestStreamFaults server;
        server.addStream("/live/user/secret/2.ts", Mode::Silent);
        QVERIFY(server.listen());
        const QString bad = fault == "refused" ? VynTestStreamFaults::refusedUrl("/live/user/secret/1.ts")
            : fault == "404"                   ? server.url("/live/user/secret/1.ts")
                                               : server.url("/live/user/secret/2.ts");
        VynLiveSession session(QStringLiteral("scope"), options());
        Watcher watcher(session);
        QStringList told;
        QObject::connect(&session, &VynLiveSession::changed, &session, [&] { told << session.failureText(); });
        QSignalSpy failed(&session, &VynLiveSession::attemptFailed);
        vynWait(session.play(channelOf("tv:1", {src(bad, "Info")})), 40000);
        QCOMPARE(session.errorText(), VynLiveSession::unavailableText());
        QVERIFY(!session.failureText().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(session.failureText(), words, kVynPlayerWaitMs);
        // A channel that never played is neither on air nor reconnecting.
        QVERIFY(!session.onAir());
        QVERIFY(!session.reconnecting());
        QCOMPARE(failed.size(), 1);
        told << watcher.messages << failed.first().at(1).toString();
        for (const QString &text : std::as_const(told))
            QVERIFY2(!text.contains("secret") && !text.contains("user"), qPrintable(text));
        session.dispose();
        QVERIFY(!session.probing());
    }

    // A source that goes silent freezes the picture before the engine gives up on it: the session
    // says it reconnects while that picture stands still, before the stream has ended.
    void frozenPictureShowsReconnecting()
    {
        VynTestStreamFaults server;
        server.addStream("/live/stalls.ts", Mode::StallAt, liveFile(), liveMs(), 2000);
        QVERIFY(server.listen());
        const QString url = server.url("/live/stalls.ts");
        VynLiveSession::Options o = options();
        o.automaticWatchdog = false; // the ticks below, so that the end does not fail over meanwhile
        VynLiveSession session(QStringLiteral("scope"), o);
        vynWait(session.play(channelOf("tv:1", {src(url, "Info")})), 40000);
        QVERIFY(session.onAir());
        QVERIFY(!session.reconnecting());
        QPointer<PlayerController> shown = session.controller();
        QTRY_VERIFY_WITH_TIMEOUT(server.lastByteAtMs("/live/stalls.ts") > 0, kVynPlayerWaitMs);
        const auto frozenAndSaid = [&] {
            session.runWatchdogTick();
            return shown && !shown->status().completed && !shown->status().hasError() && session.reconnecting();
        };
        QTRY_VERIFY_WITH_TIMEOUT(frozenAndSaid(), kVynPlayerWaitMs);
        QVERIFY(!session.onAir());
        QCOMPARE(session.controller(), shown.data());
        QVERIFY(session.errorText().isEmpty());
        session.dispose();
    }

    // A switch between sources pauses the one on screen while the next is tried: the session says it
    // reconnects, and a picture that is not playing is never left looking like a pause of the user.
    void switchShowsReconnecting()
    {
        VynTestStreamFaults server;
        server.addStream("/live/ends.ts", Mode::DropAt, liveFile(), liveMs(), 2000);
        server.addStream("/live/steady.ts", Mode::Live, liveFile(), liveMs());
        QVERIFY(server.listen());
        const QString ends = server.url("/live/ends.ts");
        const QString steady = server.url("/live/steady.ts");
        VynLiveSession session(QStringLiteral("scope"), options());
        QStringList wrong;
        int reconnectingSeen = 0;
        QList<PlayerController *> watched;
        // What a view would show at each change: on air, reconnecting, or a paused picture. Read once the
        // engine's batch of changes is told (a view draws after it): within one batch the engine may
        // say it stopped playing before it says why.
        bool checkQueued = false;
        const auto checkNow = [&] {
            checkQueued = false;
            PlayerController *c = session.controller();
            if (!c || !session.source())
                return;
            reconnectingSeen += session.reconnecting();
            if (!c->status().playing && !session.reconnecting())
                wrong << QStringLiteral("paused picture, not reconnecting, at %1 ms").arg(c->status().positionMs);
            if (session.onAir() && session.reconnecting())
                wrong << QStringLiteral("on air and reconnecting");
        };
        const auto check = [&] {
            if (!checkQueued) {
                checkQueued = true;
                QTimer::singleShot(0, &session, checkNow);
            }
        };
        QObject::connect(&session, &VynLiveSession::changed, &session, [&] {
            PlayerController *c = session.controller();
            if (c && !watched.contains(c)) {
                watched << c;
                QObject::connect(c, &PlayerController::statusChanged, &session, check);
            }
            check();
        });
        vynWait(session.play(channelOf("tv:1", {src(ends, "Info FHD"), src(steady, "Info HD")})), 40000);
        QCOMPARE(session.source()->url, ends);
        QVERIFY(session.onAir());
        QTRY_VERIFY_WITH_TIMEOUT(session.source() && session.source()->url == steady, 40000);
        QTRY_VERIFY_WITH_TIMEOUT(session.onAir(), kVynPlayerWaitMs);
        QVERIFY(!session.reconnecting());
        QVERIFY(reconnectingSeen > 0);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
        session.dispose();
    }

    // The server goes away while the channel plays, every source fails and rests; the server comes
    // back: a probe of the first source notices and the channel plays again without waiting out the
    // cool-downs. The session's clock stands still, so the cool-downs never end by themselves here:
    // only the probe can bring the picture back.
    void serverReturnEndsTheWait()
    {
        VynClock::Manual clock(1'800'000'000'000);
        VynTestStreamFaults server;
        server.addStream("/live/user/secret/1.ts", Mode::Live, liveFile(), liveMs());
        server.addStream("/live/user/secret/2.ts", Mode::Live, liveFile(), liveMs());
        QVERIFY(server.listen());
        const quint16 port = server.port();
        // Addresses at rest, as the live cache keeps them: the account is a placeholder, put back on
        // the way to the server, by the engine and by the probe alike.
        vynSetAddressSecrets(QStringLiteral("user"), QStringLiteral("secret"));
        const QString first = vynStoredAddress(server.url("/live/user/secret/1.ts"));
        const QString second = vynStoredAddress(server.url("/live/user/secret/2.ts"));
        QVERIFY(!first.contains(QStringLiteral("secret")));
        VynLiveSession session(QStringLiteral("scope"), options());
        QSignalSpy returned(&session, &VynLiveSession::serverReturned);
        QSignalSpy verified(&session, &VynLiveSession::startVerified);
        int reconnectingSeen = 0;
        QObject::connect(&session, &VynLiveSession::changed, &session, [&] { reconnectingSeen += session.reconnecting(); });
        vynWait(session.play(channelOf("tv:1", {src(first, "Info FHD"), src(second, "Info HD")})), 40000);
        QVERIFY(session.onAir());
        QCOMPARE(verified.size(), 1);

        server.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!session.errorText().isEmpty(), 40000);
        QVERIFY(session.reconnecting()); // the channel played: its picture waits for the retry
        QVERIFY(!session.onAir());
        QVERIFY(reconnectingSeen > 0);
        QVERIFY(session.retryDelayMs() >= VynLiveSession::minimumRetryUs / 1000);
        // The probe finds the server gone and says so in the user's words.
        QTRY_VERIFY_WITH_TIMEOUT(session.probeCount() >= 1, kVynPlayerWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(session.failureText(), QString::fromUtf8("Connexion refusée par le serveur"), kVynPlayerWaitMs);
        QVERIFY(session.probing());
        QVERIFY(returned.isEmpty());

        QVERIFY(server.listen(port));
        QTRY_VERIFY_WITH_TIMEOUT(session.onAir() && session.errorText().isEmpty(), 60000);
        QCOMPARE(returned.size(), 1);
        QCOMPARE(returned.first().at(0).toString(), first);
        QCOMPARE(verified.size(), 2);
        QVERIFY(session.failureText().isEmpty());
        QVERIFY(!session.probing());
        const qint64 at = session.controller()->status().positionMs;
        QTRY_VERIFY_WITH_TIMEOUT(session.controller()->status().positionMs > at, kVynPlayerWaitMs);
        QCOMPARE(session.ownedControllers(), 1);
        session.dispose();
        QVERIFY(!session.probing());
        vynSetAddressSecrets(QString(), QString());
    }

    // A zap while the sources rest stops the probe of the old channel.
    void zapStopsTheProbe()
    {
        VynTestStreamFaults server;
        server.addStream("/live/good.ts", Mode::Live, liveFile(), liveMs());
        QVERIFY(server.listen());
        VynLiveSession session(QStringLiteral("scope"), options());
        vynWait(session.play(channelOf("tv:1", {src(VynTestStreamFaults::refusedUrl("/live/dead.ts"), "Mort")})));
        QVERIFY(!session.errorText().isEmpty());
        QVERIFY(session.probing());
        vynWait(session.play(channelOf("tv:2", {src(server.url("/live/good.ts"), "Bon")})), 40000);
        QVERIFY(session.onAir());
        QVERIFY(!session.probing());
        const int probes = session.probeCount();
        QTest::qWait(VynLiveSession::firstProbeDelayMs + 500);
        QCOMPARE(session.probeCount(), probes);
        session.dispose();
    }
};

QTEST_MAIN(TestLiveSession)
#include "tst_live_session.moc"
