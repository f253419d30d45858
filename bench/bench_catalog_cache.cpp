// The catalog caches at real scale: reading a 150,000-film content cache file (about 50 MB) as the
// decoded document and as the compact list, from the file to the films page's items (grouped,
// counted, "Nouveautés" ready; `vyn-tool films --stats` measures the same load), writing it from the
// server's own bytes, and reading a 50,000-channel live cache and merging it. Files are generated here
// with a fixed seed. Targets: file to films-page items <= 250 ms and <= 120 MB added at peak.
// vyn-bench-libs: vyn_core vyn_catalog vyn_library
#include "vyn_bench_memory.h"

#include "vyn_async.h"
#include "vyn_catalog_env.h"
#include "vyn_content_cache.h"
#include "vyn_library.h"
#include "vyn_live_cache.h"
#include "vyn_stored_address.h"
#include "vyn_vod_catalog.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>
#include <random>

namespace {
// CPU time of the whole process (every thread), in ms: the figure that does not depend on the
// other work the machine is doing.
double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    // Seconds count 1,000 ms each and nanoseconds are divided by 1,000,000: 2 s and 500,000,000 ns
    // give 2,500 ms.
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

constexpr int kFilms = 150'000;
constexpr int kChannels = 50'000;

const char *const kWords[] = {"Le", "Grand", "Voyage", "Nuit", "Blanche", "Mission", "Horizon", "Dernière", "Vague",
                              "Silent", "Harbor", "Étoiles", "Sud", "Retour", "Ombre", "Cité", "Perdue", "Secret",
                              "Rivière", "Empire", "Dragon", "Soleil", "Hiver", "Dernier", "Royaume"};
// The empty entry gives some films no tag at all; their name then ends with the space that follows
// the year.
const char *const kTags[] = {"[VF] FHD", "VOSTFR HD", "4K MULTI", "(EN) HD", "VFF 1080p", "SD", "", "MULTI", "HDR 2160p"};

// A get_vod_streams answer shaped like a provider's: about 340 bytes per film.
QByteArray makeFilms()
{
    // The engine's sequence for a given seed is fixed by the C++ standard. Taking the remainder by
    // hand keeps each draw in 0 to n - 1, so n must be at least 1.
    std::mt19937 rng(20261215);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    QByteArray out;
    // 150,000 films at 360 bytes make 54,000,000 bytes, a little above the expected size, so the
    // appends below need not keep moving a growing buffer.
    out.reserve(kFilms * 360);
    out += '[';
    for (int i = 0; i < kFilms; ++i) {
        if (i)
            out += ',';
        // Two to four words, drawn independently so one may repeat, then a year from 1960 to 2023
        // and a tag. Different films can end up with close or equal names, which gives the
        // grouping something to work on.
        QByteArray name;
        const int words = 2 + pick(3);
        for (int w = 0; w < words; ++w)
            name += QByteArray(kWords[pick(int(std::size(kWords)))]) + ' ';
        name += QByteArray::number(1960 + pick(64)) + ' ' + kTags[pick(int(std::size(kTags)))];
        // Ids run from 100000 to 249999 without repeats. The poster address carries the same id in
        // hexadecimal, so film 100000 has 186a0 in its address and no two films share a poster.
        const int id = 100000 + i;
        // The types are mixed on purpose of the format: num, stream_id and rating_5based are bare
        // numbers, while rating, added and category_id are numbers inside strings. A reader has to
        // accept both forms.
        out += "{\"num\":" + QByteArray::number(i + 1) + ",\"name\":\"" + name + "\",\"stream_type\":\"movie\",\"stream_id\":"
            + QByteArray::number(id) + ",\"stream_icon\":\"http://img.example.net/posters/" + QByteArray::number(id, 16)
            + "/w600_and_h900_bestv2.jpg\",\"rating\":\"" + QByteArray::number(pick(100) / 10.0) + "\",\"rating_5based\":"
            + QByteArray::number(pick(50) / 10.0) + ",\"added\":\"" + QByteArray::number(1600000000 + pick(100000000))
            + "\",\"is_adult\":\"0\",\"category_id\":\"" + QByteArray::number(1 + pick(80))
            + "\",\"container_extension\":\"" + (pick(2) ? "mkv" : "mp4") + "\",\"custom_sid\":\"\",\"direct_source\":\"\"}";
    }
    out += ']';
    return out;
}

// A live cache as the refresh writes it: categories, and stream objects with their address.
QByteArray makeLiveCache(const QString &source)
{
    std::mt19937 rng(20261216);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    const char *countries[] = {"FR", "UK", "BE", "CA", "MA", "CH", "US", "IT"};
    const char *qualities[] = {"HD", "FHD", "SD", "4K", "", "HEVC"};
    QByteArray out = "{\"source\":\"" + source.toUtf8() + "\",\"categories\":[";
    // Every 25th category, from 0 to 375, is a radio one: 16 of the 400. The country follows the
    // index modulo 8, so category 25 is named "UK | Radio FM".
    for (int c = 0; c < 400; ++c)
        out += (c ? "," : "") + QByteArray("{\"id\":\"") + QByteArray::number(c) + "\",\"name\":\""
            + countries[c % 8] + " | " + (c % 25 == 0 ? "Radio FM" : "Thème " + QByteArray::number(c)) + "\"}";
    out += "],\"channels\":[";
    for (int i = 0; i < kChannels; ++i) {
        // Only 12,500 channel numbers for 50,000 streams, so each number comes up about four
        // times, with varying countries and qualities. Those repeats are what the merge has to
        // work through.
        const int channel = pick(kChannels / 4);
        const QByteArray name = QByteArray(countries[pick(8)]) + ": Chaîne " + QByteArray::number(channel) + ' ' + qualities[pick(6)];
        // The stream id and address follow the loop index and are unique; the logo and guide id
        // follow the channel number, so versions of one channel share them. About one stream in
        // three has an empty guide id.
        out += (i ? "," : "") + QByteArray("{\"num\":") + QByteArray::number(i) + ",\"name\":\"" + name
            + "\",\"stream_type\":\"live\",\"stream_id\":" + QByteArray::number(i) + ",\"stream_icon\":\"http://logo.example.net/"
            + QByteArray::number(channel) + ".png\",\"epg_channel_id\":\"" + (pick(3) ? "ch" + QByteArray::number(channel) + ".fr" : "")
            + "\",\"added\":\"1700000000\",\"category_id\":\"" + QByteArray::number(pick(400))
            + "\",\"tv_archive\":0,\"url\":\"http://provider.example.net:8080/live/user/pass/" + QByteArray::number(i) + ".ts\"}";
    }
    out += "],\"saved_at\":\"2026-12-15T10:00:00.000\"}";
    return out;
}

struct Env
{
    // Declared before the library so that it is destroyed after it: the database is let go before
    // its folder is removed.
    QTemporaryDir dir;
    std::unique_ptr<VynLibrary> library;
    QByteArray films;

    Env()
    {
        library = std::make_unique<VynLibrary>(dir.filePath(QStringLiteral("p.sqlite")), QStringLiteral("VYN Player bench"));
        // The library has to finish starting before the catalog code is pointed at it and at the
        // folder.
        vynWaitFor(library->init());
        VynCatalogEnv::use(library.get(), dir.path());
        // An account is configured, as for every user: a write looks for it in the bytes.
        vynSetAddressSecrets(QStringLiteral("bench user"), QStringLiteral("b3nch pass/é"));
        // Generated once and shared: the benchmarks write their files from these bytes, and the
        // writing one also passes them on as the server's answer.
        films = makeFilms();
    }

    // Wraps the raw answer as the "data" member without parsing it, under the library's own source
    // key. Opening for writing truncates the file, so a reading benchmark that calls this first
    // starts from the same bytes whatever ran before it.
    void writeFilmCache()
    {
        QFile f(dir.filePath(kVynVodStreamsCache));
        f.open(QIODevice::WriteOnly);
        f.write("{\"source\":\"" + library->sourceKey().toUtf8() + "\",\"saved_at\":\"2026-12-15T10:00:00.000\",\"data\":");
        f.write(films);
        f.write("}");
    }
};

Env &env()
{
    // Built on the first call, which the benchmarks make ahead of their timed loop, so generating
    // 150,000 films is not part of any figure.
    static Env e;
    return e;
}

void BM_ReadFilmCache(benchmark::State &state)
{
    Env &e = env();
    e.writeFilmCache();
    state.counters["file_MB"] = double(QFileInfo(e.dir.filePath(kVynVodStreamsCache)).size()) / 1e6;
    int64_t peak = 0;
    double cpu = 0;
    for (auto _ : state) {
        vynResetContentCacheTables();
        // Taken after the reset, so the reset counts in the wall time of the pass but not in
        // process_cpu_ms.
        const double cpu0 = processCpuMs();
        vyn::bench::setHeapCounting(true);
        // The base is read once counting is on and before the peak restarts. The difference is
        // what this read added: 30 MB in use before and a peak of 130 MB give 100 MB. The largest
        // of the passes is reported.
        const int64_t before = vyn::bench::heapInUse();
        vyn::bench::resetHeapPeak();
        const auto data = vynWaitFor(vynReadFreshContentCache(kVynVodStreamsCache));
        cpu += processCpuMs() - cpu0;
        peak = std::max(peak, vyn::bench::heapPeak() - before);
        vyn::bench::setHeapCounting(false);
        // Without this check a read that gave nothing, or only part of the list, would pass for a
        // very fast one.
        if (!data || data->toArray().size() != kFilms)
            state.SkipWithError("the cache did not read back");
        benchmark::DoNotOptimize(data);
    }
    state.counters["added_peak_MB"] = double(peak) / 1e6;
    state.counters["process_cpu_ms"] = cpu / double(state.iterations());
}

// The file to the films page's items, as the page loads them on a fresh start (the categories' file
// is small and read too).
void BM_FilmsPageItems(benchmark::State &state)
{
    Env &e = env();
    e.writeFilmCache();
    // Written before the loop, so it is not timed. It names category 1 only, while the films are
    // spread over categories 1 to 80.
    vynWaitFor(vynWriteContentCache(kVynVodCategoriesCache, QJsonArray{QJsonObject{{"category_id", "1"}, {"category_name", "Action"}}}));
    int64_t peak = 0;
    double cpu = 0;
    qsizetype items = 0, itemBytes = 0;
    for (auto _ : state) {
        vynResetContentCacheTables();
        const double cpu0 = processCpuMs();
        vyn::bench::setHeapCounting(true);
        const int64_t before = vyn::bench::heapInUse();
        vyn::bench::resetHeapPeak();
        const VynVodCatalog catalog = vynWaitFor(vynLoadVodCatalog(VynVodKind::Films));
        // Part of the measured work, since the page needs the recent films before it is ready.
        const QList<int> recent = vynRecentItems(catalog.items);
        cpu += processCpuMs() - cpu0;
        peak = std::max(peak, vyn::bench::heapPeak() - before);
        vyn::bench::setHeapCounting(false);
        items = catalog.items.size();
        itemBytes = catalog.items.bytes();
        // The number of items is not compared with kFilms: grouping can join several films into
        // one item. An empty list or a short recent list does mean a failed load.
        if (items == 0 || recent.size() != kVynRecentCount)
            state.SkipWithError("the films page's items did not load");
        benchmark::DoNotOptimize(catalog);
    }
    state.counters["items"] = double(items);
    // What the page keeps besides the compact list the cache already holds.
    state.counters["items_MB"] = double(itemBytes) / 1e6;
    state.counters["added_peak_MB"] = double(peak) / 1e6;
    state.counters["process_cpu_ms"] = cpu / double(state.iterations());
}

// The compact list alone, as the SIMD reader makes it from the file.
void BM_ReadFilmList(benchmark::State &state)
{
    Env &e = env();
    e.writeFilmCache();
    int64_t peak = 0;
    qsizetype kept = 0;
    for (auto _ : state) {
        vyn::bench::setHeapCounting(true);
        const int64_t before = vyn::bench::heapInUse();
        vyn::bench::resetHeapPeak();
        // Called directly with the path and without a wait, so the figures are those of the reader
        // alone.
        const auto list = vynReadContentListFile(e.dir.filePath(kVynVodStreamsCache), VynListKind::Films);
        peak = std::max(peak, vyn::bench::heapPeak() - before);
        vyn::bench::setHeapCounting(false);
        if (!list || list->size() != kFilms)
            state.SkipWithError("the SIMD reader did not take the file");
        // What the finished list holds on to, to set against the peak, which also includes the
        // reader's working memory.
        kept = list ? list->bytes() : 0;
    }
    state.counters["added_peak_MB"] = double(peak) / 1e6;
    state.counters["list_MB"] = double(kept) / 1e6;
}

// Argument 1 hands the server's bytes over with the parsed value; argument 0 hands over an empty
// array, so the value has to be encoded to JSON again. The two runs show what passing the bytes
// saves.
void BM_WriteFilmCache(benchmark::State &state)
{
    Env &e = env();
    const bool serverBytes = state.range(0) == 1;
    // Parsed once outside the loop, so only the writing is timed.
    const QJsonValue data = QJsonDocument::fromJson(e.films).array();
    double cpu = 0;
    for (auto _ : state) {
        const double cpu0 = processCpuMs();
        vynWaitFor(vynWriteContentCache(kVynVodStreamsCache, data, serverBytes ? e.films : QByteArray()));
        cpu += processCpuMs() - cpu0;
    }
    state.counters["process_cpu_ms"] = cpu / double(state.iterations());
    state.SetLabel(serverBytes ? "server's bytes as data" : "data encoded again");
}

void BM_ReadAndMergeLiveCache(benchmark::State &state)
{
    Env &e = env();
    {
        // The inner scope closes the file, which flushes it, before the first pass reads it.
        QFile f(e.dir.filePath(kVynLiveCacheFile));
        f.open(QIODevice::WriteOnly);
        f.write(makeLiveCache(e.library->sourceKey()));
    }
    qsizetype channels = 0;
    double cpu = 0;
    for (auto _ : state) {
        const double cpu0 = processCpuMs();
        auto cache = vynWaitFor(vynReadLiveSources());
        if (!cache) {
            state.SkipWithError("no live cache");
            break;
        }
        // The merge takes the cache over by move, so each pass must read the file again and must
        // not touch the cache after this line.
        const auto merged = vynMergedTv(std::move(*cache), state.range(0) == 1);
        channels = merged.size();
        cpu += processCpuMs() - cpu0;
        benchmark::DoNotOptimize(merged);
    }
    state.counters["merged_channels"] = double(channels);
    state.counters["process_cpu_ms"] = cpu / double(state.iterations());
    state.SetLabel(state.range(0) == 1 ? "with radio" : "without radio");
}
} // namespace

BENCHMARK(BM_ReadFilmCache)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ReadFilmList)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FilmsPageItems)->Unit(benchmark::kMillisecond)->Iterations(5);
// The run with the server's bytes comes first, then the one that encodes again.
BENCHMARK(BM_WriteFilmCache)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ReadAndMergeLiveCache)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    // Created before any benchmark runs, because the first call to env() starts the library and Qt
    // code expects the application object to exist by then.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
