// The application module loaded like the host loads it: start-up view, splash for 1.2 s, hand-over, languages.
#include "../support/vyn_test_window.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLibrary>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

namespace {
// Looks at every second pixel in both directions, so the count is about a quarter of the real
// number: a 1280 × 720 image gives 640 × 360 = 230400 samples. The low blue limit keeps white and
// grey out: (210, 170, 60) counts, (255, 255, 255) does not.
int goldPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 180 && c.green() > 140 && c.blue() < 140)
                ++n;
        }
    return n;
}
} // namespace

// All tests share one window and one loaded module, and Qt Test runs them in the order they are
// declared. startsShowsSplashThenHome() has to come first, because the later tests look up items
// of the home it leaves in the window. Preferences carry over as well, so each row sets the
// language or playlist value it depends on.
class TstAppWindow : public QObject
{
    Q_OBJECT

    QLibrary m_module{QStringLiteral(VYN_APP_MODULE)};
    // The host's side of the hand-over: the test owns and shows the window, the module fills it.
    QQuickWindow m_window;
    QString m_shots = QStringLiteral(VYN_BINARY_DIR "/screenshots");

    // The expression sees the names visible from `scope`; that is how the tests reach VynLibrary,
    // appState and home.
    QVariant evaluate(QQuickItem *scope, const QString &expression) { return vynEvaluate(scope, expression); }

    // The pictures are for people to look at; one that cannot be saved does not fail the test.
    void shoot(const QString &name)
    {
        QDir().mkpath(m_shots);
        m_window.grabWindow().save(m_shots + u'/' + name + QStringLiteral(".png"));
    }

private slots:
    void initTestCase()
    {
        // Must come before any path is asked for: without test mode the next line would delete the
        // user's own preferences.
        QStandardPaths::setTestModeEnabled(true);
        // With no stored preferences the application starts in French and without a playlist,
        // which the first test counts on.
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                      + QStringLiteral("/vyn_preferences.sqlite"));
        QVERIFY2(m_module.load(), qPrintable(m_module.errorString()));
    }

    void startsShowsSplashThenHome()
    {
        // resolve() gives an untyped pointer, so the cast has to match the exported function
        // exactly. A missing symbol gives null.
        auto start = reinterpret_cast<int (*)(QQuickWindow *)>(m_module.resolve("vynAppStart"));
        QVERIFY(start);
        m_window.resize(1280, 720);
        // Started before the module: the splash cannot begin before it, so its whole time fits in this
        // clock however late a busy machine lets the test see the first frame.
        QElapsedTimer splash;
        splash.start();
        QCOMPARE(start(&m_window), 0);
        QVERIFY(!m_window.isVisible()); // the module never shows the window itself
        m_window.show();

        QElapsedTimer waited;
        waited.start();
        // The splash lasts under two seconds, so the wait polls every 2 ms. After 10 s it gives up
        // and the check below reports it.
        while (!vynFindItem(m_window.contentItem(), QStringLiteral("splash-page")) && waited.elapsed() < 10000)
            QTest::qWait(2);
        QVERIFY(vynFindItem(m_window.contentItem(), QStringLiteral("splash-page")));
        auto *version = vynFindItem(m_window.contentItem(), QStringLiteral("splash-version"));
        QVERIFY(version);
        QCOMPARE(version->property("text").toString(), QStringLiteral("VYN v1.0.0")); // no installed version here
        // 500 ms falls well inside the 1.2 s of progress, so the picture shows the splash before
        // its fade.
        QTest::qWait(500);
        shoot(QStringLiteral("splash"));
        QVERIFY(goldPixels(m_window.grabWindow()) > 500);

        // Keys during the fade would act on the home drawn beneath the splash, which the real one then
        // replaces: they are ignored, and the home starts with its first card focused.
        QTRY_VERIFY_WITH_TIMEOUT(vynFindItem(m_window.contentItem(), QStringLiteral("splash-home"))
                                     && vynFindItem(m_window.contentItem(), QStringLiteral("home-page")), 10000);
        QTest::keyClick(&m_window, Qt::Key_Right);
        QTest::keyClick(&m_window, Qt::Key_Return);
        QVERIFY(vynFindItem(m_window.contentItem(), QStringLiteral("splash-page"))); // still fading
        // Return on a card would have pushed a page; a depth of 1 shows that the key did nothing.
        QCOMPARE(vynFindItem(m_window.contentItem(), QStringLiteral("page-stack"))->property("depth").toInt(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!vynFindItem(m_window.contentItem(), QStringLiteral("splash-page")), 10000);
        // 1.2 s of progress, 180 ms with the home beneath, 320 ms of fade; coarse timers may fire up to
        // 5 % early.
        QVERIFY2(splash.elapsed() >= (1200 + 180 + 320) * 95 / 100, qPrintable(QString::number(splash.elapsed())));
        auto *welcome = vynFindItem(m_window.contentItem(), QStringLiteral("home-welcome"));
        QVERIFY(welcome);
        QCOMPARE(welcome->property("text").toString(), QStringLiteral("BIENVENUE"));
        QTest::qWait(200);
        auto *stack = vynFindItem(m_window.contentItem(), QStringLiteral("page-stack"));
        QCOMPARE(stack->property("depth").toInt(), 1);
        QCOMPARE(stack->property("currentItem").value<QQuickItem *>()->objectName(), QStringLiteral("home-page"));
        // Focus on the first card also shows that the Right key sent during the fade was not kept
        // for the new home.
        QCOMPARE(vynFocusedName(m_window), QStringLiteral("TV"));
        shoot(QStringLiteral("home"));
        QVERIFY(goldPixels(m_window.grabWindow()) > 500);
    }

    // Text and direction are decided separately: "AR" in capitals still mirrors the layout, but
    // finds no translation and falls back to French. The last row puts French and left-to-right
    // back.
    void languageChangeRetranslatesAndMirrorsAtOnce_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("welcome");
        QTest::addColumn<bool>("mirrored");
        QTest::newRow("en") << "en" << "WELCOME" << false;
        QTest::newRow("de") << "de" << "WILLKOMMEN" << false;
        QTest::newRow("ar") << "ar" << QString::fromUtf8("مرحبًا") << true;
        QTest::newRow("AR mirrors, texts French") << "AR" << "BIENVENUE" << true;
        QTest::newRow("fr") << "fr" << "BIENVENUE" << false;
    }
    void languageChangeRetranslatesAndMirrorsAtOnce()
    {
        QFETCH(QString, code);
        QFETCH(QString, welcome);
        QFETCH(bool, mirrored);
        auto *label = vynFindItem(m_window.contentItem(), QStringLiteral("home-welcome"));
        QVERIFY(label);
        // The code is pasted between single quotes in the expression, so it must not contain one
        // itself.
        evaluate(label, QStringLiteral("VynLibrary.set('vyn_app_language', '%1')").arg(code));
        // The change arrives later, so this waits for it. The text and the mirroring are then
        // compared without retries: they must already be right when languageCode is.
        QTRY_COMPARE(evaluate(label, QStringLiteral("VynLibrary.languageCode")).toString(), code);
        QCOMPARE(label->property("text").toString(), welcome);
        QCOMPARE(evaluate(label, QStringLiteral("LayoutMirroring.enabled")).toBool(), mirrored);
        // Case matters here, so the "AR" row does not overwrite the picture.
        if (code == QLatin1String("ar"))
            shoot(QStringLiteral("home-ar"));
    }

    // "FILMS" and "Favoris" are also labels of the application. As playlist names they must stay
    // as typed, and only the placeholder for an empty name is translated.
    void playlistNameShowsAsTyped_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a name that is a label, in English") << "en" << "FILMS" << "PLAYLIST : FILMS";
        QTest::newRow("a name that is a label, in German") << "de" << "Favoris" << "PLAYLIST : Favoris";
        QTest::newRow("no name translates its placeholder") << "en" << "" << "PLAYLIST : No playlist";
    }
    // The home does not have to follow the stored name by itself; the line is compared after
    // loadSavedPlaylist() has read it again.
    void playlistNameShowsAsTyped()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        auto *line = vynFindItem(m_window.contentItem(), QStringLiteral("home-playlist"));
        QVERIFY(line);
        evaluate(line, QStringLiteral("VynLibrary.set('vyn_app_language', '%1')").arg(code));
        evaluate(line, QStringLiteral("VynLibrary.set('vyn_playlist_name', '%1')").arg(name));
        QTRY_COMPARE(evaluate(line, QStringLiteral("VynLibrary.languageCode")).toString(), code);
        evaluate(line, QStringLiteral("home.loadSavedPlaylist()")); // what the home does when the playlist page closes
        QCOMPARE(line->property("text").toString(), shown);
    }

    void minimisedOrHiddenWindowPausesTheApplication_data()
    {
        QTest::addColumn<bool>("minimise");
        QTest::newRow("minimised, then restored") << true;
        QTest::newRow("hidden, then shown") << false;
    }
    // Both ways of losing the window must end in the same paused state: the animation stops, no
    // refresh starts, and coming back runs one check.
    void minimisedOrHiddenWindowPausesTheApplication()
    {
        QFETCH(bool, minimise);
        auto *stack = vynFindItem(m_window.contentItem(), QStringLiteral("page-stack"));
        auto *beams = vynFindItem(m_window.contentItem(), QStringLiteral("cinema-beams"));
        QVERIFY(stack && beams);
        // A playlist whose last refresh is unknown: every resume checks, and starts a refresh.
        evaluate(stack, QStringLiteral("VynLibrary.set('vyn_playlist_type', 'm3u')"));
        QTRY_VERIFY(beams->property("running").toBool());
        QVERIFY(!evaluate(stack, QStringLiteral("appState.paused")).toBool());
        // Taken once the playlist type is set, so only runs caused by the pause and the resume are
        // measured against it.
        const int runs = evaluate(stack, QStringLiteral("appState.refreshRuns")).toInt();

        if (minimise)
            m_window.showMinimized();
        else
            m_window.hide();
        QTRY_VERIFY(evaluate(stack, QStringLiteral("appState.paused")).toBool());
        QVERIFY(!beams->property("running").toBool()); // nothing moves behind a minimised window
        // The running flag alone does not prove a standstill, so the position is read twice, 300
        // ms apart, and must be the same.
        const double stood = beams->property("motion").toDouble();
        QTest::qWait(300);
        QCOMPARE(beams->property("motion").toDouble(), stood);
        QCOMPARE(evaluate(stack, QStringLiteral("appState.refreshRuns")).toInt(), runs);

        // Serves both rows: it restores a minimised window and shows a hidden one.
        m_window.showNormal();
        QTRY_VERIFY(!evaluate(stack, QStringLiteral("appState.paused")).toBool());
        QVERIFY(beams->property("running").toBool());
        QCOMPARE(evaluate(stack, QStringLiteral("appState.refreshRuns")).toInt(), runs + 1); // the resume check
    }
};

// The test shows and grabs real windows, so it needs a GUI application.
QTEST_MAIN(TstAppWindow)
#include "tst_app_window.moc"
