// The full-screen live player's state against a real live session playing generated streams from a
// local server: zapping through the opener, following fail-over, the remote's keys and the auto-hide.
#include "vyn_async.h"
#include "vyn_clock.h"
#include "vyn_error.h"
#include "vyn_fullscreen_player_state.h"
#include "vyn_host_channel.h"
#include "vyn_live_session.h"
#include "vyn_media_test_setup.h"
#include "vyn_test_stream_faults.h"

#include <QSignalSpy>
#include <QTest>
#include <atomic>

namespace {
using Mode = VynTestStreamFaults::Mode;

// Only url and name are set; the other fields of the source keep their defaults.
VynChannelSource src(const QString &url, const QString &name)
{
    VynChannelSource s;
    s.url = url;
    s.name = name;
    return s;
}

// vynStream ends the process when the stream cannot be generated, so callers get a usable path.
// liveMs below must name the same stream kind, because the server is given the file and its
// duration as a pair.
QString liveFile() { return vynStream(VynTestStreams::Kind::Live360p); }
int liveMs() { return VynTestStreams::durationMs(VynTestStreams::Kind::Live360p); }

// Passing false leaves the watchdog to the test, which then calls runWatchdogTick() itself, as
// followsFailOver does.
VynLiveSession::Options sessionOptions(bool automaticWatchdog = true)
{
    VynLiveSession::Options o;
    o.quality = [] { return VynTvQuality::Automatic; };
    o.trackPreferences = [] { return VynTrackPreferences{}; };
    o.automaticWatchdog = automaticWatchdog;
    return o;
}

// Delivers a subtitle line through the shared host channel, addressed by player id and not by
// pointer. The controller is dereferenced for its id, so it must still be alive.
void sendCue(PlayerController *controller, const QString &text)
{
    VynHostChannel::subtitles().receive(QStringLiteral("subtitleCue"),
                                        QVariantMap{{QStringLiteral("playerId"), controller->playerId()},
                                                    {QStringLiteral("text"), text}});
}
} // namespace

class TstFullscreenPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Called without an argument, so the players get mpv's null output. It comes first because
        // the options have to be set before a test creates a player.
        vynMediaTestInit();
        // Asking for the stream here ends the run at once when it cannot be generated, before a
        // server or session is built.
        QVERIFY(!liveFile().isEmpty());
    }
    // Qt Test runs this before each test function and each data row. The reset is a static call,
    // not tied to one session, so without it one test's results could carry over into the next.
    void init() { VynSourcePolicy::resetHealthTable(); }
    void cleanupTestCase() { vynMediaTestCleanup(); }

    // Channel up three times in a row runs one zap; the page then shows the opener's new channel.
    // A zap that finds no channel keeps what shows; a failing one is passed on with zapping cleared.
    void zapThroughTheOpener()
    {
        VynTestStreamFaults server;
        server.addStream("/live/info.ts", Mode::Live, liveFile(), liveMs());
        server.addStream("/live/sport.ts", Mode::Live, liveFile(), liveMs());
        QVERIFY(server.listen());
        const QList<VynMergedChannel> channels{
            {QStringLiteral("tv:1"), QStringLiteral("Info"), {src(server.url("/live/info.ts"), "Info HD")}},
            {QStringLiteral("tv:2"), QStringLiteral("Sport"), {src(server.url("/live/sport.ts"), "Sport HD")}}};

        VynLiveSession session(QStringLiteral("scope"), sessionOptions());
        vynWait(session.play(channels.at(0)));
        QPointer<PlayerController> first = session.controller();
        QVERIFY(first);

        int at = 0;
        int calls = 0;
        enum class Answer { Play, None, Fail } answer = Answer::Play;
        VynLiveZap zapper(
            [&](int delta) -> QCoro::Task<PlayerController *> {
                ++calls;
                if (answer == Answer::Fail)
                    throw VynStateError(QString::fromUtf8("Liste indisponible"));
                if (answer == Answer::None)
                    co_return nullptr;
                at = (at + delta + int(channels.size())) % int(channels.size());
                co_await session.play(channels.at(at));
                co_return session.controller();
            },
            [&] { return session.channelName(); });

        VynFullscreenPlayerState state;
        state.setTrackPreferences([] { return VynTrackPreferences{}; });
        state.setController(first);
        state.setTitle(QStringLiteral("Info"));
        state.setSession(&session);
        state.setZapper(&zapper);
        state.start();

        for (int i = 0; i < 3; ++i) {
            const auto r = state.handleKey(Qt::Key_ChannelUp, QString(), false,
                                           VynFullscreenPlayerState::pageFocusName, false);
            QVERIFY(r.handled);
        }
        QVERIFY(state.zapping());
        QTRY_VERIFY_WITH_TIMEOUT(!state.zapping(), 30000);
        QCOMPARE(calls, 1);
        QCOMPARE(session.channelName(), QStringLiteral("Sport"));
        QVERIFY(state.controller() && state.controller() != first);
        QCOMPARE(state.controller(), session.controller());
        QCOMPARE(state.title(), QStringLiteral("Sport"));
        QVERIFY(state.tracks() && state.tracks()->controller() == state.controller());

        QPointer<PlayerController> shown = state.controller();
        answer = Answer::None;
        vynWait(state.zap(-1));
        QCOMPARE(calls, 2);
        QCOMPARE(state.controller(), shown.data());
        QCOMPARE(state.title(), QStringLiteral("Sport"));
        QVERIFY(!state.zapping());

        answer = Answer::Fail;
        QVERIFY_THROWS_EXCEPTION(VynStateError, vynWait(state.zap(+1)));
        QCOMPARE(calls, 3);
        QVERIFY(!state.zapping());
        QCOMPARE(state.controller(), shown.data());

        // Leaving the page leaves the session and its controller to the opener.
        const qint64 id = shown->playerId();
        VynTracks *mine = state.tracks();
        state.end();
        QVERIFY(!mine->isActive());
        QVERIFY(VynTracks::attachedFor(id) != mine);
        QVERIFY(shown && !shown->isDisposed());
        QVERIFY(!session.isDisposed());
        QTRY_VERIFY_WITH_TIMEOUT(shown->status().positionMs > 0 && shown->status().playing, kVynPlayerWaitMs);
        session.dispose();
    }

    // The session fails over while the page shows: the page takes the new controller, drops the
    // subtitle line of the old one and applies the track preferences to the new one, twice.
    void followsFailOver()
    {
        VynClock::Manual clock(1'800'000'000'000);
        VynTestStreamFaults server;
        server.addStream("/live/stalls.ts", Mode::StallAt, liveFile(), liveMs(), 1500);
        server.addStream("/live/steady.ts", Mode::Live, liveFile(), liveMs());
        QVERIFY(server.listen());
        const VynMergedChannel channel{QStringLiteral("tv:1"), QStringLiteral("Info"),
                                       {src(server.url("/live/stalls.ts"), "Info FHD"),
                                        src(server.url("/live/steady.ts"), "Info HD")}};
        VynLiveSession session(QStringLiteral("scope"), sessionOptions(false));
        vynWait(session.play(channel));
        QCOMPARE(session.source()->url, server.url("/live/stalls.ts"));
        QPointer<PlayerController> first = session.controller();

        std::atomic<int> preferenceRuns = 0;
        VynLiveZap zapper([](int) -> QCoro::Task<PlayerController *> { co_return nullptr; }, [] { return QString(); });
        VynFullscreenPlayerState state;
        state.setTrackPreferences([&] {
            ++preferenceRuns;
            return VynTrackPreferences{};
        });
        state.setController(first);
        state.setTitle(QStringLiteral("Info"));
        state.setSession(&session);
        state.setZapper(&zapper);
        state.start();
        QTRY_COMPARE_WITH_TIMEOUT(preferenceRuns.load(), 2, kVynPlayerWaitMs); // at once and 450 ms later

        sendCue(first, QStringLiteral("Bonjour"));
        QCOMPARE(state.subtitleText(), QStringLiteral("Bonjour"));

        // Wait for the picture to freeze, then let the watchdog see 13 s without progress.
        qint64 last = -1;
        for (int i = 0; i < 30; ++i) {
            const qint64 now = first->status().positionMs;
            if (now > 0 && now == last)
                break;
            last = now;
            QTest::qWait(600);
        }
        QCOMPARE(first->status().positionMs, last);
        preferenceRuns = 0;
        session.runWatchdogTick();
        clock.advance(13000);
        session.runWatchdogTick();

        QTRY_VERIFY_WITH_TIMEOUT(session.controller() && session.controller() != first, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(state.controller(), session.controller(), 20000);
        QVERIFY(state.subtitleText().isEmpty());
        QCOMPARE(state.title(), QStringLiteral("Info"));
        QVERIFY(state.tracks() && state.tracks()->controller() == session.controller());
        QTRY_COMPARE_WITH_TIMEOUT(preferenceRuns.load(), 2, kVynPlayerWaitMs);
        // Cues of the new player reach the page, also once the session has set up its own tracks.
        QTRY_VERIFY_WITH_TIMEOUT(!first, 10000);
        QTest::qWait(500);
        sendCue(state.controller(), QStringLiteral("Nouveau"));
        QCOMPARE(state.subtitleText(), QStringLiteral("Nouveau"));
        state.end();
        session.dispose();
    }

    // Left and Right on the page itself bring the controls back; a live stream is not sought.
    // OK pauses and plays again.
    void pageKeysOnAPlayingStream()
    {
        VynTestStreamFaults server;
        server.addStream("/live/info.ts", Mode::Live, liveFile(), liveMs());
        QVERIFY(server.listen());
        VynLiveSession session(QStringLiteral("scope"), sessionOptions());
        vynWait(session.play({QStringLiteral("tv:1"), QStringLiteral("Info"), {src(server.url("/live/info.ts"), "Info")}}));
        PlayerController *controller = session.controller();
        VynFullscreenPlayerState state;
        state.setTrackPreferences([] { return VynTrackPreferences{}; });
        state.setController(controller);
        state.setSession(&session);
        state.start();

        for (int key : {Qt::Key_Left, Qt::Key_Right}) {
            state.runHideTimer();
            QVERIFY(!state.controlsVisible());
            QTRY_VERIFY_WITH_TIMEOUT(controller->status().positionMs > 2000, 10000);
            const qint64 before = controller->status().positionMs;
            const auto r = state.handleKey(key, QString(), false, VynFullscreenPlayerState::pageFocusName, false);
            QVERIFY(r.handled);
            QVERIFY(r.focus.isEmpty());
            QVERIFY(state.controlsVisible());
            QTest::qWait(500);
            // A 10 s jump either way would show; real-time playback moves well under that.
            const qint64 after = controller->status().positionMs;
            QVERIFY2(after >= before && after - before < 5000,
                     qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
        }
        QSignalSpy playing(&state, &VynFullscreenPlayerState::playingChanged);
        QVERIFY(state.handleKey(Qt::Key_Return, QString(), false, VynFullscreenPlayerState::pageFocusName, false).handled);
        QTRY_VERIFY_WITH_TIMEOUT(!controller->status().playing, kVynPlayerWaitMs);
        QTRY_VERIFY(!state.playing());
        QVERIFY(!playing.isEmpty());
        QVERIFY(state.handleKey(Qt::Key_Select, QString(), false, VynFullscreenPlayerState::pageFocusName, false).handled);
        QTRY_VERIFY_WITH_TIMEOUT(controller->status().playing, kVynPlayerWaitMs);
        QTRY_VERIFY(state.playing());
        state.end();
        session.dispose();
    }

    void keys_data()
    {
        QTest::addColumn<bool>("controls");   // whether the controls show before the key
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("zap");         // delta asked of the opener, 0 for none
        const QString page = VynFullscreenPlayerState::pageFocusName;
        const QString none;
        QTest::newRow("up, controls hidden: play/pause") << false << page << int(Qt::Key_Up) << none << false << false << true << "player-play-pause" << 0;
        QTest::newRow("down on the page: play/pause") << true << page << int(Qt::Key_Down) << none << false << false << true << "player-play-pause" << 0;
        QTest::newRow("right from play/pause: forward") << true << "player-play-pause" << int(Qt::Key_Right) << none << false << false << true << "player-forward-seek" << 0;
        QTest::newRow("left from play/pause: replay") << true << "player-play-pause" << int(Qt::Key_Left) << none << false << false << true << "player-back-seek" << 0;
        QTest::newRow("right from forward: the volume") << true << "player-forward-seek" << int(Qt::Key_Right) << none << false << false << true << "player-volume" << 0;
        QTest::newRow("right from the volume: subtitles") << true << "player-volume" << int(Qt::Key_Right) << none << false << false << true << "player-subtitles" << 0;
        QTest::newRow("right stays on settings") << true << "player-settings" << int(Qt::Key_Right) << none << false << false << true << "player-settings" << 0;
        QTest::newRow("left stays on replay") << true << "player-back-seek" << int(Qt::Key_Left) << none << false << false << true << "player-back-seek" << 0;
        QTest::newRow("rtl: left from play/pause to forward") << true << "player-play-pause" << int(Qt::Key_Left) << none << false << true << true << "player-forward-seek" << 0;
        QTest::newRow("rtl: left from subtitles to audio") << true << "player-subtitles" << int(Qt::Key_Left) << none << false << true << true << "player-audio" << 0;
        QTest::newRow("rtl: left stays on settings") << true << "player-settings" << int(Qt::Key_Left) << none << false << true << true << "player-settings" << 0;
        QTest::newRow("rtl: right from forward to play/pause") << true << "player-forward-seek" << int(Qt::Key_Right) << none << false << true << true << "player-play-pause" << 0;
        QTest::newRow("OK on a button is the button's") << true << "player-audio" << int(Qt::Key_Return) << none << false << false << false << "" << 0;
        QTest::newRow("up on a button moves by direction") << true << "player-audio" << int(Qt::Key_Up) << none << false << false << false << "" << 0;
        QTest::newRow("held OK is swallowed") << true << page << int(Qt::Key_Select) << none << true << false << true << "" << 0;
        QTest::newRow("right on the back button shows controls") << true << "player-back" << int(Qt::Key_Right) << none << false << false << true << "" << 0;
        QTest::newRow("right on a button, controls hidden") << false << "player-audio" << int(Qt::Key_Right) << none << false << false << true << "" << 0;
        QTest::newRow("channel up key") << true << page << int(Qt::Key_ChannelUp) << none << false << false << true << "" << 1;
        QTest::newRow("channel down key on a button") << true << "player-audio" << int(Qt::Key_ChannelDown) << none << false << false << true << "" << -1;
        QTest::newRow("label Program Up") << true << page << int(Qt::Key_unknown) << "Program Up" << false << false << true << "" << 1;
        QTest::newRow("label CHANNEL DOWN") << false << page << int(Qt::Key_unknown) << "CHANNEL DOWN" << false << false << true << "" << -1;
        QTest::newRow("page up zaps up") << true << page << int(Qt::Key_PageUp) << none << false << false << true << "" << 1;
        QTest::newRow("page down on a button zaps down") << true << "player-play-pause" << int(Qt::Key_PageDown) << none << false << false << true << "" << -1;
        QTest::newRow("page down, controls hidden") << false << page << int(Qt::Key_PageDown) << none << false << false << true << "" << -1;
        QTest::newRow("a letter passes on") << true << page << int(Qt::Key_A) << "a" << false << false << false << "" << 0;
    }
    void keys()
    {
        QFETCH(bool, controls);
        QFETCH(QString, focused);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, repeat);
        QFETCH(bool, rtl);
        QFETCH(bool, handled);
        QFETCH(QString, focus);
        QFETCH(int, zap);

        QList<int> asked;
        VynLiveZap zapper(
            [&](int delta) -> QCoro::Task<PlayerController *> {
                asked.append(delta);
                co_return nullptr;
            },
            [] { return QString(); });
        VynFullscreenPlayerState state;
        state.setZapper(&zapper);
        state.start();
        if (!controls)
            state.runHideTimer();
        QCOMPARE(state.controlsVisible(), controls);

        const auto r = state.handleKey(key, text, repeat, focused, rtl);
        QCOMPARE(r.handled, handled);
        QCOMPARE(r.focus, focus);
        QCOMPARE(asked, zap ? QList<int>{zap} : QList<int>{});
        if (handled)
            QVERIFY(state.controlsVisible());
        QVERIFY(!state.zapping());
    }

    // The automatic hide waits for the page to be on top with no dialog over it.
    void autoHide_data()
    {
        QTest::addColumn<bool>("topmost");
        QTest::addColumn<bool>("dialogOpen");
        QTest::addColumn<bool>("hides");
        QTest::newRow("page alone") << true << false << true;
        QTest::newRow("dialog over the page") << true << true << false;
        QTest::newRow("another page on top") << false << false << false;
    }
    void autoHide()
    {
        QFETCH(bool, topmost);
        QFETCH(bool, dialogOpen);
        QFETCH(bool, hides);
        VynFullscreenPlayerState state;
        QSignalSpy pageFocus(&state, &VynFullscreenPlayerState::pageFocusRequested);
        state.setTopmost(topmost);
        state.setDialogOpen(dialogOpen);
        state.start();
        QVERIFY(state.controlsVisible());
        QVERIFY(state.hideTimerActive());
        state.runHideTimer();
        QCOMPARE(state.controlsVisible(), !hides);
        QCOMPARE(pageFocus.size(), hides ? 1 : 0);
        if (hides)
            return;
        // Once the dialog has gone, the next interaction starts the timer again, and it fires.
        state.setTopmost(true);
        state.setDialogOpen(false);
        state.seekBy(10);
        QTRY_VERIFY_WITH_TIMEOUT(!state.controlsVisible(), kVynPlayerWaitMs);
        QCOMPARE(pageFocus.size(), 1);
    }

    // A tap inverts the controls; showing them by tap arms the auto-hide, hiding cancels it.
    void tapTogglesControls()
    {
        VynFullscreenPlayerState state;
        // start() leaves the controls showing with the timer armed, so the first toggle hides them
        // and the second shows them again.
        state.start();
        state.toggleControls();
        QVERIFY(!state.controlsVisible());
        QVERIFY(!state.hideTimerActive());
        state.toggleControls();
        QVERIFY(state.controlsVisible());
        QVERIFY(state.hideTimerActive());
    }
};

// Supplies main() with a Qt application object, which the timers and nested event loops of these
// tests need.
QTEST_MAIN(TstFullscreenPlayer)
#include "tst_fullscreen_player.moc"
