#pragma once
// What the end-to-end tests share: the real module in its window, the local Xtream test server, the
// keys, the page stack, screenshots, and a playlist entered with the keys on the playlist page.
// A test class derives from it and adds its own steps.

#include "../support/vyn_test_window.h"
#include "vyn_test_xtream_server.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLibrary>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

class VynE2eCase : public QObject
{
protected:
    QLibrary m_module{QStringLiteral(VYN_APP_MODULE)};
    QQuickWindow m_window;
    VynTestXtreamServer m_server;
    QString m_shots = QStringLiteral(VYN_BINARY_DIR "/screenshots");
    int m_keyWaitMs = 40;       // after each key of press()
    int m_shotSettleMs = 400;   // before a screenshot: 120-180 ms animations settle

    QQuickItem *item(const QString &name) { return vynFindItem(m_window.contentItem(), name); }
    QQuickItem *stack() { return item(QStringLiteral("page-stack")); }
    QQuickItem *topPage()
    {
        auto *pages = stack();
        return pages ? pages->property("currentItem").value<QQuickItem *>() : nullptr;
    }
    QString topName() { return topPage() ? topPage()->objectName() : QString(); }
    QString focused() { return vynFocusedName(m_window); }
    bool settled() { return stack() && !stack()->property("busy").toBool(); }
    QVariant evaluate(QQuickItem *scope, const QString &expression) { return vynEvaluate(scope, expression); }
    QString text(const QString &name)
    {
        auto *view = item(name);
        return view ? view->property("text").toString() : QString();
    }
    QString dataDir() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

    void press(int key, int waitMs)
    {
        QTest::keyClick(&m_window, Qt::Key(key));
        QTest::qWait(waitMs);
    }
    void press(int key) { press(key, m_keyWaitMs); }
    void press(const QList<int> &keys)
    {
        for (int k : keys)
            press(k);
    }
    // Moves the focus with one key until `target` has it; false when it does not arrive.
    bool walkTo(int key, const QString &target, int steps = 12)
    {
        for (int i = 0; i < steps && focused() != target; ++i)
            press(key);
        return focused() == target;
    }
    // Replaces the text of the focused field.
    void replaceText(const QString &value)
    {
        QTest::keyClick(&m_window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&m_window, Qt::Key_Backspace);
        for (QChar c : value)
            QTest::keyClick(&m_window, c.toLatin1());
    }
    void shoot(const QString &name)
    {
        QDir().mkpath(m_shots);
        QTest::qWait(m_shotSettleMs);
        m_window.grabWindow().save(m_shots + u'/' + name + QStringLiteral(".png"));
    }
    // Share of pixels of an item, as shown in the window, that are not near black.
    double litShare(QQuickItem *view)
    {
        const QImage shot = m_window.grabWindow();
        const QRectF r = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
        const QRect area = QRect(r.toRect()).intersected(shot.rect()).adjusted(4, 4, -4, -4);
        int lit = 0, all = 0;
        for (int y = area.top(); y < area.bottom(); y += 4)
            for (int x = area.left(); x < area.right(); x += 4) {
                const QColor c = shot.pixelColor(x, y);
                lit += (c.red() + c.green() + c.blue() > 90) ? 1 : 0;
                ++all;
            }
        return all ? double(lit) / all : 0;
    }

    // Test mode, and nothing left of an earlier run.
    void startClean()
    {
        QStandardPaths::setTestModeEnabled(true);
        // A slow or failed start shows its attempts and fail-overs in the output (addresses redacted).
        QLoggingCategory::setFilterRules(QStringLiteral("vyn.live.debug=true"));
        QDir(dataDir()).removeRecursively();
    }
    // The module in the window, up to the settled home.
    void startOnHome()
    {
        const QString failure = vynStartModuleWindow(m_module, m_window);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("home-page")) && topName() == QLatin1String("home-page"), 15000);
        QTRY_VERIFY(settled());
    }
    // From the home: the PLAYLIST card, an Xtream playlist "Maison" on the test server typed in with
    // the keys and saved, until the playlist page says its channels are loaded.
    void enterXtreamPlaylist(const QString &user, const QString &password)
    {
        QTRY_COMPARE(focused(), QStringLiteral("TV"));
        press(Qt::Key_Down);
        QVERIFY(walkTo(Qt::Key_Right, QStringLiteral("PLAYLIST")));
        press(Qt::Key_Return);
        QTRY_COMPARE(topName(), QStringLiteral("playlist-page"));
        QTRY_COMPARE_WITH_TIMEOUT(focused(), QStringLiteral("playlist-name"), kVynWindowWaitMs);
        const auto type = [this](const QString &value) {
            replaceText(value);
            press(Qt::Key_Return);
        };
        type(QStringLiteral("Maison"));
        press(Qt::Key_Return); // the Xtream type
        QCOMPARE(focused(), QStringLiteral("playlist-server"));
        type(m_server.base());
        type(user);
        type(password);
        QTRY_COMPARE(focused(), QStringLiteral("playlist-save"));
        press(Qt::Key_Right);
        QCOMPARE(focused(), QStringLiteral("playlist-validate"));
        press(Qt::Key_Return);
        auto *page = item(QStringLiteral("playlist-page"));
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(page, QStringLiteral("pageState.status")).toString().contains(QStringLiteral(" chaînes • ")), 30000);
    }
};
