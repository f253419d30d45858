#include "vyn_source_policy.h"

#include "vyn_clock.h"

#include <algorithm>
#include <unordered_map>

VynTvQuality vynTvQualityFromText(const QString &stored)
{
    if (stored == QLatin1StringView("best"))
        return VynTvQuality::Best;
    if (stored == QLatin1StringView("economy"))
        return VynTvQuality::Economy;
    return VynTvQuality::Automatic;
}

QString vynTvQualityText(VynTvQuality quality)
{
    switch (quality) {
    case VynTvQuality::Best: return QStringLiteral("best");
    case VynTvQuality::Economy: return QStringLiteral("economy");
    case VynTvQuality::Automatic: break;
    }
    return QStringLiteral("automatic");
}

int vynTvQualityBufferingTolerance(VynTvQuality quality)
{
    return quality == VynTvQuality::Best ? 18 : 10;
}

bool vynTvQualityAllowsUpgrade(VynTvQuality quality)
{
    return quality != VynTvQuality::Economy;
}

QString vynTvQualityTechnicalText(VynTvQuality quality)
{
    switch (quality) {
    case VynTvQuality::Best: return QStringLiteral("MAX");
    case VynTvQuality::Economy: return QStringLiteral("ÉCO");
    case VynTvQuality::Automatic: break;
    }
    return QStringLiteral("AUTO");
}

int VynSourceHealth::recentFailures(qint64 timeUs)
{
    failuresUs.removeIf([timeUs](qint64 t) { return timeUs - t > kWindowUs; });
    return int(failuresUs.size());
}

void VynSourceHealth::fail(qint64 timeUs)
{
    const int n = recentFailures(timeUs);
    failuresUs.append(timeUs);
    state = VynSourceState::Failed;
    const qint64 cooldown = std::min(kBaseCooldownUs << std::min(n, 5), kMaxCooldownUs);
    retryAtUs = timeUs + cooldown;
}

namespace {
// The process-wide health table: scope + "\n" + URL -> record. Node-based, so references stay valid.
std::unordered_map<QString, VynSourceHealth> &healthTable()
{
    static std::unordered_map<QString, VynSourceHealth> table;
    return table;
}
} // namespace

VynSourcePolicy::VynSourcePolicy(QString scope, Clock clock) : m_scope(std::move(scope)), m_clock(std::move(clock)) {}

qint64 VynSourcePolicy::now() const
{
    return m_clock ? m_clock() : VynClock::nowMs() * 1000;
}

VynSourceHealth &VynSourcePolicy::health(const QString &url) const
{
    return healthTable()[m_scope + u'\n' + url];
}

VynSourceHealth &VynSourcePolicy::health(const VynChannelSource &source) const
{
    return health(source.url);
}

void VynSourcePolicy::resetHealthTable()
{
    healthTable().clear();
}

double VynSourcePolicy::score(const VynChannelSource &source, VynTvQuality quality, qint64 nowUs) const
{
    VynSourceHealth &h = health(source);
    int height = h.height >= 1 ? h.height : source.announcedHeight();
    if (height == 0)
        height = 600;
    const double base = quality == VynTvQuality::Economy ? -height : height;
    const qint64 startupMs = h.startupUs ? *h.startupUs / 1000 : 0; // whole milliseconds
    return base - 10000.0 * h.recentFailures(nowUs) - double(startupMs) / 100.0;
}

QList<VynChannelSource> VynSourcePolicy::rank(const VynChannelSources &sources, VynTvQuality quality,
                                              const QSet<QString> &exclude) const
{
    const qint64 nowUs = now();
    QSet<QString> seen;
    struct Scored
    {
        double score;
        VynChannelSource source;
    };
    QList<Scored> kept;
    for (const VynChannelSource &s : sources) {
        if (seen.contains(s.url))
            continue;
        seen.insert(s.url);
        if (exclude.contains(s.url))
            continue;
        const VynSourceHealth &h = health(s);
        if (h.retryAtUs && *h.retryAtUs > nowUs)
            continue;
        kept.append({0.0, s});
    }
    for (Scored &k : kept)
        k.score = score(k.source, quality, nowUs);
    std::stable_sort(kept.begin(), kept.end(), [](const Scored &a, const Scored &b) {
        if (a.score != b.score)
            return a.score > b.score;
        return a.source.url < b.source.url;
    });
    QList<VynChannelSource> out;
    out.reserve(kept.size());
    for (Scored &k : kept)
        out.append(std::move(k.source));
    return out;
}
