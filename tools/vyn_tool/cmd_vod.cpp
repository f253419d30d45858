// vyn-tool films / episodes: the films page's data and a series' episodes, loaded from a data folder
// (as `vyn-tool refresh` leaves it) exactly as the pages load them.
#include "vyn_tool.h"

#include "vyn_async.h"
#include "vyn_catalog_env.h"
#include "vyn_error.h"
#include "vyn_json_writer.h"
#include "vyn_library.h"
#include "vyn_series_info.h"
#include "vyn_translations.h"
#include "vyn_vod_catalog.h"
#include "vyn_xtream.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <ctime>

namespace {

// A line of /proc/self/status in MB ("VmHWM:" the peak resident memory, "VmRSS:" the current one).
double statusMb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray name(field);
    // The name passed in must include its colon. For "VmRSS:   123456 kB" the rest is trimmed and
    // cut at the space, and 123456 / 1024 gives 120.5625. A field that is not there gives 0, as
    // does a system without this file.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// CPU time of the whole process (every thread), in ms: the part of a load that does not depend on
// what else the machine is doing.
double processCpuMs()
{
    timespec t{};
    // Seconds and nanoseconds are joined as milliseconds: 1 s and 250,000,000 ns give 1250. The
    // value only has meaning as a difference between two calls.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Arguments of both commands. seriesId and alternatives are filled for episodes only, stats for
// films only.
struct Options
{
    QString dataDir;
    QString passwordFile;
    QString seriesId;
    QStringList alternatives;
    bool stats = false;
};

// Parses the arguments; false on a wrong one.
bool parse(const QStringList &args, Options &o, bool episodes)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // The one option without a value, so it is handled before the check for a following
        // argument. For episodes it falls through and is refused below.
        if (a == QLatin1String("--stats") && !episodes) {
            o.stats = true;
            continue;
        }
        if (i + 1 >= args.size())
            return false;
        // The value is taken before the option is recognised, whatever it looks like. A repeated
        // option keeps its last value, except --alt, which adds to the list in the order given.
        const QString &v = args[++i];
        if (a == QLatin1String("--data-dir"))
            o.dataDir = v;
        else if (a == QLatin1String("--password-file"))
            o.passwordFile = v;
        else if (a == QLatin1String("--series-id") && episodes)
            o.seriesId = v;
        else if (a == QLatin1String("--alt") && episodes)
            o.alternatives << v;
        else
            return false;
    }
    return !o.dataDir.isEmpty() && !o.passwordFile.isEmpty() && (!episodes || !o.seriesId.isEmpty());
}

// Opens the folder's library, takes the password from the file (never from the credential store),
// runs `body` and prints its line. The credential-store entry made for the run is removed at the end.
// Exit 1 on any failure, with its message.
int withLibrary(const Options &o, const std::function<QByteArray()> &body)
{
    // Unlike refresh, nothing is created here: the folder must already exist.
    if (!QFileInfo(o.dataDir).isDir()) {
        vynToolErr(QStringLiteral("Dossier de données introuvable"));
        return 1;
    }
    // Built in the same way as in refresh, so both commands reach the same preference file and the
    // same credential-store service.
    const QString dir = QFileInfo(o.dataDir).absoluteFilePath();
    VynLibrary library(dir + QStringLiteral("/vyn_preferences.sqlite"), vynToolSecretService(dir));
    VynCatalogEnv::use(&library, dir);
    try {
        const auto password = vynToolReadPassword(o.passwordFile);
        // Thrown rather than returned, so that this failure takes the common exit, which also
        // resets the environment.
        if (!password)
            throw VynError(QStringLiteral("Fichier du mot de passe illisible"));
        vynWaitFor(library.init());
        // refresh removed the password when it finished, so it is put back for this run. It has to
        // be stored before reloadSource() and the credentials check that follow.
        vynWaitFor(library.setValue(QString::fromLatin1(VynLibrary::kPasswordKey), *password));
        vynWaitFor(library.reloadSource());
        // Stops before body() runs, since both commands load their data with Xtream credentials.
        if (!vynStoredXtreamCredentials(&library))
            throw VynStateError(QStringLiteral("Aucune playlist Xtream configurée"));
        // The whole output is built before anything is printed, so an exception halfway through
        // body() leaves no partial JSON on stdout.
        const QByteArray line = body();
        vynToolForgetSecrets(dir);
        VynCatalogEnv::use(nullptr, QString());
        vynToolOut(line);
        return 0;
    } catch (const std::exception &e) {
        // The same cleanup as on success: without it the password would stay in the credential
        // store and the environment would point to a destroyed library.
        vynToolForgetSecrets(dir);
        VynCatalogEnv::use(nullptr, QString());
        vynToolErr(vynErrorText(e));
        return 1;
    }
}

int films(const QStringList &args)
{
    Options o;
    if (!parse(args, o, false))
        return vynToolUsage();
    // Capturing o by reference is sound because withLibrary() calls the body before it returns.
    return withLibrary(o, [&o] {
        // The load as the page makes it: file to items, grouped and counted, "Nouveautés" ready.
        const double residentBefore = statusMb("VmRSS:");
        // Both starting values are read before the load, right next to the clock, so that opening
        // the library and storing the password stay out of the figures.
        const double cpuBefore = processCpuMs();
        QElapsedTimer clock;
        clock.start();
        const VynVodCatalog catalog = vynWaitFor(vynLoadVodCatalog(VynVodKind::Films));
        // These are positions in catalog.items, not items. They are computed inside the timed part
        // even with --stats, which does not print them, because the page needs them too.
        const QList<int> recent = vynRecentItems(catalog.items);
        const qint64 loadMs = clock.elapsed();
        // Counts all threads, so it can exceed loadMs when the load runs on several cores.
        const double cpuMs = processCpuMs() - cpuBefore;
        // This is the peak since the process started, not since the load began, hence the
        // subtraction of residentBefore below.
        const double peakMb = statusMb("VmHWM:");
        VynJsonWriter out;
        if (o.stats) {
            // Adding 0.5 before the cast rounds to the nearest whole number, which works because
            // the values are not negative. With 80.2 MB before and a peak of 200.6 MB, the peak
            // prints as 201 and the added part, 120.4, as 120. The max() keeps the difference from
            // going below 0.
            out.beginObject()
                .key(u"categories").value(qint64(catalog.categories.size()))
                .key(u"items").value(qint64(catalog.items.size()))
                .key(u"load_ms").value(loadMs)
                .key(u"load_cpu_ms").value(qint64(cpuMs + 0.5))
                .key(u"peak_rss_mb").value(qint64(peakMb + 0.5))
                .key(u"added_peak_rss_mb").value(qint64(std::max(0.0, peakMb - residentBefore) + 0.5))
                .endObject();
            return out.take();
        }
        out.beginObject().key(u"categories").beginArray();
        for (const auto &c : catalog.categories)
            out.beginObject().key(u"name").value(QStringView(c.name)).key(u"count").value(qint64(c.count))
                .key(u"id").value(QStringView(c.id)).endObject();
        out.endArray().key(u"items").beginArray();
        for (qsizetype i = 0; i < catalog.items.size(); ++i) {
            // The views written below do not own their text, so this local item keeps the strings
            // alive until the chain has used them.
            const VynVodItem item = catalog.items[i];
            out.beginObject()
                .key(u"id").value(QStringView(item.id))
                .key(u"name").value(QStringView(item.name))
                .key(u"categoryId").value(QStringView(item.categoryId))
                .key(u"year").value(QStringView(item.year))
                .key(u"rating").value(QStringView(item.rating))
                .key(u"extension").value(QStringView(item.extension))
                .key(u"added").value(item.added)
                .endObject();
        }
        out.endArray().key(u"recent").beginArray();
        // Turns each position back into an id, in the order vynRecentItems() gave, so a reader can
        // look the films up in the items array.
        for (int i : recent)
            out.value(QStringView(catalog.items.id(i)));
        out.endArray().endObject();
        return out.take();
    });
}

int episodes(const QStringList &args)
{
    Options o;
    if (!parse(args, o, true))
        return vynToolUsage();
    return withLibrary(o, [&o] {
        // The main id goes first and the alternatives follow in command-line order. The pair holds
        // the id that goes with the answer, so the seriesId printed can differ from the one asked
        // for.
        const auto found = vynWaitFor(vynFirstSeriesInfo(QStringList{o.seriesId} + o.alternatives));
        const QString &id = found.first;
        const QJsonValue &answer = found.second;
        VynJsonWriter out;
        out.beginObject().key(u"seriesId").value(QStringView(id)).key(u"seasons").beginArray();
        // toObject() gives an empty object when the answer is not one, so an unexpected answer
        // reaches vynSeriesSeasons() as an undefined value instead of failing here.
        for (const VynSeason &season : vynSeriesSeasons(answer.toObject().value(u"episodes"))) {
            out.beginObject().key(u"key").value(QStringView(season.key)).key(u"episodes").beginArray();
            // An index loop, because the title and the meta text are both made from the episode's
            // position in its season, counted from 0.
            for (int i = 0; i < season.episodes.size(); ++i) {
                const QJsonObject &e = season.episodes[i];
                const QString episodeId = vynText(e.value(u"id"));
                const QString title = vynEpisodeTitle(e, i);
                const QString meta = vynEpisodeMeta(e, i, season.key);
                out.beginObject().key(u"id").value(QStringView(episodeId)).key(u"title").value(QStringView(title))
                    .key(u"meta").value(QStringView(meta)).endObject();
            }
            out.endArray().endObject();
        }
        out.endArray().endObject();
        return out.take();
    });
}

const bool registeredFilms = vynToolRegister({
    QStringLiteral("films"),
    QStringLiteral("films --data-dir DIR --password-file FILE [--stats]"),
    films,
});
// Like the other registrations, this runs during static initialisation, so the command is known
// before main() looks it up.
const bool registeredEpisodes = vynToolRegister({
    QStringLiteral("episodes"),
    QStringLiteral("episodes --data-dir DIR --password-file FILE --series-id ID [--alt ID]..."),
    episodes,
});
} // namespace
