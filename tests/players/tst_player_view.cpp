// The full-screen player's view in the real module: pushed on the application's page stack without a
// session, driven with real key events through its buttons and the picture-format dialog.
#include "../support/vyn_test_window.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

class TstPlayerView : public QObject
{
    Q_OBJECT

    QLibrary m_module{QStringLiteral(VYN_APP_MODULE)};
    QQuickWindow m_window;

    QQuickItem *item(const QString &name) { return vynFindItem(m_window.contentItem(), name); }
    QString focused() const
    {
        return m_window.activeFocusItem() ? m_window.activeFocusItem()->objectName() : QString();
    }
    QVariant evaluate(QQuickItem *scope, const QString &expression)
    {
        QQmlExpression e(qmlContext(scope), scope, expression);
        const QVariant v = e.evaluate();
        if (e.hasError())
            qWarning() << e.error().toString();
        return v;
    }
    void key(int k) { QTest::keyClick(&m_window, Qt::Key(k)); }
    void shoot(const QString &name)
    {
        const QString dir = QStringLiteral(VYN_BINARY_DIR "/screenshots");
        QDir().mkpath(dir);
        m_window.grabWindow().save(dir + u'/' + name + QStringLiteral(".png"));
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                      + QStringLiteral("/vyn_preferences.sqlite"));
        QVERIFY2(m_module.load(), qPrintable(m_module.errorString()));
        auto start = reinterpret_cast<int (*)(QQuickWindow *)>(m_module.resolve("vynAppStart"));
        QVERIFY(start);
        m_window.resize(1280, 720);
        QCOMPARE(start(&m_window), 0);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
        m_window.requestActivate();
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("home-page")) && !item(QStringLiteral("splash-page")), 15000);
        // The home settles its focus first; the player is opened over a home at rest.
        QTRY_COMPARE_WITH_TIMEOUT(focused(), QStringLiteral("TV"), 5000);
        QTest::qWait(500);
    }

    void buttonsDialogAndBack()
    {
        QQuickItem *stack = item(QStringLiteral("page-stack"));
        QVERIFY(stack);
        evaluate(stack, QStringLiteral("push('qrc:/qt/qml/Vyn/players/VynFullscreenPlayer.qml', {title: 'Info'})"));
        QTRY_VERIFY(item(QStringLiteral("fullscreen-player")));
        QQuickItem *page = item(QStringLiteral("fullscreen-player"));
        QTRY_VERIFY(evaluate(page, QStringLiteral("StackView.status === StackView.Active")).toBool());
        QTRY_COMPARE(focused(), QStringLiteral("vyn-fullscreen-player"));
        QCOMPARE(item(QStringLiteral("player-title"))->property("text").toString(), QStringLiteral("Info"));
        QCOMPARE(item(QStringLiteral("player-kind"))->property("text").toString(), QString::fromUtf8("  •  EN DIRECT"));
        QVERIFY(item(QStringLiteral("fullscreen-video")));
        QTest::qWait(300);
        shoot(QStringLiteral("player-page"));

        // Controls hidden, Up brings them back on play/pause; Right walks the row to settings.
        evaluate(page, QStringLiteral("playerState.toggleControls()"));
        QVERIFY(!evaluate(page, QStringLiteral("playerState.controlsVisible")).toBool());
        key(Qt::Key_Up);
        QVERIFY(evaluate(page, QStringLiteral("playerState.controlsVisible")).toBool());
        QCOMPARE(focused(), QStringLiteral("player-play-pause"));
        key(Qt::Key_Right);
        QCOMPARE(focused(), QStringLiteral("player-forward-seek"));
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Right);
        QCOMPARE(focused(), QStringLiteral("player-settings"));

        // The picture format: the current one has the focus; Back changes nothing, a choice applies.
        key(Qt::Key_Return);
        QTRY_VERIFY(item(QStringLiteral("picture-format-dialog")));
        QTRY_COMPARE(focused(), QStringLiteral("VYN Format 0"));
        QVERIFY(evaluate(page, QStringLiteral("playerState.dialogOpen")).toBool());
        QTest::qWait(300);
        shoot(QStringLiteral("player-picture-format"));
        key(Qt::Key_Back);
        QTRY_VERIFY(!item(QStringLiteral("picture-format-dialog")));
        QCOMPARE(evaluate(page, QStringLiteral("playerState.fit")).toInt(), 0);
        QTRY_COMPARE(focused(), QStringLiteral("player-settings"));
        key(Qt::Key_Return);
        QTRY_COMPARE(focused(), QStringLiteral("VYN Format 0"));
        key(Qt::Key_Down);
        QCOMPARE(focused(), QStringLiteral("VYN Format 1"));
        key(Qt::Key_Return);
        QTRY_VERIFY(!item(QStringLiteral("picture-format-dialog")));
        QCOMPARE(evaluate(page, QStringLiteral("playerState.fit")).toInt(), 1);
        QCOMPARE(item(QStringLiteral("fullscreen-video"))->property("fit").toInt(), 1);
        QTRY_COMPARE(focused(), QStringLiteral("player-settings"));

        // Without a stream the track lists cannot be had: the message says so, no dialog opens.
        key(Qt::Key_Left);
        QCOMPARE(focused(), QStringLiteral("player-audio"));
        key(Qt::Key_Return);
        QTRY_VERIFY(item(QStringLiteral("vyn-toast-box")));
        QCOMPARE(item(QStringLiteral("vyn-toast-text"))->property("text").toString(),
                 QStringLiteral("Pistes indisponibles pour ce flux"));
        QVERIFY(!item(QStringLiteral("audio-dialog")));

        // Back closes the page.
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item(QStringLiteral("fullscreen-player")));
        QTRY_VERIFY(item(QStringLiteral("home-page")));
    }
};

QTEST_MAIN(TstPlayerView)
#include "tst_player_view.moc"
