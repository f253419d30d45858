// A writer killed with SIGKILL at random moments never leaves a key half-written.
#include "vyn_library.h"
#include "vyn_preference_store.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

// Starts a writer process on one database again and again, kills it after a random delay, then
// opens the file and checks what survived. The writer's output tells the last round it finished,
// and every stored value must belong to that round or the next. The file is kept between rounds,
// so each writer starts from what the previous kill left.
class TstStoreCrash : public QObject
{
    Q_OBJECT

private slots:
    void killedWriterLeavesOldOrNewValues()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("vyn_preferences.sqlite"));
        const QString favoritesKey = QStringLiteral("vyn_545c38b0922de19734fb_favorites");
        // The fixed seed repeats the same delays on every run, though the exact point of the kill
        // still depends on scheduling.
        QRandomGenerator rng(20261215);
        int lastComplete = 0;
        constexpr int kRounds = 20;
        for (int r = 0; r < kRounds; ++r) {
            QProcess child;
            child.start(QStringLiteral(VYN_CRASH_CHILD), {path, QStringLiteral("VYN Player crash test")});
            QVERIFY(child.waitForStarted(10000));
            // Output must exist before the kill, or there would be no finished round to compare
            // with.
            QVERIFY2(child.waitForReadyRead(20000), "the writer never completed a round");
            // The upper bound is exclusive, so the delay is 5 to 119 ms.
            QTest::qWait(int(rng.bounded(5, 120)));
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(10000));
            // Trimming drops the final newline; without it the last element would be empty and
            // read as 0.
            const auto lines = child.readAllStandardOutput().trimmed().split('\n');
            lastComplete = lines.last().toInt();
            QVERIFY(lastComplete > 0);

            VynPreferenceStore store;
            QVERIFY(store.open(path));
            QVERIFY2(store.movedAsidePath().isEmpty(), "the file was damaged");
            // The round in flight may have written some of its keys: each is that round or the last complete one.
            const auto accepted = [&](int n) { return n == lastComplete || n == lastComplete + 1; };
            const QString mode = store.string(QStringLiteral("vyn_subtitle_mode")).value_or(QString());
            QVERIFY2(mode.startsWith(u'v') && accepted(mode.mid(1).toInt()), qPrintable(mode));
            // A missing key reads as -1, which is never accepted because lastComplete is above 0.
            QVERIFY(accepted(int(store.real(QStringLiteral("vyn_playback_speed")).value_or(-1))));
            const auto favorites = vynReadMediaList(store.string(favoritesKey).value_or(QString()));
            QVERIFY(!favorites.isEmpty());
            const int n = int(favorites.first().position);
            QVERIFY2(accepted(n), qPrintable(QString::number(n)));
            // The list length follows from the round: 7 gives 7 % 5 + 1 = 3 entries. With the
            // titles below, this exposes a list mixed from two rounds.
            QCOMPARE(favorites.size(), n % 5 + 1);
            for (const auto &m : favorites)
                QCOMPARE(m.title, QStringLiteral("round %1").arg(n));
        }
    }
};

QTEST_GUILESS_MAIN(TstStoreCrash)
#include "tst_store_crash.moc"
