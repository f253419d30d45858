// The backend over real libmpv instances playing generated files and a local live feed.
#include "vyn_media_test_setup.h"
#include "vyn_test_live_feed.h"
#include "vyn_video_output.h"

#include "vyn_error.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using Kind = VynPlayerEvent::Kind;

namespace {
// Records what a player's channel delivers, with the time since the recorder was made.
struct Recorder
{
    QList<VynPlayerEvent> events;
    QList<qint64> at;
    QElapsedTimer clock;
    QObject context;

    void listen(VynPlayerEventChannel *channel)
    {
        clock.start();
        channel->listen(&context, [this](const VynPlayerEvent &e) {
            events.append(e);
            at.append(clock.elapsed());
        });
    }
    int indexOf(Kind kind) const
    {
        for (int i = 0; i < events.size(); ++i)
            if (events[i].kind == kind)
                return i;
        return -1;
    }
    int count(Kind kind) const
    {
        return int(std::count_if(events.begin(), events.end(), [&](const auto &e) { return e.kind == kind; }));
    }
};
} // namespace

class TestWindowsVideo : public QObject
{
    Q_OBJECT
    VynWindowsVideo *backend = nullptr;

private slots:
    void initTestCase()
    {
        vynMediaTestInit();
        backend = VynWindowsVideo::current();
    }
    void cleanupTestCase()
    {
        vynWait(backend->init()); // disposes whatever a failed test left
        vynMediaTestCleanup();
    }

    void videoFileIsInitialisedWithItsSizeAndDuration()
    {
        const qint64 id = vynWait(backend->create(VynDataSource::file(vynStream(VynTestStreams::Kind::Video720p))));
        Recorder rec;
        rec.listen(backend->videoEventsFor(id));
        QTRY_VERIFY_WITH_TIMEOUT(rec.indexOf(Kind::Initialized) >= 0, kVynPlayerWaitMs);
        const VynPlayerEvent &init = rec.events[rec.indexOf(Kind::Initialized)];
        QCOMPARE(init.size, QSize(1280, 720));
        QVERIFY2(qAbs(init.durationMs - 4000) < 200, qPrintable(QString::number(init.durationMs)));
        QCOMPARE(rec.indexOf(Kind::Initialized), 0); // nothing but errors comes before it
        QCOMPARE(rec.count(Kind::Initialized), 1);
        QCOMPARE(rec.indexOf(Kind::Error), -1);

        // The output receives real frames of the video's size.
        VynVideoOutput *output = backend->buildView(id).output;
        QVERIFY(output);
        QTRY_VERIFY_WITH_TIMEOUT(output->frameCount() > 3, kVynPlayerWaitMs);
        QVERIFY(backend->playerFor(id));
        QTRY_VERIFY_WITH_TIMEOUT(vynWait(backend->getPosition(id)) > 300, kVynPlayerWaitMs);

        vynWait(backend->dispose(id));
        QCOMPARE(backend->tablesHolding(id), 0);
        QVERIFY(!backend->playerFor(id));
        QCOMPARE(vynWait(backend->getPosition(id)), 0);
    }

    void audioFileWithDurationIsInitialisedWithoutSettling()
    {
        // The backend's own record of the start says whether it waited the settle delay; the time a
        // loaded machine takes to open the file says nothing about it.
        const qint64 id = vynWait(backend->create(VynDataSource::file(vynStream(VynTestStreams::Kind::AudioFile))));
        Recorder rec;
        rec.listen(backend->videoEventsFor(id));
        QTRY_VERIFY_WITH_TIMEOUT(rec.indexOf(Kind::Initialized) >= 0, kVynPlayerWaitMs);
        const VynPlayerEvent &init = rec.events[rec.indexOf(Kind::Initialized)];
        QCOMPARE(init.size, QSize(0, 0));
        QVERIFY2(qAbs(init.durationMs - 3000) < 200, qPrintable(QString::number(init.durationMs)));
        QVERIFY(!backend->startWasSettled(id));
        vynWait(backend->dispose(id));
    }

    void liveRadioIsInitialisedAfterSettling_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("contentType");
        QTest::newRow("aac radio") << int(VynTestStreams::Kind::RadioAac) << QByteArray("audio/aac");
        QTest::newRow("mp3 radio") << int(VynTestStreams::Kind::RadioMp3) << QByteArray("audio/mpeg");
    }
    void liveRadioIsInitialisedAfterSettling()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, contentType);
        const auto k = VynTestStreams::Kind(kind);
        VynTestLiveFeed feed;
        feed.addStream("/radio", vynStream(k), VynTestStreams::durationMs(k), contentType);
        QVERIFY(feed.listen());

        // Started before the open: the settle timer starts after it, so nothing here runs early.
        QElapsedTimer sinceOpen;
        sinceOpen.start();
        const qint64 id = vynWait(backend->create(VynDataSource::network(feed.url("/radio").toString())));
        Recorder rec;
        rec.listen(backend->videoEventsFor(id));
        QTRY_VERIFY_WITH_TIMEOUT(rec.indexOf(Kind::Initialized) >= 0, kVynPlayerWaitMs);
        const qint64 elapsed = sinceOpen.elapsed();
        const VynPlayerEvent &init = rec.events[rec.indexOf(Kind::Initialized)];
        QCOMPARE(init.durationMs, 0);
        QCOMPARE(init.size, QSize(0, 0));
        // Not before the settle delay that follows both the open and the track list (a coarse timer
        // may fire up to 5 % early).
        QVERIFY2(elapsed >= VynWindowsVideo::settleMs * 95 / 100 - 1, qPrintable(QString::number(elapsed)));
        QVERIFY(backend->startWasSettled(id));
        QCOMPARE(rec.indexOf(Kind::Error), -1);
        // The stream really plays.
        QTRY_VERIFY_WITH_TIMEOUT(vynWait(backend->getPosition(id)) > 300, kVynPlayerWaitMs);
        vynWait(backend->dispose(id));
    }

    void onlyWebAddressesReachTheEngine_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("local file address") << "file:///etc/hosts" << false;
        QTest::newRow("bare path") << "/etc/hosts" << false;
        QTest::newRow("data address") << "data:video/mp2t;base64,AAAA" << false;
        QTest::newRow("udp") << "udp://127.0.0.1:1234" << false;
        QTest::newRow("rtmp") << "rtmp://127.0.0.1/live/x" << false;
        QTest::newRow("engine protocol") << "av://lavfi:testsrc" << false;
        QTest::newRow("ffmpeg concat") << "concat:/etc/hosts|/etc/passwd" << false;
        QTest::newRow("http without host") << "http:///live/x.ts" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("http") << "http://127.0.0.1:1/live/x.ts" << true;
        QTest::newRow("https in capitals") << "HTTPS://127.0.0.1:1/x.m3u8" << true;
    }
    void onlyWebAddressesReachTheEngine()
    {
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        QCOMPARE(vynIsPlayableAddress(address), accepted);
        if (accepted)
            return; // an accepted address plays like any other (the tests above)
        QString refused;
        try {
            vynWait(backend->create(VynDataSource::network(address)));
        } catch (const VynArgumentError &e) {
            refused = e.message();
        }
        QCOMPARE(refused, QStringLiteral("Adresse de lecture non prise en charge"));
    }

    void disposeDuringOpeningSilencesThePlayer()
    {
        auto task = backend->create(VynDataSource::file(vynStream(VynTestStreams::Kind::Video720p)));
        // The create step waits for mpv to accept the file; the player already has an id.
        const QList<qint64> ids = backend->playerIds();
        QVERIFY(!ids.isEmpty());
        const qint64 id = ids.last();
        Recorder rec;
        rec.listen(backend->videoEventsFor(id));
        vynWait(backend->dispose(id));
        QCOMPARE(vynWait(std::move(task)), id);
        QTest::qWait(700); // a video is normally initialised well within this
        QVERIFY2(rec.events.isEmpty(), "no event after dispose");
        QCOMPARE(backend->tablesHolding(id), 0);
        try {
            backend->buildView(id);
            QFAIL("buildView of a disposed player must fail");
        } catch (const VynStateError &e) {
            QCOMPARE(e.message(), QStringLiteral("VideoPlayer for textureId %1 is not found, Check if its disposed.").arg(id));
        }
    }

    void unknownIdsAndMissingAddress()
    {
        const qint64 unknown = 987654;
        for (auto call : {0, 1}) {
            try {
                if (call == 0)
                    backend->buildView(unknown);
                else
                    backend->videoEventsFor(unknown);
                QFAIL("must throw");
            } catch (const VynStateError &e) {
                QCOMPARE(e.message(), QStringLiteral("VideoPlayer for textureId 987654 is not found, Check if its disposed."));
            }
        }
        // Controls on an unknown id do nothing and succeed.
        vynWait(backend->play(unknown));
        vynWait(backend->setVolume(unknown, 0.3));
        vynWait(backend->dispose(unknown));
        QVERIFY(vynWait(backend->getAudioTracks(unknown)).isEmpty());

        const int before = backend->playerIds().size();
        VynDataSource source;
        source.uri.reset();
        try {
            vynWait(backend->create(source));
            QFAIL("create without an address must fail");
        } catch (const VynArgumentError &e) {
            QCOMPARE(e.message(), QStringLiteral("uri must not be null"));
        }
        QCOMPARE(backend->playerIds().size(), before); // nothing was opened
    }

    void volumeLoopingAndAudioTracks()
    {
        const qint64 id = vynWait(backend->create(VynDataSource::file(vynStream(VynTestStreams::Kind::FilmTwoLanguages))));
        Recorder rec;
        rec.listen(backend->videoEventsFor(id));
        QTRY_VERIFY_WITH_TIMEOUT(rec.indexOf(Kind::Initialized) >= 0, kVynPlayerWaitMs);
        VynEnginePlayer *player = backend->playerFor(id);

        vynWait(backend->setVolume(id, 0.5));
        QCOMPARE(player->propertyDouble("volume"), 50.0);

        vynWait(backend->setLooping(id, true));
        QCOMPARE(player->propertyString("loop-file"), QStringLiteral("no"));
        QCOMPARE(player->propertyString("loop-playlist"), QStringLiteral("no"));

        const QList<VynAudioTrack> tracks = vynWait(backend->getAudioTracks(id));
        QCOMPARE(tracks.size(), 2);
        for (const auto &t : tracks)
            QVERIFY(t.id != "auto" && t.id != "no");
        QCOMPARE(tracks[0].language, std::optional<QString>("fre"));
        QCOMPARE(tracks[1].label, std::optional<QString>("English"));
        QVERIFY(tracks[0].selected);
        QVERIFY(!tracks[1].selected);

        vynWait(backend->selectAudioTrack(id, tracks[1].id));
        QTRY_VERIFY_WITH_TIMEOUT(vynWait(backend->getAudioTracks(id)).value(1).selected, kVynPlayerWaitMs);
        QVERIFY_THROWS_EXCEPTION(VynStateError, vynWait(backend->selectAudioTrack(id, "77")));

        vynWait(backend->dispose(id));
    }

    void initDisposesEveryPlayer()
    {
        const QString file = vynStream(VynTestStreams::Kind::AudioFile);
        const qint64 a = vynWait(backend->create(VynDataSource::file(file)));
        const qint64 b = vynWait(backend->create(VynDataSource::file(file)));
        QVERIFY(a != b);
        vynWait(backend->init());
        QVERIFY(backend->playerIds().isEmpty());
        QCOMPARE(backend->tablesHolding(a) + backend->tablesHolding(b), 0);
    }

    void engineErrorTexts_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("mustContain");
        QTest::newRow("missing file") << QStringLiteral("/nonexistent/vyn-missing.ts") << QStringLiteral("No such file");
        // The "tcp: … refused" line of FFmpeg is only kept while one mpv instance exists; the open
        // failure itself always is.
        QTest::newRow("refused address") << QStringLiteral("http://user:secret@127.0.0.1:1/live/user/secret/1.ts")
                                         << QStringLiteral("Failed to open http://***@127.0.0.1:1/live/***/***/1.ts");
    }
    void engineErrorTexts()
    {
        QFETCH(QString, address);
        QFETCH(QString, mustContain);
        const qint64 id = vynWait(backend->create(address.startsWith(u'/') ? VynDataSource::file(address)
                                                                           : VynDataSource::network(address)));
        Recorder rec;
        rec.listen(backend->videoEventsFor(id));
        QTRY_VERIFY_WITH_TIMEOUT(rec.indexOf(Kind::Error) >= 0, kVynPlayerWaitMs);
        QTest::qWait(200);
        QCOMPARE(rec.indexOf(Kind::Initialized), -1);
        QStringList texts;
        for (const auto &e : rec.events) {
            QCOMPARE(e.kind, Kind::Error);
            QCOMPARE(e.code, QString());
            texts << e.message;
            QVERIFY2(!e.message.contains("secret"), qPrintable(e.message)); // credentials never shown
        }
        QVERIFY2(texts.join('\n').contains(mustContain, Qt::CaseInsensitive), qPrintable(texts.join('\n')));
        vynWait(backend->dispose(id));
    }

    void errorTextRules_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("noAudioOutput");
        QTest::newRow("file module") << "file" << "Cannot open file 'x': No such file\n" << "Cannot open file 'x': No such file" << false;
        QTest::newRow("stream module") << "stream" << " Failed to open http://h/a?token=abc " << "Failed to open http://h/a?token=***" << false;
        QTest::newRow("ffmpeg tcp") << "ffmpeg" << "tcp: Connection refused" << "tcp: Connection refused" << false;
        QTest::newRow("ffmpeg other") << "ffmpeg" << "http: HTTP error 404" << "" << false;
        QTest::newRow("other module") << "vo/libmpv" << "something" << "" << false;
        QTest::newRow("decoder") << "vd" << "Could not open codec." << "Could not open codec." << false;
        // Without sound the picture plays on: the player's summary is a notice, not an error.
        QTest::newRow("no audio device") << "cplayer" << "Could not open/initialize audio device -> no sound.\n" << "" << true;
        QTest::newRow("player error") << "cplayer" << "Failed to recognize file format." << "Failed to recognize file format." << false;
        // One driver failing says nothing yet: the next one may open.
        QTest::newRow("audio driver") << "ao/alsa" << "Playback open error: No such file or directory" << "" << false;
        QTest::newRow("audio drivers") << "ao" << "Failed to initialize audio driver 'sdl'" << "" << false;
    }
    void errorTextRules()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(bool, noAudioOutput);
        QCOMPARE(VynEnginePlayer::errorTextFor(prefix, text), expected);
        QCOMPARE(VynEnginePlayer::isAudioOutputFailure(prefix, text.trimmed()), noAudioOutput);
    }
};

QTEST_MAIN(TestWindowsVideo)
#include "tst_windows_video.moc"
