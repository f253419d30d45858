// A start on a computer where no Secret Service answers, with an Xtream playlist saved in an earlier
// session: the real module in a window opens the playlist page on the password alone, says why, and
// asks no more once the user went back to the home. Run by CTest on a session bus with no service.
#include "../support/vyn_test_window.h"
#include "vyn_async.h"
#include "vyn_library.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

class TstPasswordAtStart : public QObject
{
    Q_OBJECT

    QLibrary m_module{QStringLiteral(VYN_APP_MODULE)};
    QQuickWindow m_window;

    QQuickItem *item(const QString &name) { return vynFindItem(m_window.contentItem(), name); }
    QQuickItem *stack() { return item(QStringLiteral("page-stack")); }
    QString focused() { return vynFocusedName(m_window); }
    QString topPage() { return stack()->property("currentItem").value<QQuickItem *>()->objectName(); }
    QString text(const QString &name)
    {
        QQuickItem *found = item(name);
        return found ? found->property("text").toString() : QString();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(data);
        const QString file = data + QStringLiteral("/vyn_preferences.sqlite");
        for (const auto &suffix : {"", "-wal", "-shm"})
            QFile::remove(file + QString::fromLatin1(suffix));
        {
            // The earlier session: the playlist saved while no credential store could keep it.
            VynLibrary earlier(file, VynLibrary::secretServiceName());
            vynWaitFor(earlier.init());
            QVERIFY2(!earlier.passwordProtected(), "this test needs a session bus where no Secret Service answers");
            const bool kept = vynWaitFor(earlier.setStrings({
                {QStringLiteral("vyn_playlist_name"), QStringLiteral("Maison")},
                {QStringLiteral("vyn_playlist_type"), QStringLiteral("xtream")},
                {QStringLiteral("vyn_xtream_server"), QStringLiteral("http://127.0.0.1:9")},
                {QStringLiteral("vyn_xtream_username"), QStringLiteral("jean")},
                {QString::fromLatin1(VynLibrary::kPasswordKey), QStringLiteral("s3cret")},
                {QStringLiteral("vyn_m3u_url"), QString()},
            }));
            QVERIFY(!kept);
            vynWaitFor(earlier.waitForWrites());
        }
        const QString failure = vynStartModuleWindow(m_module, m_window);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void thePasswordAloneIsAskedForOnce()
    {
        // Past the splash, the home opens the playlist page by itself, the focus on the password.
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("playlist-page")), 15000);
        QTRY_COMPARE(focused(), QStringLiteral("playlist-password"));
        QCOMPARE(text(QStringLiteral("playlist-password-notice")),
                 QStringLiteral("Aucun trousseau de mots de passe sur cet ordinateur : le mot de passe sera demandé à "
                                "chaque démarrage"));
        QVERIFY(text(QStringLiteral("playlist-help")).endsWith(QStringLiteral("• Mot de passe à saisir")));
        QQuickItem *page = item(QStringLiteral("playlist-page"));
        QCOMPARE(vynEvaluate(page, QStringLiteral("pageState.server")).toString(), QStringLiteral("http://127.0.0.1:9"));
        QCOMPARE(vynEvaluate(page, QStringLiteral("pageState.username")).toString(), QStringLiteral("jean"));
        QCOMPARE(vynEvaluate(page, QStringLiteral("pageState.password")).toString(), QString());

        // Back at the home: it says what is missing, keeps the focus, and does not open the page again.
        QTRY_VERIFY(!stack()->property("busy").toBool()); // the page has come in
        QTest::keyClick(&m_window, Qt::Key_Escape);
        QTRY_COMPARE(topPage(), QStringLiteral("home-page"));
        QTRY_COMPARE(focused(), QStringLiteral("TV"));
        QTRY_COMPARE(text(QStringLiteral("home-source")), QStringLiteral("Mot de passe à saisir"));
        QSignalSpy frames(&m_window, &QQuickWindow::frameSwapped);
        for (int i = 0; i < 3; ++i) { // a few frames: a page pushed later would be on top by then
            m_window.update();
            frames.wait(1000);
        }
        QCOMPARE(topPage(), QStringLiteral("home-page"));
        QCOMPARE(focused(), QStringLiteral("TV"));
    }
};

QTEST_MAIN(TstPasswordAtStart)
#include "tst_password_at_start.moc"
