#include "vyn_media_engine.h"
#include "vyn_media_log.h"
#include "vyn_memory.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>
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
// Atomic because instances may be destroyed on different threads.
std::atomic<int> instances{0};

// Without an application object the answer is false, so share() then destroys the instance in
// place.
bool onUiThread()
{
    auto *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}
} // namespace

bool VynMediaEngine::ensureInitialized()
{
    vynLimitHeapRetention();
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
        // Counted before the thread exists, so a wait begun right after this call cannot see zero
        // too early.
        std::lock_guard lock(teardownMutex);
        ++teardownCount;
    }
    // Nobody joins this thread, so the work must own whatever it uses, and an exception leaving it
    // would end the process.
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
    // Returns at once when the count is zero. On a timeout the remaining threads keep running.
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
            // The instance's buffers and packet cache are free now; without this the heaps hold them.
            vynReturnFreedMemory();
        };
        // Can block for as long as a network read is stuck: never on the UI thread.
        if (onUiThread())
            runOffThread(destroy);
        else
            destroy();
    });
}

namespace {
QString askEngineVersion()
{
    if (!VynMediaEngine::ensureInitialized())
        return QString();
    mpv_handle *h = mpv_create();
    if (!h)
        return QString();
    // Set before mpv_initialize, so that this instance reads no user configuration or scripts and
    // opens no window or sound device.
    for (const auto &[name, value] : {std::pair{"config", "no"}, {"load-scripts", "no"}, {"ytdl", "no"},
                                      {"terminal", "no"}, {"input-default-bindings", "no"}, {"vo", "null"},
                                      {"ao", "null"}, {"idle", "yes"}})
        mpv_set_option_string(h, name, value);
    QString version;
    if (mpv_initialize(h) >= 0) {
        if (char *text = mpv_get_property_string(h, "mpv-version")) {
            version = QString::fromUtf8(text).trimmed();
            // The text belongs to mpv's allocator and must go back through mpv_free.
            mpv_free(text);
        }
    }
    mpv_terminate_destroy(h); // nothing was loaded: no network read can hold it up
    // Drops the four characters of the prefix: "mpv 0.35.1" becomes "0.35.1".
    if (version.startsWith(QLatin1String("mpv ")))
        version = version.mid(4).trimmed();
    return version;
}
} // namespace

QCoro::Task<QString> VynMediaEngine::engineVersion()
{
    // The first caller starts the query; later ones share its answer.
    static QFuture<QString> asked = QtConcurrent::run(askEngineVersion);
    co_return co_await asked;
}
