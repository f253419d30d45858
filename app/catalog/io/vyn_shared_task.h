#pragma once
// One piece of work that several callers await together: the first caller starts it, later callers
// join it, and all of them receive its result or its error.

#include <QCoroTask>
#include <QTimer>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

template<typename T>
class VynSharedTask
{
    struct State
    {
        bool done = false;
        std::optional<T> value;
        std::exception_ptr error;
        std::vector<std::coroutine_handle<>> waiters;
    };

public:
    VynSharedTask() = default;

    // Starts the work at once; it runs to its end even when nobody awaits it any more.
    static VynSharedTask start(QCoro::Task<T> task)
    {
        VynSharedTask shared;
        shared.m_state = std::make_shared<State>();
        drive(std::move(task), shared.m_state);
        return shared;
    }

    bool isValid() const { return m_state != nullptr; }

    struct Awaiter
    {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(std::coroutine_handle<> h) { state->waiters.push_back(h); }
        T await_resume() const
        {
            if (state->error)
                std::rethrow_exception(state->error);
            return *state->value;
        }
    };
    Awaiter operator co_await() const { return Awaiter{m_state}; }

private:
    static QCoro::Task<> drive(QCoro::Task<T> task, std::shared_ptr<State> state)
    {
        try {
            state->value = co_await std::move(task);
        } catch (...) {
            state->error = std::current_exception();
        }
        state->done = true;
        // Waiters resume from the event loop, not from inside this frame.
        for (auto h : std::exchange(state->waiters, {}))
            QTimer::singleShot(0, [h]() { h.resume(); });
    }

    std::shared_ptr<State> m_state;
};
