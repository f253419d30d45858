#pragma once
// Source policy and health: the order in which a merged channel's sources are tried,
// and what the process remembers about each source's last starts (cool-down, start-up time,
// measured height). Times are microseconds since the epoch, read from an injected clock.

#include "vyn_channels.h"
#include "vyn_tv_quality.h"

#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// The user's TV quality preference ("vyn_tv_quality").
// "automatic", "best", "economy"; a missing (null) or any other text reads as Automatic.
VynTvQuality vynTvQualityFromText(const QString &stored);
QString vynTvQualityText(VynTvQuality quality);
// How the live session uses the preference.
int vynTvQualityBufferingTolerance(VynTvQuality quality); // 10, 18, 10 marks
bool vynTvQualityAllowsUpgrade(VynTvQuality quality);     // all but Economy
QString vynTvQualityTechnicalText(VynTvQuality quality);  // "AUTO", "MAX", "ÉCO"

enum class VynSourceState { Unknown, Starting, Playing, Failed };

// What the process knows about one source URL of one playlist.
struct VynSourceHealth
{
    static constexpr qint64 kWindowUs = 900'000'000; // failures count for 15 minutes
    static constexpr qint64 kBaseCooldownUs = 30'000'000;
    static constexpr qint64 kMaxCooldownUs = 600'000'000;

    VynSourceState state = VynSourceState::Unknown;
    std::optional<qint64> retryAtUs; // end of the cool-down after the last failure
    std::optional<qint64> startupUs; // last successful start to verified progress
    int height = 0;                  // measured picture height, 0 = never measured
    QList<qint64> failuresUs;        // failure times, oldest first

    // Records a failure at timeUs: state Failed, cool-down 30 s x 2^min(n, 5) capped at 600 s,
    // n being the failures within the 15 minutes before.
    void fail(qint64 timeUs);
    // Drops failures more than 900 s before timeUs (exactly 900 s old still counts); returns how many remain.
    int recentFailures(qint64 timeUs);
};

// Ranks the sources of a channel against the process-wide health table.
class VynSourcePolicy
{
public:
    using Clock = std::function<qint64()>; // microseconds since the epoch

    // scope: the source key of the configured playlist. The default clock is VynClock.
    explicit VynSourcePolicy(QString scope, Clock clock = {});

    const QString &scope() const { return m_scope; }
    qint64 now() const;

    // The record of this source under this scope, created on first lookup. The reference stays
    // valid for the life of the process (records are never removed).
    VynSourceHealth &health(const VynChannelSource &source) const;
    VynSourceHealth &health(const QString &url) const;

    // The playable sources, best first (a new list).
    QList<VynChannelSource> rank(const VynChannelSources &sources, VynTvQuality quality,
                                 const QSet<QString> &exclude = {}) const;
    // The score rank sorts by, for one kept source at time nowUs (prunes its failures).
    double score(const VynChannelSource &source, VynTvQuality quality, qint64 nowUs) const;

    // For tests: forget every record of every scope.
    static void resetHealthTable();

private:
    QString m_scope;
    Clock m_clock;
};
