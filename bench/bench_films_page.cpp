// vyn-bench-libs: Qt6::Quick Qt6::Qml vyn_library
// The films page in the real module and a real window, over a generated content cache of 150,000
// films: time from OK on the FILMS card to the first focus on a category and to the loaded page, then
// frame times while Right and then Down are held through the poster grid.
//
// The source's password sits in the credential store, so it runs with a session bus and an unlocked
// keyring in a throw-away home, as the tests do: scripts/bench-window.sh build/bench/bench_films_page
#include <benchmark/benchmark.h>

#include "vyn_bench_catalogs.h"
#include "vyn_bench_window.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLibrary>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QUuid>
#include <algorithm>

namespace {
constexpr int kFilms = 150'000;
constexpr int kCategories = 300;
// At one press every 33 ms, a hold of 6,000 ms sends up to 182 presses, at 0, 33 and so on to
// 5,973 ms.
constexpr int kHoldMs = 6000;
constexpr int kRepeatMs = 33; // a remote's key repeat, about 30 per second

using vyn::bench::findItem;
using vyn::bench::waitUntil;

// What one pass measured. A time still at -1 makes the benchmark report that the page did not
// open; a film count of -1 means the page had no filmsState object.
struct Run
{
    double firstFocusMs = -1;
    double loadedMs = -1;
    double maxFrameMs = 0;
    double p95FrameMs = 0;
    int frames = 0;
    int keys = 0;
    int films = 0;
    QString last;
};

// Holds `key` for kHoldMs and measures the frame intervals after the first second.
void hold(QQuickWindow &window, int key, QElapsedTimer &clock, QList<double> &intervals, Run &run)
{
    QList<qint64> swaps;
    // A direct connection notes the time in the thread that emits the signal, at the moment of the
    // swap. A queued one would note when the UI thread got round to it, which is late exactly when
    // the UI is busy.
    QMetaObject::Connection c = QObject::connect(&window, &QQuickWindow::frameSwapped, &window,
                                                 [&] { swaps << clock.nsecsElapsed(); }, Qt::DirectConnection);
    const qint64 start = clock.nsecsElapsed();
    qint64 next = start;
    int sent = 0;
    while (clock.nsecsElapsed() - start < qint64(kHoldMs) * 1'000'000) {
        if (clock.nsecsElapsed() >= next) {
            // Only the first press is a fresh one; the others carry the auto-repeat flag, as a
            // held key does.
            QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(), sent > 0);
            QCoreApplication::sendEvent(&window, &down);
            ++sent;
            // Steps from the planned time, not from now, so a stall does not lower the key rate:
            // after a pause until 100 ms, the presses due at 33, 66 and 99 ms go out on successive
            // turns.
            next += qint64(kRepeatMs) * 1'000'000;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &up);
    // The condition is never true, so this simply runs the event loop for 300 ms while the last
    // frames are still being recorded.
    waitUntil([] { return false; }, 300);
    QObject::disconnect(c);
    // An interval counts when its earlier swap came more than 1 s after the start. Swaps at 0.990,
    // 1.005 and 1.022 s give one interval, of 17 ms. The frame count below includes all the swaps.
    for (int i = 1; i < swaps.size(); ++i)
        if (swaps[i - 1] - start > 1'000'000'000)
            intervals << (swaps[i] - swaps[i - 1]) / 1e6;
    run.frames += int(swaps.size());
    run.keys += sent;
}

// Expects the home or the way to it, and leaves the films page open at the end. A return before
// the page has loaded leaves loadedMs at -1.
Run runOnce(QQuickWindow &window)
{
    Run run;
    QQuickItem *content = window.contentItem();
    const auto focusedName = [&] {
        auto *f = window.activeFocusItem();
        return f ? f->objectName() : QString();
    };
    // The focus must be on the TV card as well, because the single Right press that follows counts
    // on FILMS being the next card.
    const auto homeSettled = [&] {
        auto *stack = findItem(content, QStringLiteral("page-stack"));
        auto *top = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
        return top && top->objectName() == QLatin1String("home-page") && !stack->property("busy").toBool()
               && focusedName() == QLatin1String("TV");
    };
    if (!waitUntil(homeSettled, 20000))
        return run;
    QKeyEvent toFilms(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &toFilms);
    if (!waitUntil([&] { return focusedName() == QLatin1String("FILMS"); }, 5000))
        return run;

    QElapsedTimer clock;
    // Started just before the key is sent, so the time spent handling the press is included. Both
    // load times count from here.
    clock.start();
    QKeyEvent ok(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &ok);
    waitUntil([&] { return focusedName().startsWith(QLatin1String("films-category-")); }, 20000);
    run.firstFocusMs = clock.nsecsElapsed() / 1e6;
    QQuickItem *page = findItem(content, QStringLiteral("films-page"));
    if (!waitUntil([&] { return page && page->property("loadFocused").toBool(); }, 120000))
        return run;
    run.loadedMs = clock.nsecsElapsed() / 1e6;
    QObject *films = page->property("filmsState").value<QObject *>();
    run.films = films ? films->property("visibleCount").toInt() : -1;
    if (films && !films->property("loadError").toString().isEmpty())
        fprintf(stderr, "load error: %s\n", qPrintable(films->property("loadError").toString()));

    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &right);
    waitUntil([&] { return focusedName().startsWith(QLatin1String("films-poster-")); }, 5000);
    waitUntil([] { return false; }, 300);
    QList<double> intervals;
    // Both holds add to one list and use the same running clock, so the maximum and the 95th
    // percentile cover Right and Down together.
    hold(window, Qt::Key_Right, clock, intervals, run);
    hold(window, Qt::Key_Down, clock, intervals, run);
    std::sort(intervals.begin(), intervals.end());
    if (!intervals.isEmpty()) {
        run.maxFrameMs = intervals.last();
        // Relies on the sort above. With 600 intervals it reads index 570; with a single one it
        // reads index 0.
        run.p95FrameMs = intervals[int(intervals.size() * 0.95)];
    }
    run.last = focusedName();
    return run;
}

QQuickWindow *g_window = nullptr;

void BM_FilmsPage150k(benchmark::State &state)
{
    for (auto _ : state) {
        const Run run = runOnce(*g_window);
        if (run.firstFocusMs < 0 || run.loadedMs < 0) {
            state.SkipWithError("the films page did not open");
            return;
        }
        // Manual timing expects seconds, so 2,500 ms is reported as 2.5.
        state.SetIterationTime(run.loadedMs / 1000.0);
        state.counters["first_focus_ms"] = run.firstFocusMs;
        state.counters["loaded_ms"] = run.loadedMs;
        state.counters["frames"] = run.frames;
        state.counters["keys"] = run.keys;
        state.counters["frame_max_ms"] = run.maxFrameMs;
        state.counters["frame_p95_ms"] = run.p95FrameMs;
        state.counters["films"] = run.films;
        // Keeps the number after the prefix: films-poster-1234 gives 1234. A name with no number
        // there gives 0.
        state.counters["last_poster"] = run.last.mid(QStringLiteral("films-poster-").size()).toInt();
    }
}
// A single pass, since runOnce does not go back to the home and a second one would wait there in
// vain.
BENCHMARK(BM_FilmsPage150k)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    // Has to come before the data folder is looked up: that folder is deleted below, and test mode
    // keeps it apart from the user's real one. The application name set next is part of the path
    // too.
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("VYN Player bench"));
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(data).removeRecursively();
    // The source and the caches must be on disk before the module starts and reads them.
    vyn::bench::writeFilmCaches(data, vyn::bench::configureSource(data), kFilms, kCategories);

    QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/data/app.so"));
    auto start = reinterpret_cast<int (*)(QQuickWindow *)>(module.resolve("vynAppStart"));
    // Null both when the module does not load and when it lacks the entry point.
    if (!start) {
        fprintf(stderr, "cannot load the module: %s\n", qPrintable(module.errorString()));
        return 1;
    }
    QQuickWindow window;
    window.resize(1280, 720);
    if (start(&window) != 0)
        return 1;
    window.show();
    g_window = &window;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QDir(data).removeRecursively();
    return 0;
}
