// Favourites, history and search as a person uses them with the remote, against the local Xtream
// server: a channel made a favourite on the live page plays from the favourites in the library live
// player and fails over from its dead first source; a film found by typing "vague" plays and is then
// in the history with its progress; clearing the history asks first. Also the screenshots of the
// three modes in French, English and Arabic.
#include "vyn_e2e_case.h"
#include "vyn_test_streams.h"

#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPointer>
#include <QQueue>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

namespace {
constexpr int kPlayMs = kVynLiveStartMs;
const QList<int> kArrows{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};

// The guide id is what makes two offers of one channel merge.
QJsonObject stream(const QString &id, const QString &name, const QString &category)
{
    return {{"stream_id", id}, {"name", name}, {"category_id", category}, {"stream_icon", ""},
            {"epg_channel_id", name.section(u' ', 0, 0).toLower() + QStringLiteral(".fr")}};
}

QJsonObject film(int id, const QString &name, const QString &category)
{
    return {{"stream_id", id}, {"name", name}, {"category_id", category}, {"stream_icon", ""}, {"rating", 7.3},
            {"year", "2020"}, {"added", "100"}, {"container_extension", "mp4"}};
}
} // namespace

class TstLibraryE2e : public VynE2eCase
{
    Q_OBJECT

public:
    TstLibraryE2e()
    {
        m_shotSettleMs = 300;
    }

private:
    QVariant page(const QString &property) { return evaluate(topPage(), QStringLiteral("pageState.") + property); }

    // Moves the focus to `target` with the arrows only: tries each arrow of each stop reached, then
    // follows the shortest known path. Bounded.
    bool goTo(const QString &target, int maxKeys = 300)
    {
        QHash<QString, QHash<int, QString>> edges;
        for (int keys = 0; keys < maxKeys; ++keys) {
            const QString here = focused();
            if (here == target)
                return true;
            int key = 0;
            for (int k : kArrows)
                if (!edges.value(here).contains(k)) {
                    key = k;
                    break;
                }
            if (!key) { // the first arrow of a shortest path to a stop with an untried arrow, or to the target
                QHash<QString, int> first{{here, 0}};
                QQueue<QString> queue;
                queue.enqueue(here);
                while (!queue.isEmpty() && !key) {
                    const QString node = queue.dequeue();
                    if (node != here && (node == target || edges.value(node).size() < kArrows.size())) {
                        key = first.value(node);
                        break;
                    }
                    for (auto it = edges.value(node).cbegin(); it != edges.value(node).cend(); ++it)
                        if (!first.contains(it.value())) {
                            first.insert(it.value(), node == here ? it.key() : first.value(node));
                            queue.enqueue(it.value());
                        }
                }
                if (!key)
                    return false;
            }
            press(key);
            edges[here][key] = focused();
        }
        return focused() == target;
    }

    void backToHome()
    {
        for (int i = 0; i < 6 && topName() != QLatin1String("home-page"); ++i) {
            QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
            press(Qt::Key_Escape, 250);
        }
        QTRY_COMPARE(topName(), QStringLiteral("home-page"));
        QTRY_VERIFY(settled());
    }
    // A section of the rail from the page on top, then the library page in its mode, settled.
    void openFromRail(const QString &section)
    {
        QVERIFY2(goTo(QStringLiteral("rail-") + section), qPrintable(focused()));
        press(Qt::Key_Return, 100);
        QTRY_COMPARE(topName(), QStringLiteral("library-page"));
        QTRY_COMPARE(evaluate(topPage(), QStringLiteral("mode")).toString(), section);
        QTRY_VERIFY(settled());
        QTRY_VERIFY_WITH_TIMEOUT(!page(QStringLiteral("loading")).toBool(), 30000);
        QTRY_COMPARE(focused(), QStringLiteral("library-kind-0"));
    }
    void chooseKind(int kind)
    {
        QVERIFY(goTo(QStringLiteral("library-kind-%1").arg(kind)));
        press(Qt::Key_Return);
        QTRY_COMPARE(page(QStringLiteral("kindIndex")).toInt(), kind);
    }
    QStringList resultTitles()
    {
        QStringList titles;
        for (int row = 0; row < page(QStringLiteral("resultCount")).toInt(); ++row)
            titles << evaluate(topPage(), QStringLiteral("pageState.results.data(pageState.results.index(%1, 0), %2)")
                                              .arg(row).arg(Qt::UserRole + 1)).toString();
        return titles;
    }

private slots:
    void initTestCase()
    {
        startClean();

        const QString live = VynTestStreams::path(VynTestStreams::Kind::LiveLong);
        QVERIFY(!live.isEmpty());
        m_server.setAccount(QStringLiteral("lea"), QStringLiteral("pass"));
        for (const auto *name : {"101.ts", "202.ts", "301.ts"})
            m_server.addStreamFile(QStringLiteral("live"), QString::fromLatin1(name), live);
        m_server.setLiveDurationMs(VynTestStreams::durationMs(VynTestStreams::Kind::LiveLong));
        m_server.setCatalog(QStringLiteral("get_live_categories"),
                            QJsonArray{QJsonObject{{"category_id", "1"}, {"category_name", "Infos"}}});
        // Beta TV is offered twice; its first stream (201) does not exist.
        m_server.setCatalog(QStringLiteral("get_live_streams"),
                            QJsonArray{stream("101", "Alpha TV", "1"), stream("201", "Beta TV", "1"),
                                       stream("202", "Beta TV", "1"), stream("301", "Gamma TV", "1")});
        m_server.setCatalog(QStringLiteral("get_vod_categories"),
                            QJsonArray{QJsonObject{{"category_id", "1"}, {"category_name", "Drame"}}});
        m_server.setCatalog(QStringLiteral("get_vod_streams"),
                            QJsonArray{film(11, "Le Train du Soir", "1"), film(12, "La Vague du Nord", "1"),
                                       film(13, "Le Phare", "1")});
        for (int id : {11, 12, 13})
            m_server.addStreamFile(QStringLiteral("movie"), QStringLiteral("%1.mp4").arg(id), live);
        m_server.setCatalog(QStringLiteral("get_series_categories"),
                            QJsonArray{QJsonObject{{"category_id", "5"}, {"category_name", "Policier"}}});
        m_server.setCatalog(QStringLiteral("get_series"),
                            QJsonArray{QJsonObject{{"series_id", 30}, {"name", "Les Enquêtes"}, {"category_id", "5"},
                                                   {"cover", ""}, {"year", "2019"}, {"added", "10"}}});
        QVERIFY(m_server.start());

        startOnHome();
        enterXtreamPlaylist(QStringLiteral("lea"), QStringLiteral("pass"));
    }

    // A channel made a favourite on the live page is listed under "TV"; OK plays it in the library live
    // player on its second source (the first is dead); Back returns to its row.
    void favouriteChannelPlaysWithFailover()
    {
        backToHome();
        QTRY_VERIFY(!focused().isEmpty());
        QVERIFY(goTo(QStringLiteral("TV")));
        press(Qt::Key_Return);
        QTRY_COMPARE(topName(), QStringLiteral("live-tv-page"));
        QTRY_VERIFY_WITH_TIMEOUT(topPage()->property("loadFocused").toBool(), 20000);
        QVERIFY(goTo(QStringLiteral("tv-channel-1"))); // Beta TV, after Alpha
        press(Qt::Key_Return);
        QObject *live = topPage()->property("liveState").value<QObject *>();
        QTRY_VERIFY_WITH_TIMEOUT(live->property("previewShown").toBool(), kPlayMs);
        QCOMPARE(live->property("currentName").toString(), QStringLiteral("Beta TV"));
        QVERIFY(goTo(QStringLiteral("tv-preview-favorite")));
        press(Qt::Key_Return);
        QTRY_VERIFY(live->property("currentFavorite").toBool());
        // The live preview stops, so that the library player's start is its own.
        QVERIFY(goTo(QStringLiteral("tv-preview-playpause")));
        press(Qt::Key_Return);

        openFromRail(QStringLiteral("favorites"));
        QCOMPARE(item(QStringLiteral("library-kind-count-0"))->property("text").toString(), QStringLiteral("1"));
        shoot(QStringLiteral("library-favorites-fr"));
        press(Qt::Key_Right);
        QCOMPARE(focused(), QStringLiteral("library-result-0"));
        QCOMPARE(resultTitles(), QStringList{QStringLiteral("Beta TV")});
        QCOMPARE(item(QStringLiteral("library-preview-title"))->property("text").toString(), QStringLiteral("Beta TV"));

        press(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(topName(), QStringLiteral("library-live-player"), 10000);
        QTRY_VERIFY(settled());
        QPointer<QObject> session = evaluate(topPage(), QStringLiteral("session")).value<QObject *>();
        QVERIFY(session);
        QTRY_VERIFY2_WITH_TIMEOUT(session->property("controller").value<QObject *>() && !session->property("opening").toBool(),
                                  qPrintable(session->property("errorText").toString()), kPlayMs);
        QCOMPARE(session->property("channelName").toString(), QStringLiteral("Beta TV"));
        QCOMPARE(session->property("sourceIndex").toInt(), 1); // the first source is dead
        QVERIFY(m_server.targets().join(u' ').contains(QStringLiteral("201.ts")));
        auto *video = item(QStringLiteral("fullscreen-video"));
        QVERIFY(video);
        QTRY_VERIFY_WITH_TIMEOUT(litShare(video) > 0.2, 15000);
        QVERIFY(evaluate(topPage(), QStringLiteral("libraryPlayer.recorded")).toBool());
        // Channel up keeps the channel in this player.
        press(Qt::Key_PageUp, 300);
        QCOMPARE(session->property("channelName").toString(), QStringLiteral("Beta TV"));

        press(Qt::Key_Escape);
        QTRY_COMPARE(topName(), QStringLiteral("library-page"));
        QTRY_VERIFY(settled());
        QTRY_COMPARE(focused(), QStringLiteral("library-result-0"));
        QTRY_VERIFY(!session); // released with the player

        // "Favori" toggles it off: it leaves the list at once and the focus goes to its kind.
        QVERIFY(goTo(QStringLiteral("library-favorite")));
        press(Qt::Key_Return);
        QTRY_COMPARE(page(QStringLiteral("resultCount")).toInt(), 0);
        QTRY_COMPARE(focused(), QStringLiteral("library-kind-0"));
        QCOMPARE(item(QStringLiteral("library-kind-count-0"))->property("text").toString(), QStringLiteral("0"));
    }

    // Search: "vague" typed in the field lists the film within 500 ms of the last key, the focus
    // staying in the field; OK plays it.
    void searchFindsAndPlaysTheFilm()
    {
        QCOMPARE(topName(), QStringLiteral("library-page"));
        openFromRail(QStringLiteral("search"));
        chooseKind(1);
        QCOMPARE(page(QStringLiteral("resultCount")).toInt(), 3);
        // Page Down and Page Up move a page in the list (here to its ends) and open nothing.
        QVERIFY(goTo(QStringLiteral("library-result-0")));
        press(Qt::Key_PageDown);
        QCOMPARE(focused(), QStringLiteral("library-result-2"));
        press(Qt::Key_PageUp);
        QCOMPARE(focused(), QStringLiteral("library-result-0"));
        QCOMPARE(topName(), QStringLiteral("library-page"));
        QVERIFY(goTo(QStringLiteral("library-search")));
        // How soon the results follow the last key is measured in bench/ (library search); here the
        // last text typed is the one searched, whatever a loaded machine's timing.
        for (const char c : QByteArray("vague")) {
            QTest::keyClick(&m_window, c);
            QCOMPARE(focused(), QStringLiteral("library-search"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(page(QStringLiteral("query")).toString() == QLatin1String("vague"), kVynWindowWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(resultTitles(), QStringList{QStringLiteral("La Vague du Nord")}, kVynWindowWaitMs);
        QTRY_VERIFY(item(QStringLiteral("library-result-0")));
        QCOMPARE(focused(), QStringLiteral("library-search"));
        shoot(QStringLiteral("library-search-fr"));

        QVERIFY(goTo(QStringLiteral("library-result-0")));
        press(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(topName(), QStringLiteral("vod-player"), 10000);
        QTRY_VERIFY(settled());
        // Started and moving: the first frame shows a position of its own before play.
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(topPage(), QStringLiteral("playerState.ready")).toBool(), kPlayMs);
        const qint64 from = evaluate(topPage(), QStringLiteral("playerState.positionMs")).toLongLong();
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(topPage(), QStringLiteral("playerState.positionMs")).toLongLong() >= from + 1000, kPlayMs);
        press(Qt::Key_Escape);
        QTRY_COMPARE(topName(), QStringLiteral("library-page"));
        QTRY_VERIFY(settled());
        QTRY_COMPARE(focused(), QStringLiteral("library-result-0"));
    }

    // The three modes in English and Arabic, for the eyes (French ones are taken on the way).
    void threeModesInEnglishAndArabic()
    {
        for (const auto *language : {"en", "ar"}) {
            evaluate(stack(), QStringLiteral("VynLibrary.set('vyn_app_language', '%1')").arg(QLatin1String(language)));
            QTRY_COMPARE(evaluate(stack(), QStringLiteral("VynLibrary.languageCode")).toString(), QLatin1String(language));
            for (const auto *mode : {"favorites", "history", "search"}) {
                openFromRail(QLatin1String(mode));
                if (QLatin1String(mode) != QLatin1String("favorites"))
                    chooseKind(1);
                if (QLatin1String(mode) == QLatin1String("search")) {
                    QVERIFY(goTo(QStringLiteral("library-search")));
                    for (const char c : QByteArray("vague"))
                        QTest::keyClick(&m_window, c);
                    QTRY_COMPARE(page(QStringLiteral("resultCount")).toInt(), 1);
                } else {
                    press(QLatin1String(language) == QLatin1String("ar") ? Qt::Key_Left : Qt::Key_Right); // to the results
                }
                shoot(QStringLiteral("library-%1-%2").arg(QLatin1String(mode), QLatin1String(language)));
            }
        }
        evaluate(stack(), QStringLiteral("VynLibrary.set('vyn_app_language', 'fr')"));
        QTRY_COMPARE(evaluate(stack(), QStringLiteral("VynLibrary.languageCode")).toString(), QStringLiteral("fr"));
    }

    // The history lists the film with its progress and the channel once; clearing asks first.
    void historyShowsProgressAndClearingAsks()
    {
        openFromRail(QStringLiteral("history"));
        QCOMPARE(resultTitles(), QStringList{QStringLiteral("Beta TV")}); // recorded once
        chooseKind(1);
        QCOMPARE(resultTitles(), QStringList{QStringLiteral("La Vague du Nord")});
        QTRY_VERIFY(item(QStringLiteral("library-result-progress-0")));
        QVERIFY(item(QStringLiteral("library-result-progress-0"))->isVisible());
        QVERIFY(item(QStringLiteral("library-result-progress-0"))->width() > 0);
        shoot(QStringLiteral("library-history-fr"));

        // Cancelled: the history stays.
        QVERIFY(goTo(QStringLiteral("library-clear")));
        press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("dialog-scope")), kVynWindowWaitMs);
        QTRY_COMPARE(focused(), QStringLiteral("Annuler"));
        QVERIFY(vynFindItem(item(QStringLiteral("dialog-scope")), QStringLiteral("Confirmer")));
        shoot(QStringLiteral("library-history-clear-fr"));
        press(Qt::Key_Escape, 200);
        QTRY_VERIFY(!item(QStringLiteral("dialog-scope")));
        QTRY_COMPARE(focused(), QStringLiteral("library-clear"));
        QCOMPARE(page(QStringLiteral("resultCount")).toInt(), 1);

        // Confirmed: it is empty.
        press(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(focused(), QStringLiteral("Annuler"), kVynWindowWaitMs);
        QVERIFY(goTo(QStringLiteral("Confirmer")));
        press(Qt::Key_Return);
        QTRY_VERIFY(!item(QStringLiteral("dialog-scope")));
        QTRY_COMPARE(page(QStringLiteral("resultCount")).toInt(), 0);
        QVERIFY(item(QStringLiteral("library-no-result"))->isVisible());
        QCOMPARE(page(QStringLiteral("kindCounts")).toList(), (QVariantList{0, 0, 0, 0}));
        QVERIFY(!focused().isEmpty());
    }

    void cleanupTestCase()
    {
        backToHome();
    }
};

QTEST_MAIN(TstLibraryE2e)
#include "tst_library_e2e.moc"
