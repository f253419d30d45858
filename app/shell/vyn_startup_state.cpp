#include "vyn_startup_state.h"

#include "vyn_async.h"
#include "vyn_cache_cleanup.h"
#include "vyn_launcher_bridge.h"
#include "vyn_library.h"

#include <QPointer>

QString VynStartupState::failureText() const
{
    return QString::fromUtf8(
        QT_TRANSLATE_NOOP("Vyn", "Le démarrage a échoué. Fermez puis relancez VYN. Vos données sont conservées."));
}

void VynStartupState::initialize()
{
    if (m_started)
        return;
    m_started = true;
    vynDetach(run());
}

QCoro::Task<> VynStartupState::run()
{
    QPointer guard(this);
    try {
        co_await VynLibrary::instance()->init();
        // Cache files of an earlier version lose the account in the background: the start does
        // not wait for a search through tens of megabytes.
        vynDetach(vynProtectCacheFiles());
        co_await VynLauncherBridge::instance()->configure();
        // Orientation and immersive mode have no counterpart on a desktop window: nothing to ask.
        if (!guard)
            co_return;
        m_ready = true;
    } catch (...) {
        if (!guard)
            co_return;
        m_failed = true;
    }
    emit changed();
}
