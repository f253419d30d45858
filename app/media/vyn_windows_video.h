#pragma once
// The backend that serves every player controller: one engine player, video output and event
// channel per player id, the initialisation check, and teardown in a fixed order.

#include "vyn_video_backend.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <memory>

class QTimer;
class VynEnginePlayer;
class VynVideoOutput;

class VynWindowsVideo : public QObject, public VynVideoBackend
{
    Q_OBJECT
public:
    // Audio-only media without a duration is reported this long after it is known to have no video.
    static constexpr int settleMs = 250;

    explicit VynWindowsVideo(QObject *parent = nullptr);
    ~VynWindowsVideo() override;

    // Checks the media engine and installs one process-wide backend (once).
    static void registerWith();
    // The installed backend when it is this kind, else null.
    static VynWindowsVideo *current();
    static QString notFoundText(qint64 id);

    QCoro::Task<> init() override;
    QCoro::Task<qint64> create(VynDataSource source) override;
    VynPlayerEventChannel *videoEventsFor(qint64 id) override;
    QCoro::Task<> dispose(qint64 id) override;
    QCoro::Task<> play(qint64 id) override;
    QCoro::Task<> pause(qint64 id) override;
    QCoro::Task<> seekTo(qint64 id, qint64 positionMs) override;
    QCoro::Task<> setVolume(qint64 id, double volume) override;
    QCoro::Task<> setPlaybackSpeed(qint64 id, double rate) override;
    QCoro::Task<> setLooping(qint64 id, bool looping) override;
    QCoro::Task<qint64> getPosition(qint64 id) override;
    QCoro::Task<QList<VynAudioTrack>> getAudioTracks(qint64 id) override;
    QCoro::Task<> selectAudioTrack(qint64 id, QString trackId) override;
    VynVideoView buildView(qint64 id) override;

    // The user's volume (0-1) and mute, applied to every player now and to each one created later.
    static void setOutputLevel(double level, bool muted);

    // What the players do right now, for the desktop's idle rules: a picture moves (a player plays a
    // file with video), only sound plays, or nothing plays (paused, ended, failed or none).
    enum class Activity { Idle, Sound, Picture };
    Activity activity() const;

    VynEnginePlayer *playerFor(qint64 id) const;
    // Ids with a player (oldest first), and how many of the eight tables still mention an id.
    QList<qint64> playerIds() const;
    int tablesHolding(qint64 id) const;
    // Whether the start of `id` waited the settle delay, as a stream that told neither a picture
    // size nor a duration does. False for an id no longer held.
    bool startWasSettled(qint64 id) const { return m_notifiers.value(id).settled; }

signals:
    // What activity() returns may have changed.
    void activityChanged();

private:
    struct InitialisedSignal
    {
        bool completed = false;
        QList<VynPlayerEvent> waiting; // events held until initialized has been sent
    };
    struct Observation
    {
        int width = -1; // -1: unknown
        int height = -1;
        qint64 durationMs = 0;
        bool settled = false;
    };

    void startObservation(qint64 id);
    void runCheck(qint64 id);
    void sendAfterInitialised(qint64 id, const VynPlayerEvent &event);

    qint64 m_nextId = 0;
    // The eight tables, keyed by player id.
    QHash<qint64, VynEnginePlayer *> m_players;
    QHash<qint64, std::shared_ptr<InitialisedSignal>> m_initialised;
    QHash<qint64, VynVideoOutput *> m_outputs;
    QHash<qint64, VynPlayerEventChannel *> m_channels;
    QHash<qint64, QList<QMetaObject::Connection>> m_subscriptions;
    QSet<qint64> m_opened;
    QHash<qint64, Observation> m_notifiers;
    QHash<qint64, QTimer *> m_settleTimers;
    QSet<qint64> m_ended; // players whose file ended (normally or on an error): they play nothing
};
