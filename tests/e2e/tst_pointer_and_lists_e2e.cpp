// The mouse and the keys agree, and long lists are quick to cross, in the real module in a window over
// a source of 12,000 channels: a click gives the focus to what it acts on, a click on the full-screen
// player's hidden controls also clicks the control, the wheel scrolls a third of the list per notch
// with a scroll bar that shows while the list moves, Home/End and typed letters move in the list, the
// rail keeps every button in place from page to page, and the search page takes typing from anywhere;
// in French and, mirrored, in Arabic.
#include "vyn_e2e_case.h"
#include "vyn_test_streams.h"

#include <QAbstractItemModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {
constexpr int kChannels = 12'000;
// Longer than the pause after which typed letters start a new word.
constexpr int kNewWordMs = 1300;
// First words of the channel names: every letter, two that share their first letter, two with accents.
const QStringList kWords{"Alpha",   "Bravo",  "Charlie", "Delta",   "Écho",     "Foxtrot", "Golf", "Hotel",  "India",
                         "Juliett", "Kilo",   "Lima",    "Mike",    "November", "Oscar",   "Papa", "Québec", "Romeo",
                         "Sierra",  "Soleil", "Tango",   "Uniform", "Victor",   "Whisky",  "Xray", "Yankee", "Zoulou"};

// A name as a person reads its start: lower case, without accents.
QString plain(const QString &name)
{
    QString out;
    for (QChar c : name.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            out += c.toLower();
    return out;
}
} // namespace

class TstPointerAndListsE2e : public VynE2eCase
{
    Q_OBJECT

public:
    TstPointerAndListsE2e() { m_keyWaitMs = 30; }

private:
    QPointer<QQuickItem> m_livePage;
    QObject *liveState() { return m_livePage ? m_livePage->property("liveState").value<QObject *>() : nullptr; }
    QAbstractItemModel *channels() { return liveState()->property("channels").value<QAbstractItemModel *>(); }
    QString channelName(int row)
    {
        auto *model = channels();
        return model->index(row, 0).data(model->roleNames().key("name")).toString();
    }
    int focusedRow(const QString &prefix)
    {
        const QString name = focused();
        return name.startsWith(prefix) ? name.mid(prefix.size()).toInt() : -1;
    }
    // The first row from `from` on (round to the top) whose name starts with `typed`.
    int firstFrom(int from, const QString &typed)
    {
        const int count = channels()->rowCount();
        for (int k = 0; k < count; ++k)
            if (plain(channelName((from + k) % count)).startsWith(typed))
                return (from + k) % count;
        return -1;
    }
    QPointF centreOf(const QString &name)
    {
        QQuickItem *view = item(name);
        return view ? view->mapToScene(QPointF(view->width() / 2, view->height() / 2)) : QPointF(-1, -1);
    }
    void click(const QPointF &at) { QTest::mouseClick(&m_window, Qt::LeftButton, Qt::NoModifier, at.toPoint()); }
    void wheel(QQuickItem *over, int notches)
    {
        const QPointF at = over->mapToScene(QPointF(over->width() / 2, over->height() / 2));
        QWheelEvent event(at, m_window.mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&m_window, &event);
    }
    void typeLetters(const QString &letters)
    {
        for (QChar c : letters)
            QTest::keyClick(&m_window, c.toLatin1());
        QCoreApplication::processEvents();
    }
    void setLanguage(const QString &code)
    {
        evaluate(stack(), QStringLiteral("VynLibrary.set('vyn_app_language', '%1')").arg(code));
        QTRY_COMPARE(evaluate(stack(), QStringLiteral("VynLibrary.languageCode")).toString(), code);
        QTRY_COMPARE(evaluate(stack(), QStringLiteral("VynLibrary.isRtl")).toBool(), code == QLatin1String("ar"));
    }
    void backToHome()
    {
        for (int i = 0; i < 6 && topName() != QLatin1String("home-page"); ++i) {
            QTRY_VERIFY(settled());
            press(Qt::Key_Escape, 250);
        }
        QTRY_COMPARE(topName(), QStringLiteral("home-page"));
        QTRY_VERIFY(settled());
    }
    // The live TV page from the home, loaded, with the focus on the first channel.
    void openChannels()
    {
        backToHome();
        QTRY_COMPARE(focused(), QStringLiteral("TV"));
        press(Qt::Key_Return);
        QTRY_COMPARE(topName(), QStringLiteral("live-tv-page"));
        m_livePage = topPage();
        QTRY_VERIFY_WITH_TIMEOUT(m_livePage->property("loadFocused").toBool(), 30000);
        QTRY_COMPARE(focused(), QStringLiteral("tv-category-0"));
        QCOMPARE(channels()->rowCount(), kChannels);
        // Towards the channels on screen: to the right, or to the left in a mirrored layout.
        press(evaluate(stack(), QStringLiteral("VynLibrary.isRtl")).toBool() ? Qt::Key_Left : Qt::Key_Right);
        QTRY_COMPARE(focused(), QStringLiteral("tv-channel-0"));
        QTRY_VERIFY(settled());
    }
    // The rail's buttons on the page on top, by section, in scene coordinates.
    QHash<QString, QRectF> railPlaces()
    {
        QHash<QString, QRectF> places;
        for (const char *section :
             {"home", "tv", "films", "series", "radio", "favorites", "history", "search", "settings", "quit"}) {
            QQuickItem *button = vynFindItem(topPage(), QStringLiteral("rail-") + QLatin1String(section));
            if (button)
                places.insert(QLatin1String(section),
                              button->mapRectToScene(QRectF(0, 0, button->width(), button->height())));
        }
        return places;
    }
    // Checks the rail of the page on top against the first one seen; its marked button is `current`.
    void checkRail(const QHash<QString, QRectF> &first, const QString &current, const QString &page)
    {
        const QHash<QString, QRectF> places = railPlaces();
        QCOMPARE(places.size(), 10);
        for (auto it = first.cbegin(); it != first.cend(); ++it) {
            const QRectF now = places.value(it.key());
            QVERIFY2(qAbs(now.x() - it.value().x()) < 0.5 && qAbs(now.y() - it.value().y()) < 0.5,
                     qPrintable(QStringLiteral("rail-%1 moved on %2: (%3, %4), was (%5, %6)")
                                    .arg(it.key(), page)
                                    .arg(now.x())
                                    .arg(now.y())
                                    .arg(it.value().x())
                                    .arg(it.value().y())));
        }
        QQuickItem *marked = vynFindItem(topPage(), QStringLiteral("rail-") + current);
        QVERIFY(marked->property("current").toBool());
        QVERIFY(!marked->activeFocusOnTab()); // the arrows pass over it
        // A click on the current section's button does nothing.
        QQuickItem *before = topPage();
        const int depth = stack()->property("depth").toInt();
        click(places.value(current).center());
        QTest::qWait(100);
        QCOMPARE(topPage(), before);
        QCOMPARE(stack()->property("depth").toInt(), depth);
    }
    // A click on a rail button: the page of its section on top, settled.
    void clickRail(const QString &section, const QString &page)
    {
        click(centreOf(QStringLiteral("rail-") + section));
        QTRY_COMPARE(topName(), page);
        if (page == QLatin1String("library-page"))
            QTRY_COMPARE(topPage()->property("mode").toString(), section);
        QTRY_VERIFY(settled());
    }
    // Every section page from the live TV page, by clicks on the rail: each rail's buttons where the first was.
    void walkTheRail()
    {
        openChannels();
        const QHash<QString, QRectF> first = railPlaces();
        QCOMPARE(first.size(), 10);
        checkRail(first, QStringLiteral("tv"), QStringLiteral("live-tv-page"));
        const QList<std::pair<QString, QString>> pages{{"films", "films-page"},       {"series", "series-page"},
                                                       {"radio", "radio-page"},       {"favorites", "library-page"},
                                                       {"history", "library-page"},   {"search", "library-page"},
                                                       {"settings", "settings-page"}, {"tv", "live-tv-page"}};
        for (const auto &[section, page] : pages) {
            clickRail(section, page);
            checkRail(first, section, page);
        }
        // The playlist page, from the home: the settings section is its marked one.
        backToHome();
        QTRY_COMPARE(focused(), QStringLiteral("TV"));
        press(Qt::Key_Down);
        for (int i = 0; i < 8 && focused() != QLatin1String("PLAYLIST"); ++i)
            press(evaluate(stack(), QStringLiteral("VynLibrary.isRtl")).toBool() ? Qt::Key_Left : Qt::Key_Right);
        QCOMPARE(focused(), QStringLiteral("PLAYLIST"));
        press(Qt::Key_Return);
        QTRY_COMPARE(topName(), QStringLiteral("playlist-page"));
        QTRY_VERIFY(settled());
        checkRail(first, QStringLiteral("settings"), QStringLiteral("playlist-page"));
        // The rail stands at the start edge: the left, or the right in a mirrored layout.
        const bool rtl = evaluate(stack(), QStringLiteral("VynLibrary.isRtl")).toBool();
        QCOMPARE(first.value(QStringLiteral("home")).center().x() > m_window.width() / 2, rtl);
    }
    // Home and End on the channels and on the categories.
    void homeAndEnd()
    {
        openChannels();
        press(Qt::Key_End);
        QCOMPARE(focused(), QStringLiteral("tv-channel-%1").arg(kChannels - 1));
        QVERIFY(item(QStringLiteral("tv-channel-%1").arg(kChannels - 1))); // shown
        press(Qt::Key_Up);
        QCOMPARE(focused(), QStringLiteral("tv-channel-%1").arg(kChannels - 2));
        press(Qt::Key_Home);
        QCOMPARE(focused(), QStringLiteral("tv-channel-0"));
        press(Qt::Key_Down);
        QCOMPARE(focused(), QStringLiteral("tv-channel-1"));
        // The categories: the focus goes to the selected one, then to the ends of the list.
        const bool rtl = evaluate(stack(), QStringLiteral("VynLibrary.isRtl")).toBool();
        press(rtl ? Qt::Key_Right : Qt::Key_Left);
        QCOMPARE(focused(), QStringLiteral("tv-category-0"));
        const int categories = evaluate(item(QStringLiteral("tv-categories")), QStringLiteral("count")).toInt();
        QVERIFY(categories > 3);
        press(Qt::Key_End);
        QCOMPARE(focused(), QStringLiteral("tv-category-%1").arg(categories - 1));
        press(Qt::Key_Home);
        QCOMPARE(focused(), QStringLiteral("tv-category-0"));
        // Neither key chose anything.
        QCOMPARE(liveState()->property("selectedCategory").toInt(), 0);
    }

private slots:
    void initTestCase()
    {
        startClean();
        const QString live = VynTestStreams::path(VynTestStreams::Kind::LiveLong);
        QVERIFY(!live.isEmpty());
        m_server.setAccount(QStringLiteral("lea"), QStringLiteral("pass"));
        m_server.setLiveDurationMs(VynTestStreams::durationMs(VynTestStreams::Kind::LiveLong));
        m_server.setCatalog(QStringLiteral("get_live_categories"),
                            QJsonArray{QJsonObject{{"category_id", "1"}, {"category_name", "Infos"}},
                                       QJsonObject{{"category_id", "2"}, {"category_name", "Sport"}},
                                       QJsonObject{{"category_id", "3"}, {"category_name", "Cinéma"}}});
        // Channel names in the order a server sends them, the first words mixed.
        QJsonArray streams;
        for (int i = 0; i < kChannels; ++i) {
            const QString id = QString::number(i + 1);
            const QString name = kWords.at((i * 7) % kWords.size()) + u' ' + QString::number(i + 1);
            streams.append(QJsonObject{{"stream_id", id},
                                       {"name", name},
                                       {"category_id", QString::number(i % 3 + 1)},
                                       {"stream_icon", ""},
                                       {"epg_channel_id", QStringLiteral("c%1.fr").arg(id)}});
            m_server.addStreamFile(QStringLiteral("live"), id + QStringLiteral(".ts"), live);
        }
        m_server.setCatalog(QStringLiteral("get_live_streams"), streams);
        QVERIFY(m_server.start());
        startOnHome();
        enterXtreamPlaylist(QStringLiteral("lea"), QStringLiteral("pass"));
    }

    // The wheel scrolls a third of the list per notch, with the scroll bar shown while it moves; a
    // click on row 348 gives it the focus (and plays it), and Down goes on from there.
    void wheelAndClickMoveFromWhereThePointerIs()
    {
        openChannels();
        QQuickItem *list = item(QStringLiteral("tv-channels"));
        QQuickItem *bar = item(QStringLiteral("tv-channels-scrollbar"));
        QVERIFY(list && bar);
        QTRY_VERIFY(!bar->property("shown").toBool()); // at rest, no bar
        QSignalSpy barShown(bar, SIGNAL(shownChanged()));
        const double third = list->height() / 3;
        const double top = list->property("contentY").toDouble();
        wheel(list, 1);
        QTRY_VERIFY2(qAbs(list->property("contentY").toDouble() - (top + third)) < 1,
                     qPrintable(QString::number(list->property("contentY").toDouble() - top)));
        wheel(list, 2); // two notches at once: a whole view from the start
        QTRY_VERIFY(qAbs(list->property("contentY").toDouble() - (top + 3 * third)) < 1);
        wheel(list, -3);
        QTRY_VERIFY(qAbs(list->property("contentY").toDouble() - top) < 1);
        QTRY_VERIFY(!bar->property("shown").toBool());       // and gone once the list is still
        QVERIFY(barShown.size() >= 2);                       // it was shown while the list moved
        QCOMPARE(focused(), QStringLiteral("tv-channel-0")); // the wheel moves no focus

        evaluate(list, QStringLiteral("positionViewAtIndex(348, ListView.Center)"));
        QTRY_VERIFY(item(QStringLiteral("tv-channel-348")));
        click(centreOf(QStringLiteral("tv-channel-348")));
        QTRY_COMPARE(focused(), QStringLiteral("tv-channel-348"));
        QTRY_COMPARE(liveState()->property("selectedChannel").toInt(), 348);
        press(Qt::Key_Down);
        QCOMPARE(focused(), QStringLiteral("tv-channel-349"));
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        QCOMPARE(focused(), QStringLiteral("tv-channel-347"));
        shoot(QStringLiteral("pointer-channels-after-click"));
    }

    void homeAndEndReachTheEnds() { homeAndEnd(); }

    // Letters jump to the next channel whose name starts with them, accents and case aside; nothing plays.
    void typedLettersJump()
    {
        openChannels();
        const int selected = liveState()->property("selectedChannel").toInt();
        QTest::qWait(kNewWordMs);
        typeLetters(QStringLiteral("m"));
        const int mike = firstFrom(1, QStringLiteral("m"));
        QVERIFY(channelName(mike).startsWith(QStringLiteral("Mike")));
        QCOMPARE(focusedRow(QStringLiteral("tv-channel-")), mike);
        typeLetters(QStringLiteral("m")); // the same letter again: the next one
        QCOMPARE(focusedRow(QStringLiteral("tv-channel-")), firstFrom(mike + 1, QStringLiteral("m")));

        // A word: "s" goes to the next S, "so" on to the first Soleil from there.
        QTest::qWait(kNewWordMs);
        const int from = focusedRow(QStringLiteral("tv-channel-"));
        typeLetters(QStringLiteral("so"));
        const int soleil = firstFrom(firstFrom(from + 1, QStringLiteral("s")), QStringLiteral("so"));
        QVERIFY(channelName(soleil).startsWith(QStringLiteral("Soleil")));
        QCOMPARE(focusedRow(QStringLiteral("tv-channel-")), soleil);

        // A bare letter finds accented names; upper case is the same letter.
        QTest::qWait(kNewWordMs);
        typeLetters(QStringLiteral("E"));
        QVERIFY2(channelName(focusedRow(QStringLiteral("tv-channel-"))).startsWith(QStringLiteral("Écho")),
                 qPrintable(focused()));
        QTest::qWait(kNewWordMs);
        typeLetters(QStringLiteral("queb"));
        QVERIFY2(channelName(focusedRow(QStringLiteral("tv-channel-"))).startsWith(QStringLiteral("Québec")),
                 qPrintable(focused()));
        QVERIFY(item(focused())); // the row reached is shown
        QCOMPARE(liveState()->property("selectedChannel").toInt(), selected);
        shoot(QStringLiteral("pointer-channels-typed"));
    }

    // In the full-screen player, a click where the hidden Back button is shows the controls, gives the
    // button the focus and closes the player.
    void clickOnHiddenControlActs()
    {
        openChannels();
        press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(liveState()->property("previewShown").toBool(), kVynLiveStartMs);
        QTRY_VERIFY(item(QStringLiteral("tv-preview-fullscreen")));
        click(centreOf(QStringLiteral("tv-preview-fullscreen")));
        QTRY_COMPARE_WITH_TIMEOUT(topName(), QStringLiteral("fullscreen-player"), 10000);
        QTRY_VERIFY(settled());
        QQuickItem *page = topPage();
        auto *player = page->property("playerState").value<QObject *>();

        // The pointer rests on the button (its move showed the controls), then the controls hide.
        QTRY_VERIFY(item(QStringLiteral("player-back")));
        QPointer<QQuickItem> button = item(QStringLiteral("player-back"));
        const QPointF at = centreOf(QStringLiteral("player-back"));
        QTest::mouseMove(&m_window, at.toPoint());
        QTRY_VERIFY(player->property("controlsVisible").toBool());
        evaluate(page, QStringLiteral("playerState.toggleControls()"));
        QTRY_VERIFY(!player->property("controlsVisible").toBool());
        QTRY_VERIFY(!item(QStringLiteral("player-controls")));
        shoot(QStringLiteral("pointer-fullscreen-hidden-controls"));
        QSignalSpy shown(player, SIGNAL(controlsVisibleChanged()));
        QSignalSpy focus(button.data(), SIGNAL(activeFocusChanged(bool)));

        click(at);
        QTRY_COMPARE(topName(), QStringLiteral("live-tv-page"));
        QVERIFY(shown.size() >= 1); // hidden, so the first change showed them
        QVERIFY2(focus.size() >= 1 && focus.first().first().toBool(), qPrintable(QString::number(focus.size())));
        QTRY_VERIFY(settled());
    }

    void railKeepsItsPlaces() { walkTheRail(); }

    // On the search page, letters typed while a kind button has the focus go to the search field.
    void searchTakesTypingFromAnywhere()
    {
        openChannels();
        clickRail(QStringLiteral("search"), QStringLiteral("library-page"));
        QTRY_VERIFY_WITH_TIMEOUT(!evaluate(topPage(), QStringLiteral("pageState.loading")).toBool(), 60000);
        QTRY_COMPARE(focused(), QStringLiteral("library-kind-0"));
        typeLetters(QStringLiteral("Lima 1"));
        QCOMPARE(focused(), QStringLiteral("library-search"));
        QCOMPARE(text(QStringLiteral("library-search")), QStringLiteral("Lima 1"));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("library-result-0")), 30000);
        QTRY_VERIFY(evaluate(item(QStringLiteral("library-result-0")), QStringLiteral("title"))
                        .toString()
                        .startsWith(QStringLiteral("Lima 1")));
        // Down leaves the field for the page, and typing comes back to it, after what was typed.
        press(Qt::Key_Down);
        QVERIFY(focused() != QLatin1String("library-search"));
        typeLetters(QStringLiteral("2"));
        QCOMPARE(focused(), QStringLiteral("library-search"));
        QCOMPARE(text(QStringLiteral("library-search")), QStringLiteral("Lima 12"));
        shoot(QStringLiteral("pointer-search-typing"));
    }

    // Mirrored, in Arabic: Home/End, and the rail at the right edge with its buttons in place.
    void arabic()
    {
        setLanguage(QStringLiteral("ar"));
        homeAndEnd();
        shoot(QStringLiteral("pointer-channels-ar"));
        walkTheRail();
        shoot(QStringLiteral("pointer-playlist-rail-ar"));
    }

    void cleanupTestCase() { setLanguage(QStringLiteral("fr")); }
};

QTEST_MAIN(TstPointerAndListsE2e)
#include "tst_pointer_and_lists_e2e.moc"
