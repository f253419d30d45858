#include "vyn_media_engine.h"
#include "vyn_media_log.h"

#include <QCoreApplication>
#include <QThread>
#include <clocale>
#include <condition_variable>
#include <cstring>
#include <mpv/client.h>
#include <atomic>
#include <mutex>
#include <thread>

Q_LOGGING_CATEGORY(vynMediaLog, "vyn.media", QtWarningMsg)

namespace {
std::mutex teardownMutex;
std::condition_variable teardownDone;
int teardownCount = 0;
std::atomic<int> instances{0};

bool onUiThread()
{
    auto *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}
} // namespace

bool VynMediaEngine::ensureInitialized()
{
    const char *numeric = std::setlocale(LC_NUMERIC, nullptr);
    if (!numeric || std::strcmp(numeric, "C") != 0)
        std::setlocale(LC_NUMERIC, "C"); // mpv_create refuses any other numeric locale
    mpv_handle *probe = mpv_create();
    if (!probe) {
        qCWarning(vynMediaLog) << "libmpv cannot create an instance";
        return false;
    }
    mpv_destroy(probe);
    return true;
}

void VynMediaEngine::runOffThread(std::function<void()> work)
{
    {
        std::lock_guard lock(teardownMutex);
        ++teardownCount;
    }
    std::thread([work = std::move(work)] {
        work();
        std::lock_guard lock(teardownMutex);
        --teardownCount;
        teardownDone.notify_all();
    }).detach();
}

bool VynMediaEngine::waitForTeardowns(int timeoutMs)
{
    std::unique_lock lock(teardownMutex);
    return teardownDone.wait_for(lock, std::chrono::milliseconds(timeoutMs), [] { return teardownCount == 0; });
}

int VynMediaEngine::pendingTeardowns()
{
    std::lock_guard lock(teardownMutex);
    return teardownCount;
}

int VynMediaEngine::liveInstances() { return instances.load(); }

std::shared_ptr<mpv_handle> VynMediaEngine::share(mpv_handle *handle)
{
    ++instances;
    return std::shared_ptr<mpv_handle>(handle, [](mpv_handle *h) {
        auto destroy = [h] {
            mpv_terminate_destroy(h);
            --instances;
        };
        // Can block for as long as a network read is stuck: never on the UI thread.
        if (onUiThread())
            runOffThread(destroy);
        else
            destroy();
    });
}
