// Space as play/pause in a real window: taken at the window when the focus is on the player's page
// (the focused button then gets nothing), left to a text field (it types a space), to a dialog outside
// the page, and to every page once disabled or hidden.
#include "vyn_play_pause_key.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

class TstPlayPauseKey : public QObject
{
    Q_OBJECT

private slots:
    void spaceGoesToThePlayer_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("pageShown");
        QTest::addColumn<bool>("played");
        QTest::newRow("a button of the page") << "button" << true << true << true;
        QTest::newRow("the page itself") << "page" << true << true << true;
        QTest::newRow("a text field of the page") << "field" << true << true << false;
        QTest::newRow("a dialog outside the page") << "dialog" << true << true << false;
        QTest::newRow("disabled") << "button" << false << true << false;
        QTest::newRow("page hidden with its button focused") << "button" << true << false << false;
    }
    void spaceGoesToThePlayer()
    {
        QFETCH(QString, focus);
        QFETCH(bool, enabled);
        QFETCH(bool, pageShown);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            Item {
                width: 400; height: 300
                property int buttonKeys: 0
                FocusScope {
                    objectName: "page"; anchors.fill: parent; activeFocusOnTab: true
                    Item { objectName: "button"; width: 50; height: 50; activeFocusOnTab: true
                           Keys.onPressed: (event) => { parent.parent.buttonKeys++; event.accepted = true } }
                    TextInput { objectName: "field"; y: 60; width: 200; height: 30; activeFocusOnTab: true }
                }
                Item { objectName: "dialog"; x: 300; width: 50; height: 50; activeFocusOnTab: true }
            })",
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QQuickWindow window;
        auto *content = qobject_cast<QQuickItem *>(root.get());
        content->setParentItem(window.contentItem());
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *page = content->findChild<QQuickItem *>(QStringLiteral("page"));
        VynPlayPauseKey key;
        key.setPage(page);
        key.setEnabled(enabled);
        QSignalSpy played(&key, &VynPlayPauseKey::activated);
        auto *item = focus == QLatin1String("page") ? page : content->findChild<QQuickItem *>(focus);
        QVERIFY(item);
        item->forceActiveFocus();
        QCOMPARE(window.activeFocusItem(), item);
        page->setVisible(pageShown); // a hidden page may keep the window's focus item

        QTest::keyClick(&window, Qt::Key_Space);
        QTEST(played.size() == 1, "played");
        if (focus == QLatin1String("button") && pageShown)
            QCOMPARE(content->property("buttonKeys").toInt(), played.isEmpty() ? 1 : 0);
        if (focus == QLatin1String("field") && pageShown)
            QCOMPARE(item->property("text").toString(), QStringLiteral(" "));
        // Held, it plays or pauses once.
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QCoreApplication::sendEvent(&window, &held);
        QTEST(played.size() == 1, "played");
    }
};

QTEST_MAIN(TstPlayPauseKey)
#include "tst_play_pause_key.moc"
