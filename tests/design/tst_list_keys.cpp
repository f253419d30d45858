// What a list, a page's controls and a search field do with the pointer and the keys, in a real Qt
// Quick window: a click makes its row the list's current one, Home/End and typed letters move in the
// focused list, the wheel scrolls a third of the view per notch, a click on hidden controls clicks the
// control under it (a button, a slider, mirrored or not), and typing goes to a field from elsewhere.
#include "vyn_design_qml.h"
#include "vyn_focus_navigator.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringListModel>
#include <QTest>
#include <QWheelEvent>
#include <memory>

namespace {
const char *kScene = R"(
import QtQuick
import QtQuick.Controls.Basic
import Vyn

FocusScope {
    id: root
    width: 600; height: 400
    property int clicks: 0
    property real moved: -1
    property bool mirrored: false
    Keys.onPressed: (event) => {
        if (VynFocus.listKey(event.key, event.text, event.modifiers, root)
                || VynFocus.typeInto(field, event.key, event.text, event.modifiers))
            event.accepted = true
    }
    ListView {
        id: list
        objectName: "list"
        width: 200; height: 200
        clip: true
        activeFocusOnTab: true
        model: names
        VynList.jumpRole: "display"
        delegate: Rectangle {
            required property int index
            objectName: "row-" + index
            width: 200; height: 20
            activeFocusOnTab: true
        }
    }
    TextField { id: field; objectName: "field"; y: 220; width: 200 }
    Item {
        id: controls
        objectName: "controls"
        x: 300; width: 300; height: 400
        visible: false
        LayoutMirroring.enabled: root.mirrored
        LayoutMirroring.childrenInherit: true
        Rectangle {
            objectName: "button"
            width: 40; height: 40
            activeFocusOnTab: true
            Keys.onReturnPressed: root.clicks++
        }
        Slider {
            objectName: "slider"
            y: 100; width: 300
            leftPadding: 0; rightPadding: 0
            from: 0; to: 100
            onMoved: root.moved = value
        }
    }
}
)";
} // namespace

class TstListKeys : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;
    QStringListModel m_names;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;

    // An item of the scene by name, through the item tree (a list's rows are items of its content).
    static QQuickItem *find(QQuickItem *under, const QString &name)
    {
        if (under->objectName() == name)
            return under;
        for (QQuickItem *child : under->childItems())
            if (QQuickItem *found = find(child, name))
                return found;
        return nullptr;
    }
    QQuickItem *item(const QString &name) { return find(m_root.get(), name); }
    QString focused() { return m_window.activeFocusItem() ? m_window.activeFocusItem()->objectName() : QString(); }
    QPointF sceneCentre(const QString &name)
    {
        QQuickItem *view = item(name);
        return view->mapToScene(QPointF(view->width() / 2, view->height() / 2));
    }

private slots:
    void initTestCase()
    {
        vynRegisterDesignQmlTypes();
        QStringList names;
        for (int i = 0; i < 300; ++i)
            names << QStringLiteral("Chaîne %1").arg(i);
        names[120] = QStringLiteral("Élysée");
        names[250] = QStringLiteral("Zoo");
        m_names.setStringList(names);
        m_engine.rootContext()->setContextProperty(QStringLiteral("names"), &m_names);
        QQmlComponent component(&m_engine);
        component.setData(kScene, QUrl());
        m_root.reset(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(m_root, qPrintable(component.errorString()));
        m_root->setParentItem(m_window.contentItem());
        m_window.resize(600, 400);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    }

    // A click on a row (the row's own tap handler calls take): the list's current row follows, so
    // the next arrow moves from the clicked row.
    void takeMakesTheRowCurrent()
    {
        QQuickItem *list = item(QStringLiteral("list"));
        VynFocusNavigator::focusStop(list);
        QCOMPARE(focused(), QStringLiteral("row-0"));
        VynFocusNavigator::take(item(QStringLiteral("row-6")));
        QCOMPARE(list->property("currentIndex").toInt(), 6);
        QCOMPARE(focused(), QStringLiteral("row-6"));
        QTest::keyClick(&m_window, Qt::Key_Down);
        QCOMPARE(focused(), QStringLiteral("row-7"));
    }

    void homeEndAndLetters()
    {
        QQuickItem *list = item(QStringLiteral("list"));
        VynFocusNavigator::focusStop(list);
        QTest::keyClick(&m_window, Qt::Key_End);
        QCOMPARE(focused(), QStringLiteral("row-299"));
        QTest::keyClick(&m_window, Qt::Key_Home);
        QCOMPARE(focused(), QStringLiteral("row-0"));
        QTest::keyClick(&m_window, Qt::Key_E, Qt::NoModifier);
        QCOMPARE(focused(), QStringLiteral("row-120"));
        // Scrolled to it: the row lies within the list.
        QQuickItem *reached = item(QStringLiteral("row-120"));
        const QRectF row = reached->mapRectToItem(list, QRectF(0, 0, reached->width(), reached->height()));
        QVERIFY(row.top() >= 0 && row.bottom() <= list->height());
        // A shortcut is not typing: Ctrl+Z leaves the list where it is.
        QTest::keyClick(&m_window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(focused(), QStringLiteral("row-120"));
    }

    void wheelScrollsAThirdOfTheView()
    {
        QQuickItem *list = item(QStringLiteral("list"));
        list->setProperty("contentY", 0);
        const QPointF at = sceneCentre(QStringLiteral("list"));
        QWheelEvent notch(at, m_window.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&m_window, &notch);
        QTRY_VERIFY(qAbs(list->property("contentY").toDouble() - 200.0 / 3) < 0.5);
        // Up at the top of the list stays at the top.
        QWheelEvent up(at, m_window.mapToGlobal(at), QPoint(), QPoint(0, 360), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&m_window, &up);
        QTRY_COMPARE(list->property("contentY").toDouble(), 0.0);
    }

    // Where the click lands (scene x of the slider's start edge + share of its width) and what it does.
    void clickThroughHiddenControls_data()
    {
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<double>("share");
        QTest::addColumn<double>("value");
        QTest::newRow("a quarter along") << false << 0.25 << 25.0;
        QTest::newRow("a quarter along, mirrored") << true << 0.25 << 75.0;
    }
    void clickThroughHiddenControls()
    {
        QFETCH(bool, mirrored);
        QFETCH(double, share);
        QFETCH(double, value);
        QQuickItem *controls = item(QStringLiteral("controls"));
        m_root->setProperty("mirrored", mirrored);
        m_root->setProperty("clicks", 0);
        controls->setVisible(false);
        VynFocusNavigator navigator;
        const QPointF button = sceneCentre(QStringLiteral("button"));
        QVERIFY(!navigator.clickThrough(controls, button)); // still hidden: nothing to click
        QCOMPARE(m_root->property("clicks").toInt(), 0);

        controls->setVisible(true); // what showing the controls does
        QVERIFY(navigator.clickThrough(controls, button));
        QCOMPARE(m_root->property("clicks").toInt(), 1);
        QCOMPARE(focused(), QStringLiteral("button"));

        QQuickItem *slider = item(QStringLiteral("slider"));
        const QPointF on = slider->mapToScene(QPointF(slider->width() * share, slider->height() / 2));
        QVERIFY(navigator.clickThrough(controls, on));
        QCOMPARE(focused(), QStringLiteral("slider"));
        QCOMPARE(qRound(m_root->property("moved").toDouble()), qRound(value));

        QVERIFY(!navigator.clickThrough(controls, slider->mapToScene(QPointF(10, 250)))); // nothing there
        controls->setVisible(false);
    }

    void typingGoesToTheField()
    {
        VynFocusNavigator::focusStop(item(QStringLiteral("list")));
        QVERIFY(!VynFocusNavigator().typeInto(item(QStringLiteral("field")), Qt::Key_A, QStringLiteral("a"),
                                              Qt::ControlModifier));
        QVERIFY(!VynFocusNavigator().typeInto(item(QStringLiteral("field")), Qt::Key_Space, QStringLiteral(" "), 0));
        QVERIFY(VynFocusNavigator().typeInto(item(QStringLiteral("field")), Qt::Key_A, QStringLiteral("a"), 0));
        QCOMPARE(focused(), QStringLiteral("field"));
        QTest::keyClick(&m_window, 'b');
        QTest::keyClick(&m_window, 'c');
        QCOMPARE(item(QStringLiteral("field"))->property("text").toString(), QStringLiteral("abc"));
    }
};

QTEST_MAIN(TstListKeys)
#include "tst_list_keys.moc"
