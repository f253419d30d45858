// The programme guide at real scale: a generated XMLTV file of 2,000 channels over 14 days (about
// 200 MB, plain and gzip) read as a stream with only a catalog's 500 channels and a 38-hour window
// kept, and the guide cache file's load at start. Files are generated into a temporary folder.
// Run: build/bench/bench_guide  (targets: the plain read ≤ 2 s and faster than `xmllint --stream` on
// the same file, measured in the same run; the gzip read ≤ zcat + 1 s; ≤ 80 MB added heap; cache
// load ≤ 50 ms)
// vyn-bench-libs: vyn_core vyn_catalog vyn_guide
#include "vyn_bench_memory.h"

#include "vyn_guide_data.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <zlib.h>

namespace {
constexpr int kChannels = 2000;
constexpr int kKept = 500;
constexpr int kDays = 14;
constexpr qint64 kSlotMs = 30 * 60 * 1000;
const qint64 kStartMs = QDateTime(QDate(2026, 12, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
const qint64 kNowMs = kStartMs + 7 * 86'400'000LL + 20 * 3'600'000LL; // day 8, 20:00

const char *const kTitles[] = {"Le Journal de la nuit", "Météo", "Documentaire : les grands fleuves d’Europe",
                               "Cinéma : Le Retour du héros", "Sport en direct", "Magazine", "Série : Saison 3, épisode 12"};

// Used for the file and for the wanted set alike, so the ids match exactly.
QByteArray channelId(int c)
{
    return "chan" + QByteArray::number(c) + ".example";
}

QByteArray xmltvTime(qint64 ms)
{
    // The clock is moved one hour ahead and labelled +0100, so the instant stays the same:
    // midnight UTC on 1 December 2026 becomes 20261201010000 +0100. A reader that ignored the
    // offset would be an hour out.
    return QDateTime::fromMSecsSinceEpoch(ms + 3'600'000, Qt::UTC).toString(QStringLiteral("yyyyMMddhhmmss")).toLatin1() + " +0100";
}

struct Env
{
    QTemporaryDir dir;
    QString plain, gz, cache;
    VynGuideWanted wanted;

    explicit Env(int channelCount = kChannels)
    {
        plain = dir.filePath(QStringLiteral("guide.xml"));
        gz = dir.filePath(QStringLiteral("guide.xml.gz"));
        cache = dir.filePath(QStringLiteral("vyn_guide_cache.bin"));
        QFile out(plain);
        out.open(QIODevice::WriteOnly);
        gzFile zout = gzopen(gz.toLocal8Bit().constData(), "wb1");
        auto write = [&](const QByteArray &b) {
            out.write(b);
            gzwrite(zout, b.constData(), unsigned(b.size()));
        };
        write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n<tv generator-info-name=\"bench\">\n");
        for (int c = 0; c < channelCount; ++c)
            write("  <channel id=\"" + channelId(c) + "\">\n    <display-name lang=\"fr\">Chaîne " + QByteArray::number(c)
                  + "</display-name>\n    <icon src=\"http://logo.example/" + QByteArray::number(c) + ".png\" />\n  </channel>\n");
        QByteArray chunk;
        for (int c = 0; c < channelCount; ++c) {
            for (qint64 t = kStartMs; t < kStartMs + kDays * 86'400'000LL; t += kSlotMs) {
                const int pick = int((t / kSlotMs + c) % qint64(std::size(kTitles)));
                // One programme in four has a description: about 155 bytes a programme, 210 MB in all.
                chunk += "  <programme start=\"" + xmltvTime(t) + "\" stop=\"" + xmltvTime(t + kSlotMs) + "\" channel=\""
                    + channelId(c) + "\">\n    <title lang=\"fr\">" + kTitles[pick] + "</title>\n"
                    + (t / kSlotMs % 4 == 0 ? QByteArray("    <desc>Résumé.</desc>\n") : QByteArray()) + "  </programme>\n";
            }
            if (chunk.size() > (4 << 20)) {
                write(chunk);
                chunk.clear();
            }
        }
        write(chunk + "</tv>\n");
        out.close();
        gzclose(zout);
        // The catalog's 500 channels: every fourth id.
        for (int c = 0; c < kChannels; c += kChannels / kKept)
            wanted.ids.insert(QString::fromLatin1(channelId(c)));
        wanted.fromMs = kNowMs - 2 * 3'600'000LL;
        wanted.toMs = kNowMs + 36 * 3'600'000LL;
    }
};

Env &env()
{
    static Env e;
    return e;
}

// A guide of about a gigabyte unpacked (8,700 channels over 14 days), as the largest real ones.
Env &largeEnv()
{
    static Env e(8700);
    return e;
}

void BM_ReadXmltv(benchmark::State &state)
{
    Env &e = state.range(0) == 2 ? largeEnv() : env();
    const QString path = state.range(0) == 1 ? e.gz : e.plain;
    state.counters["file_MB"] = double(QFileInfo(path).size()) / 1e6;
    int64_t peak = 0;
    qsizetype programmes = 0;
    for (auto _ : state) {
        vyn::bench::setHeapCounting(true);
        const int64_t before = vyn::bench::heapInUse();
        vyn::bench::resetHeapPeak();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const VynGuideTable table = vynReadXmltv(&file, e.wanted);
        peak = std::max(peak, vyn::bench::heapPeak() - before);
        vyn::bench::setHeapCounting(false);
        programmes = 0;
        for (const auto &list : table.programmes)
            programmes += list.size();
        if (table.programmes.size() != kKept)
            state.SkipWithError("the kept channels are wrong");
        // The table is kept for the cache benchmark.
        if (state.range(0) == 0 && !QFile::exists(e.cache)) {
            QFile c(e.cache);
            c.open(QIODevice::WriteOnly);
            c.write(vynEncodeGuideCache(table, QStringLiteral("0123456789abcdef0123"), kNowMs));
        }
    }
    state.counters["kept_programmes"] = double(programmes);
    state.counters["added_peak_MB"] = double(peak) / 1e6;
}

void BM_LoadGuideCache(benchmark::State &state)
{
    Env &e = env();
    // The folder is new for each process, so a cache from an earlier run is never found; a filter
    // that leaves out the plain read ends up here.
    if (!QFile::exists(e.cache)) {
        state.SkipWithError("run BM_ReadXmltv/0 first");
        return;
    }
    state.counters["file_MB"] = double(QFileInfo(e.cache).size()) / 1e6;
    for (auto _ : state) {
        // Opening and reading the file are timed along with the decoding, as a start pays for all
        // three.
        QFile file(e.cache);
        file.open(QIODevice::ReadOnly);
        const auto cache = vynDecodeGuideCache(file.readAll());
        if (!cache || cache->table.programmes.size() != kKept)
            state.SkipWithError("the cache did not read back");
        benchmark::DoNotOptimize(cache);
    }
}

// The same files through libxml2's streaming reader and through zcat alone, in the same run: the
// reader above is to be faster than the first, and its gzip case within a second of the second.
void BM_ExternalReference(benchmark::State &state)
{
    Env &e = env();
    const bool gzip = state.range(0) == 1;
    const QString program = gzip ? QStringLiteral("zcat") : QStringLiteral("xmllint");
    const QStringList args =
        gzip ? QStringList{e.gz} : QStringList{QStringLiteral("--stream"), QStringLiteral("--noout"), e.plain};
    for (auto _ : state) {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(program, args);
        if (!p.waitForFinished(120'000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            state.SkipWithError(qPrintable(program + QStringLiteral(" did not run (install libxml2-utils)")));
            return;
        }
    }
    state.SetLabel(gzip ? "zcat guide.xml.gz" : "xmllint --stream --noout guide.xml");
    state.counters["file_MB"] = double(QFileInfo(gzip ? e.gz : e.plain).size()) / 1e6;
}

// 0: the plain file, 1: its gzip, 2: the gigabyte file (≤ 8 s, the same memory).
BENCHMARK(BM_ReadXmltv)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ExternalReference)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_LoadGuideCache)->Unit(benchmark::kMillisecond)->Iterations(20);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
