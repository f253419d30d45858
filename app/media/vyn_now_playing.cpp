#include "vyn_now_playing.h"

#include <algorithm>
#include <cstdlib>

namespace {
// Positions arrive many times a second while playing: a step larger than this is a seek.
constexpr qint64 kJumpMs = 1500;
} // namespace

VynMediaSessionOwner::~VynMediaSessionOwner() { VynNowPlaying::instance()->withdraw(this); }

VynNowPlaying *VynNowPlaying::instance()
{
    static auto *session = new VynNowPlaying;
    return session;
}

void VynNowPlaying::prune()
{
    m_stack.removeIf([](const Entry &e) { return !e.object; });
}

VynMediaSessionOwner *VynNowPlaying::current() const
{
    for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it)
        if (it->object)
            return it->owner;
    return nullptr;
}

VynNowPlayingInfo VynNowPlaying::info() const
{
    for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it)
        if (it->object)
            return it->info;
    return {};
}

PlayerController *VynNowPlaying::controller() const
{
    for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it)
        if (it->object)
            return it->controller;
    return nullptr;
}

bool VynNowPlaying::playing() const
{
    auto *c = controller();
    return c && !c->isDisposed() && c->status().playing && !c->status().completed && !c->status().hasError();
}

void VynNowPlaying::publish(VynMediaSessionOwner *owner, QObject *ownerObject, const VynNowPlayingInfo &info,
                            PlayerController *controller)
{
    prune();
    auto it = std::find_if(m_stack.begin(), m_stack.end(), [owner](const Entry &e) { return e.owner == owner; });
    if (it != m_stack.end()) {
        if (it->info == info && it->controller == controller)
            return;
        const bool onTop = std::next(it) == m_stack.end();
        if (onTop && (it->info.title != info.title || it->controller != controller))
            ++m_generation;
        it->info = info;
        it->controller = controller;
        if (!onTop)
            return; // nothing the desktop sees changed
    } else {
        m_stack.append({owner, ownerObject, info, controller});
        ++m_generation;
    }
    observe();
    emit changed();
}

void VynNowPlaying::withdraw(VynMediaSessionOwner *owner)
{
    const auto before = m_stack.size();
    m_stack.removeIf([owner](const Entry &e) { return e.owner == owner; });
    if (m_stack.size() == before)
        return;
    ++m_generation;
    observe();
    emit changed();
}

void VynNowPlaying::observe()
{
    auto *c = controller();
    if (c == m_observed)
        return;
    disconnect(m_status);
    disconnect(m_position);
    m_observed = c;
    m_lastPositionMs = -1;
    if (!c)
        return;
    m_status = connect(c, &PlayerController::statusChanged, this, &VynNowPlaying::statusChanged);
    m_position = connect(c, &PlayerController::positionChanged, this, [this](qint64 positionMs) {
        const bool jumped = m_lastPositionMs >= 0 && std::llabs(positionMs - m_lastPositionMs) > kJumpMs;
        m_lastPositionMs = positionMs;
        emit positionChanged(positionMs, jumped);
    });
}
