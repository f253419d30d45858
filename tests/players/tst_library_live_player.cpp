// The library live player's state over a scripted backend and a real preference store: the record's
// channel plays through its own session, it is put into the history once playback has started (not
// again after a fail-over, not before a retry succeeds), channel keys keep the channel, and ending
// releases the session's controllers even during the first attempt.
#include "vyn_async.h"
#include "vyn_clock.h"
#include "vyn_library.h"
#include "vyn_library_live_player_state.h"
#include "vyn_scripted_backend.h"

#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

namespace {
const QString kA = QStringLiteral("http://127.0.0.1:9/live/a.ts");
const QString kB = QStringLiteral("http://127.0.0.1:9/live/b.ts");

// A favourite channel with two stored sources.
VynMedia channelRecord()
{
    VynMedia m;
    m.kind = QStringLiteral("TV");
    m.id = QStringLiteral("tv:000000000000000000000001");
    m.title = QStringLiteral("Info");
    for (const QString &url : {kA, kB}) {
        VynChannelSource s;
        s.streamId = url.section(u'/', -1).section(u'.', 0, 0);
        s.url = url;
        s.name = QStringLiteral("Info HD");
        m.alternativeIds << s.streamId;
        m.liveSources << s.toJson();
    }
    return m;
}
} // namespace

class TstLibraryLivePlayer : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<VynLibrary> m_library;
    VynClock::Manual m_clock{1'800'000'000'000};

    VynLiveSession::Options options()
    {
        VynLiveSession::Options o;
        o.quality = [] { return VynTvQuality::Automatic; };
        o.trackPreferences = [] { return VynTrackPreferences{}; };
        o.automaticWatchdog = false;
        return o;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        VynSourcePolicy::resetHealthTable();
        PlayerController::resetProcessInitForTests();
        QFile::remove(m_dir.filePath(QStringLiteral("p.sqlite")));
        m_library = std::make_unique<VynLibrary>(m_dir.filePath(QStringLiteral("p.sqlite")),
                                                 QStringLiteral("VYN test ") + QUuid::createUuid().toString());
        vynWaitFor(m_library->init());
    }
    void cleanup()
    {
        m_library.reset();
        QTest::qWait(20); // released controllers are deleted later
    }

    // Recorded once playback has started; a fail-over to the second source does not record it again.
    void recordedOnceAcrossAFailover()
    {
        VynScriptedBackend backend;
        backend.heights = {{kA, 720}, {kB, 720}};
        VynLibraryLivePlayerState state(m_library.get(), options());
        state.setRecord(channelRecord());
        QSignalSpy libraryChanged(m_library.get(), &VynLibrary::changed);
        state.start();
        QTRY_VERIFY(state.session()->controller());
        QTRY_VERIFY(state.recorded());
        QTRY_COMPARE(m_library->history().size(), 1);
        QCOMPARE(m_library->history().first().identity(), channelRecord().identity());
        const int changes = int(libraryChanged.count());

        const QString first = state.session()->source()->url;
        backend.sendError(state.session()->controller()->playerId(), QStringLiteral("stream lost"));
        state.session()->runWatchdogTick();
        QTRY_VERIFY(state.session()->source() && state.session()->source()->url != first
                    && state.session()->controller() && !state.session()->opening());
        QTest::qWait(50);
        QCOMPARE(libraryChanged.count(), changes);
        QCOMPARE(m_library->history().size(), 1);

        // Channel up or down gives the same controller: the channel stays.
        PlayerController *playing = state.session()->controller();
        QCOMPARE(vynWaitFor(state.zapper()->zap(1)), playing);
        QCOMPARE(state.zapper()->titleOf(), QStringLiteral("Info"));
    }

    // Every source fails: the session's text shows, nothing is recorded; a retry that succeeds
    // plays and records then.
    void recordedOnlyWhenARetrySucceeds()
    {
        VynScriptedBackend backend;
        VynLibraryLivePlayerState state(m_library.get(), options());
        state.setRecord(channelRecord());
        state.start();
        QTRY_COMPARE(state.session()->errorText(), VynLiveSession::unavailableText());
        QVERIFY(!state.recorded());
        QVERIFY(m_library->history().isEmpty());

        backend.heights = {{kB, 720}};
        m_clock.advance(60'000);
        state.session()->runRetryNow();
        QTRY_VERIFY(state.session()->controller());
        QTRY_VERIFY(state.recorded());
        QTRY_COMPARE(m_library->history().size(), 1);
    }

    // Closing during the first attempt releases the controller being started.
    void endingDuringTheFirstAttemptReleasesEverything()
    {
        VynScriptedBackend backend;
        backend.heights = {{kA, 720}, {kB, 720}};
        backend.autoAdvance = false; // the start never verifies on its own
        VynLibraryLivePlayerState state(m_library.get(), options());
        state.setRecord(channelRecord());
        state.start();
        QTRY_VERIFY(backend.created >= 1);
        state.end();
        QVERIFY(state.session()->isDisposed());
        QTRY_COMPARE(state.session()->ownedControllers(), 0);
        QTRY_VERIFY(backend.players.isEmpty());
        QVERIFY(!state.recorded());
        state.end(); // idempotent
    }
};

QTEST_GUILESS_MAIN(TstLibraryLivePlayer)
#include "tst_library_live_player.moc"
