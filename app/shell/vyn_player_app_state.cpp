#include "vyn_player_app_state.h"

#include "vyn_async.h"
#include "vyn_auto_refresh.h"
#include "vyn_clock.h"
#include "vyn_library.h"

#include <QGuiApplication>
#include <QPointer>

VynPlayerAppState::VynPlayerAppState(QObject *parent)
    : VynPlayerAppState(VynLibrary::instance(), &vynRefreshCatalogs, parent)
{
}

VynPlayerAppState::VynPlayerAppState(VynLibrary *library, std::function<QCoro::Task<>()> refresh, QObject *parent)
    : QObject(parent), m_library(library), m_refresh(std::move(refresh))
{
    start();
}

void VynPlayerAppState::start()
{
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, &VynPlayerAppState::onApplicationStateChanged);
    m_timer.setInterval(kPeriodMs);
    connect(&m_timer, &QTimer::timeout, this, &VynPlayerAppState::onTimer);
    m_timer.start();
    vynDetach(autoRefresh());
}

QCoro::Task<> VynPlayerAppState::autoRefresh()
{
    QPointer guard(this);
    try {
        if (!vynShouldAutoRefresh(*m_library, VynClock::now()))
            co_return;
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

void VynPlayerAppState::onApplicationStateChanged(Qt::ApplicationState state)
{
    // A desktop window losing focus is not a pause; hidden or suspended is.
    if (state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended) {
        m_wasActive = false;
        onPaused();
    } else if (state == Qt::ApplicationActive && !m_wasActive) {
        m_wasActive = true;
        onResumed();
    }
}
