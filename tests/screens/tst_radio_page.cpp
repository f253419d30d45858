// The radio page's state on a real live cache file and real playback (generated sound-only streams,
// libmpv): which categories are radio, the stations and counts, the notices, a newer station that
// wins over one still starting, a station that fails, and a machine without any sound output.
#include "vyn_async.h"
#include "vyn_library.h"
#include "vyn_media_test_setup.h"
#include "vyn_radio_page_state.h"
#include "vyn_test_stream_faults.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <memory>

namespace {
using Mode = VynTestStreamFaults::Mode;

QJsonObject station(const QString &id, const QString &name, const QString &category, const QString &url)
{
    return {{"stream_id", id}, {"name", name}, {"category_id", category}, {"stream_icon", ""}, {"url", url}};
}

QStringList entries(const VynRadioPageState &state)
{
    QStringList out;
    for (const auto &e : state.categoryEntries())
        out << QStringLiteral("%1=%2").arg(e.name).arg(e.count);
    return out;
}

// No sound output at all: ALSA without a default device (the test's own configuration).
bool withoutSoundDevice()
{
    return qEnvironmentVariable("ALSA_CONFIG_PATH").endsWith(QLatin1String("no-sound-device.conf"));
}
} // namespace

class TstRadioPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<VynLibrary> m_library;
    VynTestStreamFaults m_streams;

    QString data() const { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
    void writeCache(const QJsonObject &cache)
    {
        QDir().mkpath(data());
        QFile f(data() + QStringLiteral("/vyn_live_cache.json"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(cache).toJson());
    }
    // Three stations in "Radio FM", one in "Musique", a news channel; one station is dead.
    void writeStations()
    {
        writeCache({{"categories", QJsonArray{QJsonObject{{"id", "1"}, {"name", "Informations"}},
                                              QJsonObject{{"id", "8"}, {"name", "Radio FM"}},
                                              QJsonObject{{"id", "9"}, {"name", "Musique"}}}},
                    {"channels", QJsonArray{station("101", "Info TV", "1", m_streams.url(QStringLiteral("/a.aac"))),
                                            station("801", "Alpha FM", "8", m_streams.url(QStringLiteral("/a.aac"))),
                                            station("802", "Beta FM", "8", m_streams.url(QStringLiteral("/b.aac"))),
                                            station("803", "Gamma FM", "8", m_streams.url(QStringLiteral("/c.aac"))),
                                            station("804", "Morte", "8", VynTestStreamFaults::refusedUrl(QStringLiteral("/x.aac"))),
                                            station("901", "Delta", "9", m_streams.url(QStringLiteral("/d.aac")))}}});
    }
    std::unique_ptr<VynRadioPageState> page()
    {
        auto state = std::make_unique<VynRadioPageState>(m_library.get());
        QSignalSpy loaded(state.get(), &VynCategoryPageState::loaded);
        state->start();
        [&] { QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 10000); }();
        return state;
    }
    void playAndWait(VynRadioPageState &state, int index)
    {
        vynWait(state.play(index), 40000);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        vynMediaTestInit(withoutSoundDevice() ? VynTestSound::Device : VynTestSound::NullOutput);
        const QString aac = vynStream(VynTestStreams::Kind::RadioAac);
        const int ms = VynTestStreams::durationMs(VynTestStreams::Kind::RadioAac);
        for (const auto *path : {"/a.aac", "/b.aac", "/c.aac", "/d.aac"})
            m_streams.addStream(QString::fromLatin1(path), Mode::Live, aac, ms);
        QVERIFY(m_streams.listen());
    }
    void init()
    {
        QDir(data()).removeRecursively();
        QDir().mkpath(data());
        m_library = std::make_unique<VynLibrary>(m_dir.filePath(QUuid::createUuid().toString() + QStringLiteral(".sqlite")),
                                                 QStringLiteral("VYN test ") + QUuid::createUuid().toString());
        vynWaitFor(m_library->init());
    }
    void cleanup()
    {
        m_library.reset();
        // Every player of the case is gone before the next.
        QTRY_VERIFY_WITH_TIMEOUT(VynWindowsVideo::current()->playerIds().isEmpty(), 10000);
    }
    void cleanupTestCase() { vynMediaTestCleanup(); }

    void radioCategories_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("radio");
        QTest::newRow("Music Hits") << "Music Hits" << true;
        QTest::newRow("Radio FM") << "Radio FM" << true;
        QTest::newRow("Musique française") << "Musique française" << true;
        QTest::newRow("capitals") << "RADIOS DU MONDE" << true;
        QTest::newRow("fm inside a word") << "Alfmega" << true;
        QTest::newRow("Informations") << "Informations" << false;
        QTest::newRow("empty") << "" << false;
    }
    void radioCategories()
    {
        QFETCH(QString, name);
        QFETCH(bool, radio);
        QCOMPARE(vynIsRadioPageCategory(name), radio);
    }

    void stationsFromTheLiveCache()
    {
        writeCache({{"categories", QJsonArray{QJsonObject{{"id", 8}, {"name", " Radio FM "}}, QJsonObject{{"id", "9"}, {"name", "Musique"}},
                                              QJsonObject{{"id", "1"}, {"name", "Sport"}}, "not an object"}},
                    {"channels", QJsonArray{station("1", "Stade TV", "1", "http://127.0.0.1:9/1.ts"),
                                            station("2", "  ", "8", "http://127.0.0.1:9/2.aac"),
                                            station("3", "Classique", " 8 ", "http://127.0.0.1:9/3.aac"), 7}}});
        auto state = page();
        QVERIFY(state->loadError().isEmpty());
        // The empty radio category is listed; the sports one is not.
        QCOMPARE(entries(*state), (QStringList{"Toutes les radios=2", "Radio FM=2", "Musique=0"}));
        QCOMPARE(state->visibleItem(0).name, QStringLiteral("Radio")); // a station without a name
        QCOMPARE(state->statusText(), QString());
        QCOMPARE(state->currentName(), QStringLiteral("Radio"));
        QSignalSpy panel(state.get(), &VynRadioPageState::playbackChanged);
        state->selectCategory(2);
        QCOMPARE(state->visibleCount(), 0);
        QVERIFY(!state->hasCurrent());
        QVERIFY(!panel.isEmpty()); // the panel hears that its station went
    }

    void notices_data()
    {
        QTest::addColumn<QJsonObject>("cache"); // empty: no file at all
        QTest::addColumn<bool>("noPlaylist");
        QTest::addColumn<QString>("status");
        QTest::newRow("no live cache") << QJsonObject() << true << QString();
        QTest::newRow("no channel list") << QJsonObject{{"categories", QJsonArray{}}} << true << QString();
        QTest::newRow("another source's cache")
            << QJsonObject{{"source", "someone-else"}, {"categories", QJsonArray{}}, {"channels", QJsonArray{}}} << true << QString();
        QTest::newRow("no radio category")
            << QJsonObject{{"categories", QJsonArray{QJsonObject{{"id", "1"}, {"name", "Informations"}}}},
                           {"channels", QJsonArray{station("1", "Info", "1", "http://127.0.0.1:9/1.ts")}}}
            << false << VynRadioPageState::noRadioText;
    }
    void notices()
    {
        QFETCH(QJsonObject, cache);
        QFETCH(bool, noPlaylist);
        QFETCH(QString, status);
        if (!cache.isEmpty())
            writeCache(cache);
        auto state = page();
        QCOMPARE(state->noPlaylist(), noPlaylist);
        QCOMPARE(state->statusText(), status);
        QCOMPARE(state->failed(), false);
        QCOMPARE(state->visibleCount(), 0);
        vynWait(state->play(0)); // nothing to play
        QVERIFY(!state->controller());
    }

    // A second station replaces the first; a third chosen before the second started wins; a dead one
    // leaves the one that plays; another category keeps it in the panel.
    void newestChoiceWins()
    {
        if (withoutSoundDevice())
            QSKIP("needs a sound output");
        writeStations();
        auto state = page();
        QCOMPARE(entries(*state), (QStringList{"Toutes les radios=5", "Radio FM=4", "Musique=1"}));

        playAndWait(*state, 0);
        QPointer<PlayerController> alpha = state->controller();
        QVERIFY(alpha);
        QVERIFY(state->playing());
        QCOMPARE(state->currentName(), QStringLiteral("Alpha FM"));
        const qint64 at = alpha->status().positionMs;
        QTRY_VERIFY_WITH_TIMEOUT(alpha->status().positionMs >= at + 1000, kVynPlayerWaitMs);
        QTRY_COMPARE(m_library->history().value(0).id, QStringLiteral("801"));
        QCOMPARE(m_library->history().value(0).kind, QStringLiteral("RADIO"));

        // B, then C before B has started: only C is installed, A and B are released.
        QList<PlayerController *> shown;
        connect(state.get(), &VynRadioPageState::playbackChanged, this, [&] {
            if (state->controller() && state->controller() != alpha && !shown.contains(state->controller()))
                shown << state->controller();
        });
        vynDetach(state->play(1));
        playAndWait(*state, 2);
        QTRY_COMPARE_WITH_TIMEOUT(state->playingId(), QStringLiteral("803"), 40000);
        QVERIFY(state->playing());
        QCOMPARE(shown.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!alpha, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(VynWindowsVideo::current()->playerIds().size(), 1, 10000);
        QTRY_COMPARE(m_library->history().value(0).id, QStringLiteral("803"));
        QVERIFY(std::none_of(m_library->history().cbegin(), m_library->history().cend(),
                             [](const VynMedia &m) { return m.id == QLatin1String("802"); }));

        // A dead station: the message, and Gamma plays on.
        PlayerController *gamma = state->controller();
        playAndWait(*state, 3);
        QCOMPARE(state->statusText(), VynRadioPageState::failedText);
        QVERIFY(state->failed());
        QCOMPARE(state->controller(), gamma);
        QVERIFY(state->playing());
        QCOMPARE(state->currentName(), QStringLiteral("Gamma FM"));

        // Another category: the panel keeps Gamma, play/pause still drives it, the favourite is Gamma.
        state->selectCategory(2);
        QCOMPARE(state->visibleCount(), 1);
        QCOMPARE(state->currentName(), QStringLiteral("Gamma FM"));
        state->togglePlayback();
        QTRY_VERIFY(!state->playing());
        state->togglePlayback();
        QTRY_VERIFY(state->playing());
        QVERIFY(!state->currentFavorite());
        state->toggleFavorite();
        QTRY_VERIFY(state->currentFavorite());
        QCOMPARE(m_library->favorites().value(0).id, QStringLiteral("803"));
        QCOMPARE(m_library->favorites().value(0).kind, QStringLiteral("RADIO"));

        // The page goes: its player goes with it.
        QPointer<PlayerController> last = state->controller();
        state.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!last, 10000);
    }

    // Without any sound output a station cannot be heard: the page says so at once instead of showing
    // a station that "plays" in silence, keeps no player and records nothing.
    void stationWithoutSoundOutput()
    {
        if (!withoutSoundDevice())
            QSKIP("runs as tst_radio_page_no_sound, with no sound device");
        writeStations();
        auto state = page();
        QElapsedTimer clock;
        clock.start();
        playAndWait(*state, 0);
        // A page that waited for the start time-out would take all of it.
        QVERIFY2(clock.elapsed() < VynRadioPageState::startLimitMs, "the page waited for the start time-out");
        QCOMPARE(state->statusText(), VynRadioPageState::noSoundText);
        QVERIFY(state->failed());
        QVERIFY(!state->starting());
        QVERIFY(!state->playing());
        QVERIFY(!state->controller());
        QVERIFY(m_library->history().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(VynWindowsVideo::current()->playerIds().isEmpty(), 10000);
    }
};

QTEST_MAIN(TstRadioPage)
#include "tst_radio_page.moc"
