// The player's window as a desktop window, on a display of its own with a window manager (full screen
// is the window manager's to grant): F11, F and a double click on each picture toggle full screen and
// back to the old geometry; F types into a text field; the pages lay out at window sizes from 800 x 450
// and a narrow 600 x 1000 up to 4K with their controls inside the window; minimised, a film keeps playing while the
// beams stand still and the parental lock engages; the placement is remembered in the preference file.
#include "vyn_e2e_case.h"
#include "vyn_test_streams.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {
constexpr int kPlayMs = 60000;
constexpr int kWindowManagerMs = 20000; // the window manager answers a request to change the window

// The focusable controls shown under `root`: what a user can reach with the arrows or the mouse.
void focusStops(QQuickItem *root, QList<QQuickItem *> &out)
{
    if (!root || !root->isVisible() || root->opacity() <= 0)
        return;
    if (root->activeFocusOnTab() && root->isEnabled() && root->width() > 0 && root->height() > 0)
        out << root;
    const auto children = root->childItems();
    for (auto *child : children)
        focusStops(child, out);
}

// Whether `item` lies in a list or grid that scrolls it into view (then only its view must be inside).
bool insideScroller(QQuickItem *item)
{
    for (QQuickItem *p = item->parentItem(); p; p = p->parentItem())
        if (p->inherits("QQuickFlickable"))
            return true;
    return false;
}
} // namespace

class TstWindowE2e : public VynE2eCase
{
    Q_OBJECT

    QObject *frame() { return m_window.property("vynWindowFrame").value<QObject *>(); }
    QRect screenRect() { return m_window.screen()->geometry(); }
    bool isFull() { return m_window.windowStates() & Qt::WindowFullScreen; }

    // Full screen granted: the window covers the screen and the interface is drawn for its height.
    void expectFullScreen()
    {
        QTRY_VERIFY_WITH_TIMEOUT(isFull() && m_window.geometry() == screenRect(), kWindowManagerMs);
        QTRY_COMPARE(frame()->property("interfaceScale").toDouble(), screenRect().height() / 720.0);
        QTRY_VERIFY(settled());
    }
    void expectWindowed(const QRect &before)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!isFull() && m_window.geometry() == before, kWindowManagerMs);
        QTRY_COMPARE(frame()->property("interfaceScale").toDouble(),
                     qMax(0.75, qMin(before.height() / 720.0, before.width() / 800.0)));
        QTRY_VERIFY(settled());
    }
    void setWindowSize(const QSize &size)
    {
        m_window.resize(size);
        QTRY_VERIFY_WITH_TIMEOUT(m_window.size() == size, kWindowManagerMs);
        QTRY_VERIFY(settled());
    }
    // Back from minimised: on screen and drawn again.
    void showAgain()
    {
        m_window.showNormal();
        m_window.requestActivate();
        QTRY_VERIFY_WITH_TIMEOUT(m_window.visibility() == QWindow::Windowed && m_window.isExposed(), kWindowManagerMs);
    }
    void doubleClick(QQuickItem *target)
    {
        const QPoint at = target->mapToScene(QPointF(target->width() * 0.4, target->height() * 0.4)).toPoint();
        QTest::mouseDClick(&m_window, Qt::LeftButton, Qt::NoModifier, at);
    }
    void backToHome()
    {
        for (int i = 0; i < 5 && topName() != QLatin1String("home-page"); ++i) {
            QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
            press(Qt::Key_Escape);
            QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
        }
        QTRY_COMPARE(topName(), QStringLiteral("home-page"));
        QTRY_COMPARE(focused(), QStringLiteral("TV"));
    }
    QObject *liveState() { return topPage() ? topPage()->property("liveState").value<QObject *>() : nullptr; }
    // From the home: the live page with its first channel playing in the preview.
    void playFirstChannel()
    {
        backToHome();
        press(Qt::Key_Return);
        QTRY_COMPARE(topName(), QStringLiteral("live-tv-page"));
        QTRY_VERIFY_WITH_TIMEOUT(topPage()->property("loadFocused").toBool(), 20000);
        press(Qt::Key_Right);
        QCOMPARE(focused(), QStringLiteral("tv-channel-0"));
        press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(liveState()->property("previewShown").toBool(), kPlayMs);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("tv-preview-video"))->property("hasFrame").toBool(), kPlayMs);
    }
    // From the home: the film player playing the film.
    void playFilm()
    {
        backToHome();
        evaluate(topPage(), QStringLiteral("VynSections.openMedia(VynSections.stack.currentItem, {id: 'film-1', "
                                           "title: 'Le Long Voyage', kind: 'FILM', url: '%1'}), true")
                                .arg(m_server.base() + QStringLiteral("/movie/lea/pw/11.mp4")));
        QTRY_COMPARE_WITH_TIMEOUT(topName(), QStringLiteral("vod-player"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(
            evaluate(topPage(), QStringLiteral("playerState.ready && playerState.positionMs > 0")).toBool(), kPlayMs);
        QTRY_VERIFY(settled());
    }
    // Every control the user can focus on the top page lies inside the window; a picture of it.
    void checkLayout(const QString &name)
    {
        QTRY_VERIFY(settled());
        QTest::qWait(m_shotSettleMs); // the page's own 120-180 ms entrance has played
        QList<QQuickItem *> stops;
        focusStops(topPage(), stops);
        QVERIFY2(!stops.isEmpty(), qPrintable(name));
        const QRectF window(QPointF(0, 0), QSizeF(m_window.size()));
        for (QQuickItem *stop : std::as_const(stops)) {
            QQuickItem *shown = stop;
            if (insideScroller(stop)) {
                for (QQuickItem *p = stop->parentItem(); p; p = p->parentItem())
                    if (p->inherits("QQuickFlickable")) {
                        shown = p;
                        break;
                    }
            }
            const QRectF r = shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height()));
            QVERIFY2(window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r),
                     qPrintable(QStringLiteral("%1: %2 (%3) at %4,%5 %6x%7 outside %8x%9")
                                    .arg(name, shown->objectName(), stop->objectName())
                                    .arg(r.x())
                                    .arg(r.y())
                                    .arg(r.width())
                                    .arg(r.height())
                                    .arg(window.width())
                                    .arg(window.height())));
        }
        shoot(QStringLiteral("window-") + name);
    }

private slots:
    void initTestCase()
    {
        startClean();
        const QString longFile = VynTestStreams::path(VynTestStreams::Kind::LiveLong);
        QVERIFY(!longFile.isEmpty());
        m_server.setAccount(QStringLiteral("lea"), QStringLiteral("pw"));
        m_server.addStreamFile(QStringLiteral("live"), QStringLiteral("101.ts"), longFile,
                               VynTestStreams::durationMs(VynTestStreams::Kind::LiveLong));
        m_server.setCatalog(QStringLiteral("get_live_categories"),
                            QJsonArray{QJsonObject{{"category_id", "1"}, {"category_name", "Infos"}}});
        m_server.setCatalog(QStringLiteral("get_live_streams"),
                            QJsonArray{QJsonObject{{"stream_id", "101"}, {"name", "Alpha TV"}, {"category_id", "1"}}});
        m_server.addStreamFile(QStringLiteral("movie"), QStringLiteral("11.mp4"), longFile);
        m_server.setCatalog(QStringLiteral("get_vod_categories"),
                            QJsonArray{QJsonObject{{"category_id", "1"}, {"category_name", "Action"}}});
        QJsonArray films;
        for (int i = 0; i < 24; ++i)
            films << QJsonObject{{"stream_id", 11 + i},
                                 {"name", QStringLiteral("Film numéro %1").arg(i + 1)},
                                 {"category_id", "1"},
                                 {"added", QString::number(100 + i)},
                                 {"container_extension", "mp4"}};
        m_server.setCatalog(QStringLiteral("get_vod_streams"), films);
        QVERIFY(m_server.start());
        startOnHome();
        QVERIFY(frame());
        // Managed by a window manager: it framed the window.
        QTRY_VERIFY_WITH_TIMEOUT(m_window.frameMargins().top() > 0, kWindowManagerMs);
        enterXtreamPlaylist(QStringLiteral("lea"), QStringLiteral("pw"));
        backToHome();
    }

    // F11 and F toggle full screen on the home and on a section page, and the state survives a change
    // of page; Back keeps its meaning meanwhile.
    void keysToggleFullScreen()
    {
        backToHome();
        const QRect before = m_window.geometry();
        QVERIFY(before != screenRect());
        press(Qt::Key_F11);
        expectFullScreen();
        press(Qt::Key_Return); // the TV card: another page, still full screen
        QTRY_COMPARE(topName(), QStringLiteral("live-tv-page"));
        QTRY_VERIFY(settled());
        QVERIFY(isFull());
        press(Qt::Key_Escape); // Back: the home, not the end of full screen
        QTRY_COMPARE(topName(), QStringLiteral("home-page"));
        QVERIFY(isFull());
        press(Qt::Key_F11);
        expectWindowed(before);

        press(Qt::Key_F);
        expectFullScreen();
        press(Qt::Key_F);
        expectWindowed(before);
    }

    // In a text field F is a letter.
    void letterFInATextField()
    {
        backToHome();
        press(Qt::Key_Down);
        QVERIFY(walkTo(Qt::Key_Right, QStringLiteral("PLAYLIST")));
        press(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(focused(), QStringLiteral("playlist-name"), kVynWindowWaitMs);
        auto *field = m_window.activeFocusItem();
        const QString was = field->property("text").toString();
        QTest::keyClick(&m_window, Qt::Key_F, Qt::NoModifier);
        QTRY_COMPARE(field->property("text").toString(), was + u'f');
        QVERIFY(!isFull()); // a toggle would have changed the state at once
        QTest::keyClick(&m_window, Qt::Key_Backspace);
        QTRY_COMPARE(field->property("text").toString(), was);
        // F11 still works there.
        const QRect before = m_window.geometry();
        press(Qt::Key_F11);
        expectFullScreen();
        press(Qt::Key_F11);
        expectWindowed(before);
        backToHome();
    }

    // A double click on each picture: the live preview, the full-screen live player, the film player.
    void doubleClickOnPictures()
    {
        const QRect before = m_window.geometry();
        playFirstChannel();
        auto *preview = item(QStringLiteral("tv-preview-video"));
        doubleClick(preview);
        expectFullScreen();
        QCOMPARE(topName(), QStringLiteral("live-tv-page")); // the preview stays the preview
        doubleClick(item(QStringLiteral("tv-preview-video")));
        expectWindowed(before);

        press(Qt::Key_Return); // a second OK on the playing channel opens the full-screen player
        press(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(topName(), QStringLiteral("fullscreen-player"), 10000);
        QTRY_VERIFY(settled());
        doubleClick(item(QStringLiteral("fullscreen-video")));
        expectFullScreen();
        QCOMPARE(topName(), QStringLiteral("fullscreen-player"));
        doubleClick(item(QStringLiteral("fullscreen-video")));
        expectWindowed(before);

        playFilm();
        doubleClick(item(QStringLiteral("vod-video")));
        expectFullScreen();
        QCOMPARE(topName(), QStringLiteral("vod-player"));
        doubleClick(item(QStringLiteral("vod-video")));
        expectWindowed(before);
        backToHome();
    }

    // The home, the live page, the films page and both players at every size: their controls in the
    // window, and a picture of each.
    void pagesLayOutAtEverySize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("800x450") << QSize(800, 450);
        QTest::newRow("1280x720") << QSize(1280, 720);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("600x1000") << QSize(600, 1000);
        QTest::newRow("3840x2160") << QSize(3840, 2160);
    }
    void pagesLayOutAtEverySize()
    {
        QFETCH(QSize, size);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        backToHome();
        // The size of the whole screen is full screen's (a window manager keeps a framed window smaller).
        const QRect before = m_window.geometry();
        const bool full = size == screenRect().size();
        if (full) {
            press(Qt::Key_F11);
            expectFullScreen();
        } else {
            setWindowSize(size);
        }
        checkLayout(tag + QStringLiteral("-home"));
        // A dialog is drawn at the scale of the pages, inside the window, centred.
        press(Qt::Key_Down);
        // Along the buttons, and down to the next line where they wrap.
        for (int i = 0; i < 8 && focused() != QLatin1String("QUITTER"); ++i) {
            const QString was = focused();
            press(Qt::Key_Right);
            if (focused() == was)
                press(Qt::Key_Down);
        }
        QCOMPARE(focused(), QStringLiteral("QUITTER"));
        press(Qt::Key_Return);
        QTRY_VERIFY(item(QStringLiteral("dialog-scope")));
        QQuickItem *dialog = item(QStringLiteral("dialog-scope"));
        QTRY_VERIFY(dialog->hasActiveFocus() || m_window.activeFocusItem() != topPage());
        QTest::qWait(m_shotSettleMs); // its opening transition
        const QRectF drawn = dialog->mapRectToScene(QRectF(0, 0, dialog->width(), dialog->height()));
        const double drawnScale = drawn.width() / dialog->width();
        shoot(QStringLiteral("window-") + tag + QStringLiteral("-quit-dialog"));
        press(Qt::Key_Escape);
        QTRY_VERIFY(!item(QStringLiteral("dialog-scope")));
        QTRY_COMPARE(focused(), QStringLiteral("QUITTER"));
        while (focused() != QLatin1String("TV") && focused() != QLatin1String("home-page")) {
            const QString was = focused();
            press(Qt::Key_Up);
            if (focused() == was)
                break;
        }
        QTRY_COMPARE(focused(), QStringLiteral("TV"));
        const QString where = QStringLiteral("%1: dialog at %2,%3 %4x%5")
                                  .arg(tag)
                                  .arg(drawn.x())
                                  .arg(drawn.y())
                                  .arg(drawn.width())
                                  .arg(drawn.height());
        QCOMPARE(qRound(100 * drawnScale), qRound(100 * frame()->property("interfaceScale").toDouble()));
        QVERIFY2(QRectF(QPointF(0, 0), QSizeF(m_window.size())).contains(drawn), qPrintable(where));
        QVERIFY2(qAbs(drawn.center().x() - m_window.width() / 2.0) < 2, qPrintable(where));
        playFirstChannel();
        checkLayout(tag + QStringLiteral("-live"));
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(topName(), QStringLiteral("fullscreen-player"), 10000);
        press(Qt::Key_Up); // the controls show
        checkLayout(tag + QStringLiteral("-fullscreen-player"));
        backToHome();
        QVERIFY(walkTo(Qt::Key_Right, QStringLiteral("FILMS"), 4));
        press(Qt::Key_Return);
        QTRY_COMPARE(topName(), QStringLiteral("films-page"));
        QTRY_VERIFY_WITH_TIMEOUT(topPage()->property("loadFocused").toBool(), 30000);
        checkLayout(tag + QStringLiteral("-films"));
        playFilm();
        press(Qt::Key_Up);
        checkLayout(tag + QStringLiteral("-film-player"));
        backToHome();
        if (full) {
            press(Qt::Key_F11);
            expectWindowed(before);
        }
        setWindowSize(QSize(1280, 720));
    }

    // Minimised: the film plays on, the beams of the home stand still, the parental lock engages.
    void minimisedKeepsPlaying()
    {
        backToHome();
        auto *beams = item(QStringLiteral("cinema-beams"));
        QVERIFY(beams);
        QTRY_VERIFY(beams->property("running").toBool());
        m_window.showMinimized();
        QTRY_COMPARE_WITH_TIMEOUT(m_window.visibility(), QWindow::Minimized, kWindowManagerMs);
        QTRY_VERIFY(!beams->property("running").toBool());
        showAgain();
        QTRY_VERIFY(beams->property("running").toBool());

        playFilm();
        QVERIFY(!evaluate(stack(), QStringLiteral("appState.paused")).toBool());
        m_window.showMinimized();
        QTRY_COMPARE_WITH_TIMEOUT(m_window.visibility(), QWindow::Minimized, kWindowManagerMs);
        // The application counts as paused: the parental lock engages again, as it always did.
        QTRY_VERIFY(evaluate(stack(), QStringLiteral("appState.paused")).toBool());
        const qint64 at = evaluate(topPage(), QStringLiteral("playerState.positionMs")).toLongLong();
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(topPage(), QStringLiteral("playerState.positionMs")).toLongLong() > at + 1500,
                                 20000);
        QVERIFY(evaluate(topPage(), QStringLiteral("playerState.playing")).toBool());
        showAgain();
        backToHome();
    }

    // The window's place and state are in the preference file for the next start.
    void placementIsRemembered()
    {
        backToHome();
        m_window.setGeometry(QRect(120, 90, 1000, 640));
        QTRY_VERIFY_WITH_TIMEOUT(m_window.size() == QSize(1000, 640), kWindowManagerMs);
        const QRect normal = m_window.geometry();
        press(Qt::Key_F11);
        expectFullScreen();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("placement"));
        db.setDatabaseName(dataDir() + QStringLiteral("/vyn_preferences.sqlite"));
        QVERIFY(db.open());
        const auto stored = [&db](const char *key) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT value FROM prefs WHERE key = ?"));
            q.addBindValue(QString::fromLatin1(key));
            return q.exec() && q.next() ? q.value(0).toString() : QStringLiteral("(none)");
        };
        // Written once the window stands still.
        QTRY_COMPARE(stored("vyn_window_fullscreen"), QStringLiteral("1"));
        QCOMPARE(stored("vyn_window_width"), QString::number(normal.width()));
        QCOMPARE(stored("vyn_window_height"), QString::number(normal.height()));
        QCOMPARE(stored("vyn_window_x"), QString::number(normal.x()));
        db.close();
        press(Qt::Key_F11);
        expectWindowed(normal);
    }

    void cleanupTestCase() { QSqlDatabase::removeDatabase(QStringLiteral("placement")); }
};

QTEST_MAIN(TstWindowE2e)
#include "tst_window_e2e.moc"
