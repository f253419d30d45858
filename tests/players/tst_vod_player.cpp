// The film and episode player's state on real playback (libmpv, generated files, silent audio) and a
// real preference store: resume, progress in the history, live records, failure, keys and auto-hide.
#include "vyn_async.h"
#include "vyn_library.h"
#include "vyn_media_test_setup.h"
#include "vyn_test_xtream_server.h"
#include "vyn_vod_player_state.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

namespace {
QString longFile() { return vynStream(VynTestStreams::Kind::LiveLong); } // 120 s, seekable as a file

VynMedia record(const QString &kind, const QString &url)
{
    VynMedia m;
    m.id = QStringLiteral("7");
    m.title = QStringLiteral("Titre");
    m.kind = kind;
    m.url = url;
    return m;
}
} // namespace

class TstVodPlayer : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<VynLibrary> m_library;
    // Records hold web addresses only: the film is served with byte ranges, as a server does.
    VynTestXtreamServer m_server;
    QString served(const QString &name) const { return m_server.base() + QStringLiteral("/movie/u/p/") + name; }

    std::unique_ptr<VynVodPlayerState> player(const VynMedia &media, bool live)
    {
        auto p = std::make_unique<VynVodPlayerState>();
        p->setLibrary(m_library.get());
        p->setTrackPreferences([] { return VynTrackPreferences{}; });
        p->setAddress(media.url);
        p->setTitle(media.title);
        p->setKind(media.kind);
        p->setMediaRecord(media);
        p->setLive(live);
        return p;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        vynMediaTestInit();
        m_library = std::make_unique<VynLibrary>(m_dir.filePath(QStringLiteral("p.sqlite")),
                                                 QStringLiteral("VYN vod test ") + QUuid::createUuid().toString());
        vynWait(m_library->init());
        QVERIFY(m_library->isOpen());
        QVERIFY(!longFile().isEmpty());
        m_server.setAccount(QStringLiteral("u"), QStringLiteral("p"));
        m_server.addStreamFile(QStringLiteral("movie"), QStringLiteral("7.ts"), longFile());
        QVERIFY(m_server.start());
    }
    void cleanupTestCase() { vynMediaTestCleanup(); }

    void clock_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("75 s") << qint64(75000) << "01:15";
        QTest::newRow("3725 s") << qint64(3725000) << "01:02:05";
        QTest::newRow("negative") << qint64(-5000) << "00:00";
    }
    void clock()
    {
        QFETCH(qint64, ms);
        QTEST(VynVodPlayerState::clock(ms), "text");
    }

    void resumes_data()
    {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<bool>("resumes");
        const qint64 film = 90LL * 60 * 1000; // 01:30:00
        QTest::newRow("left at 00:00:04: from the start") << qint64(4000) << false;
        QTest::newRow("left at 01:20:00: there") << qint64(80LL * 60 * 1000) << true;
        QTest::newRow("8 s before the end: from the start") << film - 8000 << false;
    }
    void resumes()
    {
        QFETCH(qint64, position);
        QTEST(VynVodPlayerState::resumes(position, 90LL * 60 * 1000), "resumes");
    }

    void keys_data()
    {
        QTest::addColumn<bool>("live");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<QString>("focus");
        const QString page = QStringLiteral("VYN VOD Player"), play = QStringLiteral("VYN VOD Play");
        QTest::newRow("page: any arrow to play") << false << false << page << int(Qt::Key_Left) << true << play;
        QTest::newRow("page: OK to play") << false << false << page << int(Qt::Key_Return) << true << play;
        QTest::newRow("page: other keys pass") << false << false << page << int(Qt::Key_A) << false << "";
        QTest::newRow("return + Down to play") << false << false << "VYN VOD Return" << int(Qt::Key_Down) << true << play;
        QTest::newRow("control + Up to return") << false << false << play << int(Qt::Key_Up) << true << "VYN VOD Return";
        QTest::newRow("seek bar + Up to return") << false << false << "VYN VOD Seek" << int(Qt::Key_Up) << true << "VYN VOD Return";
        QTest::newRow("Right from play") << false << false << play << int(Qt::Key_Right) << true << "VYN VOD +30";
        QTest::newRow("Left stays on the first") << false << false << "VYN VOD -30" << int(Qt::Key_Left) << true << "VYN VOD -30";
        QTest::newRow("mirrored: Left from play") << false << true << play << int(Qt::Key_Left) << true << "VYN VOD +30";
        QTest::newRow("live: no +30, Right to subtitles") << true << false << play << int(Qt::Key_Right) << true << "VYN VOD Subtitles";
        QTest::newRow("control + Down passes on") << false << false << play << int(Qt::Key_Down) << false << "";
    }
    void keys()
    {
        QFETCH(bool, live);
        QFETCH(bool, rtl);
        QFETCH(QString, focused);
        QFETCH(int, key);
        auto p = player(record(QStringLiteral("FILM"), QString()), live);
        const auto r = p->handleKey(key, false, focused, rtl);
        QTEST(r.handled, "handled");
        QTEST(r.focus, "focus");
    }

    // A film resumes where it was left, saves its progress at start and on leaving; ±30 s clamps.
    void filmResumesAndSavesProgress()
    {
        VynMedia film = record(QStringLiteral("FILM"), served(QStringLiteral("7.ts")));
        vynWait(m_library->record(film.progress(30000, 120000)));
        auto p = player(film, false);
        p->start();
        QTRY_VERIFY_WITH_TIMEOUT(p->ready() || !p->playbackError().isEmpty(), 30000);
        QVERIFY2(p->ready(), qPrintable(p->playbackError()));
        QTRY_VERIFY_WITH_TIMEOUT(p->positionMs() >= 29000, 10000);
        QVERIFY(p->saveTimerActive());
        QVERIFY(m_library->previous(film)->updated > 0);

        p->seekBy(-30);
        QVERIFY(p->positionMs() <= 30000 && p->positionMs() >= 0);
        p->seekTo(40000);
        QTRY_VERIFY_WITH_TIMEOUT(p->positionMs() >= 40000 && p->positionMs() < 60000, 10000);
        p->end();
        const auto saved = m_library->previous(film);
        QVERIFY(saved);
        QVERIFY2(saved->position >= 40000 && saved->position < 60000, qPrintable(QString::number(saved->position)));
        QVERIFY(saved->duration > 100000);
        QCOMPARE(m_library->history().first().identity(), film.identity());
    }

    // A radio record: no resume, no seeking, recorded with zero position and duration.
    void liveRecordKeepsNoProgress()
    {
        VynMedia radio = record(QStringLiteral("RADIO"), served(QStringLiteral("7.ts")));
        vynWait(m_library->record(radio.progress(30000, 120000)));
        auto p = player(radio, true);
        QCOMPARE(p->buttonNames(), (QStringList{"VYN VOD Play", "VYN VOD Subtitles", "VYN VOD Audio", "VYN VOD Volume"}));
        p->start();
        QTRY_VERIFY_WITH_TIMEOUT(p->ready() || !p->playbackError().isEmpty(), 30000);
        QVERIFY2(p->ready(), qPrintable(p->playbackError()));
        QVERIFY(p->positionMs() < 10000);
        const qint64 before = p->positionMs();
        p->seekTo(60000);
        QCOMPARE(p->positionMs(), before);
        p->end();
        const auto saved = m_library->previous(radio);
        QCOMPARE(saved->position, 0);
        QCOMPARE(saved->duration, 0);
    }

    // A missing stream shows the unavailability text; nothing is recorded.
    void missingStreamFails()
    {
        VynMedia film = record(QStringLiteral("EPISODE"), served(QStringLiteral("missing.ts")));
        auto p = player(film, false);
        p->start();
        QTRY_VERIFY_WITH_TIMEOUT(!p->playbackError().isEmpty(), 30000);
        QCOMPARE(p->playbackError(), QStringLiteral("Flux indisponible. Retour pour réessayer."));
        QVERIFY(!p->ready());
        p->end();
        QVERIFY(!m_library->previous(film));
    }

    // The automatic hide spares the return button; otherwise it hides and gives the focus to the page.
    void autoHideSparesTheReturnButton()
    {
        auto p = player(record(QStringLiteral("FILM"), QString()), false);
        QSignalSpy pageFocus(p.get(), &VynVodPlayerState::pageFocusRequested);
        p->showControls();
        p->setReturnFocused(true);
        p->runHideTimer();
        QVERIFY(p->controlsVisible());
        p->setReturnFocused(false);
        p->showControls();
        QVERIFY(p->hideTimerActive());
        p->runHideTimer();
        QVERIFY(!p->controlsVisible());
        QCOMPARE(pageFocus.size(), 1);
    }
};

QTEST_MAIN(TstVodPlayer)
#include "tst_vod_player.moc"
