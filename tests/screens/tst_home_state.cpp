// The home's status line from the stored playlist, and the manual refresh with its guard and messages.
#include "vyn_async.h"
#include "vyn_error.h"
#include "vyn_library.h"
#include "vyn_tv_home_state.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <memory>

using namespace std::chrono_literals;

class TstHomeState : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The homes get this as a raw pointer, so a home must be gone before the library is. A home
    // local to a test body is, since cleanup() runs after the body returns.
    std::unique_ptr<VynLibrary> m_library;

private slots:
    // Qt Test calls this before every test and every data row, so no row sees values stored by the
    // one before.
    void init()
    {
        // cleanup() has already released the previous library when the file is removed. On the
        // first run there is no file, and the failed removal is harmless.
        QFile::remove(m_dir.filePath(QStringLiteral("p.sqlite")));
        m_library = std::make_unique<VynLibrary>(m_dir.filePath(QStringLiteral("p.sqlite")),
                                                 QStringLiteral("VYN test ") + QUuid::createUuid().toString());
        vynWaitFor(m_library->init());
    }
    void cleanup() { m_library.reset(); }

    // Name and type are QVariant columns so that an invalid one can mean "never stored", which
    // differs from a stored string. For the language, an empty string plays that part.
    void statusLine_data()
    {
        QTest::addColumn<QVariant>("name");
        QTest::addColumn<QVariant>("type");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("playlist");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("languageName");
        QTest::addColumn<bool>("named");
        QTest::newRow("nothing stored") << QVariant() << QVariant() << "" << "Aucune playlist"
                                        << "Aucune source configurée" << "Français" << false;
        // Spaces alone count as no name, yet the stored type still decides the source label, so
        // the two parts of the line are independent.
        QTest::newRow("name of spaces only") << QVariant("   ") << QVariant("xtream") << "" << "Aucune playlist"
                                             << "Xtream Codes" << "Français" << false;
        QTest::newRow("trimmed name, m3u") << QVariant("  Salon ") << QVariant("m3u") << "de" << "Salon"
                                           << "M3U / URL" << "Deutsch" << true;
        // Two fallbacks in one row: "url" is neither "xtream" nor "m3u" and reads as M3U, and the
        // language "nl" falls back to French.
        QTest::newRow("other type counts as M3U") << QVariant("Box") << QVariant("url") << "nl" << "Box"
                                                  << "M3U / URL" << "Français" << true;
        // A name that is also a label of the interface stays the user's.
        QTest::newRow("named like a label") << QVariant("FILMS") << QVariant("m3u") << "en" << "FILMS"
                                            << "M3U / URL" << "English" << true;
    }
    void statusLine()
    {
        QFETCH(QVariant, name);
        QFETCH(QVariant, type);
        QFETCH(QString, language);
        QFETCH(QString, playlist);
        QFETCH(QString, source);
        QFETCH(QString, languageName);
        QFETCH(bool, named);
        // An invalid variant skips the write, so the key stays absent instead of holding an empty
        // value.
        if (name.isValid())
            vynWaitFor(m_library->setValue(QStringLiteral("vyn_playlist_name"), name));
        if (type.isValid())
            vynWaitFor(m_library->setValue(QStringLiteral("vyn_playlist_type"), type));
        if (!language.isEmpty())
            vynWaitFor(m_library->setValue(QStringLiteral("vyn_app_language"), language));
        // Built after the writes, because the checks below read the home at once and leave no time
        // for a later change to arrive.
        VynTvHomeState home(m_library.get(), [] () -> QCoro::Task<QStringList> { co_return QStringList(); });
        QCOMPARE(home.playlistName(), playlist);
        QCOMPARE(home.sourceLabel(), source);
        QCOMPARE(home.languageName(), languageName);
        QCOMPARE(home.playlistNamed(), named);
    }

    void unreadablePasswordIsOnTheStatusLine()
    {
        // Run three times by CTest: with the credential store, without a session bus, and on a session
        // bus where no Secret Service answers.
        const bool noStore = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS") == QLatin1String("unix:path=/nonexistent")
                             || qEnvironmentVariableIsSet("VYN_TEST_NO_SECRET_SERVICE");
        vynWaitFor(m_library->setValue(QStringLiteral("vyn_playlist_type"), QStringLiteral("xtream")));
        m_library = std::make_unique<VynLibrary>(m_dir.filePath(QStringLiteral("p.sqlite")), QStringLiteral("VYN test home"));
        vynWaitFor(m_library->init());
        VynTvHomeState home(m_library.get(), [] () -> QCoro::Task<QStringList> { co_return QStringList(); });
        // Without a store the password is to be typed again, not lost: the home says so and asks for
        // it once, at the start of the session (coming back to the home asks no more).
        QCOMPARE(home.sourceLabel(), noStore ? QStringLiteral("Mot de passe à saisir") : QStringLiteral("Xtream Codes"));
        QCOMPARE(home.askPasswordAtStart(), noStore);
        QVERIFY(!home.askPasswordAtStart());
        VynTvHomeState again(m_library.get(), [] () -> QCoro::Task<QStringList> { co_return QStringList(); });
        QVERIFY(!again.askPasswordAtStart());
    }

    void refreshOutcome_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("failed");
        QTest::addColumn<QString>("throws"); // "", "other", or "404": the playlist answered 404
        QTest::addColumn<QString>("message");
        QTest::newRow("all parts refreshed") << "fr" << QStringList() << ""
                                             << "Catalogues actualisés";
        QTest::newRow("films and series failed") << "fr" << QStringList{"films", "séries"} << ""
                                                 << "Échec partiel : films, séries";
        QTest::newRow("partial failure in English") << "en" << QStringList{"radio"} << ""
                                                    << "Partial failure : radio";
        QTest::newRow("refresh threw") << "fr" << QStringList() << "other"
                                       << "Actualisation impossible : vérifie la playlist et la connexion";
        QTest::newRow("the playlist failed to load") << "fr" << QStringList() << "404"
                                                     << "Actualisation impossible : Le serveur a répondu HTTP 404.";
        QTest::newRow("the playlist failed, in English") << "en" << QStringList() << "404"
                                                         << "Refresh failed: The server answered HTTP 404.";
    }
    void refreshOutcome()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, failed);
        QFETCH(QString, throws);
        QFETCH(QString, message);
        vynWaitFor(m_library->setValue(QStringLiteral("vyn_app_language"), language));
        VynTvHomeState home(m_library.get(), [failed, throws]() -> QCoro::Task<QStringList> {
            co_await QCoro::sleepFor(20ms);
            if (throws == QLatin1String("404"))
                throw VynHttpStatusError(404, QStringLiteral("Le serveur a répondu HTTP 404."));
            if (!throws.isEmpty())
                throw std::runtime_error("network");
            co_return failed;
        });
        QSignalSpy messages(&home, &VynTvHomeState::message);
        home.refresh();
        QVERIFY(home.refreshing());
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), message);
        QVERIFY(!home.refreshing());
    }

    // Counts how often the lambda starts: two presses in a row must give one run and one message.
    void secondPressDuringARefreshDoesNothing()
    {
        int runs = 0;
        VynTvHomeState home(m_library.get(), [&runs]() -> QCoro::Task<QStringList> {
            ++runs;
            co_await QCoro::sleepFor(50ms);
            co_return QStringList();
        });
        QSignalSpy messages(&home, &VynTvHomeState::message);
        home.refresh();
        home.refresh();
        QTRY_COMPARE(messages.size(), 1);
        // Waits longer than the 50 ms of a run, so a second press that had been queued instead of
        // ignored would show up in the counts.
        QTest::qWait(100);
        QCOMPARE(runs, 1);
        QCOMPARE(messages.size(), 1);
        home.refresh(); // the guard is released afterwards
        // Waits only for the start of the second run. The counter is raised before the sleep, so
        // it is not touched again if the test ends first.
        QTRY_COMPARE(runs, 2);
    }

    // Destroys the home while its refresh is suspended. The flag proves that the work still ran to
    // its end, so the missing message is not due to a refresh that never finished.
    void aHomeClosedDuringTheRefreshShowsNothing()
    {
        bool finished = false;
        auto home = std::make_unique<VynTvHomeState>(m_library.get(), [&finished]() -> QCoro::Task<QStringList> {
            co_await QCoro::sleepFor(30ms);
            finished = true;
            co_return QStringList();
        });
        QSignalSpy messages(home.get(), &VynTvHomeState::message);
        home->refresh();
        home.reset();
        QTRY_VERIFY(finished);
        // Leaves time for whatever follows the lambda's return, where a message would be sent. The
        // spy outlives its sender and can still be read.
        QTest::qWait(20);
        QCOMPARE(messages.size(), 0);
    }
};

// Provides an event loop without a display, which the timers and waits above need.
QTEST_GUILESS_MAIN(TstHomeState)
#include "tst_home_state.moc"
