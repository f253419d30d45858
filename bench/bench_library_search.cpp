// vyn-bench-libs: vyn_screens vyn_library vyn_catalog vyn_core
// The library page's search over a generated source of 50,000 channels (every tenth offered twice,
// some categories radio), 150,000 films and 20,000 series:
//  - KindLoad/<kind>: one kind's records alone (where the time goes);
//  - HeartbeatAlone: what the 1 ms heartbeat that finds the stalls costs the UI thread by itself;
//  - IndexBuild/cold:<0|1>: from the page's start to the all-media index ready (four kinds read from
//    the cache files, records and search texts made off the UI thread), with the longest stall of
//    the UI thread's event loop, the UI thread's own CPU time (ui_cpu_ms) and every thread's (cpu_ms)
//    during it, and the UI thread's CPU time to close the page after (ui_close_ms);
//  - Keystroke/<kind>: from the debounce firing to the result list rebuilt (filter, model reset,
//    preview), over a fixed sequence of typed texts.
// Targets: IndexBuild ≤ 500 ms with the UI thread free (no stall beyond a frame or two); a keystroke ≤ 20 ms.
//     build/bench/bench_library_search
#include <benchmark/benchmark.h>

#include "vyn_catalog_env.h"
#include "vyn_content_cache.h"
#include "vyn_library.h"
#include "vyn_library_page_state.h"
#include "vyn_live_cache.h"
#include "vyn_media_index.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>
#include <ctime>

namespace {
// CPU time of the calling thread (the UI thread here), in ms: other load on the machine does not count.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// CPU time of every thread of the process, in ms: the work itself, whatever else runs on the machine.
double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

constexpr int kChannels = 50'000;
constexpr int kFilms = 150'000;
constexpr int kSeries = 20'000;
constexpr int kLiveCategories = 500;

template <typename T> void await(QCoro::Task<T> task)
{
    QEventLoop loop;
    bool done = false;
    [](QCoro::Task<T> t, QEventLoop &l, bool &d) -> QCoro::Task<> {
        co_await std::move(t);
        d = true;
        l.quit();
    }(std::move(task), loop, done);
    if (!done)
        loop.exec();
}

void writeCache(const QString &dir, const QString &file, const QString &source, const QByteArray &data)
{
    QFile f(dir + u'/' + file);
    f.open(QIODevice::WriteOnly);
    f.write("{\"source\":\"" + source.toUtf8() + "\",\"saved_at\":\""
            + QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toUtf8() + "\",\"data\":" + data + "}");
}

struct Source
{
    QTemporaryDir dir;
    std::unique_ptr<VynLibrary> library;

    Source()
    {
        library = std::make_unique<VynLibrary>(dir.filePath(QStringLiteral("p.sqlite")),
                                               QStringLiteral("VYN bench ") + QUuid::createUuid().toString());
        await(library->init());
        // Without a credential store the password lasts for this run: enough for the addresses.
        await(library->setStrings({{QStringLiteral("vyn_playlist_type"), QStringLiteral("xtream")},
                                   {QStringLiteral("vyn_xtream_server"), QStringLiteral("http://127.0.0.1:9")},
                                   {QStringLiteral("vyn_xtream_username"), QStringLiteral("bench")},
                                   {QString::fromLatin1(VynLibrary::kPasswordKey), QStringLiteral("bench pw")}}));
        await(library->reloadSource());
        await(library->waitForWrites());
        VynCatalogEnv::use(library.get(), dir.path());
        const QString key = library->sourceKey();

        QJsonArray categories;
        for (int c = 0; c < kLiveCategories; ++c)
            categories.append(QJsonObject{{"id", QString::number(c + 1)},
                                          {"name", c % 25 == 0 ? QStringLiteral("Radio %1").arg(c + 1)
                                                               : QStringLiteral("Bouquet %1").arg(c + 1)}});
        QJsonArray channels;
        for (int i = 0; channels.size() < kChannels; ++i) {
            const QString name = QStringLiteral("Chaîne %1 HD").arg(i + 1);
            const int copies = i % 10 == 0 ? 2 : 1;
            for (int k = 0; k < copies && channels.size() < kChannels; ++k)
                channels.append(QJsonObject{{"name", name},
                                            {"stream_id", QString::number(i * 2 + k)},
                                            {"category_id", QString::number((i + k) % kLiveCategories + 1)},
                                            {"stream_icon", ""},
                                            {"epg_channel_id", QStringLiteral("ch%1.fr").arg(i)},
                                            {"url", QStringLiteral("http://127.0.0.1:9/live/u/p/%1.ts").arg(i * 2 + k)}});
        }
        await(vynWriteLiveCache(categories, channels));

        QByteArray films = "[";
        films.reserve(kFilms * 180);
        for (int i = 0; i < kFilms; ++i)
            films += (i ? "," : "")
                + QStringLiteral("{\"stream_id\":%1,\"name\":\"Film numero %1 %2\",\"category_id\":\"%3\",\"stream_icon\":\"\","
                                 "\"rating\":7.1,\"year\":\"2001\",\"added\":\"%4\",\"container_extension\":\"mkv\"}")
                      .arg(i + 1).arg(i % 3 ? QStringLiteral("FHD") : QStringLiteral("La Vague"))
                      .arg(i % 300 + 1).arg(1600000000 + i).toUtf8();
        films += "]";
        writeCache(dir.path(), kVynVodStreamsCache, key, films);
        QByteArray series = "[";
        for (int i = 0; i < kSeries; ++i)
            series += (i ? "," : "")
                + QStringLiteral("{\"series_id\":%1,\"name\":\"Serie numero %1\",\"category_id\":\"%2\",\"cover\":\"\"}")
                      .arg(i + 1).arg(i % 100 + 1).toUtf8();
        series += "]";
        writeCache(dir.path(), kVynSeriesCache, key, series);
    }
    ~Source() { VynCatalogEnv::use(nullptr, QString()); }
};

Source &source()
{
    static Source s;
    return s;
}

// Loads the index as the page does; returns the wall time and the longest event-loop stall (ms), and
// adds the UI thread's CPU time to `uiCpuMs` and the whole process's to `cpuMs`.
std::pair<double, double> loadIndex(VynLibraryPageState &state, double *uiCpuMs = nullptr, double *cpuMs = nullptr)
{
    const double cpu0 = threadCpuMs();
    const double processCpu0 = processCpuMs();
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer beat;
    beat.setInterval(1);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    beat.start();
    QEventLoop loop; // sleeps between events, so the thread's CPU time is the work done on it
    QObject::connect(&state, &VynLibraryPageState::loadingChanged, &loop, [&] {
        if (!state.loading())
            loop.quit();
    });
    state.start();
    if (state.loading())
        loop.exec();
    const double wall = clock.nsecsElapsed() / 1e6;
    longest = std::max(longest, clock.nsecsElapsed() - last);
    if (uiCpuMs)
        *uiCpuMs += threadCpuMs() - cpu0;
    if (cpuMs)
        *cpuMs += processCpuMs() - processCpu0;
    return {wall, longest / 1e6};
}

// What the 1 ms heartbeat and the waiting loop cost the UI thread by themselves, per second: the part
// of IndexBuild's ui_cpu_ms that is the measurement, not the load.
void HeartbeatAlone(benchmark::State &bench)
{
    double uiCpu = 0;
    for (auto _ : bench) {
        QElapsedTimer clock;
        clock.start();
        QTimer beat;
        beat.setInterval(1);
        QObject::connect(&beat, &QTimer::timeout, [] {});
        beat.start();
        const double cpu0 = threadCpuMs();
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        uiCpu += threadCpuMs() - cpu0;
        bench.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
    bench.counters["ui_cpu_ms_per_s"] = uiCpu / double(bench.iterations());
}
BENCHMARK(HeartbeatAlone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void IndexBuild(benchmark::State &bench)
{
    Source &s = source();
    double stall = 0;
    double uiCpu = 0;
    double cpu = 0;
    double closeMs = 0;
    int records = 0;
    const bool cold = bench.range(0) == 1;
    for (auto _ : bench) {
        // Cold: every run reads and decodes the files, as a fresh start does. Warm: the film and series
        // catalogs are already in memory (the films or series page was opened); the live cache is
        // read from its file in both.
        if (cold)
            vynClearCatalogMemory();
        auto state = std::make_unique<VynLibraryPageState>(s.library.get(), VynLibraryPageState::Load());
        state->setMode(QStringLiteral("search"));
        const auto [wall, longest] = loadIndex(*state, &uiCpu, &cpu);
        bench.SetIterationTime(wall / 1000.0);
        stall = std::max(stall, longest);
        records = 0;
        for (const QVariant &c : state->kindCounts())
            records += c.toInt();
        if (!state->failedKinds().isEmpty())
            bench.SkipWithError(qPrintable(state->failedKinds().join(u',')));
        // Closing the page: what the UI thread spends on it (the load's finished helpers, deleted
        // later, let the index go first).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const double closing0 = threadCpuMs();
        state.reset();
        closeMs = std::max(closeMs, threadCpuMs() - closing0);
    }
    bench.counters["records"] = records;
    bench.counters["max_ui_stall_ms"] = stall;
    // The UI thread's share of the work (with the 1 ms heartbeat that finds the stalls).
    bench.counters["ui_cpu_ms"] = uiCpu / double(bench.iterations());
    // All threads' CPU time: under load the wall time grows, this does not.
    bench.counters["cpu_ms"] = cpu / double(bench.iterations());
    bench.counters["ui_close_ms"] = closeMs; // the longest
}
// Each kind alone, to see where the time goes.
void KindLoad(benchmark::State &bench)
{
    source();
    const QString kind = vynLibraryKinds().at(int(bench.range(0)));
    double stall = 0;
    for (auto _ : bench) {
        vynClearCatalogMemory();
        QElapsedTimer t;
        t.start();
        qint64 last = 0, longest = 0;
        QTimer beat;
        beat.setInterval(1);
        QObject::connect(&beat, &QTimer::timeout, [&] {
            longest = std::max(longest, t.nsecsElapsed() - last);
            last = t.nsecsElapsed();
        });
        beat.start();
        {
            QList<VynMedia> records;
            [](QList<VynMedia> &out, QString k) -> QCoro::Task<> { out = co_await vynAllMedia(k); }(records, kind);
            while (records.isEmpty())
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
            bench.SetIterationTime(t.nsecsElapsed() / 1e9);
        }
        longest = std::max(longest, t.nsecsElapsed() - last);
        stall = std::max(stall, longest / 1e6);
    }
    bench.counters["max_ui_stall_ms"] = stall;
}
BENCHMARK(KindLoad)->ArgName("kind")->Arg(0)->Arg(1)->Arg(2)->Arg(3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(IndexBuild)->ArgName("cold")->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void Keystroke(benchmark::State &bench)
{
    static VynLibraryPageState *state = [] {
        auto *st = new VynLibraryPageState(source().library.get(), {});
        st->setMode(QStringLiteral("search"));
        loadIndex(*st);
        return st;
    }();
    state->selectKind(int(bench.range(0)));
    // What a person types, letter by letter, then erases.
    const QStringList texts{"c", "ch", "cha", "chaî", "film", "film n", "film numero 1", "film numero 12",
                            "film numero 123", "vague", "la vague", "serie", "radio", "zz", ""};
    double worst = 0;
    int i = 0;
    int shown = 0;
    for (auto _ : bench) {
        state->typed(texts.at(i++ % texts.size()));
        QElapsedTimer t;
        t.start();
        state->applyTypedNow(); // what the debounce timer runs
        const double ms = t.nsecsElapsed() / 1e6;
        bench.SetIterationTime(ms / 1000.0);
        worst = std::max(worst, ms);
        shown = std::max(shown, state->resultCount());
    }
    bench.counters["worst_ms"] = worst;
    bench.counters["largest_list"] = shown;
}
BENCHMARK(Keystroke)->ArgName("kind")->Arg(0)->Arg(1)->Arg(2)->Arg(3)->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(150);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
