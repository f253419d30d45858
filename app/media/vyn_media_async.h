#pragma once
// Waiting for a step with a time limit: the step runs on; its late result is dropped.

#include <QCoroSignal>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <exception>
#include <memory>
#include <optional>

class PlayerController;

// Completes with true once `controller` has initialized, at once when it is gone: the start step a
// page awaits through vynWithin, which wants a value. Fails as the controller's initialize() does.
QCoro::Task<bool> vynInitialized(QPointer<PlayerController> controller);

class VynRaceSignal : public QObject
{
    Q_OBJECT
signals:
    void done();
};

// The task's value, or none when it has not finished within `ms`. Its error is rethrown.
template<typename T>
QCoro::Task<std::optional<T>> vynWithin(QCoro::Task<T> task, int ms)
{
    struct State
    {
        std::optional<T> value;
        std::exception_ptr error;
        bool finished = false;
        bool fired = false;
        VynRaceSignal signal;
        // Once only: a second queued resumption would find the waiting frame gone.
        void fire()
        {
            if (!fired) {
                fired = true;
                emit signal.done();
            }
        }
    };
    auto state = std::make_shared<State>();
    [](QCoro::Task<T> t, std::shared_ptr<State> s) -> QCoro::Task<> {
        try {
            s->value = co_await std::move(t);
        } catch (...) {
            s->error = std::current_exception();
        }
        s->finished = true;
        s->fire();
    }(std::move(task), state);
    if (!state->finished) {
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &state->signal, [s = state.get()] { s->fire(); });
        timer.start(ms);
        co_await qCoro(&state->signal, &VynRaceSignal::done);
    }
    if (state->error)
        std::rethrow_exception(state->error);
    co_return state->value;
}
