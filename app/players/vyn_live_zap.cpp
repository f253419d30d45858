#include "vyn_live_zap.h"

VynLiveZap::VynLiveZap(Zap zap, TitleOf titleOf, QObject *parent)
    : QObject(parent), m_zap(std::move(zap)), m_titleOf(std::move(titleOf))
{
}

QCoro::Task<PlayerController *> VynLiveZap::zap(int delta)
{
    if (!m_zap)
        co_return nullptr;
    // Keep the callable alive for the whole call even if the owner replaces it meanwhile.
    const Zap run = m_zap;
    co_return co_await run(delta);
}

QString VynLiveZap::titleOf() const
{
    return m_titleOf ? m_titleOf() : QString();
}
