// vyn-bench-libs: Qt6::Quick Qt6::Qml vyn_library
// Resident memory of the player in the real module and a real window: at the home, then after the
// live TV page opened on 50,000 channels and the films page on 150,000 films (each scrolled for a
// few seconds, so the rows a user sees are made), back at the home, and the films page once more and
// back (second_visit_kept_mb: what a visit keeps once the catalogs' tables are in memory); beside the
// figures, what the heaps hand out at that moment (heap_*_mb).
//
// It needs a session bus and an unlocked keyring in a throw-away home for the source's password:
//     scripts/bench-window.sh build/bench/bench_catalog_memory
#include <benchmark/benchmark.h>

#include "vyn_bench_catalogs.h"
#include "vyn_bench_memory.h"
#include "vyn_bench_window.h"

#include <QGuiApplication>
#include <QLibrary>
#include <QStandardPaths>
#include <malloc.h>

namespace {
using namespace vyn::bench;

constexpr int kChannels = 50'000;
constexpr int kFilms = 150'000;
constexpr int kScrollMs = 3000;
constexpr int kRepeatMs = 33;

QQuickWindow *g_window = nullptr;

double residentMb()
{
    return residentBytes() / (1024.0 * 1024.0);
}

// What the C library's heaps hand out now (every heap, and blocks mapped on their own): resident
// memory far above it is freed memory the heaps keep, not memory the player holds.
double heapInUseMb()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// Lets the page settle, then holds `key` for kScrollMs at a remote's repeat rate.
void scroll(QQuickWindow &window, int key)
{
    waitUntil([] { return false; }, 500);
    QElapsedTimer t;
    t.start();
    qint64 next = 0;
    int sent = 0;
    while (t.elapsed() < kScrollMs) {
        if (t.elapsed() >= next) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), sent++ > 0);
            QCoreApplication::sendEvent(&window, &press);
            next += kRepeatMs;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &release);
    waitUntil([] { return false; }, 1000);
}

// Opens the page under the focused home card; false unless it shows a catalog. A page that only
// shows an error would measure nothing.
bool openPage(QQuickWindow &window, const QString &page, const QString &firstFocus, const QString &filledCheck)
{
    tap(window, Qt::Key_Return);
    QQuickItem *p = nullptr;
    const bool loaded = waitUntil([&] {
        p = findItem(window.contentItem(), page);
        return p && p->property("loadFocused").toBool() && focusedName(window).startsWith(firstFocus);
    }, 120000);
    return loaded && evaluate(p, filledCheck).toBool();
}

bool backHome(QQuickWindow &window)
{
    for (int i = 0; i < 3 && !homeSettled(window); ++i) {
        tap(window, Qt::Key_Escape);
        waitUntil([&] { return homeSettled(window); }, 5000);
    }
    return homeSettled(window);
}

void BM_CatalogPagesResident(benchmark::State &state)
{
    QQuickWindow &window = *g_window;
    for (auto _ : state) {
        if (!waitUntil([&] { return homeSettled(window); }, 30000)) {
            state.SkipWithError("the home did not settle");
            return;
        }
        waitUntil([] { return false; }, 2000);
        const double home = residentMb();
        const double homeHeap = heapInUseMb();

        if (!openPage(window, QStringLiteral("live-tv-page"), QStringLiteral("tv-category-"),
                      QStringLiteral("liveState.visibleCount > 0"))) {
            state.SkipWithError("the live TV page did not open");
            return;
        }
        tap(window, Qt::Key_Right);
        scroll(window, Qt::Key_Down);
        const double live = residentMb();
        const double liveHeap = heapInUseMb();

        if (!backHome(window)) {
            state.SkipWithError("Back did not return to the home");
            return;
        }
        waitUntil([] { return false; }, 2000);
        const double homeAfterLive = residentMb(), homeAfterLiveHeap = heapInUseMb();
        tap(window, Qt::Key_Right);
        if (!waitUntil([&] { return focusedName(window) == QLatin1String("FILMS"); }, 5000)
            || !openPage(window, QStringLiteral("films-page"), QStringLiteral("films-category-"),
                        QStringLiteral("filmsState.visibleCount > 0"))) {
            state.SkipWithError("the films page did not open");
            return;
        }
        tap(window, Qt::Key_Right);
        scroll(window, Qt::Key_Right);
        scroll(window, Qt::Key_Down);
        const double films = residentMb();
        const double filmsHeap = heapInUseMb();
        backHome(window);
        waitUntil([] { return false; }, 2000);
        const double homeAgain = residentMb(), homeAgainHeap = heapInUseMb();

        // The films page a second time: what the first visit left is the catalogs' process-wide
        // tables (the film list and the live channels stay in memory for the session); what a visit
        // itself holds must go when the page is left.
        if (focusedName(window) != QLatin1String("FILMS"))
            tap(window, Qt::Key_Right);
        if (!waitUntil([&] { return focusedName(window) == QLatin1String("FILMS"); }, 5000)
            || !openPage(window, QStringLiteral("films-page"), QStringLiteral("films-category-"),
                        QStringLiteral("filmsState.visibleCount > 0"))) {
            state.SkipWithError("the films page did not open a second time");
            return;
        }
        tap(window, Qt::Key_Right);
        scroll(window, Qt::Key_Right);
        scroll(window, Qt::Key_Down);
        const double filmsAgain = residentMb();
        backHome(window);
        waitUntil([] { return false; }, 2000);

        state.counters["home_mb"] = home;
        state.counters["live_open_mb"] = live;
        state.counters["home_after_live_mb"] = homeAfterLive;
        state.counters["heap_home_after_live_mb"] = homeAfterLiveHeap;
        state.counters["films_open_mb"] = films;
        state.counters["added_mb"] = std::max(live, films) - home;
        state.counters["home_again_mb"] = homeAgain;
        state.counters["films_again_open_mb"] = filmsAgain;
        state.counters["home_after_second_mb"] = residentMb();
        state.counters["second_visit_kept_mb"] = residentMb() - homeAgain;
        state.counters["heap_home_mb"] = homeHeap;
        state.counters["heap_live_open_mb"] = liveHeap;
        state.counters["heap_films_open_mb"] = filmsHeap;
        state.counters["heap_home_again_mb"] = homeAgainHeap;
        state.counters["heap_home_after_second_mb"] = heapInUseMb();
        state.counters["peak_mb"] = residentPeakBytes() / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_CatalogPagesResident)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("VYN Player bench"));
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(data).removeRecursively();
    writeFilmCaches(data, configureSource(data), kFilms, 300);
    writeLiveCache(data, kChannels, 250);
    // Generating the caches leaves freed heap in the process that the pages could reuse unseen:
    // give it back first, so the figures are the player's own.
    malloc_trim(0);

    QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/data/app.so"));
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
