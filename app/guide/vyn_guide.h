#pragma once
// The programme guide of the configured source: loads it (cache file, the Xtream server's XMLTV or
// short EPG, the M3U header's XMLTV addresses), matches it to the live channels and answers "now and
// next" for a channel. It follows the clock with one timer set to the next programme boundary (at
// most a minute away, for the progress bars). A guide that fails is simply not shown.

#include "vyn_guide_data.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QVariantMap>
#include <memory>

class VynLibrary;

class VynGuide : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)

public:
    using Channels = std::shared_ptr<const QList<VynMergedChannel>>;
    static constexpr qint64 kMaxBodyBytes = qint64(512) << 20;  // a downloaded guide (often gzip)
    static constexpr qint64 kMaxInflatedBytes = qint64(2) << 30; // what a gzip guide may inflate to
    static constexpr qint64 kValidityMs = 24 * 3'600'000;       // a fetched guide is renewed after a day
    static constexpr int kShortEpgInFlight = 3;                  // short-EPG requests at a time
    static inline const QString kCacheFileName = QStringLiteral("vyn_guide_cache.bin");

    explicit VynGuide(QObject *parent = nullptr);
    ~VynGuide() override;
    static VynGuide *instance();

    int revision() const { return m_revision; }
    bool loading() const { return m_loading; }

    // The channels of the live page: matched against the guide, which loads when it has not yet.
    void setChannels(Channels channels);
    // Loads (cache, else network) unless a guide for this source is in memory and valid; `force`
    // fetches from the network again.
    QCoro::Task<> load(bool force = false);

    VynNowNext nowNext(const QString &channelId) const;
    // For views: hasNow, nowTitle, nowStart, nowEnd, progress (0..1), hasNext, nextTitle, nextStart.
    Q_INVOKABLE QVariantMap nowNextMap(const QString &channelId);
    // The current programme's title, "" when unknown.
    Q_INVOKABLE QString nowTitle(const QString &channelId);
    // The table in use (tests and tools).
    const VynGuideTable &table() const { return m_table; }
    // Drops what is in memory (a change of source).
    void clear();

signals:
    // New guide data, or the clock passed a programme boundary or a minute.
    void changed();

private:
    QCoro::Task<bool> loadCache(QString sourceKey, qint64 liveCacheMs);
    QCoro::Task<> fetch(QString sourceKey);
    QCoro::Task<std::optional<VynGuideTable>> fetchXmltv(QStringList addresses, VynGuideWanted wanted);
    QCoro::Task<> fetchShortEpg(QString streamId);
    void wantShortEpg(const QString &channelId);
    void pumpShortEpg();
    void apply(VynGuideTable table, bool shortEpgMode);
    void rematch();
    void armTimer();
    void tick();
    QString keyOf(const QString &channelId);

    Channels m_channels;
    QHash<QString, const VynMergedChannel *> m_channelById;
    QHash<QString, QString> m_keyByChannel; // merged channel id -> guide key ("" when none)
    VynGuideTable m_table;
    QString m_sourceKey;   // the source the table belongs to
    qint64 m_validUntil = 0;
    qint64 m_fetchedMs = 0; // when the guide in memory was fetched (a newer live cache asks for another)
    bool m_shortEpgMode = false;
    QHash<QString, qint64> m_shortValidUntil; // stream id -> when its short EPG runs out
    QList<QString> m_shortQueue;
    QSet<QString> m_shortPending;
    int m_shortInFlight = 0;
    bool m_pumpScheduled = false;
    bool m_loading = false;
    int m_generation = 0;
    int m_revision = 0;
    QTimer m_timer;
};
