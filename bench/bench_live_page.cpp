// vyn-bench-libs: Qt6::Quick Qt6::Qml vyn_library
// The live TV page in the real module and a real window, over a generated live cache of 50,000
// channels: time from opening the page to the first focus and to the loaded columns, frame times while
// Down is held through the channel list, then End, Home and a typed letter that no name starts with
// (type-to-jump's worst case: every name read once), each from the key to the frame that shows it.
//
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_live_page
#include <benchmark/benchmark.h>

#include "vyn_bench_catalogs.h"
#include "vyn_bench_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLibrary>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>

namespace {
using vyn::bench::findItem;
using vyn::bench::waitUntil;

constexpr int kChannels = 50'000;
constexpr int kCategories = 250;
constexpr int kHoldMs = 8000;
constexpr int kRepeatMs = 33; // a remote's key repeat, about 30 per second

struct Run
{
    double firstFocusMs = -1;
    double loadedMs = -1;
    double maxFrameMs = 0;
    double p95FrameMs = 0;
    double maxKeyToFrameMs = 0;
    int frames = 0;
    int keys = 0;
    int lastRow = 0;
    double endMs = -1;
    double homeMs = -1;
    double jumpMissMs = -1;
    bool endsReached = false;
};

Run runOnce(QQuickWindow &window)
{
    Run run;
    QQuickItem *content = window.contentItem();
    const auto focusedName = [&] {
        auto *f = window.activeFocusItem();
        return f ? f->objectName() : QString();
    };
    // The home, settled once the splash has handed over.
    const auto homeSettled = [&] {
        auto *stack = findItem(content, QStringLiteral("page-stack"));
        auto *top = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
        return top && top->objectName() == QLatin1String("home-page") && !stack->property("busy").toBool()
               && focusedName() == QLatin1String("TV");
    };
    if (!waitUntil(homeSettled, 20000))
        return run;

    QElapsedTimer clock;
    clock.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    QCoreApplication::sendEvent(&window, &release);
    waitUntil([&] { return focusedName().startsWith(QLatin1String("tv-category-")); }, 20000);
    run.firstFocusMs = clock.nsecsElapsed() / 1e6;
    QQuickItem *page = findItem(content, QStringLiteral("live-tv-page"));
    waitUntil([&] {
        return page && page->property("loadFocused").toBool() && focusedName() == QLatin1String("tv-category-0");
    }, 60000);
    run.loadedMs = clock.nsecsElapsed() / 1e6;

    // Into the channel list, then hold Down.
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &right);
    waitUntil([&] { return focusedName().startsWith(QLatin1String("tv-channel-")); }, 5000);
    waitUntil([] { return false; }, 300);

    QList<qint64> swaps;
    QMetaObject::Connection c = QObject::connect(&window, &QQuickWindow::frameSwapped, &window,
                                                 [&] { swaps << clock.nsecsElapsed(); }, Qt::DirectConnection);
    QList<qint64> sent;
    const qint64 start = clock.nsecsElapsed();
    qint64 next = start;
    while (clock.nsecsElapsed() - start < qint64(kHoldMs) * 1'000'000) {
        if (clock.nsecsElapsed() >= next) {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), sent.size() > 0);
            sent << clock.nsecsElapsed();
            QCoreApplication::sendEvent(&window, &down);
            next += qint64(kRepeatMs) * 1'000'000;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &up);
    waitUntil([] { return false; }, 300);
    QObject::disconnect(c);

    // Frame times after the first second of holding.
    QList<double> intervals;
    for (int i = 1; i < swaps.size(); ++i)
        if (swaps[i - 1] - start > 1'000'000'000)
            intervals << (swaps[i] - swaps[i - 1]) / 1e6;
    std::sort(intervals.begin(), intervals.end());
    run.frames = int(swaps.size());
    run.keys = int(sent.size());
    if (!intervals.isEmpty()) {
        run.maxFrameMs = intervals.last();
        run.p95FrameMs = intervals[int(intervals.size() * 0.95)];
    }
    for (qint64 s : sent) {
        if (s - start < 1'000'000'000)
            continue;
        const auto it = std::upper_bound(swaps.begin(), swaps.end(), s);
        if (it != swaps.end())
            run.maxKeyToFrameMs = std::max(run.maxKeyToFrameMs, (*it - s) / 1e6);
    }
    const QString name = focusedName();
    run.lastRow = name.mid(QStringLiteral("tv-channel-").size()).toInt();

    // A key, then the time until the next frame is on screen (the key's work and its rendering).
    const auto keyToFrame = [&](int key, const QString &text) {
        bool swapped = false;
        QMetaObject::Connection swap = QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window, [&] { swapped = true; }, Qt::DirectConnection);
        const qint64 at = clock.nsecsElapsed();
        QKeyEvent keyPress(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent keyRelease(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&window, &keyPress);
        QCoreApplication::sendEvent(&window, &keyRelease);
        window.update();
        const bool shown = waitUntil([&] { return swapped; }, 5000);
        QObject::disconnect(swap);
        return shown ? (clock.nsecsElapsed() - at) / 1e6 : -1.0;
    };
    const int count =
        vyn::bench::evaluate(findItem(content, QStringLiteral("tv-channels")), QStringLiteral("count")).toInt();
    run.endMs = keyToFrame(Qt::Key_End, QString());
    const bool atEnd = focusedName() == QStringLiteral("tv-channel-%1").arg(count - 1);
    run.homeMs = keyToFrame(Qt::Key_Home, QString());
    run.endsReached = atEnd && count > 1 && focusedName() == QLatin1String("tv-channel-0");
    // Every name is "Chaîne N HD": a "q" is found nowhere, after every row was read.
    run.jumpMissMs = keyToFrame(Qt::Key_Q, QStringLiteral("q"));
    if (focusedName() != QLatin1String("tv-channel-0"))
        run.jumpMissMs = -1;
    return run;
}

// Set by main before the benchmarks run, since a benchmark function receives only its State.
QQuickWindow *g_window = nullptr;

void BM_LiveTvPage50k(benchmark::State &state)
{
    for (auto _ : state) {
        const Run run = runOnce(*g_window);
        if (run.firstFocusMs < 0 || run.loadedMs < 0) {
            state.SkipWithError("the live TV page did not open");
            return;
        }
        state.SetIterationTime(run.loadedMs / 1000.0);
        state.counters["first_focus_ms"] = run.firstFocusMs;
        state.counters["loaded_focus_ms"] = run.loadedMs;
        state.counters["frames"] = run.frames;
        state.counters["keys"] = run.keys;
        state.counters["frame_max_ms"] = run.maxFrameMs;
        state.counters["frame_p95_ms"] = run.p95FrameMs;
        state.counters["key_to_frame_max_ms"] = run.maxKeyToFrameMs;
        state.counters["rows_moved"] = run.lastRow;
        if (!run.endsReached || run.endMs < 0 || run.homeMs < 0 || run.jumpMissMs < 0) {
            state.SkipWithError("End, Home or a typed letter did not move the channel list as expected");
            return;
        }
        state.counters["end_key_ms"] = run.endMs;
        state.counters["home_key_ms"] = run.homeMs;
        state.counters["typed_letter_full_pass_ms"] = run.jumpMissMs;
    }
}
BENCHMARK(BM_LiveTvPage50k)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    // Must come before the data path is asked for: the directory is deleted below, and test mode
    // keeps that away from the user's real data.
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("VYN Player bench"));
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(data).removeRecursively();
    // Written before the module starts, so the cache is already on disk when the application comes
    // up.
    vyn::bench::writeLiveCache(data, kChannels, kCategories);

    QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/data/app.so"));
    // resolve() loads the library if needed and returns null when either the load or the symbol
    // lookup fails.
    auto start = reinterpret_cast<int (*)(QQuickWindow *)>(module.resolve("vynAppStart"));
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
