#pragma once
// Process-wide pieces of the media engine: libmpv start-up checks and off-thread teardown of mpv instances.

#include <QCoroTask>
#include <QString>
#include <functional>
#include <memory>

struct mpv_handle;

class VynMediaEngine
{
public:
    // Checks that libmpv can be used in this process (numeric locale "C"); fixes the locale when it can.
    // Returns false when no mpv instance can be created.
    static bool ensureInitialized();

    // Runs `work` on a short-lived background thread; used for calls that may block on a stuck
    // network read (mpv_terminate_destroy, mpv_render_context_free).
    static void runOffThread(std::function<void()> work);
    // Waits until every teardown started by runOffThread has finished, at most `timeoutMs`.
    // Returns true when none is left. Tools and tests call it before the process exits.
    static bool waitForTeardowns(int timeoutMs);
    static int pendingTeardowns();

    // A shared owner of an mpv instance: the last owner (engine player or render context) to let go
    // destroys it off the UI thread.
    static std::shared_ptr<mpv_handle> share(mpv_handle *handle);
    // mpv instances alive in the process (created and not yet destroyed).
    static int liveInstances();

    // libmpv's own version ("0.35.1", from its "mpv-version" property), asked once of a temporary
    // instance on a worker thread (starting one takes about half a second); "" when none can start.
    static QCoro::Task<QString> engineVersion();
};
