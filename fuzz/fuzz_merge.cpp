// Reading sources (a live cache JSON or an M3U) and merging them; ranking the merged channels.
#include "vyn_channels.h"
#include "vyn_m3u.h"
#include "vyn_source_policy.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>

// The input picks its own route: a JSON object is read as a live cache, a JSON array as a bare
// list of channels, and the rest goes to the M3U parser. A broken rule aborts, which the fuzzer
// reports as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<VynChannelSource> sources;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (doc.isObject()) {
        // The category names are collected first, because fromJson takes the map while it reads a
        // channel.
        QHash<QString, QString> names;
        for (const QJsonValue &c : doc.object().value(QLatin1StringView("categories")).toArray())
            names.insert(vynJsonText(c.toObject().value(QLatin1StringView("id"))),
                         vynJsonText(c.toObject().value(QLatin1StringView("name"))));
        for (const QJsonValue &c : doc.object().value(QLatin1StringView("channels")).toArray())
            sources.append(VynChannelSource::fromJson(c.toObject(), names));
    } else if (doc.isArray()) {
        for (const QJsonValue &c : doc.array())
            sources.append(VynChannelSource::fromJson(c.toObject()));
    } else {
        for (const VynM3uChannel &c : vynParseM3uBody(bytes).channels())
            sources.append(VynChannelSource::fromM3u(c));
    }
    const QList<VynMergedChannel> merged = vynMergeChannels(sources);
    qsizetype playable = 0, total = 0;
    // Sources without an address are left out of the count: with five sources, two of them without
    // a url, the merged channels must hold three sources in total.
    for (const VynChannelSource &s : sources)
        playable += s.url.isEmpty() ? 0 : 1;
    // A constant clock keeps the ranking independent of when the input is run.
    VynSourcePolicy policy(QStringLiteral("fuzz"), [] { return qint64(1'700'000'000'000'000); });
    for (const VynMergedChannel &m : merged) {
        if (m.sources.isEmpty() || m.id.size() != 27 || !m.id.startsWith(QLatin1StringView("tv:")))
            std::abort();
        total += m.sources.size();
        const QList<VynChannelSource> ranked = policy.rank(m.sources, VynTvQuality::Economy);
        // Ranking may drop sources, but it must leave at least one and add none.
        if (ranked.isEmpty() || ranked.size() > m.sources.size())
            std::abort();
        m.sources.first().announcedHeight();
    }
    if (total != playable)
        std::abort();
    // Merging is a function of the input: the same ids again.
    const QList<VynMergedChannel> again = vynMergeChannels(sources);
    if (again.size() != merged.size() || (!again.isEmpty() && again.first().id != merged.first().id))
        std::abort();
    // The health table is shared by policies, so it is cleared before the next input.
    VynSourcePolicy::resetHealthTable();
    return 0;
}
