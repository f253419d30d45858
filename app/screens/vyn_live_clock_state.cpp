/*
 * Keeps the local time as an HH:mm text, sampled by a repeating timer and once at construction, so
 * the text is set before the first tick.
 */
#include "vyn_live_clock_state.h"

#include "vyn_clock.h"

VynLiveClockState::VynLiveClockState(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(kCheckMs);
    connect(&m_timer, &QTimer::timeout, this, &VynLiveClockState::check);
    m_timer.start();
    check();
}

void VynLiveClockState::check()
{
    const QString now = VynClock::now().toLocalTime().toString(QStringLiteral("HH:mm"));
    if (now == m_text)
        return;
    m_text = now;
    ++m_rebuilds;
    emit textChanged();
}
