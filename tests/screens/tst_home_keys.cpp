// The home, the section frame and the dialogs in the real module, driven with key events in a window.
#include "../support/vyn_test_window.h"
#include "vyn_library.h"
#include "vyn_motion.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLibrary>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using Keys = QList<int>;

namespace {
// Walks the home, the section pages, the side rail, the dialogs and the launcher requests of the
// real module with key events. Most tests begin with backToCleanHome, which puts a fresh home on
// the stack with the focus on TV, then press keys and compare the focused name, the top page and
// the stack depth. Window, language, preferences and unlocking are shared state, so order matters:
// the launcher test needs the splash page that initTestCase leaves showing, and the test that
// closes the window comes last.
int countItems(QQuickItem *root, const QString &prefix)
{
    // A hidden item ends the walk for its whole subtree, so only what is visible is counted.
    if (!root || !root->isVisible())
        return 0;
    int n = root->objectName().startsWith(prefix) ? 1 : 0;
    for (auto *child : root->childItems())
        n += countItems(child, prefix);
    return n;
}
} // namespace

// The desktop portal's settings as a desktop publishes them, on the test's private session bus.
class StandInPortalSettings : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    bool animations = true;
    static constexpr auto kPath = "/org/freedesktop/portal/desktop";
    // A connection of its own, as the desktop's portal is another program on the bus.
    static QDBusConnection bus()
    {
        return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("stand-in-portal"));
    }
    // The portal's change signal, as the desktop sends it when the user flips the setting.
    void change(bool on)
    {
        animations = on;
        QDBusMessage signal =
            QDBusMessage::createSignal(QString::fromLatin1(kPath), QStringLiteral("org.freedesktop.portal.Settings"),
                                       QStringLiteral("SettingChanged"));
        signal << QStringLiteral("org.gnome.desktop.interface") << QStringLiteral("enable-animations")
               << QVariant::fromValue(QDBusVariant(on));
        bus().send(signal);
    }
public slots:
    QDBusVariant Read(const QString &group, const QString &key)
    {
        if (group == QLatin1String("org.gnome.desktop.interface") && key == QLatin1String("enable-animations"))
            return QDBusVariant(QVariant::fromValue(QDBusVariant(animations)));
        return QDBusVariant(QString());
    }
};

class TstHomeKeys : public QObject
{
    Q_OBJECT

    QLibrary m_module{QStringLiteral(VYN_APP_MODULE)};
    QQuickWindow m_window;
    QString m_shots = QStringLiteral(VYN_BINARY_DIR "/screenshots");

    QQuickItem *item(const QString &name) { return vynFindItem(m_window.contentItem(), name); }
    QQuickItem *stack() { return item(QStringLiteral("page-stack")); }
    QQuickItem *home() { return item(QStringLiteral("home-page")); }
    QString focused() { return vynFocusedName(m_window); }
    // Reads the stack's current item without a null check, so it may only be called while a page
    // is on the stack.
    QString topPage() { return stack()->property("currentItem").value<QQuickItem *>()->objectName(); }
    int depth() { return stack()->property("depth").toInt(); }

    QVariant evaluate(QQuickItem *scope, const QString &expression) { return vynEvaluate(scope, expression); }
    // The pause after each key lets the window process it, so that the next key meets the focus
    // the last one produced.
    void press(const Keys &keys)
    {
        for (int k : keys) {
            QTest::keyClick(&m_window, Qt::Key(k));
            QTest::qWait(20);
        }
    }
    void type(const QString &text)
    {
        // Goes through Latin-1, so only characters of that set can be typed.
        for (QChar c : text)
            QTest::keyClick(&m_window, c.toLatin1());
    }
    void shoot(const QString &name)
    {
        QDir().mkpath(m_shots);
        // A picture taken during a page transition would show two pages, so the stack must be idle
        // first. If this wait fails it returns from shoot only; the calling test goes on, marked
        // as failed.
        if (auto *pages = stack())
            QTRY_VERIFY(!pages->property("busy").toBool());
        QTest::qWait(250); // animations of 120 ms settle
        m_window.grabWindow().save(m_shots + u'/' + name + QStringLiteral(".png"));
    }
    // Returns once the library reports the new code, since the change may not be visible right
    // after the call.
    void setLanguage(const QString &code)
    {
        evaluate(stack(), QStringLiteral("VynLibrary.set('vyn_app_language', '%1')").arg(code));
        QTRY_COMPARE(evaluate(stack(), QStringLiteral("VynLibrary.languageCode")).toString(), code);
    }
    // The common starting point that makes tests and table rows independent of the page left open
    // before them. The focus has to be on TV before settle, because the key sequences are counted
    // from that card.
    void backToCleanHome()
    {
        evaluate(stack(), QStringLiteral("VynSections.backToHome(null)"));
        QTRY_VERIFY(home());
        QTRY_COMPARE(focused(), QStringLiteral("TV"));
        settle();
    }
    // One frame, so the new page is laid out before keys arrive.
    void settle()
    {
        // The spy is connected before the update is requested, so the frame cannot be missed. If
        // none arrives within 1 s the test simply continues.
        QSignalSpy frame(&m_window, &QQuickWindow::frameSwapped);
        m_window.update();
        frame.wait(1000);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // SQLite keeps recent changes in the -wal file next to the database and uses -shm with it.
        // All three go, so that nothing of an earlier run is read again.
        for (const auto &suffix : {"", "-wal", "-shm"})
            QFile::remove(data + QStringLiteral("/vyn_preferences.sqlite") + QString::fromLatin1(suffix));
        const QString failure = vynStartModuleWindow(m_module, m_window);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // Stops at the splash page and not at the home, because the first test has to send its
        // requests before the interface is ready.
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("splash-page")), 10000);
        shoot(QStringLiteral("splash"));
    }

    void launcherRequestDuringTheSplashRunsAfterTheHome()
    {
        QVERIFY(item(QStringLiteral("splash-page")));
        // Two requests before the interface is ready: only the second is carried out.
        evaluate(stack(), QStringLiteral("VynLauncher.receive('openRequested', {section: 'films'})"));
        evaluate(stack(), QStringLiteral("VynLauncher.receive('openRequested', {section: 'history'})"));
        QVERIFY(evaluate(stack(), QStringLiteral("VynLauncher.hasPending")).toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("splash-page")), 10000);
        QTRY_COMPARE(depth(), 2);
        QCOMPARE(topPage(), QStringLiteral("library-page"));
        QCOMPARE(stack()->property("currentItem").value<QQuickItem *>()->property("mode").toString(),
                 QStringLiteral("history"));
        // The rail of the history page: all ten buttons in place, history marked as the current one.
        QCOMPARE(countItems(stack()->property("currentItem").value<QQuickItem *>(), QStringLiteral("rail-")) - 1, 10);
        QVERIFY(item(QStringLiteral("rail-favorites")));
        QVERIFY(item(QStringLiteral("rail-search")));
        QVERIFY(item(QStringLiteral("rail-history"))->property("current").toBool());
        QVERIFY(!item(QStringLiteral("rail-history"))->activeFocusOnTab());
        QVERIFY(!item(QStringLiteral("rail-search"))->property("current").toBool());
        shoot(QStringLiteral("section-history"));
        evaluate(stack(), QStringLiteral("VynSections.openSection(null, 'home')"));
        QTRY_COMPARE(depth(), 1);
        QTRY_COMPARE(focused(), QStringLiteral("TV"));
        shoot(QStringLiteral("home-fr"));
    }

    void homeArrows_data()
    {
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("selected");
        QTest::newRow("TV first") << Keys{} << "TV" << 0;
        QTest::newRow("right twice") << Keys{Qt::Key_Right, Qt::Key_Right} << "SÉRIES" << 2;
        QTest::newRow("left at the first card stays") << Keys{Qt::Key_Left} << "TV" << 0;
        // Parentheses matter here: Keys(5, x) is a list of five copies, while braces would make a
        // list of the two values.
        QTest::newRow("right past the last card stays") << Keys(5, Qt::Key_Right) << "RADIO" << 3;
        // The selected card and the focus are separate: the focus goes to LANGUE while index 1,
        // FILMS, stays selected.
        QTest::newRow("FILMS down keeps FILMS selected") << Keys{Qt::Key_Right, Qt::Key_Down} << "LANGUE" << 1;
        // Two Rights select SÉRIES (2), Down and Left move along the lower row, and Up returns to
        // SÉRIES. The way back follows the remembered card, not the button that was left.
        QTest::newRow("up from the actions returns to the selected card")
            << Keys{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up} << "SÉRIES" << 2;
        // Down lands on ACTUALISER and four Rights reach QUITTER, as quitDialogOpensOnCancel
        // relies on. The fifth shows that the row does not wrap round.
        QTest::newRow("along the actions to QUITTER") << Keys{Qt::Key_Down, Qt::Key_Right, Qt::Key_Right,
                                                              Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}
                                                      << "QUITTER" << 0;
        QTest::newRow("TV down to the first action") << Keys{Qt::Key_Down} << "ACTUALISER" << 0;
        QTest::newRow("down from the actions stays") << Keys{Qt::Key_Down, Qt::Key_Down} << "ACTUALISER" << 0;
    }
    void homeArrows()
    {
        QFETCH(Keys, keys);
        QFETCH(QString, focus);
        QFETCH(int, selected);
        backToCleanHome();
        press(keys);
        QCOMPARE(focused(), focus);
        // The indexes follow the cards from TV as 0 through FILMS and SÉRIES to RADIO as 3.
        QCOMPARE(evaluate(home(), QStringLiteral("homeState.selectedCard")).toInt(), selected);
    }

    void selectedCardKeepsAGoldenFrameWhileTheFocusIsBelow()
    {
        backToCleanHome();
        press({Qt::Key_Right, Qt::Key_Down});
        QCOMPARE(focused(), QStringLiteral("LANGUE"));
        shoot(QStringLiteral("home-films-selected"));
        // The card has to know that it is selected without having the focus; its frame depends on
        // the two being distinct.
        QVERIFY(evaluate(item(QStringLiteral("FILMS")), QStringLiteral("selected && !focused")).toBool());
        QVERIFY(!evaluate(item(QStringLiteral("TV")), QStringLiteral("selected")).toBool());
    }

    void quitDialogOpensOnCancel()
    {
        backToCleanHome();
        // Down reaches ACTUALISER, four Rights reach QUITTER and Return opens the question. The
        // focus starts on the cancelling button, so a second Return would not quit.
        press({Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});
        QTRY_COMPARE(focused(), QStringLiteral("ANNULER"));
        QCOMPARE(item(QStringLiteral("dialog-title"))->property("text").toString(), QStringLiteral("Quitter VYN Player ?"));
        shoot(QStringLiteral("quit-dialog"));
        press({Qt::Key_Right});
        QCOMPARE(focused(), QStringLiteral("QUITTER"));
        press({Qt::Key_Left, Qt::Key_Return}); // ANNULER closes and nothing else
        QTRY_VERIFY(!item(QStringLiteral("dialog-title")));
        QVERIFY(m_window.isVisible());
        QCOMPARE(depth(), 1);
        // Back dismisses it too.
        evaluate(home(), QStringLiteral("VynDialogs.confirmQuit(this)"));
        QTRY_COMPARE(focused(), QStringLiteral("ANNULER"));
        press({Qt::Key_Escape});
        QTRY_VERIFY(!item(QStringLiteral("dialog-title")));
        QVERIFY(m_window.isVisible());
    }

    void cardOpensItsSectionOnTopOfTheHome()
    {
        backToCleanHome();
        press({Qt::Key_Right, Qt::Key_Return});
        QTRY_COMPARE(topPage(), QStringLiteral("films-page"));
        QCOMPARE(depth(), 2);
        // Without a playlist: the notice, and the focus on the one category.
        QTRY_COMPARE(focused(), QStringLiteral("films-category-0"));
        QVERIFY(item(QStringLiteral("rail-films"))->property("current").toBool());
        QCOMPARE(item(QStringLiteral("header-title"))->property("text").toString(), QStringLiteral("FILMS"));
        QObject *films = stack()->property("currentItem").value<QQuickItem *>()->property("filmsState").value<QObject *>();
        QVERIFY(films);
        QTRY_VERIFY2(item(QStringLiteral("empty-title")),
                     qPrintable(films->property("loadError").toString() + u'|' + films->property("loading").toString()));
        QCOMPARE(item(QStringLiteral("empty-title"))->property("text").toString(), QStringLiteral("Aucun film"));
        press({Qt::Key_Left});
        QVERIFY2(focused().startsWith(QStringLiteral("rail-")), qPrintable(focused()));
        for (int i = 0; i < 10 && focused() != QLatin1String("rail-home"); ++i)
            press({Qt::Key_Up});
        QCOMPARE(focused(), QStringLiteral("rail-home"));
        press({Qt::Key_Down});
        QCOMPARE(focused(), QStringLiteral("rail-tv"));
        shoot(QStringLiteral("section-films"));
        // The rail replaces the section page; the home stays below.
        press({Qt::Key_Down});
        QCOMPARE(focused(), QStringLiteral("rail-series"));
        press({Qt::Key_Return});
        QTRY_COMPARE(topPage(), QStringLiteral("series-page"));
        QCOMPARE(depth(), 2);
    }

    void backWithADialogOpenClosesOnlyTheDialog()
    {
        backToCleanHome();
        evaluate(stack(), QStringLiteral("VynSections.pushSection('series')"));
        QTRY_COMPARE(topPage(), QStringLiteral("series-page"));
        QQuickItem *page = stack()->property("currentItem").value<QQuickItem *>();
        // The signal is declared in QML and the page is known here only as a QQuickItem, so the
        // spy has to name it as text.
        QSignalSpy back(page, SIGNAL(back()));
        QTRY_COMPARE(focused(), QStringLiteral("series-category-0"));
        evaluate(page, QStringLiteral("VynSections.openSection(this, 'quit')"));
        QTRY_COMPARE(focused(), QStringLiteral("ANNULER"));
        press({Qt::Key_Escape});
        QTRY_VERIFY(!item(QStringLiteral("dialog-title")));
        // The page must not see the Escape that closed the dialog; otherwise one key press would
        // leave both.
        QCOMPARE(back.size(), 0);
        QCOMPARE(topPage(), QStringLiteral("series-page"));
        QCOMPARE(depth(), 2);
    }

    void backTwiceRunsOnBackOnce()
    {
        backToCleanHome();
        evaluate(stack(), QStringLiteral("VynSections.pushSection('radio')"));
        QTRY_COMPARE(topPage(), QStringLiteral("radio-page"));
        // Waits for the push to end, so that both Escapes meet a settled page and not a running
        // transition.
        QTRY_VERIFY(!stack()->property("busy").toBool());
        // A guarded pointer, as going back may destroy the page while the test still runs.
        QPointer<QQuickItem> page = stack()->property("currentItem").value<QQuickItem *>();
        QSignalSpy back(page, SIGNAL(back()));
        // Sent directly and not through press(), whose pause would give the first Escape time to
        // finish. The second one has to arrive while the page is still leaving.
        QTest::keyClick(&m_window, Qt::Key_Escape);
        QTest::keyClick(&m_window, Qt::Key_Escape);
        QTRY_COMPARE(topPage(), QStringLiteral("home-page"));
        QCOMPARE(back.size(), 1);
        QCOMPARE(depth(), 1); // a new home in place of the whole stack
        QTRY_COMPARE(focused(), QStringLiteral("TV"));
    }

    void launcherDrainRules_data()
    {
        // An empty name puts no page on the home.
        QTest::addColumn<QString>("below");     // a page laid on the home before the request
        QTest::addColumn<QString>("request");
        QTest::addColumn<QStringList>("pages"); // the stack afterwards, bottom first
        QTest::newRow("films with settings open: the films frame alone")
            << "settings" << "{section: 'films'}" << QStringList{"films-page"};
        // Only the settings page is replaced here, whereas films takes the place of the home as
        // well.
        QTest::newRow("history: the home stays below") << "settings" << "{section: 'history'}"
                                                       << QStringList{"home-page", "library-page"};
        QTest::newRow("radio is ignored") << "settings" << "{section: 'radio'}"
                                          << QStringList{"home-page", "settings-page"};
        QTest::newRow("unknown token without section is dropped")
            << "" << "{token: 'ffff'}" << QStringList{"home-page"};
    }
    void launcherDrainRules()
    {
        QFETCH(QString, below);
        QFETCH(QString, request);
        QFETCH(QStringList, pages);
        backToCleanHome();
        if (!below.isEmpty()) {
            evaluate(stack(), QStringLiteral("VynSections.pushSection('%1')").arg(below));
            QTRY_COMPARE(depth(), 2);
        }
        evaluate(stack(), QStringLiteral("VynLauncher.receive('openRequested', %1)").arg(request));
        // A request that is ignored or dropped changes nothing that could be waited for, so a
        // fixed time passes before the stack is read.
        QTest::qWait(300);
        QTRY_VERIFY(!stack()->property("busy").toBool());
        QCOMPARE(depth(), pages.size());
        // StackView's get counts from the bottom, as the expected list does. The depth was
        // compared first, so the index stays within both.
        for (int i = 0; i < pages.size(); ++i)
            QCOMPARE(evaluate(stack(), QStringLiteral("get(%1).objectName").arg(i)).toString(), pages.at(i));
    }

    // launch gets a record and a section together. The record is opened, the films section is not,
    // and the settings page laid on the home beforehand is gone afterwards.
    void aRecordWinsOverASection()
    {
        backToCleanHome();
        evaluate(stack(), QStringLiteral("VynSections.pushSection('settings')"));
        QTRY_COMPARE(depth(), 2);
        evaluate(stack(), QStringLiteral("VynSections.launch({kind: 'FILM', id: '42'}, 'films')"));
        // The condition covers the time before a record has been set, when reading its id would
        // raise an error.
        QTRY_COMPARE(evaluate(stack(), QStringLiteral("VynSections.lastOpenedMedia ? VynSections.lastOpenedMedia.id : ''"))
                         .toString(),
                     QStringLiteral("42"));
        QCOMPARE(depth(), 1);
        QCOMPARE(topPage(), QStringLiteral("home-page"));
    }

    void beamsStopWhenCoveredAndResumeWhereTheyStood()
    {
        backToCleanHome();
        QQuickItem *beams = item(QStringLiteral("cinema-beams"));
        QVERIFY(beams);
        QTRY_VERIFY(beams->property("running").toBool());
        evaluate(stack(), QStringLiteral("VynSections.pushSection('tv')"));
        QTRY_VERIFY(!beams->property("running").toBool());
        // Taken only after the animation reports that it has stopped, so an unchanged value 200 ms
        // later proves a real standstill.
        const double stood = beams->property("motion").toDouble();
        QTest::qWait(200);
        QCOMPARE(beams->property("motion").toDouble(), stood);
        evaluate(stack(), QStringLiteral("VynSections.openSection(null, 'home')"));
        QTRY_VERIFY(beams->property("running").toBool());
        QTest::qWait(100);
        const double now = beams->property("motion").toDouble();
        // The motion must go on from the value it stopped at. A restart from the beginning would
        // give a smaller value, and catching up on the covered time would show as a larger step
        // than 0.01.
        QVERIFY2(now > stood && now - stood < 0.01, qPrintable(QStringLiteral("%1 → %2").arg(stood).arg(now)));

        evaluate(stack(), QStringLiteral("VynLibrary.set('vyn_home_animations', false)"));
        QTRY_VERIFY(!beams->property("running").toBool());
        // Switches the shared preference back on; later tests use the same home.
        evaluate(stack(), QStringLiteral("VynLibrary.set('vyn_home_animations', true)"));
        QTRY_VERIFY(beams->property("running").toBool());
    }

    // The desktop asks for fewer animations (here GNOME's setting through the portal): the beams
    // stand still until it allows them again, whatever the player's own setting says.
    void beamsStopWhenTheDesktopAsksForFewerAnimations()
    {
        backToCleanHome();
        QQuickItem *beams = item(QStringLiteral("cinema-beams"));
        QVERIFY(beams);
        QTRY_VERIFY(beams->property("running").toBool());
        QDBusConnection bus = StandInPortalSettings::bus();
        QVERIFY2(bus.isConnected(), "the tests run on a private session bus");
        StandInPortalSettings portal;
        QVERIFY(bus.registerObject(QString::fromLatin1(StandInPortalSettings::kPath), &portal,
                                   QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
        portal.change(false);
        QTRY_VERIFY(!beams->property("running").toBool());
        QVERIFY(evaluate(stack(), QStringLiteral("VynMotion.reduced")).toBool());
        portal.change(true);
        QTRY_VERIFY(beams->property("running").toBool());
        // Read at start: a player started while the desktop asks for fewer animations knows it at once.
        portal.animations = false;
        VynMotion started;
        QTRY_VERIFY(started.reduced());
        bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        bus.unregisterObject(QString::fromLatin1(StandInPortalSettings::kPath));
    }

    // Leaves the interface in English. dialogFooterInEnglish, which runs next, sets French again
    // when it ends.
    void languagePickerRetranslatesTheHome()
    {
        backToCleanHome();
        press({Qt::Key_Down, Qt::Key_Right, Qt::Key_Return});
        QTRY_COMPARE(focused(), QStringLiteral("language-fr"));
        shoot(QStringLiteral("language-picker"));
        // The languages stand in a grid: Spanish is below French and English beside it, so Up has
        // to come back to French before Right.
        press({Qt::Key_Down});
        QCOMPARE(focused(), QStringLiteral("language-es"));
        press({Qt::Key_Up, Qt::Key_Right});
        QCOMPARE(focused(), QStringLiteral("language-en"));
        press({Qt::Key_Return});
        QTRY_COMPARE(evaluate(stack(), QStringLiteral("VynLibrary.languageCode")).toString(), QStringLiteral("en"));
        QTRY_VERIFY(!item(QStringLiteral("language-en")));
        QCOMPARE(item(QStringLiteral("home-welcome"))->property("text").toString(), QStringLiteral("WELCOME"));
        // The button is found by its fixed name, while the label inside it carries the translated
        // text and the name of the language.
        QTRY_COMPARE(item(QStringLiteral("LANGUE"))->findChild<QQuickItem *>(QStringLiteral("label"))->property("text").toString(),
                     QStringLiteral("LANGUAGE (English)"));
        QCOMPARE(item(QStringLiteral("FILMS"))->findChildren<QQuickItem *>().size() > 0, true);
        QCOMPARE(item(QStringLiteral("home-tagline"))->property("text").toString(), QStringLiteral("Your world, made simple."));
        shoot(QStringLiteral("home-en"));
    }

    void dialogFooterInEnglish()
    {
        // Set here again, so the test also works when it is run without the one before it.
        setLanguage(QStringLiteral("en"));
        backToCleanHome();
        evaluate(home(), QStringLiteral("VynDialogs.confirmAction(this, 'Vider le cache ?', function(yes) {})"));
        QTRY_COMPARE(focused(), QStringLiteral("Annuler"));
        QCOMPARE(item(QStringLiteral("dialog-footer"))->property("text").toString(),
                 QString::fromUtf8("↑ ↓  Navigate     OK  Select     Back  Close"));
        press({Qt::Key_Escape});
        QTRY_VERIFY(!item(QStringLiteral("dialog-footer")));
        setLanguage(QStringLiteral("fr"));
    }

    void rightToLeftMirrorsTheHome()
    {
        setLanguage(QStringLiteral("ar"));
        backToCleanHome();
        const double tv = item(QStringLiteral("TV"))->mapToScene({0, 0}).x();
        const double radio = item(QStringLiteral("RADIO"))->mapToScene({0, 0}).x();
        // TV is the first card, and in a mirrored row the first card is the rightmost.
        QVERIFY(tv > radio);
        press({Qt::Key_Left}); // the arrows follow the screen: FILMS is on the left of TV now
        QCOMPARE(focused(), QStringLiteral("FILMS"));
        // Arabic letters are joined within a word and extra spacing would pull them apart, so the
        // welcome line must have none.
        QCOMPARE(item(QStringLiteral("home-welcome"))->property("font").value<QFont>().letterSpacing(), 0.0);
        shoot(QStringLiteral("home-ar"));
        // Later checks compare French texts, for example "Code incorrect" in pinDialog.
        setLanguage(QStringLiteral("fr"));
    }

    void tilesAndPosters()
    {
        backToCleanHome();
        QQuickItem *parent = home();
        // A poster without a picture address, and one whose picture fails, both show the film icon.
        for (const QString &image : {QString(), QStringLiteral("file:///nonexistent/poster.png")}) {
            auto *poster = qobject_cast<QQuickItem *>(evaluate(parent, QStringLiteral(
                "Qt.createQmlObject('import Vyn; VynNetworkPoster { title: \"Dune\"; image: \"%1\" }', this)").arg(image))
                .value<QObject *>());
            QVERIFY(poster);
            QTRY_VERIFY(vynFindItem(poster, QStringLiteral("poster-fallback")));
            QVERIFY(!poster->property("showsPicture").toBool());
            QVERIFY(!vynFindItem(poster, QStringLiteral("poster-subtitle"))); // empty subtitle: the title alone
            delete poster;
        }
        // A frame without an action cannot take the focus.
        auto *inert = qobject_cast<QQuickItem *>(evaluate(parent, QStringLiteral(
            "Qt.createQmlObject('import Vyn; VynTvAction { width: 10; height: 10 }', this)")).value<QObject *>());
        QVERIFY(inert);
        QVERIFY(!inert->activeFocusOnTab());
        inert->forceActiveFocus();
        QVERIFY(!inert->hasActiveFocus());
        delete inert;
        // Holding OK on a tile runs its action once.
        auto *tile = qobject_cast<QQuickItem *>(evaluate(parent, QStringLiteral(
            "Qt.createQmlObject('import Vyn; VynFocusTile { property int runs: 0; onActivated: runs++ }', this)")).value<QObject *>());
        QVERIFY(tile);
        tile->forceActiveFocus();
        QKeyEvent first(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false);
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QCoreApplication::sendEvent(&m_window, &first);
        QCoreApplication::sendEvent(&m_window, &repeat);
        QCoreApplication::sendEvent(&m_window, &repeat);
        QCOMPARE(tile->property("runs").toInt(), 1);
        delete tile;
        // The brand label without suffix is exactly as large as "VYN PLAYER" in its font.
        auto *brand = qobject_cast<QQuickItem *>(evaluate(parent, QStringLiteral(
            "Qt.createQmlObject('import Vyn; VynBrandLabel { font.pixelSize: 20 }', this)")).value<QObject *>());
        QVERIFY(brand);
        QFont font;
        font.setPixelSize(20);
        QCOMPARE(qRound(brand->width()), qRound(QFontMetricsF(font).horizontalAdvance(QStringLiteral("VYN PLAYER"))));
        delete brand;
    }

    // One OK key everywhere: Return, Enter, Select and Space run a button-like item; in the PIN's text
    // field Space is no OK (the field takes digits only, so it types nothing either).
    void okKeysOnButtonLikeItems_data()
    {
        QTest::addColumn<QString>("qml");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("runs");
        const QString tile = QStringLiteral("VynFocusTile { property int runs: 0; onActivated: runs++ }");
        const QString action = QStringLiteral("VynTvAction { property int runs: 0; width: 10; height: 10; action: () => runs++ }");
        const QString poster = QStringLiteral("VynNetworkPoster { property int runs: 0; title: \"Dune\"; onActivated: runs++ }");
        const QList<QPair<QByteArray, QString>> items = {{"tile", tile}, {"action", action}, {"poster", poster}};
        const QList<QPair<QByteArray, int>> keys = {
            {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Select", Qt::Key_Select}, {"Space", Qt::Key_Space}};
        for (const auto &[name, qml] : items) {
            for (const auto &[keyName, key] : keys)
                QTest::newRow(name + " runs on " + keyName) << qml << key << 1;
            QTest::newRow(name + " ignores a letter") << qml << int(Qt::Key_A) << 0;
        }
    }
    void okKeysOnButtonLikeItems()
    {
        QFETCH(QString, qml);
        QFETCH(int, key);
        QFETCH(int, runs);
        backToCleanHome();
        auto *target = qobject_cast<QQuickItem *>(evaluate(home(), QStringLiteral(
            "Qt.createQmlObject('import Vyn; %1', this)").arg(qml)).value<QObject *>());
        QVERIFY(target);
        target->forceActiveFocus();
        QVERIFY(target->hasActiveFocus());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_window, &press);
        QCOMPARE(target->property("runs").toInt(), runs);
        delete target;
    }

    // Places a temporary horizontal list under the home's buttons to check how arrow keys pass
    // between a list and its surroundings. Its three rows need 3 × 100 + 2 × 10 = 320 of the 400
    // pixels, so none is scrolled out of view.
    void listsMoveWithinThemselvesThenHandOver()
    {
        backToCleanHome();
        auto *list = qobject_cast<QQuickItem *>(evaluate(home(), QStringLiteral(
            "Qt.createQmlObject('import QtQuick; ListView { x: 400; y: 560; width: 400; height: 40; "
            "orientation: ListView.Horizontal; activeFocusOnTab: true; model: 3; spacing: 10; "
            "delegate: Rectangle { required property int index; objectName: \"row-\" + index; "
            "width: 100; height: 40; color: activeFocus ? \"gold\" : \"grey\" } }', this)")).value<QObject *>());
        QVERIFY(list);
        // The rows need a place on screen before the arrows can find them by position.
        settle();
        press({Qt::Key_Down, Qt::Key_Right, Qt::Key_Right});
        QCOMPARE(focused(), QStringLiteral("PLAYLIST"));
        press({Qt::Key_Down});
        QCOMPARE(focused(), QStringLiteral("row-0"));
        press({Qt::Key_Right, Qt::Key_Right});
        QCOMPARE(focused(), QStringLiteral("row-2"));
        // The list's own index has to follow the focus, since the list is entered again at that
        // row later.
        QCOMPARE(list->property("currentIndex").toInt(), 2);
        press({Qt::Key_Left});
        QCOMPARE(focused(), QStringLiteral("row-1"));
        press({Qt::Key_Up}); // a horizontal list ignores Up: the focus leaves it upwards
        QCOMPARE(focused(), QStringLiteral("LANGUE"));
        press({Qt::Key_Down}); // back into the list at its current row
        QCOMPARE(focused(), QStringLiteral("row-1"));
        // The first Right goes from row 1 to row 2, the last; the second one leaves the list.
        press({Qt::Key_Right, Qt::Key_Right});
        // At its last row the list hands Right over to the nearest stop on the right.
        QCOMPARE(focused(), QStringLiteral("PARAMÈTRES"));
        // Left in place, the list would catch the Down key in later tests.
        delete list;
    }

    void pinDialog()
    {
        backToCleanHome();
        const QString salt = QStringLiteral("1-2-3");
        evaluate(stack(), QStringLiteral("VynLibrary.set('vyn_pin_salt', '%1')").arg(salt));
        evaluate(stack(), QStringLiteral("VynLibrary.set('vyn_pin_hash', '%1')").arg(VynLibrary::hashPin("1234", salt)));
        QTRY_VERIFY(evaluate(stack(), QStringLiteral("VynLibrary.parental")).toBool());

        evaluate(home(), QStringLiteral("VynDialogs.unlock(this, false, function(ok) { VynSections.lastOpenedMedia = {unlocked: ok} })"));
        QTRY_COMPARE(focused(), QStringLiteral("pin-field"));
        type(QStringLiteral("12a3"));
        QCOMPARE(item(QStringLiteral("pin-field"))->property("text").toString(), QStringLiteral("123"));
        press({Qt::Key_Space}); // no OK in a text field
        QCOMPARE(item(QStringLiteral("pin-field"))->property("text").toString(), QStringLiteral("123"));
        press({Qt::Key_Return}); // three digits: nothing
        QTest::qWait(100);
        QVERIFY(item(QStringLiteral("pin-field")));
        type(QStringLiteral("4"));
        shoot(QStringLiteral("pin-dialog"));
        press({Qt::Key_Return});
        QTRY_VERIFY(evaluate(stack(), QStringLiteral("VynSections.lastOpenedMedia.unlocked === true")).toBool());
        QVERIFY(evaluate(stack(), QStringLiteral("VynLibrary.unlocked")).toBool());

        // Unlocked: no question. Forced: asked again; a wrong PIN refuses and says so.
        evaluate(home(), QStringLiteral("VynDialogs.unlock(this, false, function(ok) { VynSections.lastOpenedMedia = {again: ok} })"));
        QTRY_VERIFY(evaluate(stack(), QStringLiteral("VynSections.lastOpenedMedia.again === true")).toBool());
        evaluate(home(), QStringLiteral("VynDialogs.unlock(this, true, function(ok) { VynSections.lastOpenedMedia = {forced: ok} })"));
        QTRY_COMPARE(focused(), QStringLiteral("pin-field"));
        type(QStringLiteral("123456789"));
        QCOMPARE(item(QStringLiteral("pin-field"))->property("text").toString(), QStringLiteral("12345678"));
        press({Qt::Key_Return});
        QTRY_VERIFY(evaluate(stack(), QStringLiteral("VynSections.lastOpenedMedia.forced === false")).toBool());
        QTRY_VERIFY(item(QStringLiteral("vyn-toast-text")));
        QCOMPARE(item(QStringLiteral("vyn-toast-text"))->property("text").toString(), QStringLiteral("Code incorrect"));
    }

    // Last: confirming closes the window through the host.
    void quitterAsksTheHostToClose()
    {
        backToCleanHome();
        // Connected before the keys are sent, so that the engine's quit signal is counted when the
        // dialog raises it.
        QSignalSpy quit(qmlEngine(home()), &QQmlEngine::quit);
        press({Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});
        QTRY_COMPARE(focused(), QStringLiteral("ANNULER"));
        press({Qt::Key_Right, Qt::Key_Return});
        QTRY_COMPARE(quit.size(), 1);
        // The signal only asks for the end; the window's disappearance shows that the host has
        // acted on it. No test that needs the window can follow.
        QTRY_VERIFY(!m_window.isVisible());
    }
};

QTEST_MAIN(TstHomeKeys)
#include "tst_home_keys.moc"
