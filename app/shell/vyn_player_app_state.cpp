#include "vyn_player_app_state.h"

#include "vyn_async.h"
#include "vyn_auto_refresh.h"
#include "vyn_clock.h"
#include "vyn_library.h"
#include "vyn_media_engine.h"
#include "vyn_memory.h"

#include <QPointer>
#include <QQmlEngine>

VynPlayerAppState::VynPlayerAppState(QObject *parent)
    : VynPlayerAppState(VynLibrary::instance(), &vynRefreshCatalogs, parent)
{
}

// The library is held as a plain pointer and not owned, so it has to outlive this object.
VynPlayerAppState::VynPlayerAppState(VynLibrary *library, std::function<QCoro::Task<>()> refresh, QObject *parent)
    : QObject(parent), m_library(library), m_refresh(std::move(refresh))
{
    start();
}

void VynPlayerAppState::start()
{
    connect(&m_foreground, &VynForeground::foregroundChanged, this, [this](bool foreground) {
        if (foreground)
            onResumed();
        else
            onPaused();
        emit pausedChanged();
    });
    m_timer.setInterval(kPeriodMs);
    connect(&m_timer, &QTimer::timeout, this, &VynPlayerAppState::onTimer);
    m_timer.start();
    // The stack destroys a page that was left at the end of its transition, through the event loop.
    m_release.setSingleShot(true);
    m_release.setInterval(1000);
    connect(&m_release, &QTimer::timeout, this, &VynPlayerAppState::releaseMemory);
    vynDetach(autoRefresh());
}

void VynPlayerAppState::pageSettled(int depth)
{
    const bool left = depth < m_depth;
    m_depth = depth;
    // A transition that ended late pushes the release back: the page goes when its transition ends.
    if (left || m_release.isActive())
        m_release.start();
}

void VynPlayerAppState::releaseMemory()
{
    // A page over a large catalog leaves its models, delegates and script objects behind as garbage
    // and the heaps keep the pages they lived in; the home would carry them for the whole session.
    if (QQmlEngine *engine = qmlEngine(this)) {
        engine->collectGarbage();
        engine->trimComponentCache();
    }
    VynMediaEngine::runOffThread(&vynReturnFreedMemory);
}

QCoro::Task<> VynPlayerAppState::autoRefresh()
{
    QPointer guard(this);
    try {
        if (!vynShouldAutoRefresh(*m_library, VynClock::now()))
            co_return;
        // Counted before the refresh is awaited, so one that fails is included.
        ++m_refreshRuns;
        emit refreshRunsChanged();
        auto refresh = m_refresh; // the root may go away while the refresh runs
        co_await refresh();
    } catch (...) {
        // An automatic refresh never bothers the user.
    }
}

void VynPlayerAppState::onTimer()
{
    vynDetach(autoRefresh());
}

void VynPlayerAppState::onResumed()
{
    vynDetach(autoRefresh());
}

void VynPlayerAppState::onPaused()
{
    m_library->lockQuietly();
}

void VynPlayerAppState::setWindow(QWindow *window)
{
    if (window == m_foreground.window())
        return;
    m_foreground.setWindow(window);
    emit windowChanged();
}
