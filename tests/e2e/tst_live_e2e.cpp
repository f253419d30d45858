// Setting up a source and watching live television, as a person would with the remote: the playlist
// page, the live TV page with its preview, the full-screen player and its track dialogs.
#include "vyn_e2e_case.h"
#include "vyn_test_streams.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLibrary>
#include <QPointer>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr int kPlayMs = kVynLiveStartMs;

// The guide id is what makes two offers of one channel merge.
QString epgId(const QString &name) { return name.section(u' ', 0, 0).toLower() + QStringLiteral(".fr"); }

// The id comes from the first word of the name alone, so both "Beta TV" entries (201 and 202) get
// "beta.fr" and can merge, while "Alpha TV" gets "alpha.fr". Two different channels whose names
// begin with the same word would share an id too.
QJsonObject stream(const QString &id, const QString &name, const QString &category)
{
    return {{"stream_id", id}, {"name", name}, {"category_id", category}, {"stream_icon", ""}, {"epg_channel_id", epgId(name)}};
}
} // namespace

class TstLiveE2e : public VynE2eCase
{
    Q_OBJECT

public:
    TstLiveE2e()
    {
        m_keyWaitMs = 30;
        m_shotSettleMs = 300;
    }

private:
    // Replaces the text of the focused field.
    void type(const QString &text)
    {
        replaceText(text);
        // The wait runs the event loop, so work queued by the text change is handled before the
        // next key is sent.
        QTest::qWait(30);
    }

    // Deleted together with the test object, so the list.m3u whose name is given to the server
    // stays on disk until the last test is over.
    QTemporaryDir m_media;

    // The live page stays below the full-screen player, hidden; it is kept from the moment it opens.
    QPointer<QQuickItem> m_livePage;
    // Null until watchWithFailover() has stored the page, and null again once that page is
    // destroyed, since QPointer clears itself. session(), channelRow() and channelName() use the
    // result directly, so call them only while the live page exists.
    QObject *liveState() { return m_livePage ? m_livePage->property("liveState").value<QObject *>() : nullptr; }
    QObject *session() { return liveState()->property("session").value<QObject *>(); }
    // Gives the row of the first channel with this name, or -1 if there is none. The row is also
    // the number in the item name "tv-channel-N", which is how the tests turn a channel name into
    // a focus target.
    int channelRow(const QString &name)
    {
        auto *model = liveState()->property("channels").value<QAbstractItemModel *>();
        // The role is found by its name, so the test does not rely on the model's role numbers.
        const int role = model->roleNames().key("name");
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r, 0).data(role).toString() == name)
                return r;
        return -1;
    }
    QString channelName(int row)
    {
        auto *model = liveState()->property("channels").value<QAbstractItemModel *>();
        return model->index(row, 0).data(model->roleNames().key("name")).toString();
    }

    void backToHome()
    {
        // The page is checked before each press, so no key is sent when the home is already on
        // top. The bound of four stops the loop if Escape does not lead home; the comparison below
        // then reports the page reached.
        for (int i = 0; i < 4 && topName() != QLatin1String("home-page"); ++i) {
            // A key is sent only once the interface has settled, so that one Escape is not spent
            // on a page still in transition.
            QTRY_VERIFY(settled());
            press({Qt::Key_Escape});
            QTest::qWait(200);
        }
        QTRY_COMPARE(topName(), QStringLiteral("home-page"));
        QTRY_VERIFY(settled());
    }

    // From the home, to the playlist page with its fields loaded and the focus on the name.
    void openPlaylistPage()
    {
        backToHome();
        QTRY_COMPARE(focused(), QStringLiteral("TV"));
        press({Qt::Key_Down});
        QVERIFY(walkTo(Qt::Key_Right, QStringLiteral("PLAYLIST")));
        press({Qt::Key_Return});
        QTRY_COMPARE(topName(), QStringLiteral("playlist-page"));
        QTRY_COMPARE_WITH_TIMEOUT(focused(), QStringLiteral("playlist-name"), kVynWindowWaitMs);
    }

    // "VALIDER ET CHARGER" from the focused field, then waits for the outcome.
    void validateAndLoad(const QString &source)
    {
        // The caller has just pressed Return in the last field, which moves the focus to the save
        // button; "validate" is one step to its right.
        QTRY_COMPARE(focused(), QStringLiteral("playlist-save"));
        press({Qt::Key_Right});
        QCOMPARE(focused(), QStringLiteral("playlist-validate"));
        press({Qt::Key_Return});
        auto *page = item(QStringLiteral("playlist-page"));
        // Waits for a fragment found in the final message, so other status texts only prolong the
        // wait. On a timeout the failure shows the last status, the focused item and the addresses
        // the server was asked for.
        QTRY_VERIFY2_WITH_TIMEOUT(evaluate(page, QStringLiteral("pageState.status")).toString().contains(QStringLiteral(" chaînes • ")),
                                  qPrintable(evaluate(page, QStringLiteral("pageState.status")).toString() + u' ' + focused() + u' ' + m_server.targets().join(u' ')), 30000);
        // Offers are counted here before merging: 101, 201, 202, 301 and 401 make five, although
        // the live page then lists four channels.
        QCOMPARE(evaluate(page, QStringLiteral("pageState.status")).toString(), QStringLiteral("5 chaînes • 2 catégories chargées"));
        shoot(QStringLiteral("playlist-page-") + source);
    }

    // From the home: the live TV page, the channel whose first source is dead, the preview on the
    // second source, the full screen with a double OK, channel up, and Back.
    void watchWithFailover(const QString &source)
    {
        backToHome();
        QTRY_COMPARE(focused(), QStringLiteral("TV"));
        press({Qt::Key_Return});
        QTRY_COMPARE(topName(), QStringLiteral("live-tv-page"));
        m_livePage = topPage();
        QTRY_VERIFY_WITH_TIMEOUT(m_livePage->property("loadFocused").toBool(), 20000);
        QVERIFY(liveState()->property("hasLiveData").toBool());
        QCOMPARE(focused(), QStringLiteral("tv-category-0"));
        QCOMPARE(liveState()->property("visibleCount").toInt(), 4); // Beta's two sources are one channel

        const int beta = channelRow(QStringLiteral("Beta TV"));
        QVERIFY(beta >= 0);
        press({Qt::Key_Right});
        QCOMPARE(focused(), QStringLiteral("tv-channel-0"));
        QVERIFY(walkTo(Qt::Key_Down, QStringLiteral("tv-channel-%1").arg(beta)));
        m_server.resetCounts();
        QObject::connect(session(), SIGNAL(attemptFailed(QString,QString)), this, SLOT(attemptFailed(QString,QString)));
        press({Qt::Key_Return});
        QTRY_VERIFY2_WITH_TIMEOUT(liveState()->property("previewShown").toBool(),
                                  qPrintable(liveState()->property("previewError").toString() + u' ' + focused() + u' '
                                             + m_server.targets().join(u' ')), kPlayMs);
        QCOMPARE(session()->property("channelName").toString(), QStringLiteral("Beta TV"));
        QCOMPARE(session()->property("sourceIndex").toInt(), 1); // the first source is dead
        QCOMPARE(focused(), QStringLiteral("tv-channel-%1").arg(beta));
        auto *video = item(QStringLiteral("tv-preview-video"));
        QVERIFY(video);
        QTRY_VERIFY_WITH_TIMEOUT(video->property("hasFrame").toBool(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(litShare(video) > 0.2, 10000);
        QTRY_COMPARE(item(QStringLiteral("tv-preview-status"))->property("text").toString(), QStringLiteral("EN DIRECT"));
        // The playlist page's message has gone with its 1.5 s, though that page is closed.
        QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("vyn-toast-box")), kVynWindowWaitMs);
        shoot(QStringLiteral("live-tv-page-") + source);

        QObject *controller = liveState()->property("previewController").value<QObject *>();
        if (source == QLatin1String("xtream")) {
            // OK on the playing channel keeps it; a second OK within 1.1 s opens the full screen.
            press({Qt::Key_Return, Qt::Key_Return});
        } else {
            // The preview's own buttons: favourite, then full screen.
            press({Qt::Key_Right});
            QVERIFY2(focused().startsWith(QStringLiteral("tv-preview-")), qPrintable(focused()));
            QVERIFY(walkTo(Qt::Key_Right, QStringLiteral("tv-preview-favorite"), 3));
            press({Qt::Key_Return});
            QTRY_VERIFY(liveState()->property("currentFavorite").toBool());
            QVERIFY(walkTo(Qt::Key_Right, QStringLiteral("tv-preview-fullscreen"), 3));
            press({Qt::Key_Return});
        }
        QTRY_COMPARE_WITH_TIMEOUT(topName(), QStringLiteral("fullscreen-player"), 10000);
        QCOMPARE(liveState()->property("previewController").value<QObject *>(), controller); // not restarted
        QTRY_VERIFY(settled());
        QTRY_COMPARE(focused(), QStringLiteral("vyn-fullscreen-player"));
        auto *full = item(QStringLiteral("fullscreen-video"));
        QVERIFY(full);
        QTRY_VERIFY_WITH_TIMEOUT(litShare(full) > 0.2, 10000);
        shoot(QStringLiteral("fullscreen-") + source);

        // Channel up plays the next channel of the list, in the full-screen player.
        const QString next = channelName((beta + 1) % 4);
        // QTest has no text for this key; the remote's key arrives as a plain key event.
        QKeyEvent channelUp(QEvent::KeyPress, Qt::Key_ChannelUp, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_window, &channelUp);
        QTRY_COMPARE_WITH_TIMEOUT(session()->property("channelName").toString(), next, kPlayMs);
        QTRY_VERIFY_WITH_TIMEOUT(!session()->property("opening").toBool(), kPlayMs);
        QCOMPARE(liveState()->property("selectedChannel").toInt(), (beta + 1) % 4);
        QTRY_COMPARE(evaluate(item(QStringLiteral("fullscreen-player")), QStringLiteral("playerState.title")).toString(), next);

        press({Qt::Key_Escape});
        QTRY_COMPARE(topName(), QStringLiteral("live-tv-page"));
        QTRY_COMPARE(focused(), QStringLiteral("tv-channel-%1").arg((beta + 1) % 4));
        if (source != QLatin1String("xtream")) {
            // The favourite made from the preview counts in its entry.
            auto *categories = liveState()->property("categories").value<QAbstractItemModel *>();
            QCOMPARE(categories->index(1, 0).data(categories->roleNames().key("count")).toInt(), 1);
        }
        QTRY_VERIFY_WITH_TIMEOUT(liveState()->property("previewShown").toBool(), kPlayMs);

        // Space pauses and plays the preview with the focus on a channel, which OK would open.
        QTRY_VERIFY_WITH_TIMEOUT(liveState()->property("previewPlaying").toBool(), kPlayMs);
        press({Qt::Key_Space});
        QTRY_VERIFY(!liveState()->property("previewPlaying").toBool());
        QCOMPARE(topName(), QStringLiteral("live-tv-page"));
        QCOMPARE(focused(), QStringLiteral("tv-channel-%1").arg((beta + 1) % 4));
        press({Qt::Key_Space});
        QTRY_VERIFY(liveState()->property("previewPlaying").toBool());
        QCOMPARE(topName(), QStringLiteral("live-tv-page"));
    }

public slots:
    // Qt Test runs only private slots as tests, so this one must stay out of that section.
    void attemptFailed(const QString &, const QString &reason) { qWarning() << "attempt failed:" << reason; }

private slots:
    void initTestCase()
    {
        startClean();

        const QString live = VynTestStreams::path(VynTestStreams::Kind::LiveLong);
        const QString film = VynTestStreams::path(VynTestStreams::Kind::FilmTwoLanguages);
        QVERIFY(!live.isEmpty() && !film.isEmpty());
        // The password holds a space: the form takes it as typed, while the addresses in the M3U
        // list must carry it as %20.
        m_server.setAccount(QStringLiteral("lea"), QStringLiteral("s3cret pass"));
        for (const auto *name : {"101.ts", "202.ts", "301.ts"})
            m_server.addStreamFile(QStringLiteral("live"), QString::fromLatin1(name), live);
        // This film differs in length from the live file, so its own duration is passed; the other
        // streams go by setLiveDurationMs() below.
        m_server.addStreamFile(QStringLiteral("live"), QStringLiteral("401.ts"), film,
                               VynTestStreams::durationMs(VynTestStreams::Kind::FilmTwoLanguages));
        m_server.setLiveDurationMs(VynTestStreams::durationMs(VynTestStreams::Kind::LiveLong));
        m_server.setCatalog(QStringLiteral("get_live_categories"),
                            QJsonArray{QJsonObject{{"category_id", "1"}, {"category_name", "Infos"}},
                                       QJsonObject{{"category_id", "2"}, {"category_name", "Cinéma"}}});
        // Beta TV is offered twice; its first stream (201) does not exist.
        m_server.setCatalog(QStringLiteral("get_live_streams"),
                            QJsonArray{stream("101", "Alpha TV", "1"), stream("201", "Beta TV", "1"),
                                       stream("202", "Beta TV", "1"), stream("301", "Gamma TV", "1"),
                                       stream("401", "Cinéma Bilingue", "2")});
        QVERIFY(m_server.start());
        // A plain M3U address (no get.php), served as a file: the same channels.
        QVERIFY(m_media.isValid());
        QFile m3u(m_media.filePath(QStringLiteral("list.m3u")));
        QVERIFY(m3u.open(QIODevice::WriteOnly));
        // Read after start(), since the addresses written into the list must lead to the running
        // server.
        const QString base = m_server.base() + QStringLiteral("/live/lea/s3cret%20pass/");
        QString text = QStringLiteral("#EXTM3U\n");
        const QList<std::pair<QString, QString>> entries{{"101", "Alpha TV"}, {"201", "Beta TV"}, {"202", "Beta TV"},
                                                         {"301", "Gamma TV"}, {"401", "Cinéma Bilingue"}};
        // The five values go into one arg() call, which fills the markers in a single pass. With
        // chained calls the "%20" inside base would itself be taken for a marker and replaced.
        for (const auto &[id, name] : entries)
            text += QStringLiteral("#EXTINF:-1 tvg-id=\"%1\" group-title=\"%2\",%3\n%4%5.ts\n")
                        .arg(epgId(name), id == QLatin1String("401") ? QStringLiteral("Cinéma") : QStringLiteral("Infos"), name, base, id);
        m3u.write(text.toUtf8());
        // Closing writes out the buffered text, so the file is complete before it is served.
        m3u.close();
        m_server.addStreamFile(QStringLiteral("movie"), QStringLiteral("list.m3u"), m3u.fileName());

        startOnHome();
    }

    void xtreamSource()
    {
        openPlaylistPage();
        type(QStringLiteral("Maison"));
        // Return confirms a field and moves the focus to the next one; each comparison makes sure
        // the following text goes into the right field.
        press({Qt::Key_Return});
        QCOMPARE(focused(), QStringLiteral("playlist-type-xtream"));
        press({Qt::Key_Return});
        QCOMPARE(focused(), QStringLiteral("playlist-server"));
        type(m_server.base());
        press({Qt::Key_Return});
        QCOMPARE(focused(), QStringLiteral("playlist-username"));
        type(QStringLiteral("lea"));
        press({Qt::Key_Return});
        QCOMPARE(focused(), QStringLiteral("playlist-password"));
        type(QStringLiteral("s3cret pass"));
        press({Qt::Key_Return});
        validateAndLoad(QStringLiteral("xtream"));
        // Shows that the channels were requested from the server through the Xtream interface.
        QVERIFY(m_server.count(QStringLiteral("get_live_streams")) >= 1);
        watchWithFailover(QStringLiteral("xtream"));
    }

    void trackDialogsOnTheTwoLanguageStream()
    {
        QCOMPARE(topName(), QStringLiteral("live-tv-page"));
        const int film = channelRow(QStringLiteral("Cinéma Bilingue"));
        QVERIFY(film >= 0);
        QVERIFY(walkTo(film > liveState()->property("selectedChannel").toInt() ? Qt::Key_Down : Qt::Key_Up,
                       QStringLiteral("tv-channel-%1").arg(film)));
        press({Qt::Key_Return, Qt::Key_Return});
        QTRY_COMPARE_WITH_TIMEOUT(topName(), QStringLiteral("fullscreen-player"), kPlayMs);
        QTRY_VERIFY(settled());
        QCOMPARE(session()->property("channelName").toString(), QStringLiteral("Cinéma Bilingue"));

        press({Qt::Key_Down});
        QCOMPARE(focused(), QStringLiteral("player-play-pause"));
        QVERIFY(walkTo(Qt::Key_Right, QStringLiteral("player-subtitles"), 4));
        press({Qt::Key_Return});
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("subtitle-dialog")), 10000);
        QTRY_COMPARE(focused(), QStringLiteral("VYN Subtitle 0"));
        QTRY_VERIFY(item(QStringLiteral("VYN Subtitle 2"))); // off + French + English
        shoot(QStringLiteral("dialog-subtitles"));
        press({Qt::Key_Escape});
        QTRY_VERIFY(!item(QStringLiteral("subtitle-dialog")));
        QCOMPARE(topName(), QStringLiteral("fullscreen-player"));

        QTRY_COMPARE(focused(), QStringLiteral("player-subtitles"));
        // Space pauses and plays whatever button has the focus; the button does not act.
        auto *full = item(QStringLiteral("fullscreen-player"));
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(full, QStringLiteral("playerState.playing")).toBool(), kPlayMs);
        press({Qt::Key_Space});
        QTRY_VERIFY(!evaluate(full, QStringLiteral("playerState.playing")).toBool());
        QVERIFY(!item(QStringLiteral("subtitle-dialog")));
        QCOMPARE(focused(), QStringLiteral("player-subtitles"));
        press({Qt::Key_Space});
        QTRY_VERIFY(evaluate(full, QStringLiteral("playerState.playing")).toBool());
        press({Qt::Key_Right});
        QCOMPARE(focused(), QStringLiteral("player-audio"));
        press({Qt::Key_Return});
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("audio-dialog")), 10000);
        QTRY_VERIFY(item(QStringLiteral("VYN Track 1")));
        QVERIFY(focused().startsWith(QStringLiteral("VYN Track ")));
        shoot(QStringLiteral("dialog-audio"));
        press({Qt::Key_Escape});
        QTRY_VERIFY(!item(QStringLiteral("audio-dialog")));
        press({Qt::Key_Escape});
        QTRY_COMPARE(topName(), QStringLiteral("live-tv-page"));
    }

    void m3uSource()
    {
        openPlaylistPage();
        type(QStringLiteral("Salon"));
        press({Qt::Key_Return});
        QVERIFY(focused().startsWith(QStringLiteral("playlist-type-")));
        // Either type may have the focus on arrival; Right is pressed only when it is on Xtream,
        // and Down then leads to the M3U address.
        if (focused() == QLatin1String("playlist-type-xtream"))
            press({Qt::Key_Right});
        press({Qt::Key_Down});
        QCOMPARE(focused(), QStringLiteral("playlist-m3u"));
        // This path matches the "movie" entry registered for list.m3u in initTestCase().
        type(m_server.base() + QStringLiteral("/movie/lea/s3cret%20pass/list.m3u"));
        press({Qt::Key_Return});
        validateAndLoad(QStringLiteral("m3u"));
        watchWithFailover(QStringLiteral("m3u"));

        // In English the page's own texts change at once; the channel and category names do not.
        evaluate(stack(), QStringLiteral("VynLibrary.set('vyn_app_language', 'en')"));
        QTRY_COMPARE(item(QStringLiteral("tv-preview-status"))->property("text").toString(), QStringLiteral("LIVE"));
        shoot(QStringLiteral("live-tv-page-en"));
        evaluate(stack(), QStringLiteral("VynLibrary.set('vyn_app_language', 'fr')"));
        // The text follows the setting back as well, and the interface is left in French, the
        // language the other checks compare with.
        QTRY_COMPARE(item(QStringLiteral("tv-preview-status"))->property("text").toString(), QStringLiteral("EN DIRECT"));
    }

    // A mistyped edit of the working M3U playlist: the page says what failed, and the playlist that
    // works stays as it was on disk, on the home and on the live TV page.
    void aMistypedEditKeepsTheWorkingPlaylist()
    {
        QDir data(dataDir());
        const QStringList files = data.entryList(QDir::Files, QDir::Name);
        QVERIFY(files.contains(QStringLiteral("vyn_live_cache.json")));
        QHash<QString, QByteArray> before;
        for (const QString &f : files) {
            QFile file(data.filePath(f));
            QVERIFY(file.open(QIODevice::ReadOnly));
            before.insert(f, file.readAll());
        }
        openPlaylistPage();
        press({Qt::Key_Return});
        QCOMPARE(focused(), QStringLiteral("playlist-type-m3u"));
        press({Qt::Key_Down});
        QCOMPARE(focused(), QStringLiteral("playlist-m3u"));
        // An export link is said to become an Xtream account before anything happens.
        type(m_server.base() + QStringLiteral("/get.php?username=lea&password=x&type=m3u_plus"));
        QTRY_VERIFY(item(QStringLiteral("playlist-m3u-note"))); // found only while shown
        shoot(QStringLiteral("playlist-page-export-link-note"));
        type(m_server.base() + QStringLiteral("/movie/lea/s3cret%20pass/lsit.m3u"));
        QTRY_VERIFY(!item(QStringLiteral("playlist-m3u-note")));
        press({Qt::Key_Return});
        QTRY_COMPARE(focused(), QStringLiteral("playlist-save"));
        press({Qt::Key_Right});
        press({Qt::Key_Return});
        auto *page = item(QStringLiteral("playlist-page"));
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(page, QStringLiteral("pageState.status")).toString(),
                                  QStringLiteral("Échec de connexion : Le serveur a répondu HTTP 404."), 30000);
        shoot(QStringLiteral("playlist-page-failed-edit"));
        for (const QString &f : files) {
            QFile file(data.filePath(f));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(file.readAll() == before.value(f), qPrintable(f));
        }
        backToHome();
        QCOMPARE(item(QStringLiteral("home-playlist"))->property("text").toString(),
                 QStringLiteral("PLAYLIST : Salon"));
        QTRY_COMPARE(focused(), QStringLiteral("TV"));
        press({Qt::Key_Return});
        QTRY_COMPARE(topName(), QStringLiteral("live-tv-page"));
        m_livePage = topPage();
        QTRY_VERIFY_WITH_TIMEOUT(m_livePage->property("loadFocused").toBool(), 20000);
        QVERIFY(liveState()->property("hasLiveData").toBool());
        QCOMPARE(liveState()->property("visibleCount").toInt(), 4);
    }

    void cleanupTestCase()
    {
        backToHome();
    }
};

// Supplies main(). The .moc file is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TstLiveE2e)
#include "tst_live_e2e.moc"
