// Playback on a machine with no sound device at all (the test's ALSA has no default device and no
// sound server can be reached): live TV through a live session and a film through a player
// controller show a moving picture, silently, and the missing output is reported once per run.
#include "vyn_audio_output_notice.h"
#include "vyn_live_session.h"
#include "vyn_media_test_setup.h"
#include "vyn_player_controller.h"
#include "vyn_test_live_feed.h"
#include "vyn_video_output.h"

#include <QSignalSpy>
#include <QTest>

namespace {
VynEnginePlayer *engine(const PlayerController *c) { return VynWindowsVideo::current()->playerFor(c->playerId()); }

quint64 framesOf(const PlayerController *c)
{
    const VynVideoView view = c->view();
    return view.output ? view.output->frameCount() : 0;
}

// The picture advances: the position moves on and new frames reach the video output.
void verifyPictureAdvances(PlayerController *c)
{
    const qint64 p0 = c->status().positionMs;
    const quint64 f0 = framesOf(c);
    QTRY_VERIFY_WITH_TIMEOUT(c->status().positionMs >= p0 + 1500, kVynPlayerWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(framesOf(c) >= f0 + 10, kVynPlayerWaitMs);
    QVERIFY(c->status().playing);
    QVERIFY2(!c->status().hasError(), qPrintable(c->status().errorText()));
}
} // namespace

class TestNoSoundOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Without this the machine's own sound devices could answer and nothing would be tested.
        QVERIFY(qEnvironmentVariableIsSet("ALSA_CONFIG_PATH"));
        vynMediaTestInit(VynTestSound::Device);
        VynAudioOutputNotice::instance()->resetForTests();
    }
    void cleanupTestCase()
    {
        QCOMPARE(VynWindowsVideo::current()->playerIds().size(), 0);
        vynMediaTestCleanup();
    }

    void liveAndFilmPlaySilently()
    {
        QSignalSpy notices(VynAudioOutputNotice::instance(), &VynAudioOutputNotice::unavailable);

        // Live TV: one channel, one source, at real-time pace.
        VynTestLiveFeed feed;
        const auto live = VynTestStreams::Kind::LiveLong;
        feed.addStream("/live/1.ts", vynStream(live), VynTestStreams::durationMs(live), "video/mp2t");
        QVERIFY(feed.listen());
        VynLiveSession::Options options;
        options.quality = [] { return VynTvQuality::Automatic; };
        options.trackPreferences = [] { return VynTrackPreferences{}; };
        VynLiveSession session(QStringLiteral("scope"), options);
        QSignalSpy failed(&session, &VynLiveSession::attemptFailed);
        QSignalSpy switches(&session, &VynLiveSession::switchStarted);
        VynChannelSource source;
        source.url = feed.url("/live/1.ts").toString();
        vynWait(session.play({QStringLiteral("tv:1"), QStringLiteral("Info"), {source}}), 40000);
        QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.first().at(1).toString()));
        QVERIFY(session.errorText().isEmpty());
        PlayerController *tv = session.controller();
        QVERIFY(tv);
        // mpv chose its audio output itself (no null output forced), and none could be opened.
        QCOMPARE(engine(tv)->propertyString("ao"), QString());
        QTRY_VERIFY_WITH_TIMEOUT(tv->status().audioOutputUnavailable, kVynPlayerWaitMs);
        QCOMPARE(tv->status().size, QSize(640, 360));
        verifyPictureAdvances(tv);
        // The watchdog sees a healthy stream: no fail-over for the missing sound.
        QTest::qWait(2500);
        QVERIFY(switches.isEmpty());
        QCOMPARE(session.controller(), tv);
        QCOMPARE(notices.size(), 1);
        session.dispose();

        // A film, from its start.
        PlayerController film(VynDataSource::file(vynStream(VynTestStreams::Kind::FilmTwoLanguages)));
        vynWait(film.initialize());
        QVERIFY(film.status().initialized);
        vynWait(film.play());
        QTRY_VERIFY_WITH_TIMEOUT(film.status().audioOutputUnavailable, kVynPlayerWaitMs);
        verifyPictureAdvances(&film);
        QTRY_VERIFY_WITH_TIMEOUT(film.status().completed, kVynPlayerWaitMs);
        QVERIFY(!film.status().hasError());
        vynWait(film.dispose());

        // Two players without sound, one notice for the whole run.
        QCOMPARE(notices.size(), 1);
        QVERIFY(VynAudioOutputNotice::instance()->reported());
    }
};

QTEST_MAIN(TestNoSoundOutput)
#include "tst_no_sound_output.moc"
