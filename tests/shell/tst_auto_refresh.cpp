// When the catalog is refreshed on its own, and what the application root does on pause and resume.
#include "vyn_async.h"
#include "vyn_auto_refresh.h"
#include "vyn_clock.h"
#include "vyn_library.h"
#include "vyn_player_app_state.h"

#include <QCoroTask>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// vynShouldAutoRefresh() is tested with a fixed time passed in, so its limits are exact to the
// millisecond. VynPlayerAppState is then tested with an injected refresh that only counts or
// throws, and its timer and resume handlers are called directly instead of waiting for them.
class TstAutoRefresh : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it: the last store is closed when the directory
    // is removed.
    std::unique_ptr<VynLibrary> m_library;

    // Waits for the store, so the value is there for the check that follows.
    void set(const char *key, const QVariant &value)
    {
        vynWaitFor(m_library->setValue(QString::fromLatin1(key), value));
    }

private slots:
    void init()
    {
        // There is no cleanup() here, so the library of the previous test is closed before its
        // file is deleted.
        m_library.reset();
        QFile::remove(m_dir.filePath(QStringLiteral("p.sqlite")));
        m_library = std::make_unique<VynLibrary>(m_dir.filePath(QStringLiteral("p.sqlite")),
                                                 QStringLiteral("VYN Player test auto refresh"));
        vynWaitFor(m_library->init());
    }

    // With the clock at 14 December 20:00, the limit of 96 h falls on 10 December 20:00, and that
    // very moment already starts a refresh. A missing, unreadable or future stamp starts one too.
    // No playlist, or the setting switched off, prevents it whatever the stamp says.
    void boundary_data()
    {
        QTest::addColumn<bool>("playlist");
        QTest::addColumn<QVariant>("autoRefresh");
        QTest::addColumn<QString>("refreshAt");
        QTest::addColumn<bool>("starts");
        const QString at = QStringLiteral("2026-12-10T20:00:00.000");
        QTest::newRow("exactly 96 h") << true << QVariant() << at << true;
        QTest::newRow("95 h 59 min") << true << QVariant() << QStringLiteral("2026-12-10T20:01:00.000") << false;
        QTest::newRow("96 h minus 1 ms") << true << QVariant() << QStringLiteral("2026-12-10T20:00:00.001") << false;
        QTest::newRow("never refreshed") << true << QVariant() << QString() << true;
        QTest::newRow("unparsable") << true << QVariant() << QStringLiteral("hier soir") << true;
        // This stamp is 24 h old. Were it not understood, it would count as unreadable and start a
        // refresh.
        QTest::newRow("without milliseconds") << true << QVariant() << QStringLiteral("2026-12-13T20:00:00") << false;
        QTest::newRow("a minute ahead of the clock") << true << QVariant() << QStringLiteral("2026-12-14T20:01:00.000") << true;
        QTest::newRow("clock set back a year") << true << QVariant() << QStringLiteral("2027-12-14T20:00:00.000") << true;
        // An age of zero is not ahead of the clock, so it counts as fresh.
        QTest::newRow("stamp equal to now") << true << QVariant() << QStringLiteral("2026-12-14T20:00:00.000") << false;
        QTest::newRow("ahead but setting off") << true << QVariant(false) << QStringLiteral("2027-12-14T20:00:00") << false;
        QTest::newRow("no playlist") << false << QVariant() << QString() << false;
        QTest::newRow("auto refresh off") << true << QVariant(false) << QStringLiteral("2020-01-01T00:00:00") << false;
        QTest::newRow("auto refresh on") << true << QVariant(true) << QStringLiteral("2020-01-01T00:00:00") << true;
    }
    void boundary()
    {
        QFETCH(bool, playlist);
        QFETCH(QVariant, autoRefresh);
        QFETCH(QString, refreshAt);
        QFETCH(bool, starts);
        if (playlist)
            set("vyn_playlist_type", QStringLiteral("m3u"));
        // An invalid value leaves the setting unstored, which counts as on.
        if (autoRefresh.isValid())
            set("vyn_auto_refresh", autoRefresh);
        if (!refreshAt.isEmpty())
            set("vyn_refresh_at", refreshAt);
        // Local time, as the stamp is written.
        const QDateTime now = QDateTime::fromString(QStringLiteral("2026-12-14T20:00:00.000"), Qt::ISODateWithMs);
        QCOMPARE(vynShouldAutoRefresh(*m_library, now), starts);
    }

    // The injected refresh writes no stamp, so the catalog stays "never refreshed" and each check
    // starts another run until the test stores a stamp itself.
    void rootRunsTheCheckAtStartTimerAndResume()
    {
        set("vyn_playlist_type", QStringLiteral("xtream"));
        int started = 0;
        auto refresh = [&started]() -> QCoro::Task<> {
            ++started;
            co_return;
        };
        VynPlayerAppState root(m_library.get(), refresh);
        QCOMPARE(started, 1); // once at once
        // 900 s, a check every 15 minutes.
        QCOMPARE(root.timer().interval(), 900 * 1000);
        QVERIFY(root.timer().isActive());
        root.onTimer();
        QCOMPARE(started, 2);
        root.onResumed();
        QCOMPARE(started, 3);

        // A fresh stamp: nothing more starts.
        set("vyn_refresh_at", VynClock::now().toString(Qt::ISODateWithMs));
        root.onResumed();
        root.onTimer();
        QCOMPARE(started, 3);
    }

    void refreshErrorsAreSwallowed()
    {
        set("vyn_playlist_type", QStringLiteral("xtream"));
        auto failing = []() -> QCoro::Task<> {
            throw std::runtime_error("serveur 500");
            // Never reached, but it makes the lambda a coroutine: the exception is then carried by
            // the task instead of leaving the call itself.
            co_return;
        };
        VynPlayerAppState root(m_library.get(), failing);
        vynWaitFor(root.autoRefresh()); // does not throw
        // One run from the constructor and one from the call above; a failed run counts too.
        QCOMPARE(root.refreshRuns(), 2);
    }

    // Covers all three triggers, as the constructor has already made its check when the other two
    // are called.
    void noPlaylistNeverRefreshes()
    {
        int started = 0;
        auto refresh = [&started]() -> QCoro::Task<> {
            ++started;
            co_return;
        };
        VynPlayerAppState root(m_library.get(), refresh);
        root.onTimer();
        root.onResumed();
        QCOMPARE(started, 0);
    }

    void pauseLocksParentalControlAgain()
    {
        vynWaitFor(m_library->setPin(QStringLiteral("4321")));
        m_library->setUnlocked(true);
        VynPlayerAppState root(m_library.get(), []() -> QCoro::Task<> { co_return; });
        // Attached after the PIN and the unlocking, so it counts only signals sent by the pause.
        QSignalSpy changed(m_library.get(), &VynLibrary::changed);
        root.onPaused();
        QVERIFY(!m_library->unlocked());
        QCOMPARE(changed.count(), 0); // nobody is told
    }
};

QTEST_GUILESS_MAIN(TstAutoRefresh)
#include "tst_auto_refresh.moc"
