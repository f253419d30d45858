#pragma once
// One opened stream as screens and the live session drive it: initialise, play, pause, seek, volume,
// speed and audio tracks over the installed video backend, with its status kept up to date.

#include "vyn_player_status.h"
#include "vyn_video_backend.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

class PlayerController : public QObject
{
    Q_OBJECT
    // Everything but the position, which moves at its own pace and has its own signal.
    Q_PROPERTY(PlayerStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(qint64 positionMs READ positionMs NOTIFY positionChanged)
    Q_PROPERTY(QString url READ url CONSTANT)
    Q_PROPERTY(qint64 playerId READ playerId NOTIFY statusChanged)
    Q_PROPERTY(bool disposed READ isDisposed NOTIFY statusChanged)

public:
    // A controller for a network address; the application sends no HTTP headers.
    explicit PlayerController(const QString &url, QObject *parent = nullptr);
    explicit PlayerController(VynDataSource source, QObject *parent = nullptr);
    ~PlayerController() override;

    // The whole status, the position included.
    const PlayerStatus &status() const { return m_status; }
    qint64 positionMs() const { return m_status.positionMs; }
    QString url() const { return m_source.uri.value_or(QString()); }
    qint64 playerId() const { return m_playerId; }
    bool isDisposed() const { return m_disposed; }

    // Completes on the first "initialized" event; fails with the message of an error that comes first.
    QCoro::Task<> initialize();
    QCoro::Task<> play();
    QCoro::Task<> pause();
    QCoro::Task<> seekTo(qint64 positionMs);
    QCoro::Task<> setVolume(double volume);        // clamped to 0.0-1.0
    QCoro::Task<> setPlaybackSpeed(double speed);  // must be greater than zero
    QCoro::Task<> setLooping(bool looping);        // looping stays off
    // The backend's position now; none once disposed.
    QCoro::Task<std::optional<qint64>> position();
    QCoro::Task<QList<VynAudioTrack>> getAudioTracks();
    QCoro::Task<> selectAudioTrack(QString trackId);
    QCoro::Task<> dispose();

    // The picture for a view (throws when the player is unknown to the backend).
    VynVideoView view() const;

    // Pauses while the application is hidden and resumes what was playing when it comes back.
    void handleApplicationStateChanged(Qt::ApplicationState state);

    // Fire-and-forget forms for QML.
    Q_INVOKABLE void playLater();
    Q_INVOKABLE void pauseLater();
    Q_INVOKABLE void seekLater(qint64 positionMs);

    // Tests start a fresh process state for the once-per-process backend init.
    static void resetProcessInitForTests();

signals:
    // After a change of the status other than its position (the controller's listeners).
    void statusChanged();
    // After the position moved, as the engine reports it while playing and after a seek.
    void positionChanged(qint64 positionMs);
    // Internal hand-overs between the controller's own steps.
    void initializeSettled();
    void createFinished();

private:
    void setStatus(const PlayerStatus &status);
    void onEvent(const VynPlayerEvent &event);
    QCoro::Task<> applyLooping();
    QCoro::Task<> applyVolume();
    QCoro::Task<> applyPlayPause();
    QCoro::Task<> applyPlaybackSpeed();
    void updatePosition(qint64 positionMs);
    VynVideoBackend *backend() const;

    VynDataSource m_source;
    PlayerStatus m_status;
    qint64 m_playerId = -1;
    bool m_creating = false;
    bool m_created = false;
    bool m_disposed = false;
    bool m_initSettled = false;
    QString m_initError;
    bool m_initFailed = false;
    bool m_wasPlayingBeforePause = false;
    bool m_looping = false;
    QPointer<VynPlayerEventChannel> m_channel;
};

// Disposes a controller its owner is done with and deletes it later, as its own signal may be what
// led here. A null or already deleted controller is nothing to do; one whose dispose fails is deleted
// all the same, since nothing more can be done with it.
QCoro::Task<> vynReleaseController(QPointer<PlayerController> controller);
