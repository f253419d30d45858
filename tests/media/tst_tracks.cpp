// Track preferences applied to real films with several audio and subtitle languages.
#include "vyn_host_channel.h"
#include "vyn_media_test_setup.h"
#include "vyn_player_controller.h"
#include "vyn_tracks.h"

#include "vyn_error.h"

#include <QCoroTask>
#include <QTest>

namespace {
QString trackLanguage(const QList<VynEngineTrack> &tracks, const QString &id)
{
    if (id == "no" || id == "auto")
        return id;
    for (const auto &t : tracks)
        if (t.id == id)
            return t.language.isEmpty() ? t.title : t.language;
    return id; // "no" / "auto"
}
} // namespace

class TestTracks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { vynMediaTestInit(); }
    void cleanupTestCase() { vynMediaTestCleanup(); }

    void preferencesOnRealFilms_data()
    {
        QTest::addColumn<int>("film");
        QTest::addColumn<QString>("audioLanguage");
        QTest::addColumn<QString>("subtitleMode");
        QTest::addColumn<QString>("expectedAudio");    // language (or title) of the chosen audio track
        QTest::addColumn<QString>("expectedSubtitle"); // language of the chosen subtitle, or "no"
        const int two = int(VynTestStreams::Kind::FilmTwoLanguages);
        const int vostfr = int(VynTestStreams::Kind::FilmVostfr);
        QTest::newRow("fre audio is French, no subtitles") << two << "fr" << "auto" << "fre" << "no";
        QTest::newRow("preferred en: English audio, no subtitles") << two << "en" << "auto" << "eng" << "no";
        QTest::newRow("mode en: English subtitles under French audio") << two << "fr" << "en" << "fre" << "eng";
        QTest::newRow("mode off") << two << "en" << "off" << "eng" << "no";
        QTest::newRow("preferred de falls back to French") << two << "de" << "auto" << "fre" << "no";
        QTest::newRow("VOSTFR is not French audio: English, French subtitles") << vostfr << "fr" << "auto" << "eng" << "fre";
        QTest::newRow("mode en without English subtitles turns them off") << vostfr << "fr" << "en" << "eng" << "no";
    }
    void preferencesOnRealFilms()
    {
        QFETCH(int, film);
        QFETCH(QString, audioLanguage);
        QFETCH(QString, subtitleMode);
        QFETCH(QString, expectedAudio);
        QFETCH(QString, expectedSubtitle);

        PlayerController c(VynDataSource::file(vynStream(VynTestStreams::Kind(film))));
        vynWait(c.initialize());
        VynEnginePlayer *engine = VynWindowsVideo::current()->playerFor(c.playerId());
        QVERIFY(engine);
        int cues = 0;
        VynTracks tracks(&c, [&](const QString &text) { cues += text.isEmpty() ? 1 : 100; },
                         [&] { return VynTrackPreferences{audioLanguage, subtitleMode}; });
        vynWait(tracks.preferences());
        QTRY_COMPARE_WITH_TIMEOUT(trackLanguage(engine->state().tracks.audio, engine->state().audioTrack), expectedAudio, kVynPlayerWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(trackLanguage(engine->state().tracks.subtitle, engine->state().subtitleTrack), expectedSubtitle, kVynPlayerWaitMs);
        QCOMPARE(cues, 1); // one selection, one clearing of the host line

        // The lists the dialogs get: no pseudo-tracks.
        const auto subtitles = vynWait(tracks.subtitles());
        for (const auto &e : subtitles)
            QVERIFY(e.value("id") != "no" && e.value("id") != "auto");
        vynWait(c.dispose());
    }

    void subtitleSelectionAndCues()
    {
        PlayerController c(VynDataSource::file(vynStream(VynTestStreams::Kind::FilmTwoLanguages)));
        vynWait(c.initialize());
        QString lastCue = "unset";
        VynTracks tracks(&c, [&](const QString &text) { lastCue = text; });
        QVERIFY(!VynTracks::hostHandlerInstalled());
        tracks.attach();
        QVERIFY(VynTracks::hostHandlerInstalled());
        QCOMPARE(VynTracks::attachedFor(c.playerId()), &tracks);

        // A cue from the host reaches the attached tracks; other calls are ignored.
        VynHostChannel::subtitles().receive("subtitleCue", QVariantMap{{"playerId", c.playerId()}, {"text", "Salut"}});
        QCOMPARE(lastCue, QString("Salut"));
        VynHostChannel::subtitles().receive("other", QVariantMap{{"playerId", c.playerId()}, {"text", "x"}});
        VynHostChannel::subtitles().receive("subtitleCue", QVariant(QStringLiteral("not a map")));
        QCOMPARE(lastCue, QString("Salut"));

        const auto entries = vynWait(tracks.subtitles());
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[1].value("language").toString(), QString("eng"));
        QCOMPARE(entries[1].value("label").toString(), QString("English"));
        vynWait(tracks.selectSubtitle(entries[1]));
        VynEnginePlayer *engine = VynWindowsVideo::current()->playerFor(c.playerId());
        QTRY_COMPARE_WITH_TIMEOUT(engine->state().subtitleTrack, entries[1].value("id").toString(), kVynPlayerWaitMs);
        QCOMPARE(lastCue, QString());
        // The view gets the line of the chosen track.
        vynWait(c.play());
        QTRY_COMPARE_WITH_TIMEOUT(engine->state().subtitleText, QString("Hello"), kVynPlayerWaitMs);

        // A track that is not there fails; none turns subtitles off.
        QVERIFY_THROWS_EXCEPTION(VynStateError, vynWait(tracks.selectSubtitle(VynSubtitleEntry{{"id", "99"}})));
        vynWait(tracks.selectSubtitle(std::nullopt));
        QTRY_COMPARE_WITH_TIMEOUT(engine->state().subtitleTrack, QString("no"), kVynPlayerWaitMs);

        tracks.dispose();
        QVERIFY(!VynTracks::hostHandlerInstalled());
        QVERIFY(!VynTracks::attachedFor(c.playerId()));
        // Inactive tracks select nothing.
        const QString before = engine->state().audioTrack;
        VynTracks inactive(&c, {}, [] { return VynTrackPreferences{"en", "en"}; });
        inactive.dispose();
        vynWait(inactive.preferences());
        QTest::qWait(100);
        QCOMPARE(engine->state().audioTrack, before);
        vynWait(c.dispose());
    }

    void unknownPlayerGoesToTheHostChannel()
    {
        // Disposed controller: the backend no longer knows its id, the host does not answer.
        PlayerController c(VynDataSource::file(vynStream(VynTestStreams::Kind::AudioFile)));
        vynWait(c.initialize());
        vynWait(c.dispose());
        VynTracks tracks(&c);
        QVERIFY_THROWS_EXCEPTION(VynStateError, vynWait(tracks.subtitles()));
        QVERIFY_THROWS_EXCEPTION(VynStateError, vynWait(tracks.selectSubtitle(std::nullopt)));
        vynWait(tracks.preferences()); // swallowed
    }
};

QTEST_MAIN(TestTracks)
#include "tst_tracks.moc"
