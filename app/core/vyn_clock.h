#pragma once
// The one source of "now" for every time rule, so tests can move time.

#include <QDateTime>
#include <functional>

class VynClock
{
public:
    // Milliseconds since the epoch (UTC).
    static qint64 nowMs();
    static QDateTime now();
    // Tests replace the clock; an empty function restores the system clock.
    static void setNowFunction(std::function<qint64()> nowMs);

    // A clock a test moves by hand; installs itself while alive.
    class Manual
    {
    public:
        explicit Manual(qint64 startMs);
        ~Manual();
        void advance(qint64 ms) { m_now += ms; }
        void set(qint64 ms) { m_now = ms; }
        qint64 now() const { return m_now; }

    private:
        qint64 m_now;
    };
};
