// Player controllers over the real backend: initialise, progress, end of file, errors, disposal, lifecycle.
#include "vyn_media_test_setup.h"
#include "vyn_media_engine.h"
#include "vyn_player_controller.h"
#include "vyn_test_film_server.h"
#include "vyn_test_live_feed.h"

#include "vyn_error.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QPointer>
#include <optional>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

class TestPlayerController : public QObject
{
    Q_OBJECT

    static VynEnginePlayer *engine(const PlayerController &c) { return VynWindowsVideo::current()->playerFor(c.playerId()); }

private slots:
    void initTestCase() { vynMediaTestInit(); }
    void cleanupTestCase()
    {
        QCOMPARE(VynWindowsVideo::current()->playerIds().size(), 0); // every test disposed its controller
        vynMediaTestCleanup();
    }

    // The settings page names the engine that plays: libmpv's own version, asked once.
    void engineVersionComesFromLibmpv()
    {
        const QString version = vynWait(VynMediaEngine::engineVersion());
        QVERIFY2(QRegularExpression(QStringLiteral("^v?\\d+\\.\\d+")).match(version).hasMatch(), qPrintable(version));
        QVERIFY(!version.startsWith(QLatin1String("mpv")));
        QCOMPARE(vynWait(VynMediaEngine::engineVersion()), version);
    }

    void playsAFileToItsEndAndAgain()
    {
        PlayerController c(VynDataSource::file(vynStream(VynTestStreams::Kind::Video720p)));
        vynWait(c.initialize());
        QVERIFY(c.status().initialized);
        QCOMPARE(c.status().size, QSize(1280, 720));
        QVERIFY(qAbs(c.status().durationMs - 4000) < 200);
        // The engine starts on open; the controller pauses it until asked to play.
        QTRY_VERIFY_WITH_TIMEOUT(!c.status().playing && engine(c)->propertyString("pause") == "yes", kVynPlayerWaitMs);
        QVERIFY(!c.status().hasError());

        vynWait(c.setPlaybackSpeed(2.0)); // kept until playing, then applied
        if (qEnvironmentVariableIsSet("VYN_TRACE"))
            connect(&c, &PlayerController::statusChanged, this, [&c] {
                qInfo("pos %lld playing %d completed %d", c.status().positionMs, c.status().playing, c.status().completed);
            });
        vynWait(c.play());
        QVERIFY(c.status().playing);
        QCOMPARE(engine(c)->propertyDouble("speed"), 2.0);
        QTRY_VERIFY_WITH_TIMEOUT(c.status().positionMs > 200, kVynPlayerWaitMs);
        QVERIFY(!c.status().audioOutputUnavailable); // the null output always opens

        // The end: completed, paused, position at the duration.
        QTRY_VERIFY_WITH_TIMEOUT(c.status().completed, kVynPlayerWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!c.status().playing, kVynPlayerWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(c.status().positionMs, c.status().durationMs, kVynPlayerWaitMs);

        // Play again starts from zero. Normal speed and the first position reported (not a read
        // one) keep a busy machine from running past the start before anyone looks.
        vynWait(c.setPlaybackSpeed(1.0));
        qint64 firstPosition = -1;
        const qint64 end = c.status().positionMs;
        auto first = connect(&c, &PlayerController::positionChanged, this, [&firstPosition, end](qint64 at) {
            if (firstPosition < 0 && at > 0 && at != end) // the end itself may be reported once more
                firstPosition = at;
        });
        vynWait(c.play());
        QTRY_VERIFY_WITH_TIMEOUT(firstPosition > 0, kVynPlayerWaitMs);
        disconnect(first);
        QVERIFY2(firstPosition < 1500, qPrintable(QString::number(firstPosition)));
        QVERIFY(!c.status().completed);

        vynWait(c.dispose());
        QVERIFY(c.isDisposed());
        QVERIFY_THROWS_EXCEPTION(VynStateError, vynWait(c.getAudioTracks()));
        QVERIFY(!vynWait(c.position()).has_value());
    }

    void positionMovesOnItsOwnSignal()
    {
        PlayerController c(VynDataSource::file(vynStream(VynTestStreams::Kind::Video720p)));
        vynWait(c.initialize());
        PlayerStatus last = c.status();
        int statusChanges = 0, positionOnly = 0;
        connect(&c, &PlayerController::statusChanged, this, [&] {
            PlayerStatus now = c.status();
            now.positionMs = last.positionMs;
            positionOnly += now == last; // a change of nothing but the position
            last = c.status();
            ++statusChanges;
        });
        QSignalSpy positions(&c, &PlayerController::positionChanged);
        vynWait(c.play());
        QTRY_VERIFY_WITH_TIMEOUT(c.positionMs() > 1500, kVynPlayerWaitMs);
        QCOMPARE(c.positionMs(), c.status().positionMs);
        QVERIFY2(positions.count() >= 10, qPrintable(QString::number(positions.count())));
        QCOMPARE(positions.last().at(0).toLongLong(), c.positionMs());
        QCOMPARE(positionOnly, 0);
        QVERIFY(statusChanges < positions.count());

        // Paused, the position rests and nothing is pushed. Positions the engine sent before it paused
        // may still be on their way on a loaded machine: the quiet half second is looked for in a
        // bounded number of rounds, and a controller that goes on pushing never finds one.
        vynWait(c.pause());
        QTRY_VERIFY_WITH_TIMEOUT(engine(c)->propertyString("pause") == "yes", kVynPlayerWaitMs);
        for (int round = 0; round < 20; ++round) {
            positions.clear();
            QTest::qWait(500);
            if (positions.isEmpty())
                break;
        }
        QCOMPARE(positions.count(), 0);
        vynWait(c.dispose());
    }

    void liveStreamWithoutLengthShowsItsPosition()
    {
        VynTestLiveFeed feed;
        feed.addStream("/live/1.ts", vynStream(VynTestStreams::Kind::Live360p),
                       VynTestStreams::durationMs(VynTestStreams::Kind::Live360p), "video/mp2t");
        QVERIFY(feed.listen());
        PlayerController c(feed.url("/live/1.ts").toString());
        vynWait(c.initialize());
        QCOMPARE(c.status().size, QSize(640, 360));
        QCOMPARE(c.status().durationMs, 0);
        vynWait(c.play());
        // A live session verifies a start by the position moving; it must not be pinned at zero.
        QTRY_VERIFY_WITH_TIMEOUT(c.status().positionMs > 300, kVynPlayerWaitMs);
        QVERIFY(!c.status().completed);
        vynWait(c.dispose());
    }

    // A film from a server without byte ranges cannot seek in mpv's eyes, yet it has a length: the
    // clock, the seek bar, the end and the saved progress all need it.
    void filmWithoutByteRangesKeepsItsLength_data()
    {
        QTest::addColumn<int>("ranges");
        QTest::newRow("no Accept-Ranges") << int(VynTestFilmServer::Ranges::NotAdvertised);
        QTest::newRow("200 to a Range request") << int(VynTestFilmServer::Ranges::AdvertisedIgnored);
        QTest::newRow("no Content-Length") << int(VynTestFilmServer::Ranges::NoLength);
    }
    void filmWithoutByteRangesKeepsItsLength()
    {
        QFETCH(int, ranges);
        const int length = VynTestStreams::durationMs(VynTestStreams::Kind::FilmTwoLanguages);
        VynTestFilmServer server(vynStream(VynTestStreams::Kind::FilmTwoLanguages), VynTestFilmServer::Ranges(ranges));
        QVERIFY(server.listen());
        PlayerController c(server.url().toString());
        vynWait(c.initialize());
        QVERIFY(server.requests() >= 1);
        // Known at initialisation, or as soon as the cache holds the whole film.
        QTRY_VERIFY2_WITH_TIMEOUT(qAbs(c.status().durationMs - length) < 200,
                                  qPrintable(QString::number(c.status().durationMs)), 10000);
        QVERIFY(!c.status().hasError());

        vynWait(c.play());
        QTRY_VERIFY_WITH_TIMEOUT(c.status().positionMs > 300, 10000);
        QVERIFY(!c.status().completed);
        // Where a saved position sends it (the film is in the cache): the position follows.
        vynWait(c.pause());
        vynWait(c.seekTo(length / 2));
        QCOMPARE(c.status().positionMs, length / 2);
        QTRY_VERIFY2_WITH_TIMEOUT(qAbs(engine(c)->state().positionMs - length / 2) < 500,
                                  qPrintable(QString::number(engine(c)->state().positionMs)), 10000);
        // Its end, like a file's: completed, paused at the length.
        vynWait(c.play());
        QTRY_VERIFY_WITH_TIMEOUT(c.status().completed, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!c.status().playing, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(c.status().positionMs, c.status().durationMs, 5000);
        QVERIFY(!c.status().hasError());
        vynWait(c.dispose());
    }

    // A live stream has nothing ahead to seek to: the seek fails for its caller, and playback goes on
    // where it was, without an error of the stream.
    void seekBeyondWhatArrivedIsRefused()
    {
        VynTestLiveFeed feed;
        feed.addStream("/live/1.ts", vynStream(VynTestStreams::Kind::LiveLong),
                       VynTestStreams::durationMs(VynTestStreams::Kind::LiveLong), "video/mp2t");
        QVERIFY(feed.listen());
        PlayerController c(feed.url("/live/1.ts").toString());
        vynWait(c.initialize());
        vynWait(c.play());
        QTRY_VERIFY_WITH_TIMEOUT(c.status().positionMs > 300, 10000);
        QVERIFY_THROWS_EXCEPTION(VynError, vynWait(c.seekTo(60000)));
        QVERIFY2(c.status().positionMs < 30000, qPrintable(QString::number(c.status().positionMs)));
        const qint64 before = c.status().positionMs;
        QTRY_VERIFY_WITH_TIMEOUT(c.status().positionMs > before + 300, 10000); // still playing
        QVERIFY(!c.status().hasError());
        QVERIFY(c.status().playing);
        vynWait(c.dispose());
    }

    // What mpv refuses fails its caller with mpv's text, named by what was asked; what it accepts
    // completes as before.
    void engineRepliesReachTheCaller_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("refusal"); // empty: accepted
        QTest::newRow("audio track id") << "aid" << "2" << "";
        QTest::newRow("audio track not an id") << "aid" << "abc" << "aid";
        QTest::newRow("subtitle track not an id") << "sid" << "first" << "sid";
        QTest::newRow("speed") << "speed" << "1.5" << "";
        QTest::newRow("negative speed") << "speed" << "-1" << "speed";
        QTest::newRow("speed out of range") << "speed" << "1000" << "speed";
        QTest::newRow("seek") << "seek" << "1000" << "";
    }
    void engineRepliesReachTheCaller()
    {
        QFETCH(QString, call);
        QFETCH(QString, value);
        QFETCH(QString, refusal);
        PlayerController c(VynDataSource::file(vynStream(VynTestStreams::Kind::FilmTwoLanguages)));
        vynWait(c.initialize());
        VynEnginePlayer *player = engine(c);
        QVERIFY(player);
        // Asked of a film that plays, as the film player asks for its tracks.
        vynWait(c.play());
        QTRY_VERIFY_WITH_TIMEOUT(c.status().positionMs > 0, kVynPlayerWaitMs);
        QCoro::Task<> task = call == "aid"     ? player->setAudioTrack(value)
                             : call == "sid"   ? player->setSubtitleTrack(value)
                             : call == "speed" ? player->setRate(value.toDouble())
                                               : player->seek(value.toLongLong());
        QString error;
        try {
            vynWait(std::move(task));
        } catch (const VynEngineError &e) {
            error = e.message();
            QVERIFY(e.code() < 0);
        }
        if (refusal.isEmpty()) {
            QVERIFY2(error.isEmpty(), qPrintable(error));
        } else {
            QVERIFY2(error.startsWith(refusal + ": "), qPrintable(error));
            QVERIFY(error.size() > refusal.size() + 2); // mpv's own text follows the name
        }
        // A refusal is the caller's alone: the stream plays on.
        QVERIFY2(!c.status().hasError(), qPrintable(c.status().errorText()));
        const qint64 before = c.status().positionMs;
        QTRY_VERIFY2_WITH_TIMEOUT(c.status().positionMs > before + 100 || c.status().completed,
                                  qPrintable(QStringLiteral("position %1 from %2, playing %3, buffering %4, engine position %5")
                                                 .arg(c.status().positionMs).arg(before).arg(c.status().playing)
                                                 .arg(c.status().buffering).arg(player->propertyDouble("time-pos"))),
                                  kVynPlayerWaitMs);
        vynWait(c.dispose());
    }

    // The controller's own callers see a refusal too: a speed mpv cannot play fails setPlaybackSpeed.
    void refusedSpeedFailsTheController()
    {
        PlayerController c(VynDataSource::file(vynStream(VynTestStreams::Kind::Video720p)));
        vynWait(c.initialize());
        vynWait(c.play());
        QVERIFY_THROWS_EXCEPTION(VynEngineError, vynWait(c.setPlaybackSpeed(1000)));
        vynWait(c.setPlaybackSpeed(1.0));
        QCOMPARE(engine(c)->propertyDouble("speed"), 1.0);
        vynWait(c.dispose());
    }

    void openingFailuresBecomeErrorStatus_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("cause"); // what the engine says (a pattern)
        QTest::newRow("missing file") << QStringLiteral("/nonexistent/vyn-missing.ts") << QStringLiteral("No such file");
        QTest::newRow("refused") << QStringLiteral("http://127.0.0.1:1/live/u/p/1.ts") << QStringLiteral("refused|Failed to open");
    }
    void openingFailuresBecomeErrorStatus()
    {
        QFETCH(QString, address);
        QFETCH(QString, cause);
        PlayerController c(address.startsWith(u'/') ? VynDataSource::file(address) : VynDataSource::network(address));
        QElapsedTimer clock;
        clock.start();
        QString thrown;
        try {
            vynWait(c.initialize());
        } catch (const VynError &e) {
            thrown = e.message();
        }
        qInfo("%s failed after %lld ms: %s", qPrintable(QTest::currentDataTag()), clock.elapsed(), qPrintable(thrown));
        // The open fails on the engine's own answer. A refused port may be told by the network
        // layer's line or by the open's, whichever comes first on a busy machine; nothing listens on
        // port 1, so neither can be a time-out.
        QVERIFY2(thrown.contains(QRegularExpression(cause, QRegularExpression::CaseInsensitiveOption)), qPrintable(thrown));
        QVERIFY(c.status().hasError()); // the newest engine error text
        QVERIFY(!c.status().errorText().isEmpty());
        QVERIFY(!c.status().initialized);
        QCOMPARE(c.status().durationMs, 0);
        QCOMPARE(c.status().positionMs, 0);
        vynWait(c.dispose());
    }

    void disposeWhileInitialising()
    {
        auto c = std::make_unique<PlayerController>(VynDataSource::file(vynStream(VynTestStreams::Kind::Video720p)));
        auto init = c->initialize();
        vynWait(c->dispose());
        QVERIFY_THROWS_EXCEPTION(VynStateError, vynWait(std::move(init)));
        QVERIFY(VynWindowsVideo::current()->playerIds().isEmpty());
        QVERIFY_THROWS_EXCEPTION(VynStateError, c->view());
        vynWait(c->dispose()); // idempotent
    }

    // Releasing: the controller is disposed, its engine player closed, and the object deleted once
    // the event loop runs; nothing happens for none at all.
    void releaseDisposesAndDeletes_data()
    {
        QTest::addColumn<QString>("before"); // what was done with the controller before its release
        QTest::newRow("initialised") << "initialised";
        QTest::newRow("still initialising") << "initialising";
        QTest::newRow("already disposed") << "disposed";
        QTest::newRow("none at all") << "none";
    }
    void releaseDisposesAndDeletes()
    {
        QFETCH(QString, before);
        QPointer<PlayerController> c;
        std::optional<QCoro::Task<>> init;
        if (before != QLatin1String("none"))
            c = new PlayerController(VynDataSource::file(vynStream(VynTestStreams::Kind::AudioFile)));
        if (before == QLatin1String("initialised"))
            vynWait(c->initialize());
        else if (before == QLatin1String("initialising"))
            init = c->initialize();
        else if (before == QLatin1String("disposed"))
            vynWait(c->dispose());
        vynWait(vynReleaseController(c));
        if (c)
            QVERIFY(c->isDisposed());
        QVERIFY(VynWindowsVideo::current()->playerIds().isEmpty());
        if (init)
            QVERIFY_THROWS_EXCEPTION(VynStateError, vynWait(std::move(*init)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!c);
    }

    void notYetInitialised()
    {
        PlayerController c(VynDataSource::file(vynStream(VynTestStreams::Kind::AudioFile)));
        QVERIFY(vynWait(c.getAudioTracks()).isEmpty());
        QVERIFY_THROWS_EXCEPTION(VynStateError, vynWait(c.selectAudioTrack("1")));
        QVERIFY_THROWS_EXCEPTION(VynArgumentError, vynWait(c.setPlaybackSpeed(0)));
        vynWait(c.setVolume(1.7));
        QCOMPARE(c.status().volume, 1.0);
        vynWait(c.dispose());
    }

    void volumeAppliedAfterInitialise()
    {
        PlayerController c(VynDataSource::file(vynStream(VynTestStreams::Kind::AudioFile)));
        vynWait(c.setVolume(0.5));
        vynWait(c.initialize());
        QTRY_COMPARE_WITH_TIMEOUT(engine(c)->propertyDouble("volume"), 50.0, kVynPlayerWaitMs);
        QCOMPARE(engine(c)->propertyString("loop-file"), QStringLiteral("no"));
        vynWait(c.dispose());
    }

    void applicationHiddenPausesAndResumes()
    {
        PlayerController c(VynDataSource::file(vynStream(VynTestStreams::Kind::AudioFile)));
        vynWait(c.initialize());
        vynWait(c.play());
        QSignalSpy changes(&c, &PlayerController::statusChanged);
        c.handleApplicationStateChanged(Qt::ApplicationHidden);
        QTRY_VERIFY_WITH_TIMEOUT(!c.status().playing && engine(c)->propertyString("pause") == "yes", kVynPlayerWaitMs);
        QVERIFY(changes.count() > 0); // listeners heard the change
        c.handleApplicationStateChanged(Qt::ApplicationActive);
        QTRY_VERIFY_WITH_TIMEOUT(c.status().playing && engine(c)->propertyString("pause") == "no", kVynPlayerWaitMs);

        // A controller paused by the user stays paused after the application returns.
        vynWait(c.pause());
        c.handleApplicationStateChanged(Qt::ApplicationHidden);
        c.handleApplicationStateChanged(Qt::ApplicationActive);
        QTest::qWait(100);
        QVERIFY(!c.status().playing);
        vynWait(c.dispose());
    }
};

QTEST_MAIN(TestPlayerController)
#include "tst_player_controller.moc"
