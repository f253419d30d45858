// The settings page's state over a real preference store: the value cycles, the busy flag around the
// maintenance actions and their messages, and the lines that come and go with the PIN.
#include "vyn_async.h"
#include "vyn_error.h"
#include "vyn_library.h"
#include "vyn_settings_page_state.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>
#include <memory>

using namespace std::chrono_literals;

class TstSettingsPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The page states hold a bare pointer to this library. They are locals of the test functions,
    // so they are gone before cleanup() destroys it.
    std::unique_ptr<VynLibrary> m_library;
    // What the injected refresh does: fail names, or throw when `refreshThrows`.
    QStringList m_refreshFailures;
    bool m_refreshThrows = false;
    int m_cleanups = 0;

    // The callbacks capture the fixture and read its members when they run, not when the page is
    // built.
    std::unique_ptr<VynSettingsPageState> page()
    {
        return std::make_unique<VynSettingsPageState>(
            m_library.get(),
            [this]() -> QCoro::Task<QStringList> {
                QTimer timer;
                timer.start(50ms);
                co_await timer; // a refresh takes a while: the busy flag is seen
                // Read after the wait, so even a failing refresh is busy for 50 ms first. The
                // throw wins over any names in m_refreshFailures.
                if (m_refreshThrows)
                    throw VynStateError(QStringLiteral("serveur 500"));
                co_return m_refreshFailures;
            },
            [this]() -> QCoro::Task<> {
                ++m_cleanups;
                co_return;
            });
    }
    // Gives an empty string when the line is not in the current section, so a missing line fails a
    // comparison instead of reading an invalid row.
    static QString value(VynSettingsPageState &state, const QString &line)
    {
        auto *model = state.lines();
        const int row = state.lineIndex(line);
        return row < 0 ? QString() : model->data(model->index(row, 0), VynSettingsLineModel::ValueRole).toString();
    }

private slots:
    // Runs before every data row too: a value stored by one row never becomes the starting point
    // of the next.
    void init()
    {
        QFile::remove(m_dir.filePath(QStringLiteral("p.sqlite")));
        // The UUID makes the second argument different for each test and each run.
        m_library = std::make_unique<VynLibrary>(m_dir.filePath(QStringLiteral("p.sqlite")),
                                                 QStringLiteral("VYN test ") + QUuid::createUuid().toString());
        // Opening is asynchronous. It has to be over before a test stores a value or builds a
        // page.
        vynWaitFor(m_library->init());
        m_refreshFailures.clear();
        m_refreshThrows = false;
        m_cleanups = 0;
    }
    // Closes the store, so that the next init() deletes a file that is no longer open.
    void cleanup() { m_library.reset(); }

    void cycles_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("start"); // invalid: nothing stored
        QTest::addColumn<QVariant>("next");
        QTest::addColumn<QString>("shown");
        QTest::newRow("speed from the default") << "speed" << "vyn_playback_speed" << QVariant() << QVariant(1.25) << "1.25×";
        QTest::newRow("speed 2.0 wraps") << "speed" << "vyn_playback_speed" << QVariant(2.0) << QVariant(0.75) << "0.75×";
        QTest::newRow("speed 1.5 to 2.0") << "speed" << "vyn_playback_speed" << QVariant(1.5) << QVariant(2.0) << "2.0×";
        QTest::newRow("speed off the cycle") << "speed" << "vyn_playback_speed" << QVariant(1.1) << QVariant(0.75) << "0.75×";
        QTest::newRow("quality from the default") << "tv-quality" << "vyn_tv_quality" << QVariant() << QVariant("best")
                                                  << "Meilleure qualité";
        QTest::newRow("quality wraps") << "tv-quality" << "vyn_tv_quality" << QVariant("economy") << QVariant("automatic")
                                       << "Automatique";
        QTest::newRow("quality unknown") << "tv-quality" << "vyn_tv_quality" << QVariant("ultra") << QVariant("automatic")
                                         << "Automatique";
        QTest::newRow("audio fr to en") << "audio-language" << "vyn_audio_language" << QVariant() << QVariant("en") << "English";
        QTest::newRow("audio tr wraps") << "audio-language" << "vyn_audio_language" << QVariant("tr") << QVariant("fr")
                                        << "Français";
        QTest::newRow("audio not in the list") << "audio-language" << "vyn_audio_language" << QVariant("nl")
                                               << QVariant("fr") << "Français";
        QTest::newRow("subtitles auto to off") << "subtitles" << "vyn_subtitle_mode" << QVariant() << QVariant("off") << QString::fromUtf8("Désactivés");
        QTest::newRow("subtitles en wraps") << "subtitles" << "vyn_subtitle_mode" << QVariant("en") << QVariant("auto") << "Automatique";
        QTest::newRow("subtitles unknown") << "subtitles" << "vyn_subtitle_mode" << QVariant("xx") << QVariant("auto") << "Automatique";
    }
    void cycles()
    {
        QFETCH(QString, line);
        QFETCH(QString, key);
        QFETCH(QVariant, start);
        QFETCH(QVariant, next);
        QFETCH(QString, shown);
        if (start.isValid())
            vynWaitFor(m_library->setValue(key, start));
        auto state = page();
        state->setSection(3);
        QSignalSpy resets(state->lines(), &QAbstractItemModel::modelReset);
        state->activate(nullptr, line);
        QTRY_COMPARE(m_library->prefs().value(key), next);
        QTRY_VERIFY(!state->busy());
        QCOMPARE(value(*state, line), shown);
        QCOMPARE(resets.count(), 0); // the row changed in place: its delegate keeps the focus
    }

    // Nothing is pressed here: the stored "nl" stays as it is, and only the display falls back to
    // French. It is the same fallback that makes a press on "nl" store "fr" in cycles().
    void audioLanguageShowsFrenchNameForUnknownCode()
    {
        vynWaitFor(m_library->setValue(QStringLiteral("vyn_audio_language"), QStringLiteral("nl")));
        auto state = page();
        state->setSection(3);
        QCOMPARE(value(*state, QStringLiteral("audio-language")), QStringLiteral("Français"));
    }

    // Failed names are joined into the message. An exception gives one general text, and its own
    // "serveur 500" is not shown.
    void refreshMessagesAndBusyFlag_data()
    {
        QTest::addColumn<QStringList>("failures");
        QTest::addColumn<bool>("throws");
        QTest::addColumn<QString>("message");
        QTest::newRow("all refreshed") << QStringList() << false << "Catalogues actualisés";
        QTest::newRow("partial") << QStringList{"Films", "Séries"} << false << "Échec partiel : Films, Séries";
        QTest::newRow("failed") << QStringList() << true << "Opération impossible. Vérifie la connexion et réessaie.";
    }
    // Starts a refresh and, within its 50 ms, tries a second refresh and a speed change. Both must
    // be dropped, not queued: afterwards there is one message and the speed has not moved.
    void refreshMessagesAndBusyFlag()
    {
        QFETCH(QStringList, failures);
        QFETCH(bool, throws);
        QFETCH(QString, message);
        m_refreshFailures = failures;
        m_refreshThrows = throws;
        auto state = page();
        QSignalSpy messages(state.get(), &VynSettingsPageState::message);
        state->activate(nullptr, QStringLiteral("refresh"));
        // The flag is already up when activate() returns, with no turn of the event loop, so there
        // is no gap in which a second press could start.
        QVERIFY(state->busy());
        // While busy: the lines have no action, and a second action does not start.
        auto *model = state->lines();
        QVERIFY(!model->data(model->index(state->lineIndex(QStringLiteral("refresh")), 0),
                             VynSettingsLineModel::ActionableRole).toBool());
        state->activate(nullptr, QStringLiteral("refresh"));
        state->setSection(3);
        state->activate(nullptr, QStringLiteral("speed"));
        QTRY_VERIFY(!state->busy());
        // A second refresh would have brought a second message.
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first().first().toString(), message);
        // 1.0 is the default; a press that got through would have stored 1.25.
        QCOMPARE(m_library->speed(), 1.0);
    }

    // Follows one page through setting, using and removing a PIN without calling setSection()
    // again, so the rows have to come and go by the library's changes alone.
    void lockLineOnlyWithPin()
    {
        auto state = page();
        state->setSection(3);
        QCOMPARE(state->lineIndex(QStringLiteral("lock")), -1);
        QCOMPARE(value(*state, QStringLiteral("parental")), QStringLiteral("Désactivé"));
        QSignalSpy resets(state->lines(), &QAbstractItemModel::modelReset);
        vynWaitFor(m_library->setPin(QStringLiteral("1234")));
        QVERIFY(state->lineIndex(QStringLiteral("lock")) > state->lineIndex(QStringLiteral("parental")));
        QCOMPARE(value(*state, QStringLiteral("parental")), QStringLiteral("Actif : PIN requis avant lecture"));
        // Unlocked first, so that the press on "lock" has something to undo.
        m_library->setUnlocked(true);
        QSignalSpy messages(state.get(), &VynSettingsPageState::message);
        state->activate(nullptr, QStringLiteral("lock"));
        QVERIFY(!m_library->unlocked());
        QCOMPARE(messages.first().first().toString(), QStringLiteral("Verrouillé"));
        vynWaitFor(m_library->removePin());
        QCOMPARE(state->lineIndex(QStringLiteral("lock")), -1);
        QCOMPARE(resets.count(), 0); // one row in, one row out
    }

    void linesFollowTheLanguage()
    {
        auto state = page();
        state->setSection(5);
        auto *model = state->lines();
        const auto notes = [&] {
            return model->data(model->index(state->lineIndex(QStringLiteral("local-data")), 0),
                               VynSettingsLineModel::TitleRole).toString();
        };
        QCOMPARE(notes(), QStringLiteral("Données locales"));
        vynWaitFor(m_library->setValue(QStringLiteral("vyn_app_language"), QStringLiteral("de")));
        QCOMPARE(notes(), QStringLiteral("Lokale Daten"));
        state->setSection(3);
        QCOMPARE(model->data(model->index(state->lineIndex(QStringLiteral("parental")), 0),
                             VynSettingsLineModel::TitleRole).toString(),
                 QStringLiteral("Kindersicherung"));
    }
};

// No window is created, so a core application is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TstSettingsPage)
#include "tst_settings_page.moc"
