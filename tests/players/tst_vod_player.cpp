// The film and episode player's state on real playback (libmpv, generated files, silent audio) and a
// real preference store: resume, progress in the history, live records, failure, keys, arrow seeking,
// the end of a film and of an episode, and auto-hide.
#include "vyn_async.h"
#include "vyn_clock.h"
#include "vyn_library.h"
#include "vyn_media_test_setup.h"
#include "vyn_test_xtream_server.h"
#include "vyn_vod_player_state.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

namespace {
// Runs the film and episode player's state against a local server that serves a generated 120 s
// file, and against a real preference store. player() builds a configured state; the playback
// tests start it, wait until it is ready or reports an error, seek, end it and then read the saved
// record back from the library. The tables check clock texts, the resume rule and key handling
// without starting playback. Library and server are created once and shared, so records written by
// one test are still there for the next.
QString longFile() { return vynStream(VynTestStreams::Kind::LiveLong); } // 120 s, seekable as a file

// The id is the same for each record, so the playback tests use different kinds.
// missingStreamFails depends on it: its EPISODE must have no earlier entry, although a FILM and a
// RADIO with id 7 have been recorded before.
VynMedia record(const QString &kind, const QString &url)
{
    VynMedia m;
    m.id = QStringLiteral("7");
    m.title = QStringLiteral("Titre");
    m.kind = kind;
    m.url = url;
    return m;
}
} // namespace

class TstVodPlayer : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Declared after the temporary directory, so it is destroyed first and the directory with the
    // database is removed afterwards.
    std::unique_ptr<VynLibrary> m_library;
    // Records hold web addresses only: the film is served with byte ranges, as a server does.
    VynTestXtreamServer m_server;
    // The path has to agree with initTestCase: the account u with p, the section "movie" and a
    // file registered there. "7.ts" is registered and "missing.ts" is not.
    QString served(const QString &name) const { return m_server.base() + QStringLiteral("/movie/u/p/") + name; }

    // Passes the record and its fields to the state separately, as the state has its own setters
    // for them. Nothing plays until the test calls start().
    std::unique_ptr<VynVodPlayerState> player(const VynMedia &media, bool live)
    {
        auto p = std::make_unique<VynVodPlayerState>();
        p->setLibrary(m_library.get());
        p->setTrackPreferences([] { return VynTrackPreferences{}; });
        p->setAddress(media.url);
        p->setTitle(media.title);
        p->setKind(media.kind);
        p->setMediaRecord(media);
        p->setLive(live);
        return p;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        vynMediaTestInit();
        // The second argument carries a fresh UUID, so a run never shares it with an earlier one.
        m_library = std::make_unique<VynLibrary>(m_dir.filePath(QStringLiteral("p.sqlite")),
                                                 QStringLiteral("VYN vod test ") + QUuid::createUuid().toString());
        vynWait(m_library->init());
        QVERIFY(m_library->isOpen());
        // An empty name means there is no stream to serve; stopping here is clearer than a
        // playback error later.
        QVERIFY(!longFile().isEmpty());
        m_server.setAccount(QStringLiteral("u"), QStringLiteral("p"));
        m_server.addStreamFile(QStringLiteral("movie"), QStringLiteral("7.ts"), longFile());
        QVERIFY(m_server.start());
    }
    void cleanupTestCase() { vynMediaTestCleanup(); }

    void clock_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("75 s") << qint64(75000) << "01:15";
        // 3725 s is 1 h, 2 min and 5 s. The hours appear only when there are some, as the 75 s row
        // shows.
        QTest::newRow("3725 s") << qint64(3725000) << "01:02:05";
        QTest::newRow("negative") << qint64(-5000) << "00:00";
    }
    void clock()
    {
        QFETCH(qint64, ms);
        QTEST(VynVodPlayerState::clock(ms), "text");
    }

    void resumes_data()
    {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<bool>("resumes");
        // 90 min are 5,400,000 ms, so the last row asks about 5,392,000. resumes() writes the same
        // length out again; change both together.
        const qint64 film = 90LL * 60 * 1000; // 01:30:00
        QTest::newRow("left at 00:00:04: from the start") << qint64(4000) << false;
        QTest::newRow("left at 01:20:00: there") << qint64(80LL * 60 * 1000) << true;
        QTest::newRow("8 s before the end: from the start") << film - 8000 << false;
    }
    void resumes()
    {
        QFETCH(qint64, position);
        QTEST(VynVodPlayerState::resumes(position, 90LL * 60 * 1000), "resumes");
    }

    // Keys before playback (no length known yet, so nothing to seek). Moves between controls that
    // the state leaves alone (not handled) are the layout's: the view's focus navigator makes them.
    void keys_data()
    {
        QTest::addColumn<bool>("live");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<QString>("focus");
        const QString page = QStringLiteral("VYN VOD Player"), play = QStringLiteral("VYN VOD Play");
        const QString seek = QStringLiteral("VYN VOD Seek"), back = QStringLiteral("VYN VOD Return");
        QTest::newRow("page: Up shows the controls on play")
            << false << false << page << int(Qt::Key_Up) << true << play;
        QTest::newRow("page: nothing to seek, Left to play")
            << false << false << page << int(Qt::Key_Left) << true << play;
        QTest::newRow("page: OK plays or pauses, on play")
            << false << false << page << int(Qt::Key_Return) << true << play;
        QTest::newRow("page: other keys pass") << false << false << page << int(Qt::Key_A) << false << "";
        QTest::newRow("return + Down to play") << false << false << back << int(Qt::Key_Down) << true << play;
        QTest::newRow("time bar + Up to play") << false << false << seek << int(Qt::Key_Up) << true << play;
        QTest::newRow("time bar keeps Left and Right") << false << false << seek << int(Qt::Key_Left) << true << "";
        QTest::newRow("control + Up: the layout's") << false << false << play << int(Qt::Key_Up) << false << "";
        QTest::newRow("control + Right: the layout's") << false << false << play << int(Qt::Key_Right) << false << "";
        QTest::newRow("mirrored control + Left: the layout's")
            << false << true << play << int(Qt::Key_Left) << false << "";
        QTest::newRow("control + Down: the layout's") << false << false << play << int(Qt::Key_Down) << false << "";
        QTest::newRow("live page: Right to play") << true << false << page << int(Qt::Key_Right) << true << play;
    }
    void keys()
    {
        QFETCH(bool, live);
        QFETCH(bool, rtl);
        QFETCH(QString, focused);
        QFETCH(int, key);
        auto p = player(record(QStringLiteral("FILM"), QString()), live);
        const auto r = p->handleKey(key, false, focused, rtl);
        QTEST(r.handled, "handled");
        QTEST(r.focus, "focus");
        QVERIFY(p->controlsVisible());
    }

    void arrowSeekStep_data()
    {
        QTest::addColumn<qint64>("heldMs");
        QTest::addColumn<int>("step");
        QTest::newRow("a press") << qint64(0) << 10;
        QTest::newRow("held 0.9 s") << qint64(900) << 10;
        QTest::newRow("held 1 s") << qint64(1000) << 30;
        QTest::newRow("held 1.9 s") << qint64(1900) << 30;
        QTest::newRow("held 2 s") << qint64(2000) << 60;
        QTest::newRow("held 20 s") << qint64(20000) << 60;
    }
    void arrowSeekStep()
    {
        QFETCH(qint64, heldMs);
        QTEST(VynVodPlayerState::arrowSeekStepS(heldMs), "step");
    }

    // A film resumes where it was left, saves its progress at start and on leaving; ±30 s clamps.
    void filmResumesAndSavesProgress()
    {
        VynMedia film = record(QStringLiteral("FILM"), served(QStringLiteral("7.ts")));
        // Puts a record at 30 s of 120 s into the history first; start() has to pick its position
        // up from there.
        vynWait(m_library->record(film.progress(30000, 120000)));
        auto p = player(film, false);
        p->start();
        // Waiting for either outcome ends the wait early on an error, and the next line then
        // prints its text.
        QTRY_VERIFY_WITH_TIMEOUT(p->ready() || !p->playbackError().isEmpty(), 30000);
        QVERIFY2(p->ready(), qPrintable(p->playbackError()));
        // 29 s instead of 30 s leaves room for a seek that lands slightly before the requested
        // position.
        QTRY_VERIFY_WITH_TIMEOUT(p->positionMs() >= 29000, 10000);
        QVERIFY(p->saveTimerActive());
        QVERIFY(m_library->previous(film)->updated > 0);

        // seekBy counts in seconds, seekTo below in milliseconds. From about 30 s this lands near
        // zero, and the position must not become negative.
        p->seekBy(-30);
        QVERIFY(p->positionMs() <= 30000 && p->positionMs() >= 0);
        p->seekTo(40000);
        QTRY_VERIFY_WITH_TIMEOUT(p->positionMs() >= 40000 && p->positionMs() < 60000, 10000);
        p->end();
        // Read straight after end(), without waiting, so the position saved on leaving has to be
        // visible in the library by the time end() returns.
        const auto saved = m_library->previous(film);
        QVERIFY(saved);
        QVERIFY2(saved->position >= 40000 && saved->position < 60000, qPrintable(QString::number(saved->position)));
        QVERIFY(saved->duration > 100000);
        QCOMPARE(m_library->history().first().identity(), film.identity());
    }

    // A radio record: no resume, no seeking, recorded with zero position and duration.
    void liveRecordKeepsNoProgress()
    {
        VynMedia radio = record(QStringLiteral("RADIO"), served(QStringLiteral("7.ts")));
        vynWait(m_library->record(radio.progress(30000, 120000)));
        auto p = player(radio, true);
        p->start();
        QTRY_VERIFY_WITH_TIMEOUT(p->ready() || !p->playbackError().isEmpty(), 30000);
        QVERIFY2(p->ready(), qPrintable(p->playbackError()));
        QVERIFY(p->positionMs() < 10000);
        const qint64 before = p->positionMs();
        p->seekTo(60000);
        QCOMPARE(p->positionMs(), before);
        p->end();
        const auto saved = m_library->previous(radio);
        QCOMPARE(saved->position, 0);
        QCOMPARE(saved->duration, 0);
    }

    // A missing stream shows the unavailability text; nothing is recorded.
    void missingStreamFails()
    {
        VynMedia film = record(QStringLiteral("EPISODE"), served(QStringLiteral("missing.ts")));
        auto p = player(film, false);
        p->start();
        QTRY_VERIFY_WITH_TIMEOUT(!p->playbackError().isEmpty(), 30000);
        QCOMPARE(p->playbackError(), QStringLiteral("Flux indisponible. Retour pour réessayer."));
        QVERIFY(!p->ready());
        p->end();
        // Ending after a failure must not write a record either.
        QVERIFY(!m_library->previous(film));
    }

    // Left and Right seek from the hidden controls (which then show on the time bar) and on the time
    // bar, by steps that grow while the key repeats; a mirrored bar runs the other way. OK on the page
    // pauses, and the pause sign shows until it plays again.
    void arrowsSeekAndOkPauses()
    {
        VynMedia film = record(QStringLiteral("FILM"), served(QStringLiteral("7.ts")));
        film.id = QStringLiteral("8");
        auto p = player(film, false);
        p->start();
        QTRY_VERIFY_WITH_TIMEOUT(p->ready() || !p->playbackError().isEmpty(), 30000);
        QVERIFY2(p->ready(), qPrintable(p->playbackError()));
        QTRY_VERIFY_WITH_TIMEOUT(p->durationMs() > 100000, 10000);
        p->setPageFocused(true);
        p->runHideTimer();
        QVERIFY(!p->controlsVisible());

        VynClock::Manual clock(1'000'000);
        const QString page = QStringLiteral("VYN VOD Player"), seek = QStringLiteral("VYN VOD Seek");
        p->seekTo(115000);
        struct Press
        {
            int key;
            bool repeat;
            qint64 afterMs;
            bool rtl;
            qint64 step;
        };
        // Back, held: 0, 0.5, 1.2, 2.2 s; then a new press forward, and Left on a mirrored bar.
        const QList<Press> presses{{Qt::Key_Left, false, 0, false, -10000},   {Qt::Key_Left, true, 500, false, -10000},
                                   {Qt::Key_Left, true, 700, false, -30000},  {Qt::Key_Left, true, 1000, false, -60000},
                                   {Qt::Key_Right, false, 100, false, 10000}, {Qt::Key_Left, false, 100, true, 10000}};
        for (int i = 0; i < presses.size(); ++i) {
            const Press &k = presses.at(i);
            clock.advance(k.afterMs);
            p->setPageFocused(i == 0);
            const qint64 before = p->positionMs();
            const auto r = p->handleKey(k.key, k.repeat, i == 0 ? page : seek, k.rtl);
            QVERIFY(r.handled);
            QCOMPARE(r.focus, i == 0 ? seek : QString());
            QCOMPARE(p->positionMs() - before, k.step);
            QVERIFY(p->controlsVisible());
        }
        // The engine went there too.
        const qint64 target = p->positionMs();
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(p->controller()->status().positionMs - target) < 5000, 15000);

        QTRY_VERIFY_WITH_TIMEOUT(p->playing(), 10000);
        QVERIFY(!p->paused());
        p->setPageFocused(true);
        p->runHideTimer();
        QVERIFY(p->handleKey(Qt::Key_Return, false, page, false).handled);
        QTRY_VERIFY_WITH_TIMEOUT(p->paused(), 10000);
        p->runHideTimer();
        QVERIFY(!p->controlsVisible());
        QVERIFY(p->paused()); // the sign stays with the controls hidden
        p->togglePlayPause();
        QTRY_VERIFY_WITH_TIMEOUT(p->playing(), 10000);
        QVERIFY(!p->paused());
        p->end();
    }

    // A film that ends shows the end panel ("Revoir" plays it from the start); an episode with
    // episodes after it counts down 10 s and goes on to the next one, or stays at its end when the
    // countdown is stopped.
    void endOfFilmAndOfEpisode()
    {
        VynMedia film = record(QStringLiteral("FILM"), served(QStringLiteral("7.ts")));
        film.id = QStringLiteral("9");
        auto p = player(film, false);
        QSignalSpy focus(p.get(), &VynVodPlayerState::focusRequested);
        p->start();
        QTRY_VERIFY_WITH_TIMEOUT(p->ready() || !p->playbackError().isEmpty(), 30000);
        QVERIFY2(p->ready(), qPrintable(p->playbackError()));
        QTRY_VERIFY_WITH_TIMEOUT(p->durationMs() > 100000, 10000);
        p->seekTo(p->durationMs() - 1500);
        QTRY_VERIFY_WITH_TIMEOUT(p->finished(), 20000);
        QCOMPARE(p->countdown(), 0);
        QVERIFY(!p->paused());
        QCOMPARE(focus.last().first().toString(), QStringLiteral("VYN VOD Replay"));
        QVERIFY(m_library->previous(film)->position > p->durationMs() - 5000);
        p->replay();
        QVERIFY(!p->finished());
        QTRY_VERIFY2_WITH_TIMEOUT(p->playing() && p->positionMs() < 20000,
                                  qPrintable(QStringLiteral("playing %1 at %2 (engine %3), finished %4")
                                                 .arg(p->playing())
                                                 .arg(p->positionMs())
                                                 .arg(p->controller()->status().positionMs)
                                                 .arg(p->finished())),
                                  15000);
        p->end();

        VynMedia first = record(QStringLiteral("EPISODE"), served(QStringLiteral("7.ts")));
        first.id = QStringLiteral("31");
        VynMedia second = first;
        second.id = QStringLiteral("32");
        second.title = QStringLiteral("Série • Deux");
        VynMedia third = second;
        third.id = QStringLiteral("33");
        third.title = QStringLiteral("Série • Trois");
        auto e = player(first, false);
        e->setFollowingRecords({second, third});
        QSignalSpy episodeFocus(e.get(), &VynVodPlayerState::focusRequested);
        e->start();
        QTRY_VERIFY_WITH_TIMEOUT(e->ready(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(e->durationMs() > 100000, 10000);
        e->seekTo(e->durationMs() - 1500);
        QTRY_VERIFY_WITH_TIMEOUT(e->finished(), 20000);
        QCOMPARE(e->countdown(), VynVodPlayerState::countdownS);
        QVERIFY(e->countdownTimerActive());
        QCOMPARE(e->nextTitle(), second.title);
        QCOMPARE(episodeFocus.last().first().toString(), QStringLiteral("VYN VOD Next"));
        // Back stops it: the end panel, the episode stays.
        QVERIFY(e->back());
        QCOMPARE(e->countdown(), 0);
        QVERIFY(e->finished());
        QCOMPARE(e->title(), first.title);
        QVERIFY(!e->back()); // a second Back closes the page
        // Played again to its end, the countdown runs out: the next episode.
        e->replay();
        QTRY_VERIFY_WITH_TIMEOUT(e->playing(), 15000);
        e->seekTo(e->durationMs() - 1500);
        QTRY_VERIFY_WITH_TIMEOUT(e->countdown() == VynVodPlayerState::countdownS, 20000);
        for (int i = 0; i < VynVodPlayerState::countdownS; ++i)
            e->runCountdownTick();
        QCOMPARE(e->title(), second.title);
        QCOMPARE(e->nextTitle(), third.title);
        QVERIFY(!e->finished());
        QTRY_VERIFY_WITH_TIMEOUT(e->ready(), 30000);
        QCOMPARE(m_library->history().first().id, second.id);
        // OK during the countdown skips it.
        QTRY_VERIFY_WITH_TIMEOUT(e->durationMs() > 100000, 10000);
        e->seekTo(e->durationMs() - 1500);
        QTRY_VERIFY_WITH_TIMEOUT(e->countdown() == VynVodPlayerState::countdownS, 20000);
        QVERIFY(e->handleKey(Qt::Key_Return, false, QStringLiteral("VYN VOD Player"), false).handled);
        QCOMPARE(e->title(), third.title);
        QVERIFY(e->nextTitle().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(e->ready(), 30000);
        // The desktop's Previous goes back through the episodes played, its Next forward again.
        QVERIFY(e->sessionStep(-1));
        QCOMPARE(e->title(), second.title);
        QCOMPARE(e->nextTitle(), third.title);
        QTRY_VERIFY_WITH_TIMEOUT(e->ready(), 30000);
        QVERIFY(e->sessionStep(+1));
        QCOMPARE(e->title(), third.title);
        QTRY_VERIFY_WITH_TIMEOUT(e->ready(), 30000);
        QVERIFY(!e->sessionStep(+1)); // the last one
        e->end();

        // An episode opened in the middle of its season goes back to the ones before it.
        auto later = player(third, false);
        later->setPreceding(QVariantList{first.toJson().toVariantMap(), second.toJson().toVariantMap()});
        later->start();
        QTRY_VERIFY_WITH_TIMEOUT(later->ready(), 30000);
        QVERIFY(later->sessionStep(-1));
        QCOMPARE(later->title(), second.title);
        QTRY_VERIFY_WITH_TIMEOUT(later->ready(), 30000);
        QVERIFY(later->sessionStep(-1));
        QCOMPARE(later->title(), first.title);
        QVERIFY(!later->sessionStep(-1));
        QCOMPARE(later->nextTitle(), second.title);
        later->end();
    }

    // The automatic hide spares the return button; otherwise it hides and gives the focus to the page.
    void autoHideSparesTheReturnButton()
    {
        auto p = player(record(QStringLiteral("FILM"), QString()), false);
        // Counts the requests to give the focus to the page; the single one expected at the end
        // has to come from the second hide.
        QSignalSpy pageFocus(p.get(), &VynVodPlayerState::pageFocusRequested);
        p->showControls();
        p->setReturnFocused(true);
        // Runs the timer's action directly, so the test does not have to wait for the delay.
        p->runHideTimer();
        QVERIFY(p->controlsVisible());
        p->setReturnFocused(false);
        p->showControls();
        QVERIFY(p->hideTimerActive());
        p->runHideTimer();
        QVERIFY(!p->controlsVisible());
        QCOMPARE(pageFocus.size(), 1);
    }
};

QTEST_MAIN(TstVodPlayer)
#include "tst_vod_player.moc"
