#pragma once
// One playback engine instance: an mpv instance with the player's options, its observed state as
// signals, and asynchronous commands issued from the UI thread.

#include "vyn_error.h"

#include <QCoroTask>
#include <QHash>
#include <QSet>
#include <coroutine>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <memory>

struct mpv_handle;
struct mpv_event;

// mpv refused a command or a property: the name of what was asked (never its arguments, which may
// hold an address with credentials) and mpv's own text for its error code.
class VynEngineError : public VynError
{
public:
    VynEngineError(const QString &what, int code);
    int code() const noexcept { return m_code; }

private:
    int m_code;
};

struct VynEngineTrack
{
    QString id;       // "auto", "no", or mpv's track id as text
    QString title;    // may be empty
    QString language; // may be empty
};

// Track lists as the player shows them: each list begins with the pseudo-tracks "auto" and "no".
struct VynEngineTracks
{
    QList<VynEngineTrack> video;
    QList<VynEngineTrack> audio;
    QList<VynEngineTrack> subtitle;
};

struct VynEngineState
{
    qint64 positionMs = 0;
    qint64 durationMs = 0;
    bool playing = false;
    bool completed = false;
    bool buffering = false;
    qint64 bufferMs = 0;
    int width = -1;  // display size; -1 while unknown
    int height = -1;
    VynEngineTracks tracks;
    QString audioTrack = QStringLiteral("auto");    // id of the current audio track
    QString subtitleTrack = QStringLiteral("auto"); // id of the current subtitle track
    QString subtitleText;
};

class VynEnginePlayer : public QObject
{
    Q_OBJECT
public:
    // Creates the mpv instance, paused and idle, with video off until an output attaches.
    explicit VynEnginePlayer(QObject *parent = nullptr);
    ~VynEnginePlayer() override;

    bool isValid() const { return m_mpv != nullptr; }
    bool isDisposed() const { return m_disposed; }
    // Shared with the video output: the render context must never outlive the instance.
    std::shared_ptr<mpv_handle> sharedHandle() const { return m_mpv; }
    const VynEngineState &state() const { return m_state; }

    // Every command below completes on mpv's reply and fails with a VynEngineError when mpv refuses
    // it; once the player is disposed, what still waits completes without error.

    // Loads the address and starts playing; completes when mpv has accepted the file.
    QCoro::Task<> open(const QString &uri, const QMap<QString, QString> &headers = {});
    QCoro::Task<> play();
    QCoro::Task<> pause();
    // On a stream that cannot seek (a server without byte ranges) only what mpv holds in its cache
    // can be reached; another position fails with a VynError, and playback goes on where it was.
    QCoro::Task<> seek(qint64 positionMs);
    QCoro::Task<> setVolume(double volume); // 0-100, the player's own level
    // The level every player shares (0-1, the user's volume) and whether sound is muted: mpv plays at
    // the player's own level times the shared one, so neither overrides the other.
    QCoro::Task<> setOutputLevel(double level, bool muted);
    QCoro::Task<> setRate(double rate);
    QCoro::Task<> setLoopNone();
    QCoro::Task<> setAudioTrack(const QString &trackId);
    QCoro::Task<> setSubtitleTrack(const QString &trackId); // "no" turns subtitles off
    // Turns the video track on once an output can receive it.
    QCoro::Task<> attachVideo();
    // Stops playback and lets go of the instance (destroyed off the UI thread once the output lets go too).
    QCoro::Task<> dispose();

    // Reads a property synchronously; for diagnostics and tests (cheap, never a network wait).
    QString propertyString(const char *name) const;
    double propertyDouble(const char *name, double fallback = 0) const;

    // Options applied after the player's own to every later instance (tests and tools: "ao" = "null").
    static void setExtraOptions(const QList<QPair<QByteArray, QByteArray>> &options);

    // The text that reaches the application for one mpv log line of level "error", or an empty text.
    // Lines of the audio output are never errors: without sound the video plays on.
    static QString errorTextFor(const QString &prefix, const QString &text);
    // Whether an mpv log line of level "error" says that no audio output could be opened.
    static bool isAudioOutputFailure(const QString &prefix, const QString &text);

signals:
    void playingChanged(bool playing);
    void completedChanged(bool completed);
    void durationChanged(qint64 durationMs);
    void bufferingChanged(bool buffering);
    void bufferChanged(qint64 bufferMs);
    void videoParamsChanged(int width, int height);
    void tracksChanged(const VynEngineTracks &tracks);
    void errorOccurred(const QString &text);
    void subtitleTextChanged(const QString &text);
    // Pushed from mpv's observed "time-pos", at most once per event drain.
    void positionChanged(qint64 positionMs);
    void fileEnded(int reason, int mpvError); // mpv's end-file reason and error code
    // No audio output could be opened (no sound card, sound server stopped); the video plays on, silent.
    void audioOutputFailed();

private:
    struct DrainBatch;
    void scheduleDrain();
    // Reads every event mpv has queued, then tells observers; the steps below, in that order.
    void drain();
    void readEvents(DrainBatch &batch);
    void readLogLine(const struct mpv_event_log_message *msg, DrainBatch &batch);
    // One observed property's change, dispatched by its reply id.
    void handleProperty(quint64 id, const struct mpv_event_property *prop, quint32 &changed);
    // Each returns whether the player is still there and not disposed, so the drain goes on.
    bool announceState(quint32 changed);
    bool reportErrors(const DrainBatch &batch);
    void reportEnds(const QList<QPair<int, int>> &ends);
    void finishCommands(const QList<QPair<quint64, int>> &replies);
    // Waits for mpv's reply to `token` and throws its error, named after `what`.
    QCoro::Task<> awaitReply(quint64 token, QString what);
    QCoro::Task<> command(const QStringList &args);
    // Sets one of mpv's runtime properties and completes on mpv's reply.
    QCoro::Task<> setMpvProperty(const char *name, const QString &value);
    QCoro::Task<> setMpvPropertyDouble(const char *name, double value);
    void failPending();
    void updateDuration(quint32 &changed);
    // Reads, once the file is open, whether its length was declared before any of it played.
    void readDeclaredLength(quint32 &changed);
    bool cachedAt(qint64 positionMs) const;
    void finish(quint64 token, int error = 0);
    // Resumes whoever waits for the file's playback to start (it started, ended, or the player went).
    void releaseStartWaiters();
    // Suspends until the opened file's playback has started; at once when it has or nothing is open.
    struct StartAwaiter
    {
        VynEnginePlayer *player;
        bool await_ready() const { return !player->m_opening || player->m_disposed; }
        void await_suspend(std::coroutine_handle<> handle) { player->m_startWaiters.append(handle); }
        void await_resume() const {}
    };
    struct TokenAwaiter
    {
        VynEnginePlayer *player;
        quint64 token;
        bool await_ready() const { return !player->m_pending.contains(token); }
        void await_suspend(std::coroutine_handle<> handle) { player->m_waiting.insert(token, handle); }
        void await_resume() const {}
    };

    std::shared_ptr<mpv_handle> m_mpv;
    VynEngineState m_state;
    bool m_disposed = false;
    bool m_seekable = false;
    bool m_lengthDeclared = false; // the container gave a length when the file opened
    bool m_finite = false;         // the stream has a size, or the cache has read it to its end
    bool m_errorReported = false; // an error of this file was already told
    double m_ownVolume = 100;
    double m_outputLevel = 1;
    qint64 m_rawDurationMs = 0;
    std::atomic<bool> m_drainQueued{false};
    quint64 m_nextToken = 1;
    QHash<quint64, std::coroutine_handle<>> m_waiting; // commands awaiting mpv's reply, by token
    QSet<quint64> m_pending;
    QHash<quint64, int> m_replyErrors; // mpv's error of an answered command, until its caller reads it
    bool m_opening = false;            // a file was loaded and its playback has not started (nor ended) yet
    QList<std::coroutine_handle<>> m_startWaiters;
};
