// The live TV page's state on real data and real playback: the columns built from the live cache,
// the legacy lists, favourites that follow the library, the double OK and zapping.
#include "vyn_async.h"
#include "vyn_library.h"
#include "vyn_live_cache.h"
#include "vyn_live_session.h"
#include "vyn_live_tv_page_state.h"
#include "vyn_media_index.h"
#include "vyn_media_test_setup.h"
#include "vyn_source_policy.h"
#include "vyn_test_stream_faults.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>
#include <memory>

namespace {
using Mode = VynTestStreamFaults::Mode;

// Builds one channel entry of the cache. The guide id is derived from the name alone, so "Beta TV"
// gives "betatv.fr" for both stream ids 2 and 3, and these two entries become one channel with two
// sources.
QJsonObject channel(const QString &id, const QString &name, const QString &category, const QString &url)
{
    // The guide id makes two offers of one channel merge.
    return {{"stream_id", id}, {"name", name}, {"category_id", category}, {"stream_icon", ""},
            {"epg_channel_id", name.toLower().remove(u' ') + QStringLiteral(".fr")}, {"url", url}};
}

// Flattens the category column to texts such as "Infos=2", so that one comparison checks names,
// counts and order together.
QStringList names(const QList<VynCategoryEntry> &entries)
{
    QStringList out;
    for (const auto &e : entries)
        out << QStringLiteral("%1=%2").arg(e.name).arg(e.count);
    return out;
}
} // namespace

class TstLiveTvPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Page states hold this library by raw pointer. They are locals of the tests, so they are gone
    // before cleanup() destroys it.
    std::unique_ptr<VynLibrary> m_library;
    VynTestStreamFaults m_streams;
    // The page's time in microseconds, read through the lambda given in page(). It moves only when
    // a test adds to it, so the delay between two OKs doesn't depend on how long playback takes to
    // start.
    qint64 m_nowUs = 0;
    // Counts the calls of the refresh given to the page, which shows whether a start was content
    // with the stored data.
    int m_refreshes = 0;

    QString data() const { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
    // Replaces the whole cache file. Call it before page(), since the columns are built from the
    // file at start; the file is closed when this function returns.
    void writeCache(const QJsonArray &categories, const QJsonArray &channels)
    {
        QDir().mkpath(data());
        QFile f(data() + QStringLiteral("/vyn_live_cache.json"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(QJsonObject{{"categories", categories}, {"channels", channels}}).toJson());
    }
    // Alpha and Gamma in Infos; Beta in two bouquets both named Sport (one channel, two categories),
    // Delta in the first; an empty category and one without a name.
    void writeStandardCache()
    {
        writeCache(QJsonArray{QJsonObject{{"id", "1"}, {"name", "Infos"}}, QJsonObject{{"id", "2"}, {"name", "Sport"}},
                              QJsonObject{{"id", "3"}, {"name", "Vide"}}, QJsonObject{{"id", "4"}},
                              QJsonObject{{"id", "5"}, {"name", "Sport"}}},
                   QJsonArray{channel("1", "Alpha TV", "1", m_streams.url(QStringLiteral("/a.ts"))),
                              channel("2", "Beta TV", "2", m_streams.url(QStringLiteral("/b.ts"))),
                              channel("3", "Beta TV", "5", m_streams.url(QStringLiteral("/b2.ts"))),
                              channel("4", "Gamma TV", "1", m_streams.url(QStringLiteral("/c.ts"))),
                              channel("5", "Delta TV", "2", m_streams.url(QStringLiteral("/d.ts")))});
    }
    // Returns a page that has finished loading. Its refresh always fails, so whatever it shows
    // comes from the cache, the legacy keys or the library.
    std::unique_ptr<VynLiveTvPageState> page()
    {
        // The co_return is never reached, but it makes the lambda a coroutine. Without it the
        // exception would leave the call itself and not be carried by the returned task.
        auto refresh = [this]() -> QCoro::Task<QStringList> {
            ++m_refreshes;
            throw std::runtime_error("no server");
            co_return QStringList();
        };
        auto state = std::make_unique<VynLiveTvPageState>(m_library.get(), refresh, [this] { return m_nowUs; });
        // Connected before start(), so that a load which ends at once is counted too.
        QSignalSpy loaded(state.get(), &VynLiveTvPageState::loaded);
        state->start();
        // On a timeout the QTRY macro executes a plain return, which doesn't compile in a function
        // that returns a pointer. The lambda called on the spot gives it a void function to return
        // from.
        [&] { QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 10000); }();
        return state;
    }
    // Gives the library record of the channel in a row of the list now shown. The same row means
    // another channel after a change of category, so take the record before switching.
    VynMedia mediaOf(VynLiveTvPageState &state, int row)
    {
        auto *model = static_cast<VynChannelListModel *>(state.channels());
        return vynChannelMedia(model->channelAt(row));
    }
    // Makes the named channels (of "Toutes les chaînes") favourites, then shows "Favoris".
    void favour(VynLiveTvPageState &state, const QStringList &channels)
    {
        // The full list keeps its rows while favourites change. Walking "Favoris" here would shift
        // the rows under the loop. Each match is toggled, so a channel that is already a favourite
        // would be removed.
        state.selectCategory(0);
        auto *model = static_cast<VynChannelListModel *>(state.channels());
        for (int row = 0; row < model->size(); ++row)
            if (channels.contains(model->channelAt(row).name))
                vynWaitFor(m_library->toggleFavorite(mediaOf(state, row)));
        state.selectCategory(1);
    }
    // Reads the rows through the model's public interface, as a view does, and so checks what the
    // roles deliver too.
    QStringList visibleNames(VynLiveTvPageState &state)
    {
        QStringList out;
        auto *model = state.channels();
        for (int row = 0; row < model->rowCount(); ++row)
            out << model->index(row).data(VynChannelListModel::NameRole).toString();
        return out;
    }

private slots:
    void initTestCase()
    {
        // Must come before any use of data(): test mode moves the standard locations to a test
        // folder, and init() deletes that folder with all its content.
        QStandardPaths::setTestModeEnabled(true);
        vynMediaTestInit();
        const QString live = vynStream(VynTestStreams::Kind::Live360p);
        const int ms = VynTestStreams::durationMs(VynTestStreams::Kind::Live360p);
        // One recording serves all five addresses, so each channel and both sources of Beta can be
        // played and only the address tells them apart.
        for (const auto *path : {"/a.ts", "/b.ts", "/b2.ts", "/c.ts", "/d.ts"})
            m_streams.addStream(QString::fromLatin1(path), Mode::Live, live, ms);
        QVERIFY(m_streams.listen());
    }
    void init()
    {
        // Removes the cache file left by the test before. Otherwise the tests on a missing cache
        // and on the legacy lists would find live data.
        QDir(data()).removeRecursively();
        QDir().mkpath(data()); // the application's data folder exists once its preferences are open
        // The table is reached through a static function and belongs to no page, so a new page
        // alone would not reset it between tests.
        VynSourcePolicy::resetHealthTable();
        // A fresh file and service name for each test: no favourites, history or legacy keys carry
        // over.
        m_library = std::make_unique<VynLibrary>(m_dir.filePath(QUuid::createUuid().toString() + QStringLiteral(".sqlite")),
                                                 QStringLiteral("VYN test ") + QUuid::createUuid().toString());
        vynWaitFor(m_library->init());
        m_nowUs = 0;
        m_refreshes = 0;
    }
    void cleanup() { m_library.reset(); }
    void cleanupTestCase() { vynMediaTestCleanup(); }

    void columnsFromTheLiveCache()
    {
        writeStandardCache();
        auto state = page();
        QVERIFY(state->hasLiveData());
        // Five entries make four channels because the two Betas merge. Infos has Alpha and Gamma,
        // the first Sport Beta and Delta, the second Sport only Beta. The category counts add up
        // to 5, one more than the full list.
        QCOMPARE(m_refreshes, 0);
        // Beta counts in both of its categories; a category without a name and one without channels are listed.
        QCOMPARE(names(state->categoryEntries()), (QStringList{"Toutes les chaînes=4", "Favoris=0", "Infos=2", "Sport=2",
                                                               "Vide=0", "Sans catégorie=0", "Sport=1"}));
        // Positions, not names, identify a category, as two are called Sport. The two fixed
        // entries come first, so the fifth category of the cache is at 4 + 2 = 6.
        state->selectCategory(6);
        QCOMPARE(state->visibleCount(), 1);
        QCOMPARE(state->currentName(), QStringLiteral("Beta TV"));
        state->selectCategory(3);
        QCOMPARE(state->visibleCount(), 2);
        QCOMPARE(state->currentName(), QStringLiteral("Beta TV")); // listed once though two of its sources are there
        state->selectCategory(4);
        QCOMPARE(state->visibleCount(), 0);
        QCOMPARE(state->currentName(), QStringLiteral("Aucune chaîne"));
        QCOMPARE(state->currentChannelTitle(), QStringLiteral("VYN PLAYER"));
        vynWaitFor(state->onChannelOk(0)); // nothing to play
        QVERIFY(!state->session()->controller());
    }

    void noCacheAndAFailingRefreshStaysEmpty()
    {
        auto state = page();
        // Exactly one attempt is made, and its failure still ends the load: page() has seen the
        // loaded signal. Only the two fixed entries remain.
        QCOMPARE(m_refreshes, 1);
        QVERIFY(!state->hasLiveData());
        QCOMPARE(names(state->categoryEntries()), (QStringList{"Toutes les chaînes=0", "Favoris=0"}));
        QCOMPARE(state->statusText(), QStringLiteral("Aucune playlist chargée"));
    }

    void legacyLists_data()
    {
        QTest::addColumn<QString>("channels");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("keysRemoved");
        QTest::newRow("a list moves into the cache")
            << "[{\"name\":\"Alpha "
               "TV\",\"stream_id\":\"1\",\"category_id\":\"1\",\"url\":\"http:\\/\\/127.0.0.1:9\\/a.ts\"},7]"
            << 1 << true;
        QTest::newRow("not JSON stays where it is") << "[{oops" << 0 << false;
        QTest::newRow("not a list stays where it is") << "{\"name\":\"Alpha TV\"}" << 0 << false;
    }
    void legacyLists()
    {
        QFETCH(QString, channels);
        QFETCH(int, shown);
        QFETCH(bool, keysRemoved);
        m_library->setValue(QStringLiteral("vyn_live_categories"), QStringLiteral("[{\"id\":\"1\",\"name\":\"Infos\"}]"));
        m_library->setValue(QStringLiteral("vyn_live_channels"), channels);
        auto state = page();
        QCOMPARE(state->visibleCount(), shown);
        QCOMPARE(!m_library->stringValue(QStringLiteral("vyn_live_channels")).has_value(), keysRemoved);
        QCOMPARE(!m_library->stringValue(QStringLiteral("vyn_live_categories")).has_value(), keysRemoved);
        QCOMPARE(QFile::exists(data() + QStringLiteral("/vyn_live_cache.json")), keysRemoved);
        if (keysRemoved)
            QCOMPARE(names(state->categoryEntries()), (QStringList{"Toutes les chaînes=1", "Favoris=0", "Infos=1"}));
    }

    void favouritesFollowTheLibrary()
    {
        writeStandardCache();
        auto state = page();
        // Row 1 is Beta. The change goes straight to the library, without a call on the page, and
        // the count of "Favoris" must still follow.
        vynWaitFor(m_library->toggleFavorite(mediaOf(*state, 1)));
        QCOMPARE(state->categoryEntries()[1].count, 1);
        state->selectCategory(1);
        QCOMPARE(state->visibleCount(), 1);
        QCOMPARE(state->currentName(), QStringLiteral("Beta TV"));
        QVERIFY(state->currentFavorite());
        // Removing the last favourite empties the list at once.
        state->toggleFavorite();
        // The page's own toggle returns nothing to wait on here, so the result is polled. An empty
        // list keeps row 0 as its selection.
        QTRY_COMPARE(state->visibleCount(), 0);
        QCOMPARE(state->selectedChannel(), 0);
        QCOMPARE(state->categoryEntries()[1].count, 0);
    }

    void favouriteSetChangesKeepTheSelection_data()
    {
        QTest::addColumn<QStringList>("favourites");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("toggled");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("selectedAfter");
        const QStringList all{"Alpha TV", "Beta TV", "Gamma TV", "Delta TV"};
        // Gamma was in row 2; once it is gone Delta moves into row 2, so the selected row number
        // stays and the channel changes.
        QTest::newRow("the selected one removed: the next") << all << "Gamma TV" << "Gamma TV"
                                                            << QStringList{"Alpha TV", "Beta TV", "Delta TV"} << "Delta TV";
        // Row 3 no longer exists in a list of three, so the selection falls back to row 2.
        QTest::newRow("the last removed: the new last") << all << "Delta TV" << "Delta TV"
                                                        << QStringList{"Alpha TV", "Beta TV", "Gamma TV"} << "Gamma TV";
        // Here the channel stays and the row number changes: without Alpha, Gamma moves from row 2
        // to row 1.
        QTest::newRow("one before it removed") << all << "Gamma TV" << "Alpha TV"
                                               << QStringList{"Beta TV", "Gamma TV", "Delta TV"} << "Gamma TV";
        // Favourites keep the order of the full list, not the order in which they were added.
        // Gamma enters between Beta and Delta, which pushes the selected Delta from row 1 to row
        // 2.
        QTest::newRow("one before it added") << QStringList{"Beta TV", "Delta TV"} << "Delta TV" << "Gamma TV"
                                             << QStringList{"Beta TV", "Gamma TV", "Delta TV"} << "Delta TV";
        QTest::newRow("one after it added") << QStringList{"Alpha TV"} << "Alpha TV" << "Delta TV"
                                            << QStringList{"Alpha TV", "Delta TV"} << "Alpha TV";
        QTest::newRow("the only one removed") << QStringList{"Beta TV"} << "Beta TV" << "Beta TV"
                                              << QStringList{} << "Aucune chaîne";
    }
    void favouriteSetChangesKeepTheSelection()
    {
        QFETCH(QStringList, favourites);
        QFETCH(QString, selected);
        QFETCH(QString, toggled);
        QFETCH(QStringList, shown);
        QFETCH(QString, selectedAfter);
        writeStandardCache();
        auto state = page();
        QHash<QString, VynMedia> media; // every channel's record, from "Toutes les chaînes"
        // Collected before the switch to "Favoris", since a channel that a case adds later has no
        // row there to take its record from.
        for (int r = 0; r < state->visibleCount(); ++r)
            media.insert(mediaOf(*state, r).title, mediaOf(*state, r));
        favour(*state, favourites);
        // Every change the model announces must add up to the rows it then has.
        QAbstractItemModelTester tester(state->channels(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int row = visibleNames(*state).indexOf(selected);
        QVERIFY(row >= 0);
        vynWait(state->onChannelOk(row), 30000);
        QCOMPARE(state->currentName(), selected);

        vynWaitFor(m_library->toggleFavorite(media.value(toggled)));
        QCOMPARE(visibleNames(*state), shown);
        QCOMPARE(state->categoryEntries()[1].count, shown.size());
        QCOMPARE(state->currentName(), selectedAfter);
        // With no favourite left, the expected name is the placeholder and indexOf gives -1; the
        // selection is then row 0.
        QCOMPARE(state->selectedChannel(), std::max(0, int(shown.indexOf(selectedAfter))));
    }

    void zappingThroughFavouritesKeepsItsPlace()
    {
        writeStandardCache();
        auto state = page();
        favour(*state, {"Alpha TV", "Beta TV", "Gamma TV", "Delta TV"});
        QCOMPARE(state->visibleCount(), 4);

        // Favourite 3 plays; the history write that follows leaves it selected and shown.
        vynWait(state->onChannelOk(2), 30000);
        // The history is written after playback has started, so the test waits for it before
        // checking that the selection was left alone.
        QTRY_COMPARE(m_library->history().size(), 1);
        QCOMPARE(state->selectedChannel(), 2);
        QCOMPARE(state->currentName(), QStringLiteral("Gamma TV"));
        QVERIFY(state->previewShown());

        // The full-screen player zaps through the page's zapper and names what it plays after each step.
        VynLiveZap *zapper = state->zapper();
        // The expected history size grows only with a channel not yet played: Gamma is there at
        // the start, Delta makes 2, Gamma again stays at 2, Beta makes 3, and the last Gamma stays
        // at 3.
        const struct { int delta; const char *title; int row; int history; } steps[] = {
            {+1, "Delta TV", 3, 2}, {-1, "Gamma TV", 2, 2}, {-1, "Beta TV", 1, 3}, {+1, "Gamma TV", 2, 3}};
        for (const auto &step : steps) {
            PlayerController *controller = vynWait(zapper->zap(step.delta), 30000);
            QVERIFY(controller);
            QTRY_COMPARE(m_library->history().size(), step.history);
            QCOMPARE(m_library->history().first().title, QString::fromUtf8(step.title));
            QCOMPARE(zapper->titleOf(), QString::fromUtf8(step.title));
            QCOMPARE(state->session()->channelName(), QString::fromUtf8(step.title));
            QCOMPARE(state->selectedChannel(), step.row);
            // The zapper returns the very player that the preview holds, so the full screen and
            // the page share one playback.
            QCOMPARE(controller, state->previewController());
        }

        // Back on the page: the preview shows the channel zapped to, selected in the favourites.
        state->fullscreenClosed();
        QCOMPARE(state->selectedCategory(), 1);
        QCOMPARE(state->currentName(), QStringLiteral("Gamma TV"));
        QVERIFY(state->previewShown());
        QCOMPARE(state->statusText(), QStringLiteral("EN DIRECT"));
    }

    void doubleOkAndZapping()
    {
        writeStandardCache();
        auto state = page();
        QSignalSpy fullscreen(state.get(), &VynLiveTvPageState::fullscreenRequested);

        vynWait(state->onChannelOk(0), 30000);
        QVERIFY(state->previewShown());
        QCOMPARE(state->statusText(), QStringLiteral("EN DIRECT"));
        PlayerController *first = state->previewController();
        QTRY_COMPARE(m_library->history().size(), 1);
        QCOMPARE(m_library->history().first().id, state->previewChannelId());

        // The lists and the preview tell their own changes: a playing preview is quiet, its pause
        // and play reach the preview only, and a new selection the lists.
        QSignalSpy lists(state.get(), &VynLiveTvPageState::listsChanged);
        QSignalSpy preview(state.get(), &VynLiveTvPageState::previewChanged);
        QTest::qWait(500); // the start settles
        lists.clear();
        preview.clear();
        QTest::qWait(1000);
        QCOMPARE(preview.size(), 0);
        state->togglePlayback();
        QTRY_VERIFY(!state->previewPlaying());
        state->togglePlayback();
        QTRY_VERIFY(state->previewPlaying());
        // At least one announcement each for the pause and the play; the exact number is left
        // open.
        QVERIFY(preview.size() >= 2);
        QCOMPARE(lists.size(), 0);
        state->selectCategory(0);
        QCOMPARE(lists.size(), 1);

        // 1.2 s later: the preview goes on, nothing opens.
        m_nowUs += 1'200'000;
        // The OKs so far came at 0 and 1.2 s, too far apart to count as a double.
        vynWait(state->onChannelOk(0));
        QCOMPARE(fullscreen.size(), 0);
        // 1.0 s after that: the full screen opens, on the same player.
        m_nowUs += 1'000'000;
        // Now at 2.2 s. The delay runs from the latest OK and not from the first, otherwise this
        // one would be too late as well.
        vynWait(state->onChannelOk(0));
        QCOMPARE(fullscreen.size(), 1);
        QCOMPARE(fullscreen.first().first().value<PlayerController *>(), first);
        QCOMPARE(state->previewController(), first);
        // A third quick OK does not open it again.
        m_nowUs += 300'000;
        // At 2.5 s, only 0.3 s after the OK that opened the full screen: a pair that has opened it
        // is used up.
        vynWait(state->onChannelOk(0));
        QCOMPARE(fullscreen.size(), 1);

        // Backwards from the first channel goes to the last; forwards from the last to the first.
        PlayerController *last = vynWait(state->zapAndReturnController(-1), 30000);
        QCOMPARE(state->selectedChannel(), 3);
        QCOMPARE(state->session()->channelName(), QStringLiteral("Delta TV"));
        QCOMPARE(last, state->previewController());
        QVERIFY(last != first);
        vynWait(state->zapAndReturnController(+1), 30000);
        QCOMPARE(state->selectedChannel(), 0);
        QCOMPARE(state->session()->channelName(), QStringLiteral("Alpha TV"));
        QTRY_COMPARE(m_library->history().size(), 2); // Alpha again moves to the front; Delta stays

        // Another category: the channel keeps playing, the preview waits for it to be current again.
        state->selectCategory(3); // Sport: Beta, Delta
        // Sport starts with Beta while Alpha is playing, so the current channel and the playing
        // one differ and the preview is hidden without stopping the player.
        QVERIFY(!state->previewShown());
        QCOMPARE(state->statusText(), QStringLiteral("OK sur une chaîne pour lancer la preview"));
        QVERIFY(state->session()->controller()->status().playing);
        state->selectCategory(0);
        QVERIFY(state->previewShown());
    }

    // The preview's source closes and the session switches to the other one: the status under the
    // picture says it reconnects and never that the user paused; a channel whose every source fails
    // says why on the picture and is never shown live.
    void previewSaysItReconnects()
    {
        const QString live = vynStream(VynTestStreams::Kind::Live360p);
        const int ms = VynTestStreams::durationMs(VynTestStreams::Kind::Live360p);
        m_streams.addStream(QStringLiteral("/e1.ts"), Mode::DropAt, live, ms, 2000);
        m_streams.addStream(QStringLiteral("/e2.ts"), Mode::Live, live, ms);
        writeCache(QJsonArray{QJsonObject{{"id", "1"}, {"name", "Infos"}}},
                   QJsonArray{channel("1", "Echo TV", "1", m_streams.url(QStringLiteral("/e1.ts"))),
                              channel("2", "Echo TV", "1", m_streams.url(QStringLiteral("/e2.ts"))),
                              channel("3", "Mort TV", "1", m_streams.url(QStringLiteral("/missing.ts")))});
        auto state = page();
        state->selectCategory(0);
        QCOMPARE(visibleNames(*state), (QStringList{"Echo TV", "Mort TV"}));
        // What the page shows once each batch of changes is told (the view draws after it).
        QStringList statuses;
        bool queued = false;
        QObject::connect(state.get(), &VynLiveTvPageState::previewChanged, state.get(), [&] {
            if (queued)
                return;
            queued = true;
            QTimer::singleShot(0, state.get(), [&] {
                queued = false;
                if (statuses.isEmpty() || statuses.last() != state->statusText())
                    statuses << state->statusText();
            });
        });

        vynWait(state->onChannelOk(0), 30000);
        QVERIFY(state->previewShown());
        QCOMPARE(state->statusText(), QStringLiteral("EN DIRECT"));
        QVERIFY(state->session()->source()->url.endsWith("/e1.ts"));
        QTRY_VERIFY_WITH_TIMEOUT(state->session()->source()->url.endsWith("/e2.ts") && state->session()->onAir(), 40000);
        QTRY_COMPARE(state->statusText(), QStringLiteral("EN DIRECT"));
        QVERIFY2(statuses.contains(QString::fromUtf8("Reconnexion…")), qPrintable(statuses.join(" | ")));
        QVERIFY2(!statuses.contains(QStringLiteral("EN PAUSE")), qPrintable(statuses.join(" | ")));
        QVERIFY(!state->previewReconnecting());
        QVERIFY(state->previewError().isEmpty());

        // The dead channel: its error and its cause, no live status.
        statuses.clear();
        vynWait(state->onChannelOk(1), 30000);
        QCOMPARE(state->previewError(), VynLiveSession::unavailableText());
        QTRY_COMPARE_WITH_TIMEOUT(state->previewFailure(), QString::fromUtf8("Chaîne introuvable sur le serveur (404)"), 20000);
        QVERIFY(!state->previewShown());
        QVERIFY(!state->previewReconnecting());
        QVERIFY2(!statuses.contains(QStringLiteral("EN DIRECT")), qPrintable(statuses.join(" | ")));
    }
};

QTEST_MAIN(TstLiveTvPage)
#include "tst_live_tv_page.moc"
