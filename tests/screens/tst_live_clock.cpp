// The rail clock: 24-hour HH:mm, text rebuilt only when the minute changes.
#include "vyn_clock.h"
#include "vyn_live_clock_state.h"

#include <QSignalSpy>
#include <QTest>

class TstLiveClock : public QObject
{
    Q_OBJECT

private slots:
    void showsHoursAndMinutesAndChangesOnlyWithTheMinute()
    {
        const QDateTime morning(QDate(2026, 3, 2), QTime(9, 5, 10), Qt::LocalTime);
        VynClock::Manual clock(morning.toMSecsSinceEpoch());
        // The manual clock has to stand before the state is built, because the state already shows
        // a text before the first check().
        VynLiveClockState state;
        QCOMPARE(state.text(), QStringLiteral("09:05"));
        QSignalSpy changed(&state, &VynLiveClockState::textChanged);
        clock.advance(20'000);
        state.check(); // 09:05:30: same minute, nothing rebuilt
        QCOMPARE(changed.size(), 0);
        clock.advance(40'000);
        state.check(); // 09:06:10
        QCOMPARE(state.text(), QStringLiteral("09:06"));
        QCOMPARE(changed.size(), 1);
        // 21:00 tells the two formats apart: a 12-hour clock would show 09:00. The jump also
        // covers almost twelve hours at once, so check() must follow the clock's value and not
        // count single minutes.
        clock.set(QDateTime(QDate(2026, 3, 2), QTime(21, 0), Qt::LocalTime).toMSecsSinceEpoch());
        state.check();
        QCOMPARE(state.text(), QStringLiteral("21:00"));
    }
};

QTEST_GUILESS_MAIN(TstLiveClock)
#include "tst_live_clock.moc"
