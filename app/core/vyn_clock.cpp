/*
 * Reads the time through one replaceable function shared by the process; while none is set, the
 * system clock answers.
 */
#include "vyn_clock.h"

namespace {
std::function<qint64()> &nowFunction()
{
    static std::function<qint64()> fn;
    return fn;
}
} // namespace

qint64 VynClock::nowMs()
{
    auto &fn = nowFunction();
    return fn ? fn() : QDateTime::currentMSecsSinceEpoch();
}

QDateTime VynClock::now()
{
    return QDateTime::fromMSecsSinceEpoch(nowMs());
}

void VynClock::setNowFunction(std::function<qint64()> fn)
{
    nowFunction() = std::move(fn);
}

VynClock::Manual::Manual(qint64 startMs) : m_now(startMs)
{
    // The function holds this object's address, so the destructor has to remove it.
    setNowFunction([this] { return m_now; });
}

VynClock::Manual::~Manual()
{
    setNowFunction({});
}
