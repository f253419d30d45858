#pragma once
// Starting a coroutine that nobody awaits (it runs to its end and its error is dropped on purpose),
// racing a step against a time limit, and waiting for a task in tools and tests.

#include "vyn_error.h"

#include <QCoroTask>
#include <QCoroTimer>
#include <QLoggingCategory>
#include <QTimer>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

Q_DECLARE_LOGGING_CATEGORY(lcCore)

// Says what a detached task dropped, redacted.
void vynLogDropped(const char *what);

template<typename T>
void vynDetach(QCoro::Task<T> task)
{
    [](QCoro::Task<T> t) -> QCoro::Task<> {
        try {
            co_await std::move(t);
        } catch (const std::exception &e) {
            // Detached work is optional by design: its failure must not reach anyone, but it is logged.
            vynLogDropped(e.what());
        } catch (...) {
            vynLogDropped("unknown error");
        }
    }(std::move(task));
}

namespace vyn::detail {
// Where the raced step leaves its outcome for the side that waits.
template<typename T>
struct Race
{
    bool done = false;
    std::exception_ptr error;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::shared_ptr<QTimer> timer;
};

template<typename T>
QCoro::Task<> runRace(QCoro::Task<T> task, std::shared_ptr<Race<T>> race)
{
    try {
        if constexpr (std::is_void_v<T>)
            co_await std::move(task);
        else
            race->value = co_await std::move(task);
    } catch (...) {
        race->error = std::current_exception();
    }
    race->done = true;
    race->timer->start(0); // wakes the waiting side at once
}
} // namespace vyn::detail

// The step's value, or its error, when it ends within `ms`; else throws VynTimeoutError(timeoutText).
// A step cannot be stopped half-way, so it runs on after a time-out and its late outcome is dropped.
template<typename T>
QCoro::Task<T> vynWithin(QCoro::Task<T> task, int ms, QString timeoutText)
{
    using Race = vyn::detail::Race<T>;
    auto race = std::make_shared<Race>();
    // Deleted later: the last reference may go inside the timer's own timeout signal.
    race->timer = std::shared_ptr<QTimer>(new QTimer, [](QTimer *t) { t->deleteLater(); });
    race->timer->setSingleShot(true);
    vynDetach(vyn::detail::runRace<T>(std::move(task), race));
    if (!race->done) {
        race->timer->start(ms);
        co_await *race->timer;
    }
    if (!race->done)
        throw VynTimeoutError(timeoutText);
    if (race->error)
        std::rethrow_exception(race->error);
    if constexpr (!std::is_void_v<T>)
        co_return std::move(*race->value);
}

#include <QEventLoop>

// Blocks in a nested event loop until the task ends, and rethrows its error. For tools and tests
// only: QCoro::waitFor never returns when the task throws.
template<typename T>
T vynWaitFor(QCoro::Task<T> task)
{
    QEventLoop loop;
    bool done = false;
    std::exception_ptr error;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> result{};
    [](QCoro::Task<T> t, QEventLoop &l, bool &d, std::exception_ptr &e, auto &r) -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>)
                co_await std::move(t);
            else
                r = co_await std::move(t);
        } catch (...) {
            e = std::current_exception();
        }
        d = true;
        l.quit();
    }(std::move(task), loop, done, error, result);
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}
