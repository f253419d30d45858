// vyn-bench-libs: Qt6::Quick Qt6::Qml vyn_guide vyn_catalog vyn_core
// What the player costs while nobody touches it: process CPU time (every thread, the software GL
// rasteriser's included) over a quiet spell on the home with its beams, on the live TV page with
// nothing playing (with a programme guide for every channel when a live cache is given), on the live
// page with a channel playing in the preview, on the radio page at rest and with a station playing, and
// on the library page in its three modes, and with a film playing in the film player (--film-url=URL, an
// address of the demo server's films). Figures are percent of
// one core, from the process's own CPU clock, so other load on the machine does not count.
//
// The preview needs streams: give the live cache that `vyn-tool refresh` wrote against the demo server.
//
//     build/bin/vyn-demo-server &
//     printf '%s\n' vyn-demo > /tmp/demo-password
//     build/bin/vyn-tool refresh --data-dir /tmp/vyn-demo-data --xtream http://127.0.0.1:8787
//         --user demo --password-file /tmp/demo-password
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_idle_cpu
//         --live-cache=/tmp/vyn-demo-data/vyn_live_cache.json --seconds=30
//         --film-url=http://127.0.0.1:8787/movie/demo/vyn-demo/5001.mp4
// With a live cache the live page gets a programme guide for every channel; --no-guide leaves it out.
#include <benchmark/benchmark.h>

#include "vyn_bench_window.h"
#include "vyn_guide_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLibrary>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>
#include <sys/resource.h>
#include <unistd.h>

namespace {
using vyn::bench::evaluate;
using vyn::bench::findItem;
int g_seconds = 30;
QString g_liveCache;
QString g_filmUrl; // --film-url=URL: the film the film player plays
QString g_shots; // --shots=DIR: a picture of each screen after its quiet spell
bool g_noGuide = false; // --no-guide: the live page without a programme guide, for comparison
QQuickWindow *g_window = nullptr;

// Runs the event loop (sleeping, not polling) for `ms`.
void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Checks `done` every 50 ms until it holds or `ms` passed; false on time-out.
template <typename F> bool waitUntil(F done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        idle(50);
    }
    return true;
}

QString focusedName()
{
    auto *f = g_window->activeFocusItem();
    return f ? f->objectName() : QString();
}

void press(Qt::Key key)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(g_window, &down);
    QCoreApplication::sendEvent(g_window, &up);
}

double processCpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

// CPU seconds of the threads of this process whose name starts with `prefix` ("" = the UI thread).
double threadCpuSeconds(const QString &prefix)
{
    const long ticks = sysconf(_SC_CLK_TCK);
    double total = 0;
    const QString self = QString::number(getpid());
    for (const QString &tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(tid));
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
        if (!comm.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly))
            continue;
        const QString name = QString::fromUtf8(comm.readAll()).trimmed();
        const bool wanted = prefix.isEmpty() ? tid == self : name.startsWith(prefix);
        if (!wanted)
            continue;
        // Fields after the command's closing parenthesis: state is field 3, utime 14, stime 15.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> f = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (f.size() > 12)
            total += (f[11].toLongLong() + f[12].toLongLong()) / double(ticks);
    }
    return total;
}

// Sits still for the quiet spell and reports percent of one core and frames per second.
void measure(benchmark::State &state, const char *shot)
{
    idle(3000); // whatever the last step started settles first
    int frames = 0;
    const auto c = QObject::connect(g_window, &QQuickWindow::frameSwapped, g_window, [&frames] { ++frames; },
                                    Qt::DirectConnection);
    const double cpu0 = processCpuSeconds(), ui0 = threadCpuSeconds(QString()),
                 render0 = threadCpuSeconds(QStringLiteral("QSGRenderThread")),
                 raster0 = threadCpuSeconds(QStringLiteral("llvmpipe"));
    QElapsedTimer wall;
    wall.start();
    idle(g_seconds * 1000);
    const double s = wall.nsecsElapsed() / 1e9;
    QObject::disconnect(c);
    state.SetIterationTime(s);
    const double cpu = processCpuSeconds() - cpu0;
    state.counters["cpu_pct"] = 100 * cpu / s;
    // What one frame costs, whatever the rate: on a loaded machine the rate drops, this does not.
    state.counters["cpu_ms_per_frame"] = frames > 0 ? 1000 * cpu / frames : 0;
    state.counters["ui_thread_pct"] = 100 * (threadCpuSeconds(QString()) - ui0) / s;
    state.counters["render_thread_pct"] = 100 * (threadCpuSeconds(QStringLiteral("QSGRenderThread")) - render0) / s;
    state.counters["llvmpipe_pct"] = 100 * (threadCpuSeconds(QStringLiteral("llvmpipe")) - raster0) / s;
    state.counters["fps"] = frames / s;
    if (!g_shots.isEmpty()) {
        QDir().mkpath(g_shots);
        g_window->grabWindow().save(g_shots + u'/' + QString::fromLatin1(shot) + QStringLiteral(".png"));
    }
}

QQuickItem *livePage() { return findItem(g_window->contentItem(), QStringLiteral("live-tv-page")); }

// A guide cache for every channel of the live cache, matched by name (half-hour programmes from 2 h
// back to 36 h ahead), stamped with the library's source key so the page loads it at start.
bool installGuide(const QString &dataDir)
{
    QFile in(dataDir + QStringLiteral("/vyn_live_cache.json"));
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QJsonArray channels = QJsonDocument::fromJson(in.readAll()).object().value(QStringLiteral("channels")).toArray();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 slot = 30 * 60 * 1000, first = (now / slot - 4) * slot;
    VynGuideTable table;
    for (qsizetype i = 0; i < channels.size(); ++i) {
        const QString key = QStringLiteral("c") + QString::number(i);
        table.names.insert(vynGuideNormalName(channels[i].toObject().value(QStringLiteral("name")).toString()), key);
        QList<VynProgramme> list;
        for (qint64 t = first; t < now + 36 * 3'600'000LL; t += slot)
            list.append(VynProgramme{t, t + slot, QStringLiteral("Programme %1").arg(t / slot % 1000)});
        table.programmes.insert(key, list);
    }
    // Asked in a page's context, where the module's singletons are known.
    const QString key = evaluate(findItem(g_window->contentItem(), QStringLiteral("page-stack")),
                                 QStringLiteral("VynLibrary.sourceKey")).toString();
    QFile out(dataDir + QStringLiteral("/vyn_guide_cache.bin"));
    return !key.isEmpty() && out.open(QIODevice::WriteOnly) && out.write(vynEncodeGuideCache(table, key, now)) > 0;
}

// The home on top, with the focus on its first card (the splash has handed over).
bool waitForHome()
{
    return waitUntil([] {
        auto *stack = findItem(g_window->contentItem(), QStringLiteral("page-stack"));
        auto *top = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
        return top && top->objectName() == QLatin1String("home-page") && focusedName() == QLatin1String("TV");
    }, 30000);
}

void BM_IdleHome(benchmark::State &state)
{
    for (auto _ : state) {
        if (!waitForHome()) {
            state.SkipWithError("the home did not show");
            return;
        }
        auto *beams = findItem(g_window->contentItem(), QStringLiteral("cinema-beams"));
        if (!beams || !beams->property("running").toBool()) {
            state.SkipWithError("the beams do not move");
            return;
        }
        measure(state, "home");
    }
}

void BM_IdleLivePage(benchmark::State &state)
{
    for (auto _ : state) {
        if (!livePage() && !waitForHome()) {
            state.SkipWithError("the home did not show");
            return;
        }
        const bool guide = !g_liveCache.isEmpty() && !g_noGuide
            && installGuide(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        press(Qt::Key_Return); // the TV card
        const bool loaded = waitUntil([] {
            auto *page = livePage();
            return page && page->property("loadFocused").toBool();
        }, 60000);
        if (!loaded) {
            state.SkipWithError("the live TV page did not load");
            return;
        }
        // The tiles show the guide's titles before the quiet spell starts.
        const bool titles = guide && waitUntil([] {
            auto *line = findItem(livePage(), QStringLiteral("tv-channel-programme-0"));
            return line && !line->property("text").toString().isEmpty();
        }, 10000);
        state.counters["guide_shown"] = titles ? 1 : 0;
        measure(state, "live-page");
    }
}

void BM_IdleLivePreview(benchmark::State &state)
{
    for (auto _ : state) {
        auto *page = livePage();
        if (!page || evaluate(page, QStringLiteral("liveState.visibleCount")).toInt() == 0) {
            state.SkipWithError("no channels: give --live-cache=FILE");
            return;
        }
        press(Qt::Key_Right);
        waitUntil([] { return focusedName().startsWith(QLatin1String("tv-channel-")); }, 5000);
        press(Qt::Key_Return);
        const bool playing = waitUntil([page] {
            return evaluate(page, QStringLiteral("liveState.previewShown && liveState.previewPlaying")).toBool();
        }, 60000);
        if (!playing) {
            state.SkipWithError("the preview did not play");
            return;
        }
        measure(state, "live-preview");
    }
}

QQuickItem *radioPage() { return findItem(g_window->contentItem(), QStringLiteral("radio-page")); }

// The radio page from the home's RADIO card, loaded, with nothing playing.
void BM_IdleRadioPage(benchmark::State &state)
{
    for (auto _ : state) {
        // From the live page of the benchmarks before, Back leads home.
        for (int i = 0; i < 3 && (livePage() || radioPage()); ++i) {
            press(Qt::Key_Escape);
            idle(500);
        }
        if (!waitForHome()) {
            state.SkipWithError("the home did not show");
            return;
        }
        for (int i = 0; i < 4 && focusedName() != QLatin1String("RADIO"); ++i)
            press(Qt::Key_Right);
        press(Qt::Key_Return);
        const bool loaded = waitUntil([] {
            auto *page = radioPage();
            return page && page->property("loadFocused").toBool();
        }, 60000);
        if (!loaded) {
            state.SkipWithError("the radio page did not load");
            return;
        }
        measure(state, "radio-page");
    }
}

void BM_IdleRadioPlaying(benchmark::State &state)
{
    for (auto _ : state) {
        auto *page = radioPage();
        if (!page || evaluate(page, QStringLiteral("radioState.visibleCount")).toInt() == 0) {
            state.SkipWithError("no stations: give --live-cache=FILE");
            return;
        }
        press(Qt::Key_Right);
        waitUntil([] { return focusedName().startsWith(QLatin1String("radio-station-")); }, 5000);
        press(Qt::Key_Return);
        if (!waitUntil([page] { return evaluate(page, QStringLiteral("radioState.playing")).toBool(); }, 60000)) {
            state.SkipWithError("the station did not play");
            return;
        }
        measure(state, "radio-playing");
    }
}

QQuickItem *topPage()
{
    auto *stack = findItem(g_window->contentItem(), QStringLiteral("page-stack"));
    return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
}

// The film player over the home, its film playing and its controls hidden again.
void BM_IdleFilmPlaying(benchmark::State &state)
{
    for (auto _ : state) {
        if (g_filmUrl.isEmpty()) {
            state.SkipWithError("no film: give --film-url=URL");
            return;
        }
        for (int i = 0; i < 3 && topPage() && topPage()->objectName() != QLatin1String("home-page"); ++i) {
            press(Qt::Key_Escape);
            idle(500);
        }
        if (!waitForHome()) {
            state.SkipWithError("the home did not show");
            return;
        }
        evaluate(topPage(), QStringLiteral("VynSections.openMedia(VynSections.stack.currentItem, "
                                           "{id: 'bench-film', title: 'Film', kind: 'FILM', url: '%1'}), true")
                                .arg(g_filmUrl));
        const bool playing = waitUntil([] {
            auto *top = topPage();
            return top && top != findItem(g_window->contentItem(), QStringLiteral("home-page"))
                   && evaluate(top, QStringLiteral("typeof playerState !== 'undefined' && playerState.ready "
                                                   "&& playerState.playing && playerState.positionMs > 0"))
                          .toBool();
        }, 60000);
        if (!playing) {
            state.SkipWithError("the film did not play");
            return;
        }
        measure(state, "film-playing");
        press(Qt::Key_Escape);
    }
}

BENCHMARK(BM_IdleHome)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_IdleLivePage)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_IdleLivePreview)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_IdleRadioPage)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_IdleRadioPlaying)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_IdleFilmPlaying)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The live cache of another source, without its stamp: this bench configures no playlist.
bool installLiveCache(const QString &from, const QString &dataDir)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QJsonObject cache = QJsonDocument::fromJson(in.readAll()).object();
    cache.remove(QStringLiteral("source"));
    QDir().mkpath(dataDir);
    QFile out(dataDir + QStringLiteral("/vyn_live_cache.json"));
    return out.open(QIODevice::WriteOnly) && out.write(QJsonDocument(cache).toJson(QJsonDocument::Compact)) > 0;
}
} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("VYN Player bench idle"));
    for (const QString &a : QCoreApplication::arguments()) {
        if (a.startsWith(QLatin1String("--seconds=")))
            g_seconds = qMax(1, a.mid(10).toInt());
        else if (a.startsWith(QLatin1String("--live-cache=")))
            g_liveCache = a.mid(13);
        else if (a.startsWith(QLatin1String("--shots=")))
            g_shots = a.mid(8);
        else if (a.startsWith(QLatin1String("--film-url=")))
            g_filmUrl = a.mid(11);
        else if (a == QLatin1String("--no-guide"))
            g_noGuide = true;
    }
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(data).removeRecursively();
    if (!g_liveCache.isEmpty() && !installLiveCache(g_liveCache, data)) {
        fprintf(stderr, "cannot read the live cache %s\n", qPrintable(g_liveCache));
        return 1;
    }

    QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/data/app.so"));
    auto start = reinterpret_cast<int (*)(QQuickWindow *)>(module.resolve("vynAppStart"));
    if (!start) {
        fprintf(stderr, "cannot load the module: %s\n", qPrintable(module.errorString()));
        return 1;
    }
    QQuickWindow window;
    window.resize(1280, 720); // the host's window
    if (start(&window) != 0)
        return 1;
    window.show();
    g_window = &window;

    // Our own flags are not Google Benchmark's.
    std::vector<char *> rest;
    for (int i = 0; i < argc; ++i)
        if (!QByteArray(argv[i]).startsWith("--seconds=") && !QByteArray(argv[i]).startsWith("--live-cache=")
            && !QByteArray(argv[i]).startsWith("--shots=") && !QByteArray(argv[i]).startsWith("--film-url=")
            && QByteArray(argv[i]) != "--no-guide")
            rest.push_back(argv[i]);
    int restCount = int(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QDir(data).removeRecursively();
    return 0;
}

// The library page in each mode, opened over the home (run it on its own: --benchmark_filter=Library).
void BM_IdleLibrary(benchmark::State &state)
{
    static const char *modes[] = {"favorites", "history", "search"};
    const char *mode = modes[state.range(0)];
    for (auto _ : state) {
        if (!waitForHome()) {
            state.SkipWithError("the home did not show");
            return;
        }
        auto *stack = findItem(g_window->contentItem(), QStringLiteral("page-stack"));
        evaluate(stack, QStringLiteral("VynSections.pushSection('%1'), true").arg(QLatin1String(mode)));
        const bool shown = waitUntil([stack] {
            auto *top = stack->property("currentItem").value<QQuickItem *>();
            return top && top->objectName() == QLatin1String("library-page") && !stack->property("busy").toBool()
                   && !evaluate(top, QStringLiteral("pageState.loading")).toBool()
                   && focusedName() == QLatin1String("library-kind-0");
        }, 60000);
        if (!shown) {
            state.SkipWithError("the library page did not show");
            return;
        }
        measure(state, (QByteArray("library-") + mode).constData());
        press(Qt::Key_Escape); // back to the home
    }
}
BENCHMARK(BM_IdleLibrary)->ArgName("mode")->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
