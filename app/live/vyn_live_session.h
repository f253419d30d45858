#pragma once
// Plays one merged live channel and keeps it playing: verified start of the best-ranked source,
// a 1 s watchdog, fail-over to the next source, health bookkeeping, upgrade and automatic retry.

#include "vyn_channels.h"
#include "vyn_player_controller.h"
#include "vyn_source_policy.h"
#include "vyn_tracks.h"

#include <QCoroTask>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
#include <optional>

class VynLiveSession : public QObject
{
    Q_OBJECT
    Q_PROPERTY(PlayerController *controller READ controller NOTIFY changed)
    Q_PROPERTY(bool opening READ opening NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QString technicalInfo READ technicalInfo NOTIFY changed)
    Q_PROPERTY(QString channelName READ channelName NOTIFY changed)
    Q_PROPERTY(int sourceIndex READ sourceIndex NOTIFY changed)
    // The channel played and its picture does not advance now: a stall, a buffering spell, a switch
    // between sources or the wait for a retry. Never set for a pause the user asked for.
    Q_PROPERTY(bool reconnecting READ reconnecting NOTIFY changed)
    // A verified source of the channel is on screen and nothing is wrong with it.
    Q_PROPERTY(bool onAir READ onAir NOTIFY changed)
    // Why the last source failed, in the user's words (French, the views translate it); set with errorText.
    Q_PROPERTY(QString failureText READ failureText NOTIFY changed)

public:
    static constexpr int initialiseTimeoutMs = 15000;
    static constexpr int playTimeoutMs = 5000;
    static constexpr int pollIntervalMs = 200;
    static constexpr int pollCount = 60;
    // A start that moved this far is verified even while the engine says it buffers.
    static constexpr qint64 verifiedAdvanceMs = 1000;
    static constexpr int watchdogIntervalMs = 1000;
    static constexpr qint64 stallUs = 12'000'000;
    static constexpr qint64 bufferingWindowUs = 40'000'000;
    static constexpr qint64 upgradeQuietUs = 180'000'000;
    static constexpr qint64 upgradeSpacingUs = 300'000'000;
    static constexpr qint64 firstRetryUs = 30'000'000; // a source that never failed
    static constexpr qint64 minimumRetryUs = 5'000'000;
    // A picture that stood still this long while it should play shows the reconnecting sign.
    static constexpr qint64 frozenSignUs = 2'000'000;
    // While every source rests, the first source's server is asked this often whether it answers.
    static constexpr int probeIntervalMs = 5000;
    // The first probe after the failures comes sooner: its answer may tell why the source failed.
    static constexpr int firstProbeDelayMs = 1000;
    static constexpr int probeTimeoutMs = 3000;

    static QString unavailableText();  // "Sources indisponibles. Nouvelle tentative automatique…"
    static QString noProgressText();   // "No playback progress"
    static QString reconnectingText(); // "Reconnexion…"
    // The user's words (French) for a failure as the engine, the watchdog or the probe tells it:
    // unknown host, refused, an HTTP status, a time-out, no progress, an end of the stream.
    static QString failureTextFor(const QString &failure);

    using ControllerFactory = std::function<PlayerController *(const QString &url)>;
    using QualitySource = std::function<VynTvQuality()>;

    struct Options
    {
        ControllerFactory factory;                          // default: a controller over the installed backend
        QualitySource quality;                              // default: the stored "vyn_tv_quality", read each time
        VynTracks::PreferencesSource trackPreferences;      // default: the library's audio and subtitle choices
        VynSourcePolicy::Clock clock;                       // default: VynClock
        bool automaticWatchdog = true;                      // false: only runWatchdogTick() runs the watchdog
        int probeIntervalMs = VynLiveSession::probeIntervalMs; // 0: no probe while every source rests
    };

    // scope: the source key of the configured playlist.
    explicit VynLiveSession(QString scope, QObject *parent = nullptr);
    VynLiveSession(QString scope, Options options, QObject *parent = nullptr);
    ~VynLiveSession() override;

    // Completes when the first attempt of this call has ended (verified, all failed or superseded).
    QCoro::Task<> play(VynMergedChannel channel);
    Q_INVOKABLE void dispose();

    PlayerController *controller() const { return m_controller; }
    const std::optional<VynMergedChannel> &channel() const { return m_channel; }
    const std::optional<VynChannelSource> &source() const { return m_source; }
    bool opening() const { return m_opening; }
    QString errorText() const { return m_errorText; }
    QString failureText() const { return m_failureText; }
    bool reconnecting() const { return m_reconnecting; }
    bool onAir() const;
    QString technicalInfo() const;
    QString channelName() const { return m_channel ? m_channel->name : QString(); }
    // Position of the playing source in the channel's list, or -1 (never the address: it carries credentials).
    int sourceIndex() const;
    bool isDisposed() const { return m_disposed; }
    const VynSourcePolicy &policy() const { return m_policy; }
    VynTvQuality quality() const;

    // Controllers created and not yet released.
    int ownedControllers() const { return int(m_owned.size()); }
    // Runs one watchdog tick now, for the current generation, as the 1 s timer would.
    void runWatchdogTick();
    bool watchdogRunning() const { return m_watchdogGeneration >= 0; }
    // The delay the pending automatic retry was scheduled with, or -1.
    qint64 retryDelayMs() const { return m_retryTimer.isActive() ? m_retryDelayMs : -1; }
    // Fires the pending automatic retry now, as its timer would.
    void runRetryNow();
    // Whether a probe of the first source's server is waiting to run or running.
    bool probing() const { return m_probeTimer.isActive() || m_probeReply; }
    // Probes that ran since the session was made.
    int probeCount() const { return m_probeCount; }

signals:
    // Every state change (controller, opening, error, channel, source); receivers connect with their
    // own context, so a receiver that goes away is disconnected by Qt.
    void changed();
    // What happens during attempts, as it happens (addresses unredacted; redact before showing).
    void attemptStarted(const QString &url);
    void attemptFailed(const QString &url, const QString &reason);
    void startVerified(const QString &url, qint64 startupMs, int height);
    void retryScheduled(qint64 delayMs);
    // Watchdog fail-over ("error", "ended", "stall", "buffering") or "upgrade".
    void switchStarted(const QString &fromUrl, const QString &reason);
    // A probe found the first source's server serving again while every source rested; a retry follows.
    void serverReturned(const QString &url);

private:
    bool isValid(int generation) const { return !m_disposed && m_generation == generation; }
    qint64 now() const { return m_policy.now(); }
    void notify();
    // The steps of one attempt at the channel; `attempt` drives them.
    enum class Outcome { Gone, Superseded, Failed, Verified };
    struct Trial
    {
        Outcome outcome = Outcome::Gone; // Gone: the session itself was destroyed meanwhile
        QPointer<PlayerController> controller;
        QString failure;
        qint64 startedAt = 0;
    };
    QCoro::Task<> attempt(int generation, QSet<QString> exclude);
    QCoro::Task<bool> holdCurrent();
    QCoro::Task<Trial> tryCandidate(int generation, VynChannelSource candidate);
    QCoro::Task<Outcome> verifyProgress(int generation, QPointer<PlayerController> created);
    static bool progressed(const PlayerStatus &status, qint64 p0);
    QCoro::Task<> recordFailure(int generation, VynChannelSource candidate, QPointer<PlayerController> created,
                                QString failure);
    QCoro::Task<> adopt(int generation, VynChannelSource candidate, Trial trial, bool wasPaused);
    void scheduleRetry(int generation);
    QCoro::Task<> release(QPointer<PlayerController> controller);
    void watchdog(int generation);
    void startWatchdog(int generation);
    void stopWatchdog();
    void startRetry(int generation, qint64 delayMs);
    void stopRetry();
    // Re-reads whether the picture should show the reconnecting sign; tells the views on a change.
    void updateReconnecting();
    bool reconnectingNow();
    void noteMovement(const PlayerStatus &status);
    void startProbe(int generation);
    void stopProbe();
    void runProbe();
    void probeAnswered(int generation, QString url, QString failure);

    VynSourcePolicy m_policy;
    Options m_options;
    QList<PlayerController *> m_owned;
    QPointer<PlayerController> m_controller;
    std::optional<VynMergedChannel> m_channel;
    std::optional<VynChannelSource> m_source;
    bool m_opening = false;
    QString m_errorText;
    bool m_disposed = false;
    bool m_busy = false;
    int m_generation = 0;
    QTimer m_watchdogTimer;
    int m_watchdogGeneration = -1;
    QTimer m_retryTimer;
    int m_retryGeneration = -1;
    qint64 m_retryDelayMs = -1;
    std::optional<qint64> m_lastProgressAt;
    std::optional<qint64> m_lastDisturbanceAt;
    std::optional<qint64> m_lastSwitchAt;
    qint64 m_lastPosition = 0;
    QList<qint64> m_bufferingMarks;
    bool m_ready = false;
    // The last watchdog tick saw a pause by the user (survives an error that follows it).
    bool m_userPauseSeen = false;
    // The controller on screen reported the end of its stream (and has not played since).
    bool m_streamEnded = false;
    // The controller the session paused itself while trying other sources.
    QPointer<PlayerController> m_pausedBySession;
    bool m_reconnecting = false;
    // When the picture on screen last advanced, and where it was then.
    qint64 m_lastMoveAt = 0;
    qint64 m_lastMovePosition = -1;
    // The last failure of a source (engine text, watchdog reason), and its words for the user.
    QString m_lastFailure;
    QString m_lastFailedUrl;
    QString m_failureText;
    QTimer m_probeTimer;
    int m_probeGeneration = -1;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QObject> m_probeReply; // the QNetworkReply of the running probe
    // A probe since the last failure found the server not answering: the next answer is its return.
    bool m_probeSawDown = false;
    int m_probeCount = 0;
    qint64 m_lastProbeStartedMs = -1; // steady clock
};
