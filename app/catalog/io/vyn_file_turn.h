#pragma once
// One writer at a time per file, and the one way a cache file is written: two writes of one cache
// file (a refresh and a page, say) would otherwise share its temporary file from two worker threads.

#include <QByteArray>
#include <QHash>
#include <QLatin1StringView>
#include <QString>
#include <QTimer>
#include <coroutine>
#include <deque>
#include <memory>

class VynFileTurn
{
    struct Queue
    {
        bool busy = false;
        std::deque<std::coroutine_handle<>> waiters;
    };

    static QHash<QString, std::shared_ptr<Queue>> &queues()
    {
        static QHash<QString, std::shared_ptr<Queue>> q;
        return q;
    }

public:
    // Held while alive; the next writer of the same path goes on from the event loop.
    class Held
    {
    public:
        explicit Held(std::shared_ptr<Queue> q) : m_queue(std::move(q)) {}
        Held(Held &&other) noexcept : m_queue(std::move(other.m_queue)) {}
        Held(const Held &) = delete;
        ~Held()
        {
            if (!m_queue)
                return;
            if (m_queue->waiters.empty()) {
                m_queue->busy = false;
                return;
            }
            const auto next = m_queue->waiters.front();
            m_queue->waiters.pop_front();
            QTimer::singleShot(0, [next]() { next.resume(); }); // the turn passes on, still busy
        }

    private:
        std::shared_ptr<Queue> m_queue;
    };

    struct Awaiter
    {
        std::shared_ptr<Queue> queue;
        bool await_ready()
        {
            if (queue->busy)
                return false;
            queue->busy = true;
            return true;
        }
        void await_suspend(std::coroutine_handle<> h) { queue->waiters.push_back(h); }
        Held await_resume() { return Held(queue); }
    };

    // co_await VynFileTurn::take(path) gives a Held that keeps the turn until it is destroyed.
    static Awaiter take(const QString &path)
    {
        auto &q = queues()[path];
        if (!q)
            q = std::make_shared<Queue>();
        return Awaiter{q};
    }
};

// The one way a cache file is written, so that a crash or a full disk leaves the old file or the new
// one, never a part: the bytes go to "<path>.tmp" (checked write, fsync), which is then renamed over
// the file and the folder is synced. Any thread. A failed step removes the temporary file.
namespace vyn::cachefile {
constexpr QLatin1StringView kTempSuffix(".tmp");
// Writes and syncs "<path>.tmp"; false (and no temporary file) when any step fails.
bool writeTemp(const QString &path, const QByteArray &bytes);
// Renames "<path>.tmp" over path and syncs the folder; false (temporary file removed) on failure.
bool publishTemp(const QString &path);
// Removes "<path>.tmp": the write is no longer wanted.
void dropTemp(const QString &path);
// writeTemp then publishTemp.
bool replace(const QString &path, const QByteArray &bytes);
} // namespace vyn::cachefile
