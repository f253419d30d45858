#pragma once
// Starting a coroutine that nobody awaits: it runs to its end and its error is dropped on purpose.

#include <QCoroTask>
#include <QLoggingCategory>
#include <exception>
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

#include <QEventLoop>
#include <optional>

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
