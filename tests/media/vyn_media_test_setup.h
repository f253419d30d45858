#pragma once
// Shared start of the playback tests: the backend installed, the sound output chosen, generated streams.

#include "vyn_engine_player.h"
#include "vyn_media_engine.h"
#include "vyn_test_streams.h"
#include "vyn_test_wait.h"
#include "vyn_windows_video.h"

#include <QCoroTask>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <exception>
#include <optional>
#include <stdexcept>

// Where the players' sound goes: mpv's null output (nothing heard, nothing to fail; most tests), or
// the machine's own devices exactly as the product opens them.
enum class VynTestSound { NullOutput, Device };

inline void vynMediaTestInit(VynTestSound sound = VynTestSound::NullOutput)
{
    if (sound == VynTestSound::NullOutput)
        VynEnginePlayer::setExtraOptions({{"ao", "null"}});
    else
        VynEnginePlayer::setExtraOptions({});
    VynWindowsVideo::registerWith();
    QVERIFY(VynWindowsVideo::current());
}

inline QString vynStream(VynTestStreams::Kind kind)
{
    const QString p = VynTestStreams::path(kind);
    if (p.isEmpty())
        qFatal("a test stream could not be generated (is ffmpeg installed?)");
    return p;
}

// Every mpv instance of the test is destroyed before the process ends.
inline void vynMediaTestCleanup()
{
    QTRY_VERIFY_WITH_TIMEOUT(VynMediaEngine::waitForTeardowns(0), 10000);
}

// Runs a task to its end in a nested event loop and returns its value or rethrows its error
// (QCoro::waitFor of this QCoro version never returns when the task throws). Bounded by `timeoutMs`.
template<typename T>
T vynWait(QCoro::Task<T> task, int timeoutMs = 20000)
{
    struct State
    {
        std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
        std::exception_ptr error;
        bool done = false;
        QEventLoop loop;
    };
    State state;
    [](QCoro::Task<T> t, State *s) -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(t);
                s->value = true;
            } else {
                s->value = co_await std::move(t);
            }
        } catch (...) {
            s->error = std::current_exception();
        }
        s->done = true;
        s->loop.quit();
    }(std::move(task), &state);
    if (!state.done) {
        QTimer::singleShot(timeoutMs, &state.loop, &QEventLoop::quit);
        state.loop.exec();
    }
    if (!state.done)
        throw std::runtime_error("task did not finish in time");
    if (state.error)
        std::rethrow_exception(state.error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*state.value);
}
