// Films and series as a person uses them with the remote: a film from its category, left after some
// playback and resumed; the arrows seeking, Space pausing and the pause sign; the end of a film; the
// "Nouveautés" order; a series' second season and an episode, the next episodes after a countdown and
// the episode watched last; a film whose stream is missing. Also the screenshots of these pages in
// French and Arabic.
#include "vyn_e2e_case.h"
#include "vyn_test_streams.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Starting a stream on a loaded machine may take long.
constexpr int kPlayMs = 60000;

// Builds one film entry of the catalogue. The fixed year and rating come back in the poster's
// subtitle as "2020  •  7.3". `added` is a number sent as text and decides the place among the new
// releases. Without an image the address is empty, which is one of the cases tested for the
// fallback panel.
QJsonObject film(int id, const QString &name, const QString &category, const QString &added, const QString &image = {})
{
    return {{"stream_id", id}, {"name", name}, {"category_id", category}, {"stream_icon", image},
            {"rating", 7.3}, {"year", "2020"}, {"added", added}, {"container_extension", "mp4"}};
}

// Builds one episode entry. Number and season are given apart from the place in the list, so a
// test can send episodes out of order. The id and the extension ts form the name of the file to
// serve, such as 322.ts.
QJsonObject episode(const QString &id, int number, int season, const QString &title)
{
    return {{"id", id}, {"episode_num", number}, {"season", season}, {"title", title}, {"container_extension", "ts"},
            {"info", QJsonObject{{"duration", "00:02:00"}, {"plot", title + QStringLiteral(": un résumé.")}}}};
}
} // namespace

class TstVodE2e : public VynE2eCase
{
    Q_OBJECT

    QTemporaryDir m_images;

    // The player on top of the stack (a closed one may still be leaving).
    QVariant player(const QString &property)
    {
        auto *page = topPage();
        return page && page->objectName() == QLatin1String("vod-player")
                   ? evaluate(page, QStringLiteral("playerState.") + property) : QVariant();
    }
    // Back from the player: the page below on top again, the player gone.
    void leavePlayer(const QString &below)
    {
        press({Qt::Key_Escape});
        QTRY_COMPARE(topName(), below);
        QTRY_VERIFY(settled());
        QTRY_VERIFY(!item(QStringLiteral("vod-player")));
    }
    // The player's position as its state shows it, and as the engine has it.
    qint64 shownPosition() { return player(QStringLiteral("positionMs")).toLongLong(); }
    qint64 enginePosition() { return player(QStringLiteral("controller.positionMs")).toLongLong(); }
    // The controls hidden by their timer, the page holding the focus.
    void waitForHiddenControls()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!player(QStringLiteral("controlsVisible")).toBool(), 30000);
        QCOMPARE(focused(), QStringLiteral("VYN VOD Player"));
    }
    // Sends the film near its end, as a drag of the time bar to its end would.
    void seekNearTheEnd()
    {
        QTRY_VERIFY_WITH_TIMEOUT(player(QStringLiteral("durationMs")).toLongLong() > 100000, 10000);
        evaluate(topPage(), QStringLiteral("playerState.seekTo(playerState.durationMs - 2000)"));
    }
    QString posterTitle(const QString &section, int index)
    {
        auto *poster = item(section + QStringLiteral("-poster-%1").arg(index));
        return poster ? poster->property("title").toString() : QString();
    }

    void backToHome()
    {
        // Does nothing when the home is already on top. Otherwise it presses one Escape per page,
        // at most five, each after the previous transition has settled.
        for (int i = 0; i < 5 && topName() != QLatin1String("home-page"); ++i) {
            QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
            press({Qt::Key_Escape});
            QTest::qWait(300);
        }
        QTRY_COMPARE(topName(), QStringLiteral("home-page"));
        QTRY_VERIFY(settled());
        QTRY_COMPARE(focused(), QStringLiteral("TV"));
    }
    // From the home, a section card and its page with the first category focused once loaded.
    // `towards` is the arrow from the TV card to the others (Left in a right-to-left language).
    void openSection(const QString &card, const QString &section, int towards = Qt::Key_Right)
    {
        // The `section` prefix gives the names to expect: "films" leads to films-page and
        // films-category-0. The card names stay the same in Arabic; just the arrow towards them
        // changes.
        backToHome();
        QVERIFY(walkTo(towards, card, 4));
        press({Qt::Key_Return});
        QTRY_COMPARE(topName(), section + QStringLiteral("-page"));
        // The page sets this property once its catalogue is loaded and the focus is placed; the
        // first arrow of a test must not come earlier.
        QTRY_VERIFY_WITH_TIMEOUT(topPage()->property("loadFocused").toBool(), 30000);
        QTRY_VERIFY(settled());
        QTRY_COMPARE(focused(), section + QStringLiteral("-category-0"));
    }
    // OK on the focused poster or episode; the player starts and shows a lit picture.
    void playFocused()
    {
        // Precondition: a poster or an episode has the focus, since OK goes to whatever is
        // focused.
        press({Qt::Key_Return});
        QTRY_COMPARE_WITH_TIMEOUT(topName(), QStringLiteral("vod-player"), 10000);
        QTRY_VERIFY(settled());
        // On a timeout the message carries the player's own error text, which tells a failed
        // stream from a slow one.
        QTRY_VERIFY2_WITH_TIMEOUT(player(QStringLiteral("ready")).toBool(),
                                  qPrintable(player(QStringLiteral("playbackError")).toString()), kPlayMs);
        // QTRY lets events run while it waits, and the item may be destroyed meanwhile. The
        // QPointer then becomes null, which the condition and the message below both check.
        QPointer<QQuickItem> video = vynFindItem(topPage(), QStringLiteral("vod-video"));
        QVERIFY(video);
        // Being ready does not prove that a picture is visible, so more than a fifth of the video
        // area has to be lit. In the message, a lit value of -1 means the video item is gone.
        QTRY_VERIFY2_WITH_TIMEOUT(video && litShare(video) > 0.2,
                                  qPrintable(QStringLiteral("lit %1, frame %2, focus %3, position %4")
                                                 .arg(video ? litShare(video) : -1).arg(video && video->property("hasFrame").toBool())
                                                 .arg(focused()).arg(player(QStringLiteral("positionMs")).toLongLong())),
                                  15000);
        QTRY_VERIFY(settled());
    }

private slots:
    void initTestCase()
    {
        startClean();
        // The length matters: the film test plays beyond 20 s and accepts a resume position up to
        // 60 s, so a short file would end too early. The same file also serves the live channel
        // and the episodes.
        const QString longFile = VynTestStreams::path(VynTestStreams::Kind::LiveLong); // 120 s
        QVERIFY(!longFile.isEmpty());
        m_server.setAccount(QStringLiteral("lea"), QStringLiteral("s3cret pass"));
        m_server.addStreamFile(QStringLiteral("live"), QStringLiteral("101.ts"), longFile,
                               VynTestStreams::durationMs(VynTestStreams::Kind::LiveLong));
        m_server.setCatalog(QStringLiteral("get_live_categories"),
                            QJsonArray{QJsonObject{{"category_id", "1"}, {"category_name", "Infos"}}});
        m_server.setCatalog(QStringLiteral("get_live_streams"),
                            QJsonArray{QJsonObject{{"stream_id", "101"}, {"name", "Alpha TV"}, {"category_id", "1"}}});
        // One poster exists, another is missing.
        QVERIFY(m_server.start());
        // One plain picture in a temporary folder, which is deleted with the test object.
        QImage poster(200, 300, QImage::Format_RGB32);
        poster.fill(QColor(200, 40, 40));
        QVERIFY(poster.save(m_images.filePath(QStringLiteral("poster.png"))));
        m_server.setImageDir(m_images.path());
        // Built after start(), because the films' picture addresses need the address of the
        // running server.
        const QString images = m_server.base() + QStringLiteral("/images/");
        // Films: the long one plays; "Film Perdu" has no stream (404).
        m_server.addStreamFile(QStringLiteral("movie"), QStringLiteral("11.mp4"), longFile);
        m_server.setCatalog(QStringLiteral("get_vod_categories"),
                            QJsonArray{QJsonObject{{"category_id", "1"}, {"category_name", "Action"}},
                                       QJsonObject{{"category_id", "2"}, {"category_name", "Drame"}}});
        // The dates are deliberately out of order: 500, 50, 100, 900 and 700. The three picture
        // cases are here too: an address that exists, one that does not, and none.
        m_server.setCatalog(QStringLiteral("get_vod_streams"),
                            QJsonArray{film(11, "Le Long Voyage FHD", "1", "500"), film(12, "Film Perdu", "1", "50"),
                                       film(13, "Vieux Classique", "2", "100", images + QStringLiteral("poster.png")),
                                       film(14, "Nouvelle Sortie", "2", "900", images + QStringLiteral("missing.png")),
                                       film(15, "Le Long Voyage SD", "1", "700")});
        // A series with two seasons, sent as real panels do: a list of season lists and "info": [].
        m_server.setCatalog(QStringLiteral("get_series_categories"),
                            QJsonArray{QJsonObject{{"category_id", "5"}, {"category_name", "Policier"}}});
        m_server.setCatalog(QStringLiteral("get_series"),
                            QJsonArray{QJsonObject{{"series_id", 30}, {"name", "Les Enquêtes"}, {"category_id", "5"},
                                                   {"cover", ""}, {"year", "2019"}, {"added", "10"}}});
        // The second season lists episode 2 before episode 1, so the page has to sort by episode
        // number rather than keep the order received.
        m_server.setSeriesInfo(
            QStringLiteral("30"),
            QJsonObject{{"info", QJsonArray{}},
                        {"episodes", QJsonArray{QJsonArray{episode("311", 1, 1, "Le début"), episode("312", 2, 1, "La suite")},
                                                QJsonArray{episode("322", 2, 2, "Le retour"), episode("321", 1, 2, "La piste")}}}});
        // One file per episode id, with the extension that episode() announces.
        for (const auto *id : {"311", "312", "321", "322"})
            m_server.addStreamFile(QStringLiteral("series"), QString::fromLatin1(id) + QStringLiteral(".ts"), longFile);

        startOnHome();
        enterXtreamPlaylist(QStringLiteral("lea"), QStringLiteral("s3cret pass"));
    }

    void filmPlaysAndResumes()
    {
        openSection(QStringLiteral("FILMS"), QStringLiteral("films"));
        // Two versions of "Le Long Voyage" are one film; four films in all.
        QCOMPARE(item(QStringLiteral("films-visible-count"))->property("text").toString(), QStringLiteral("4"));
        shoot(QStringLiteral("films-page-fr"));

        // "Action" (the third entry), then its first poster.
        press({Qt::Key_Down, Qt::Key_Down});
        QCOMPARE(focused(), QStringLiteral("films-category-2"));
        press({Qt::Key_Return});
        QTRY_COMPARE(item(QStringLiteral("films-visible-count"))->property("text").toString(), QStringLiteral("2"));
        press({Qt::Key_Right});
        QTRY_COMPARE(focused(), QStringLiteral("films-poster-0"));
        QCOMPARE(posterTitle(QStringLiteral("films"), 0), QStringLiteral("Le Long Voyage FHD"));
        QCOMPARE(item(QStringLiteral("films-poster-0"))->property("subtitle").toString(), QString::fromUtf8("2020  •  7.3"));
        shoot(QStringLiteral("films-poster-selected-fr"));

        playFocused();
        // The controls after a key (Down reaches the time bar, Up play/pause), then left alone after 20 s.
        press({Qt::Key_Down});
        QCOMPARE(focused(), QStringLiteral("VYN VOD Seek"));
        press({Qt::Key_Up});
        QCOMPARE(focused(), QStringLiteral("VYN VOD Play"));
        shoot(QStringLiteral("film-player-controls-fr"));
        QTRY_VERIFY_WITH_TIMEOUT(player(QStringLiteral("positionMs")).toLongLong() >= 20000, 60000);
        leavePlayer(QStringLiteral("films-page"));
        QTRY_COMPARE(focused(), QStringLiteral("films-poster-0"));

        // Opened again, it resumes near where it was left.
        playFocused();
        const qint64 at = player(QStringLiteral("positionMs")).toLongLong();
        QVERIFY2(at >= 18000 && at < 60000, qPrintable(QString::number(at)));
        // Back twice quickly closes the player once.
        QTest::keyClick(&m_window, Qt::Key_Escape);
        QTest::keyClick(&m_window, Qt::Key_Escape);
        QTRY_COMPARE(topName(), QStringLiteral("films-page"));
        QTRY_VERIFY(settled());
        QTRY_VERIFY(!item(QStringLiteral("vod-player")));
        QCOMPARE(topName(), QStringLiteral("films-page"));
    }

    // With the controls hidden Left and Right seek by 10 s and the controls show on the time bar,
    // where the arrows go on seeking; Space pauses with the focus on another button, which does not
    // act, and the pause sign stays until it plays again.
    void arrowsSeekAndSpacePauses()
    {
        QCOMPARE(topName(), QStringLiteral("films-page"));
        QTRY_COMPARE(focused(), QStringLiteral("films-poster-0"));
        playFocused();
        waitForHiddenControls();
        const qint64 start = shownPosition();
        press({Qt::Key_Right});
        QCOMPARE(focused(), QStringLiteral("VYN VOD Seek"));
        QVERIFY(player(QStringLiteral("controlsVisible")).toBool());
        const qint64 ahead = shownPosition();
        QVERIFY2(ahead >= start + 10000 && ahead < start + 11000,
                 qPrintable(QStringLiteral("%1 -> %2").arg(start).arg(ahead)));
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(enginePosition() - ahead) < 3000, 15000);
        press({Qt::Key_Left});
        const qint64 back = shownPosition();
        QVERIFY2(back <= ahead - 10000 + 1000 && back >= ahead - 10000,
                 qPrintable(QStringLiteral("%1 -> %2").arg(ahead).arg(back)));
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(enginePosition() - back) < 3000, 15000);

        // Space with the focus on +30: a pause, not a jump.
        press({Qt::Key_Up, Qt::Key_Right});
        QCOMPARE(focused(), QStringLiteral("VYN VOD +30"));
        QTRY_VERIFY_WITH_TIMEOUT(player(QStringLiteral("playing")).toBool(), 10000);
        const qint64 before = shownPosition();
        press({Qt::Key_Space});
        QTRY_VERIFY_WITH_TIMEOUT(player(QStringLiteral("paused")).toBool(), 10000);
        QCOMPARE(focused(), QStringLiteral("VYN VOD +30"));
        QVERIFY2(shownPosition() < before + 5000,
                 qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(shownPosition())));
        QPointer<QQuickItem> sign = item(QStringLiteral("vod-pause-sign"));
        QVERIFY(sign && sign->isVisible());
        waitForHiddenControls();
        QVERIFY(sign && sign->isVisible());
        shoot(QStringLiteral("film-player-paused-fr"));
        // The first key after the controls hid acts: OK plays again.
        press({Qt::Key_Return});
        QTRY_VERIFY_WITH_TIMEOUT(player(QStringLiteral("playing")).toBool(), 10000);
        QVERIFY(!sign->isVisible());
        QCOMPARE(focused(), QStringLiteral("VYN VOD Play"));
    }

    // At its end a film shows the end panel: "Revoir" plays it from the start, "Retour" leaves.
    void filmEndPanel()
    {
        QCOMPARE(topName(), QStringLiteral("vod-player"));
        seekNearTheEnd();
        QTRY_VERIFY_WITH_TIMEOUT(player(QStringLiteral("finished")).toBool(), 30000);
        QTRY_COMPARE(focused(), QStringLiteral("VYN VOD Replay"));
        QVERIFY(item(QStringLiteral("vod-end-panel")));
        QVERIFY(!item(QStringLiteral("VYN VOD Next")));
        QCOMPARE(item(QStringLiteral("vod-end-title"))->property("text").toString(),
                 QStringLiteral("Fin de la lecture"));
        shoot(QStringLiteral("film-player-end-fr"));
        press({Qt::Key_Right});
        QCOMPARE(focused(), QStringLiteral("VYN VOD Leave"));
        press({Qt::Key_Left, Qt::Key_Return});
        QTRY_VERIFY(!item(QStringLiteral("vod-end-panel")));
        QTRY_VERIFY_WITH_TIMEOUT(player(QStringLiteral("playing")).toBool() && shownPosition() < 15000, 15000);
        QCOMPARE(focused(), QStringLiteral("VYN VOD Play"));
        seekNearTheEnd();
        QTRY_VERIFY_WITH_TIMEOUT(player(QStringLiteral("finished")).toBool(), 30000);
        QTRY_COMPARE(focused(), QStringLiteral("VYN VOD Replay"));
        press({Qt::Key_Right});
        QVERIFY2(focused() == QLatin1String("VYN VOD Leave"),
                 qPrintable(QStringLiteral("%1, finished %2, controls %3")
                                .arg(focused())
                                .arg(player(QStringLiteral("finished")).toBool())
                                .arg(player(QStringLiteral("controlsVisible")).toBool())));
        press({Qt::Key_Return});
        QTRY_COMPARE(topName(), QStringLiteral("films-page"));
        QTRY_VERIFY(settled());
        QTRY_VERIFY(!item(QStringLiteral("vod-player")));
    }

    void missingStreamShowsPlaybackFailed()
    {
        // Starts where filmPlaysAndResumes ended, on the "Action" category with the first poster
        // focused.
        QCOMPARE(topName(), QStringLiteral("films-page"));
        QTRY_COMPARE(focused(), QStringLiteral("films-poster-0"));
        press({Qt::Key_Right});
        QCOMPARE(focused(), QStringLiteral("films-poster-1"));
        QCOMPARE(posterTitle(QStringLiteral("films"), 1), QStringLiteral("Film Perdu"));
        press({Qt::Key_Return});
        QTRY_COMPARE_WITH_TIMEOUT(topName(), QStringLiteral("vod-player"), 10000);
        // The error may take as long as a slow start, so it gets the same limit as a successful
        // playback.
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("vod-error")), kPlayMs);
        // The first line is fixed and the text after the line break depends on the failure, so the
        // beginning alone is compared.
        QVERIFY(item(QStringLiteral("vod-error"))->property("text").toString().startsWith(QStringLiteral("Lecture impossible\n")));
        QTRY_VERIFY(settled());
        // Back has to work from the error state as it does during playback.
        leavePlayer(QStringLiteral("films-page"));
        QTRY_COMPARE(focused(), QStringLiteral("films-poster-1"));
    }

    void newReleasesNewestFirst()
    {
        QCOMPARE(topName(), QStringLiteral("films-page"));
        // The focus is on the second poster, so two Lefts lead through the first one to the
        // categories; the third is a margin.
        for (int i = 0; i < 3 && !focused().startsWith(QStringLiteral("films-category-")); ++i)
            press({Qt::Key_Left});
        QVERIFY(walkTo(Qt::Key_Up, QStringLiteral("films-category-0"), 6));
        press({Qt::Key_Down, Qt::Key_Return});
        QCOMPARE(focused(), QStringLiteral("films-category-1"));
        // The first title is polled because the grid refills after OK. Once it is right, the other
        // three are read directly.
        QTRY_COMPARE(posterTitle(QStringLiteral("films"), 0), QStringLiteral("Nouvelle Sortie"));
        // 900, then the merged film with the newer of its two dates (700), 100, 50.
        QCOMPARE(posterTitle(QStringLiteral("films"), 1), QStringLiteral("Le Long Voyage FHD"));
        QCOMPARE(posterTitle(QStringLiteral("films"), 2), QStringLiteral("Vieux Classique"));
        QCOMPARE(posterTitle(QStringLiteral("films"), 3), QStringLiteral("Film Perdu"));

        // Pictures come from the network through the user's own cache folder; a missing one, like an
        // empty address, leaves the film-icon panel.
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("films-poster-2"))->property("showsPicture").toBool(), 15000);
        QVERIFY(!vynFindItem(item(QStringLiteral("films-poster-2")), QStringLiteral("poster-fallback")));
        QVERIFY(!item(QStringLiteral("films-poster-0"))->property("showsPicture").toBool());
        QVERIFY(vynFindItem(item(QStringLiteral("films-poster-0")), QStringLiteral("poster-fallback")));
        QVERIFY(vynFindItem(item(QStringLiteral("films-poster-1")), QStringLiteral("poster-fallback")));
        const QFileInfo pictures(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/pictures"));
        QVERIFY(pictures.isDir());
        // Neither the group nor others may read the folder: the mask keeps those two bits, and
        // both must be clear. Mode 0700 passes and 0755 does not.
        QCOMPARE(pictures.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        shoot(QStringLiteral("films-new-releases-fr"));
    }

    void episodeOfTheSecondSeason()
    {
        openSection(QString::fromUtf8("SÉRIES"), QStringLiteral("series"));
        press({Qt::Key_Right});
        QTRY_COMPARE(focused(), QStringLiteral("series-poster-0"));
        shoot(QStringLiteral("series-page-fr"));
        press({Qt::Key_Return});
        QTRY_COMPARE_WITH_TIMEOUT(topName(), QStringLiteral("episodes-page"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(topPage()->property("loadFocused").toBool(), 30000);
        // These names count from 0, so "VYN Saison 0" is season 1 and "VYN Saison 1" is season 2.
        QTRY_COMPARE(focused(), QStringLiteral("VYN Saison 0"));
        press({Qt::Key_Down});
        QCOMPARE(focused(), QStringLiteral("VYN Saison 1"));
        press({Qt::Key_Return});
        QTRY_COMPARE(focused(), QStringLiteral("VYN Episode 0"));
        // Episode 1 comes first although the server sent it second, and the season and episode
        // numbers are padded to two digits.
        QCOMPARE(item(QStringLiteral("episodes-preview-meta"))->property("text").toString(), QString::fromUtf8("S02E01  •  00:02:00"));
        press({Qt::Key_Down});
        // The second row is episode 322, "Le retour", whose title is then checked in the player.
        QCOMPARE(focused(), QStringLiteral("VYN Episode 1"));
        shoot(QStringLiteral("episodes-page-fr"));
        playFocused();
        // The player's title joins the series name and the episode title, so both must have been
        // passed on from the episodes page.
        QCOMPARE(player(QStringLiteral("title")).toString(), QString::fromUtf8("Les Enquêtes • Le retour"));
        leavePlayer(QStringLiteral("episodes-page"));
        QTRY_COMPARE(focused(), QStringLiteral("VYN Episode 1"));
        // After the player closes, the preview must still match the episode that has the focus
        // again.
        QCOMPARE(item(QStringLiteral("episodes-preview-title"))->property("text").toString(), QStringLiteral("Le retour"));
    }

    // At the end of an episode the next one starts after a 10 s countdown, which Back stops and OK
    // skips; the episodes page then marks and selects the episode watched last.
    void nextEpisodeCountdown()
    {
        QCOMPARE(topName(), QStringLiteral("episodes-page"));
        press({Qt::Key_Up});
        QCOMPARE(focused(), QStringLiteral("VYN Episode 0"));
        playFocused(); // S02E01, "La piste"; then "Le retour"
        QCOMPARE(player(QStringLiteral("title")).toString(), QString::fromUtf8("Les Enquêtes • La piste"));
        QCOMPARE(player(QStringLiteral("nextTitle")).toString(), QString::fromUtf8("Les Enquêtes • Le retour"));
        seekNearTheEnd();
        QTRY_VERIFY_WITH_TIMEOUT(player(QStringLiteral("countdown")).toInt() > 0, 30000);
        QTRY_COMPARE(focused(), QStringLiteral("VYN VOD Next"));
        QVERIFY(item(QStringLiteral("vod-next-title")));
        shoot(QStringLiteral("episode-countdown-fr"));
        // Back stops it: the episode stays at its end, with the end panel.
        press({Qt::Key_Escape});
        QCOMPARE(player(QStringLiteral("countdown")).toInt(), 0);
        QCOMPARE(topName(), QStringLiteral("vod-player"));
        QTRY_COMPARE(focused(), QStringLiteral("VYN VOD Replay"));
        QCOMPARE(player(QStringLiteral("title")).toString(), QString::fromUtf8("Les Enquêtes • La piste"));
        // Again from the start and to its end: OK skips the countdown.
        press({Qt::Key_Return});
        QTRY_VERIFY_WITH_TIMEOUT(player(QStringLiteral("playing")).toBool(), 15000);
        QCOMPARE(focused(), QStringLiteral("VYN VOD Play"));
        seekNearTheEnd();
        QTRY_VERIFY_WITH_TIMEOUT(player(QStringLiteral("countdown")).toInt() > 0, 30000);
        QTRY_COMPARE(focused(), QStringLiteral("VYN VOD Next"));
        press({Qt::Key_Return});
        QTRY_COMPARE(player(QStringLiteral("title")).toString(), QString::fromUtf8("Les Enquêtes • Le retour"));
        QTRY_VERIFY2_WITH_TIMEOUT(player(QStringLiteral("ready")).toBool(),
                                  qPrintable(player(QStringLiteral("playbackError")).toString()), kPlayMs);
        QVERIFY(player(QStringLiteral("nextTitle")).toString().isEmpty()); // the last one
        leavePlayer(QStringLiteral("episodes-page"));
        // The episode watched last is marked and has the focus.
        QTRY_COMPARE(focused(), QStringLiteral("VYN Episode 1"));
        QTRY_VERIFY(vynFindItem(item(QStringLiteral("VYN Episode 1")), QStringLiteral("episodes-last-watched")));
        QVERIFY(!vynFindItem(item(QStringLiteral("VYN Episode 0")), QStringLiteral("episodes-last-watched")));
        shoot(QStringLiteral("episodes-last-watched-fr"));
    }

    // The countdown that runs out starts the next episode by itself.
    void countdownRunsOut()
    {
        QCOMPARE(topName(), QStringLiteral("episodes-page"));
        press({Qt::Key_Left});
        QTRY_COMPARE(focused(), QStringLiteral("VYN Saison 1"));
        press({Qt::Key_Up, Qt::Key_Return});
        QTRY_COMPARE(focused(), QStringLiteral("VYN Episode 0"));
        press({Qt::Key_Down});
        QCOMPARE(focused(), QStringLiteral("VYN Episode 1"));
        playFocused(); // S01E02 "La suite", then the second season
        QCOMPARE(player(QStringLiteral("nextTitle")).toString(), QString::fromUtf8("Les Enquêtes • La piste"));
        seekNearTheEnd();
        QTRY_VERIFY_WITH_TIMEOUT(player(QStringLiteral("countdown")).toInt() > 0, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(player(QStringLiteral("title")).toString(),
                                  QString::fromUtf8("Les Enquêtes • La piste"), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(player(QStringLiteral("ready")).toBool(), kPlayMs);
        leavePlayer(QStringLiteral("episodes-page"));
        QTRY_COMPARE(focused(), QStringLiteral("VYN Episode 0"));
        QCOMPARE(item(QStringLiteral("episodes-preview-title"))->property("text").toString(),
                 QStringLiteral("La piste"));
    }

    void arabicMirrorsThePages()
    {
        evaluate(stack(), QStringLiteral("VynLibrary.set('vyn_app_language', 'ar')"));
        openSection(QStringLiteral("FILMS"), QStringLiteral("films"), Qt::Key_Left);
        // The grid lies left of the categories: Left goes into it, and Right comes back.
        press({Qt::Key_Left});
        QTRY_COMPARE(focused(), QStringLiteral("films-poster-0"));
        press({Qt::Key_Left});
        QCOMPARE(focused(), QStringLiteral("films-poster-1"));
        shoot(QStringLiteral("films-poster-selected-ar"));
        press({Qt::Key_Right, Qt::Key_Right});
        QVERIFY(focused().startsWith(QStringLiteral("films-category-")));
        shoot(QStringLiteral("films-page-ar"));
        press({Qt::Key_Left});
        QTRY_COMPARE(focused(), QStringLiteral("films-poster-0"));
        playFocused();
        press({Qt::Key_Down});
        QCOMPARE(focused(), QStringLiteral("VYN VOD Seek"));
        press({Qt::Key_Up});
        QCOMPARE(focused(), QStringLiteral("VYN VOD Play"));
        press({Qt::Key_Left}); // mirrored row: Left goes on to +30
        QCOMPARE(focused(), QStringLiteral("VYN VOD +30"));
        shoot(QStringLiteral("film-player-controls-ar"));
        leavePlayer(QStringLiteral("films-page"));

        openSection(QString::fromUtf8("SÉRIES"), QStringLiteral("series"), Qt::Key_Left);
        shoot(QStringLiteral("series-page-ar"));
        press({Qt::Key_Left});
        QTRY_COMPARE(focused(), QStringLiteral("series-poster-0"));
        press({Qt::Key_Return});
        QTRY_COMPARE_WITH_TIMEOUT(topName(), QStringLiteral("episodes-page"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(topPage()->property("loadFocused").toBool(), 30000);
        QTRY_COMPARE(focused(), QStringLiteral("VYN Saison 0"));
        press({Qt::Key_Left}); // the episodes lie left of the seasons
        QTRY_COMPARE(focused(), QStringLiteral("VYN Episode 0"));
        shoot(QStringLiteral("episodes-page-ar"));
        press({Qt::Key_Right});
        QTRY_COMPARE(focused(), QStringLiteral("VYN Saison 0"));
        evaluate(stack(), QStringLiteral("VynLibrary.set('vyn_app_language', 'fr')"));
    }

    void cleanupTestCase()
    {
        // Repeated from the last test because cleanupTestCase also runs when that test stopped at
        // a failed check, before its own switch back to French.
        evaluate(stack(), QStringLiteral("VynLibrary.set('vyn_app_language', 'fr')"));
        backToHome();
    }
};

// Each of these test files is a program of its own, with its own main() and its own session.
QTEST_MAIN(TstVodE2e)
#include "tst_vod_e2e.moc"
