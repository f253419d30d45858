// Catalog rules at real scale: parsing a 200,000-entry M3U (about 40 MB), merging 200,000 live
// sources, and folding 150,000 film titles as the films page does (identity + score + grouping).
// Inputs are generated here with a fixed seed, shaped like real provider playlists.
// The whole `vyn-tool m3u --stats` process on the same playlist:
//     VYN_BENCH_WRITE_M3U=/tmp/p.m3u build/bench/bench_catalog && /usr/bin/time -v build/bin/vyn-tool m3u --stats /tmp/p.m3u
// vyn-bench-libs: vyn_catalog
#include "vyn_bench_memory.h"

#include "vyn_channels.h"
#include "vyn_content_identity.h"
#include "vyn_live_cache.h"
#include "vyn_m3u.h"

#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int kM3uEntries = 200'000;
constexpr int kFilmTitles = 150'000;

const char *const kBrands[] = {
    "TF1", "France 2", "France 3", "Canal+", "M6", "Arte", "C8", "W9", "TMC", "TFX", "NRJ 12", "LCP",
    "BFM TV", "CNews", "LCI", "franceinfo", "Gulli", "Canal+ Sport", "Canal+ Cinéma", "RMC Sport",
    "beIN Sports", "Eurosport", "L'Équipe", "Ciné+ Frisson", "OCS Géants", "Planète+", "Téva",
    "Série Club", "Paris Première", "Comédie+", "Disney Channel", "Nickelodeon", "Cartoon Network",
    "BBC One", "BBC Two", "ITV", "Sky News", "Sky Sports", "CNN", "Fox News", "ESPN", "HBO", "2M",
    "Al Aoula", "Echorouk", "RTBF La Une", "RTS Un", "TV5 Monde", "Rai 1", "TVE", "ZDF", "RTP 1",
};
const char *const kThemes[] = {"Sport", "Cinéma", "Séries", "Info", "Jeunesse", "Documentaires",
                               "Généraliste", "Musique", "Divertissement", "Régions"};
// One country in the spellings a playlist uses. The first two rows name the same country
// differently, FR with French and FRANCE with Français, so entries that belong together need not
// agree in their text.
struct Country
{
    const char *prefix;   // as in names and groups
    const char *country;  // tvg-country
    const char *language; // tvg-language
};
const Country kCountries[] = {{"FR", "FR", "French"},  {"FRANCE", "France", "Français"}, {"UK", "UK", "English"},
                              {"BE", "Belgique", "French"}, {"CA", "Canada", "French"},   {"MA", "Maroc", "Arabic"},
                              {"CH", "Suisse", "French"}, {"US", "USA", "English"},      {"IT", "Italia", "Italian"},
                              {"DZ", "Algerie", "Arabic"}};
// Repeated empty strings weight the draw: two of the ten entries leave a name without a quality.
const char *const kQualities[] = {"HD", "FHD", "SD", "4K", "HEVC", "", "", "720p", "1080p", "UHD"};
// Four of the ten are empty, so about 40% of the names carry no marker.
const char *const kMarkers[] = {"", "", "", "", " (source 2)", " [server 3]", " [Backup]", " ᴴᴰ", " (VIP)", " |FR|"};

// A playlist of kM3uEntries entries: about 45,000 channels listed 4 to 5 times each, across
// groups, countries and qualities, with the attributes real providers send.
QByteArray makeM3u()
{
    // The standard fixes the output of mt19937 for a given seed, and pick() reduces it with a
    // plain modulo instead of a library distribution, whose results may differ between
    // implementations. Adding, removing or reordering a pick() call changes all the data drawn
    // after it, and with it the comparability of earlier measurements.
    std::mt19937 rng(20260415);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    QByteArray out;
    // Reserved in one piece so that the appends need not keep moving a growing buffer.
    out.reserve(42 * 1024 * 1024);
    out.append("#EXTM3U url-tvg=\"http://epg.example.net/guide.xml.gz\"\n");
    const int brands = int(std::size(kBrands));
    int entry = 0;
    for (int channel = 0; entry < kM3uEntries; ++channel) {
        const int brand = channel % brands;
        // The brands repeat with a number once the table is used up. With its 52 brands, channel 0
        // is brand 0 without a number, and channel 52 is brand 0 again followed by 52 / 52 = 1.
        const QByteArray base = QByteArray(kBrands[brand]) + (channel >= brands ? " " + QByteArray::number(channel / brands) : "");
        const Country &home = kCountries[pick(int(std::size(kCountries)))];
        const char *theme = kThemes[pick(int(std::size(kThemes)))];
        // Six channels in ten get an id made from name and country; the rest are split between an
        // empty id and the literal text "null".
        const QByteArray tvgId = pick(10) < 6 ? (base.toLower().replace(' ', "") + "." + QByteArray(home.country).toLower())
                                              : (pick(2) ? QByteArray() : QByteArray("null"));
        const QByteArray logo = "http://l.example/" + base.toLower().replace(' ', '-') + ".png";
        const int copies = 4 + pick(2);
        // Drawn once per channel, so its copies either all carry the country and language tags or
        // all lack them.
        const bool languageTags = pick(5) == 0;
        // The second condition stops at the exact entry count, even if that cuts the last
        // channel's copies short.
        for (int c = 0; c < copies && entry < kM3uEntries; ++c, ++entry) {
            // Seven copies in eight keep the channel's home country. The others draw again from
            // the whole table, yet keep the tvg-id built from the home country, so one id can
            // appear under several prefixes.
            const Country &country = pick(8) ? home : kCountries[pick(int(std::size(kCountries)))];
            const char *quality = kQualities[pick(int(std::size(kQualities)))];
            QByteArray name = QByteArray(country.prefix) + (pick(2) ? ": " : " | ") + base;
            if (*quality)
                name += ' ' + QByteArray(quality);
            name += kMarkers[pick(int(std::size(kMarkers)))];
            QByteArray group = QByteArray(country.prefix) + " | " + theme;
            if (pick(3) == 0)
                group += " HD";
            out.append("#EXTINF:-1 tvg-id=\"").append(tvgId).append('"');
            if (pick(2)) // half the providers repeat the name as tvg-name
                out.append(" tvg-name=\"").append(name).append('"');
            out.append(" tvg-logo=\"").append(logo).append('"');
            if (languageTags)
                out.append(" tvg-country=\"").append(country.country).append("\" tvg-language=\"").append(country.language).append('"');
            out.append(" group-title=\"").append(group).append("\",").append(name).append('\n');
            // About one entry in twenty has an option line between its #EXTINF line and its
            // address, so the parser cannot take the next line for the address.
            if (pick(20) == 0)
                out.append("#EXTVLCOPT:http-user-agent=VLC/3.0.20 LibVLC/3.0.20\n");
            // The numbers never repeat: c is at most 4 while entry * 7 grows by 7. Entry 4 as a
            // fifth copy gives 100000 + 28 + 4 = 100032, and entry 5 with c back at 0 gives
            // 100035.
            out.append("http://tv.example:80/u7f3/p9x2/")
                .append(QByteArray::number(100000 + entry * 7 + c))
                .append(".ts\n");
        }
    }
    return out;
}

// Generated on the first call and kept until exit. The benchmarks call it ahead of their timed
// loop, so generation is not measured.
const QByteArray &m3u()
{
    static const QByteArray data = makeM3u();
    return data;
}

// Parses the playlist once and keeps only the converted sources; the parsed playlist itself is
// released when the initialiser returns. Both merge benchmarks read this list, so neither may
// alter it.
const QList<VynChannelSource> &liveSources()
{
    static const QList<VynChannelSource> sources = [] {
        const VynM3uPlaylist playlist = vynParseM3uBody(m3u());
        QList<VynChannelSource> list;
        list.reserve(playlist.channelCount());
        for (const VynM3uChannel &c : playlist.channels())
            list.append(VynChannelSource::fromM3u(c));
        return list;
    }();
    return sources;
}

const char *const kTitleWords[] = {
    "Dark", "Knight", "Amélie", "Destin", "Fabuleux", "Misérables", "Intouchables", "Avengers", "Matrix",
    "Inception", "Gladiator", "Titanic", "Astérix", "Obélix", "Bienvenue", "Ch'tis", "Léon", "Taxi",
    "Mission", "Impossible", "Star", "Wars", "Retour", "Jedi", "Seigneur", "Anneaux", "Harry", "Potter",
    "Chambre", "Secrets", "Parrain", "Pulp", "Fiction", "Forrest", "Gump", "Vie", "Belle", "Cité",
    "Peur", "Grand", "Bleu", "Visiteurs", "Dîner", "Cons", "Huit", "Femmes", "Nuit", "Jour", "Soleil",
    "Lune", "Guerre", "Paix", "Roi", "Lion", "Reine", "Neiges", "Toy", "Story", "Cars", "Dune",
};
const char *const kVersionTags[] = {" [VF] FHD", " 4K MULTI", " VOSTFR", " (VFF) 1080p", " HD", " EN",
                                    " TRUEFRENCH 720p", " (Extended) VF", " MULTI-LANG HEVC", " VO 4K",
                                    " [FR] [HDR]", " SD", " FRENCH", " (2160p)", " ITA"};

// Draws a base title and lists it in one to five versions that differ by prefix, year and tag. At
// three versions on average, 150,000 titles come from about 50,000 draws. The generator has its
// own seed, so the titles do not depend on whether the playlist was built first.
QStringList makeFilmTitles()
{
    std::mt19937 rng(777);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    QStringList titles;
    titles.reserve(kFilmTitles);
    const int words = int(std::size(kTitleWords));
    while (titles.size() < kFilmTitles) {
        QString base;
        // Two to four words; the same word may be drawn more than once.
        const int n = 2 + pick(3);
        for (int w = 0; w < n; ++w) {
            if (w)
                base += u' ';
            base += QString::fromUtf8(kTitleWords[pick(words)]);
        }
        if (pick(2))
            base = (pick(2) ? QStringLiteral("Le ") : QStringLiteral("The ")) + base;
        // Chosen once per base, from 1960 to 2024, so the versions that show a year agree on it.
        // Only about a quarter of them do.
        const QString year = QStringLiteral(" (%1)").arg(1960 + pick(65));
        const int versions = 1 + pick(5);
        for (int v = 0; v < versions && titles.size() < kFilmTitles; ++v) {
            // A finished title may read "FR: Le Grand Soleil (1975) SD": prefix, base, year, tag.
            QString t = (pick(6) == 0 ? QStringLiteral("FR: ") : QString()) + base;
            if (pick(4) == 0)
                t += year;
            t += QString::fromUtf8(kVersionTags[pick(int(std::size(kVersionTags)))]);
            titles.append(t);
        }
    }
    return titles;
}

const QStringList &filmTitles()
{
    static const QStringList titles = makeFilmTitles();
    return titles;
}

void BM_ParseM3u(benchmark::State &state)
{
    const QByteArray &bytes = m3u();
    qsizetype channels = 0;
    int64_t peak = 0;
    for (auto _ : state) {
        vyn::bench::setHeapCounting(true);
        vyn::bench::resetHeapPeak();
        // Read after counting is on and the peak is reset, as the baseline to subtract: the
        // playlist bytes were allocated earlier and must not count as memory of the parse.
        const int64_t before = vyn::bench::heapInUse();
        VynM3uPlaylist result = vynParseM3uBody(bytes);
        // Keeps the highest peak of all iterations, not the last one.
        peak = std::max<int64_t>(peak, vyn::bench::heapPeak() - before);
        vyn::bench::setHeapCounting(false);
        channels = result.channelCount();
        // Marks the result as used; otherwise the compiler could drop work whose outcome nobody
        // reads.
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    state.counters["entries"] = double(channels);
    state.counters["file_MB"] = double(bytes.size()) / 1e6;
    // Peak heap of the parse on top of the file's bytes, and file + parse against the file size.
    state.counters["peak_MB"] = double(peak) / 1e6;
    // With a 40 MB file and a 60 MB peak this gives (60 + 40) / 40 = 2.5.
    state.counters["peak_x_file"] = double(peak + bytes.size()) / double(bytes.size());
}

void BM_ParseM3uDecodedText(benchmark::State &state)
{
    // Decoded ahead of the loop, so only the parse of the finished text is timed. The throughput
    // below still counts the UTF-8 bytes of the file, which keeps it comparable with BM_ParseM3u.
    const QString text = QString::fromUtf8(m3u());
    for (auto _ : state) {
        VynM3uPlaylist result = vynParseM3u(text);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * m3u().size());
}

// The refresh of an M3U playlist: the live cache's two lists as JSON text, straight from the bytes.
void BM_M3uLiveLists(benchmark::State &state)
{
    const QByteArray &bytes = m3u();
    for (auto _ : state) {
        VynM3uLiveLists lists = vynM3uLiveLists(bytes, "audio/x-mpegurl");
        benchmark::DoNotOptimize(lists);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

void BM_MergeSources(benchmark::State &state)
{
    // A const reference cannot be moved from, so each iteration merges the same intact input.
    const QList<VynChannelSource> &sources = liveSources();
    qsizetype channels = 0;
    for (auto _ : state) {
        QList<VynMergedChannel> merged = vynMergeChannels(sources);
        channels = merged.size();
        benchmark::DoNotOptimize(merged);
    }
    state.counters["sources"] = double(sources.size());
    state.counters["channels"] = double(channels);
}

// The same merge when the caller gives its list up (the live cache and vyn-tool do): the sources
// move into the channels.
void BM_MergeSourcesMoved(benchmark::State &state)
{
    const QList<VynChannelSource> &sources = liveSources();
    for (auto _ : state) {
        state.PauseTiming();
        // Copied through iterators because a plain QList copy would share its storage with the
        // static list, and the first write to it would then make the deep copy inside the timed
        // part.
        QList<VynChannelSource> copy(sources.cbegin(), sources.cend());
        state.ResumeTiming();
        QList<VynMergedChannel> merged = vynMergeChannels(std::move(copy));
        benchmark::DoNotOptimize(merged);
        state.PauseTiming();
        // Frees the channels while the clock is stopped. In BM_MergeSources the result is
        // destroyed at the end of the loop body with the timer running, so the two times differ by
        // more than the move.
        merged = {};
        state.ResumeTiming();
    }
}

// The films page: identity and score of every title, one entry per identity (the best-scored).
void BM_FilmsFold(benchmark::State &state)
{
    const QStringList &titles = filmTitles();
    qsizetype groups = 0;
    for (auto _ : state) {
        // The leading title of one identity: its position in titles and the score that later
        // titles have to beat.
        struct Best
        {
            int index;
            int score;
        };
        QHash<QString, Best> best;
        // Sized for the worst case, in which no two titles share an identity, so the table does
        // not have to grow during the fold.
        best.reserve(titles.size());
        for (int i = 0; i < titles.size(); ++i) {
            const QString id = vynContentIdentity(titles[i]);
            const int score = vynSourceScore(titles[i], QStringLiteral("fr"));
            auto it = best.find(id);
            // The comparison is strict, so the earlier title wins a tie: scores 5, 7, 7 at
            // positions 0, 1, 2 leave {1, 7}.
            if (it == best.end())
                best.insert(id, {i, score});
            else if (score > it->score)
                *it = {i, score};
        }
        groups = best.size();
        benchmark::DoNotOptimize(best);
    }
    state.counters["titles"] = double(titles.size());
    state.counters["identities"] = double(groups);
}

// Times the identity step alone. Together with BM_SourceScore it splits the per-title work of
// BM_FilmsFold; what remains of that time is mainly the hash table.
void BM_ContentIdentity(benchmark::State &state)
{
    const QStringList &titles = filmTitles();
    for (auto _ : state)
        for (const QString &t : titles)
            benchmark::DoNotOptimize(vynContentIdentity(t));
}

// Uses the same titles and the same language argument as BM_FilmsFold, and has to keep doing so
// for the comparison to hold.
void BM_SourceScore(benchmark::State &state)
{
    const QStringList &titles = filmTitles();
    for (auto _ : state)
        for (const QString &t : titles)
            benchmark::DoNotOptimize(vynSourceScore(t, QStringLiteral("fr")));
}

} // namespace

// VYN_BENCH_ITERATIONS=N runs every benchmark exactly N times (for instruction counts with perf
// stat on a busy machine); otherwise each runs for at least 3 s.
int main(int argc, char **argv)
{
    // VYN_BENCH_WRITE_M3U=FILE writes the generated playlist (for vyn-tool m3u --stats FILE) and exits.
    const QString writeTo = qEnvironmentVariable("VYN_BENCH_WRITE_M3U");
    if (!writeTo.isEmpty()) {
        QFile file(writeTo);
        // write() returns the number of bytes taken, or -1, so a partial write ends with exit code
        // 1 just like a failed open.
        if (!file.open(QIODevice::WriteOnly) || file.write(m3u()) != m3u().size())
            return 1;
        return 0;
    }
    // Gives 0 when the variable is unset or not a number, which selects the minimum-time mode
    // below.
    const int iterations = qEnvironmentVariableIntValue("VYN_BENCH_ITERATIONS");
    auto add = [iterations](const char *name, void (*fn)(benchmark::State &)) {
        auto *b = benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMillisecond);
        if (iterations > 0)
            b->Iterations(iterations);
        else
            b->MinTime(3);
    };
    add("BM_ParseM3u", BM_ParseM3u);
    add("BM_ParseM3uDecodedText", BM_ParseM3uDecodedText);
    add("BM_M3uLiveLists", BM_M3uLiveLists);
    add("BM_MergeSources", BM_MergeSources);
    add("BM_MergeSourcesMoved", BM_MergeSourcesMoved);
    add("BM_FilmsFold", BM_FilmsFold);
    add("BM_ContentIdentity", BM_ContentIdentity);
    add("BM_SourceScore", BM_SourceScore);
    // Removes the library's own flags, such as --benchmark_filter, from argv; whatever is left is
    // then reported as unrecognised and ends the program with 1 before anything is measured.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
