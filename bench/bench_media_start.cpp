// Start of playback: how long a local live stream takes from open to the first position advance
// through a player controller, against a bare libmpv client in the same run (no picture is shown;
// the cost of showing one is bench_media_playback's).
//
//     build/bench/bench_media_start
#include "vyn_engine_player.h"
#include "vyn_media_engine.h"
#include "vyn_player_controller.h"
#include "vyn_windows_video.h"

// The stream generator and the live feed of the tests, compiled in (the benchmark build links no test library).
#define VYN_TEST_STREAM_DIR "/tmp/vyn-bench-streams"
#include "../tests/support/vyn_test_live_feed.cpp"
#include "../tests/support/vyn_test_paced_sender.cpp"
#include "../tests/support/vyn_test_streams.cpp"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <clocale>
#include <mpv/client.h>
#include <sys/resource.h>

namespace {
// Runs the event loop until `done` holds or `timeoutMs` passes, checking every millisecond.
bool spinUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1), QThread::usleep(500);
    return done();
}

template<typename T>
void runTask(QCoro::Task<T> task)
{
    bool finished = false;
    [](QCoro::Task<T> t, bool *f) -> QCoro::Task<> {
        try {
            co_await std::move(t);
        } catch (...) {
        }
        *f = true;
    }(std::move(task), &finished);
    spinUntil([&] { return finished; }, 20000);
}

VynTestLiveFeed *liveFeed()
{
    static VynTestLiveFeed *feed = [] {
        auto *f = new VynTestLiveFeed;
        const auto kind = VynTestStreams::Kind::Live360p;
        f->addStream("/live.ts", VynTestStreams::path(kind), VynTestStreams::durationMs(kind), "video/mp2t");
        f->listen();
        return f;
    }();
    return feed;
}

// Open -> first advance of the engine's position, as a live session sees it (initialise, play, then progress).
void BM_LiveStartController(benchmark::State &state)
{
    const QString url = liveFeed()->url("/live.ts").toString();
    double statusMs = 0;
    for (auto _ : state) {
        PlayerController::resetProcessInitForTests();
        QElapsedTimer clock;
        clock.start();
        auto controller = std::make_unique<PlayerController>(url);
        runTask(controller->initialize());
        runTask(controller->play());
        VynEnginePlayer *engine = VynWindowsVideo::current()->playerFor(controller->playerId());
        const qint64 p0 = engine ? engine->state().positionMs : 0;
        spinUntil([&] { return engine && engine->state().positionMs > p0; }, 15000);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        // What the controller's own status shows, through its 100 ms polling.
        spinUntil([&] { return controller->status().positionMs > p0; }, 5000);
        statusMs += double(clock.elapsed());
        runTask(controller->dispose());
        controller.reset();
        VynMediaEngine::waitForTeardowns(5000);
    }
    state.counters["status_ms"] = benchmark::Counter(statusMs / double(state.iterations()));
}

// The same with a bare libmpv client: same stream, no picture, wait for time-pos to advance.
void BM_LiveStartBareMpv(benchmark::State &state)
{
    const QByteArray url = liveFeed()->url("/live.ts").toString().toUtf8();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        mpv_handle *h = mpv_create();
        for (auto [k, v] : {std::pair{"config", "no"},
                            {"ytdl", "no"},
                            {"ao", "null"},
                            {"vo", "null"},
                            {"terminal", "no"},
                            {"load-scripts", "no"},
                            {"input-default-bindings", "no"}})
            mpv_set_option_string(h, k, v);
        mpv_initialize(h);
        mpv_observe_property(h, 1, "time-pos", MPV_FORMAT_DOUBLE);
        const char *cmd[] = {"loadfile", url.constData(), nullptr};
        mpv_command_async(h, 0, cmd);
        double first = -1;
        bool advanced = false;
        while (!advanced && clock.elapsed() < 15000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1); // the feed lives on this thread
            mpv_event *e = mpv_wait_event(h, 0.001);
            if (e->event_id == MPV_EVENT_PROPERTY_CHANGE) {
                auto *p = static_cast<mpv_event_property *>(e->data);
                if (p->format == MPV_FORMAT_DOUBLE) {
                    const double pos = *static_cast<double *>(p->data);
                    if (first < 0)
                        first = pos;
                    else if (pos > first)
                        advanced = true;
                }
            }
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        mpv_terminate_destroy(h);
    }
}

BENCHMARK(BM_LiveStartBareMpv)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LiveStartController)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    VynEnginePlayer::setExtraOptions({{"ao", "null"}});
    VynWindowsVideo::registerWith();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
