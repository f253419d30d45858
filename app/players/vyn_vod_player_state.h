#pragma once
// The film and episode player's state: its own controller for one record, resume from the history,
// progress saved at start, every 10 s and on leaving, ±30 s, arrow seeking that speeds up while the key
// is held, the 4 s auto-hide that spares the return button, the end of a film (a panel) and of an
// episode (the next one after a countdown), and what each remote key does. Live records (radio, TV)
// play without resume, seeking or speed. The view (VynVodPlayer.qml) binds and forwards keys; moves
// between its controls follow their layout (the shared focus navigator).

#include "vyn_media.h"
#include "vyn_player_controller.h"
#include "vyn_tracks.h"

#include <QCoroTask>
#include "vyn_now_playing.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class VynLibrary;

class VynVodPlayerState : public QObject, public VynMediaSessionOwner
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY recordChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY recordChanged)
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY recordChanged)
    Q_PROPERTY(QVariantMap media READ media WRITE setMedia NOTIFY recordChanged)
    Q_PROPERTY(bool live READ live WRITE setLive NOTIFY recordChanged)
    // The item dialogs open over (the page).
    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY viewChanged)
    // Set by the view: whether the page is the top of the stack.
    Q_PROPERTY(bool topmost READ topmost WRITE setTopmost NOTIFY topmostChanged)
    Q_PROPERTY(PlayerController *controller READ controller NOTIFY controllerChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(QString playbackError READ playbackError NOTIFY playbackErrorChanged)
    Q_PROPERTY(bool controlsVisible READ controlsVisible NOTIFY controlsVisibleChanged)
    Q_PROPERTY(QString subtitleText READ subtitleText NOTIFY subtitleTextChanged)
    Q_PROPERTY(qint64 positionMs READ positionMs NOTIFY positionChanged)
    Q_PROPERTY(qint64 durationMs READ durationMs NOTIFY durationChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(bool buffering READ buffering NOTIFY bufferingChanged)
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY aspectRatioChanged)
    // Playback is paused by the user (not at the end, not before it started): the pause sign shows.
    Q_PROPERTY(bool paused READ paused NOTIFY playingChanged)
    // The stream played to its end: the end panel, or the next episode's countdown, shows.
    Q_PROPERTY(bool finished READ finished NOTIFY finishedChanged)
    // Seconds left before the next episode starts; 0 when no countdown runs.
    Q_PROPERTY(int countdown READ countdown NOTIFY countdownChanged)
    // The episodes after this one, in order (media records with their addresses).
    Q_PROPERTY(QVariantList following READ following WRITE setFollowing NOTIFY followingChanged)
    // The episodes before this one, in order: where the desktop's Previous goes.
    Q_PROPERTY(QVariantList preceding READ preceding WRITE setPreceding NOTIFY followingChanged)
    Q_PROPERTY(QString nextTitle READ nextTitle NOTIFY followingChanged)

public:
    static constexpr int startLimitMs = 30000;
    static constexpr int hideDelayMs = 4000;
    static constexpr qint64 shownPositionStepMs = 100;
    static constexpr int saveEveryMs = 10000;
    static constexpr int preferencesAgainMs = 450;
    static constexpr int seekStepS = 30;
    static constexpr int countdownS = 10;
    static const QString pageFocusName;   // "VYN VOD Player"
    static const QString returnName;      // "VYN VOD Return"
    static const QString playName;        // "VYN VOD Play"
    static const QString seekName;        // "VYN VOD Seek"
    static const QString replayName;      // "VYN VOD Replay"
    static const QString nextName;        // "VYN VOD Next"

    struct KeyResult
    {
        bool handled = false;
        QString focus; // the focus name to move to; empty: leave the focus where it is
    };

    explicit VynVodPlayerState(QObject *parent = nullptr);
    ~VynVodPlayerState() override;

    QString address() const { return m_address; }
    void setAddress(const QString &address);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString kind() const { return m_kind; }
    void setKind(const QString &kind);
    QVariantMap media() const { return m_media.toJson().toVariantMap(); }
    void setMedia(const QVariantMap &media);
    void setMediaRecord(const VynMedia &media);
    bool live() const { return m_live; }
    void setLive(bool live);
    QQuickItem *view() const { return m_view; }
    void setView(QQuickItem *view);
    bool topmost() const { return m_topmost; }
    void setTopmost(bool topmost);

    PlayerController *controller() const { return m_controller; }
    bool ready() const { return m_ready; }
    QString playbackError() const { return m_playbackError; }
    bool controlsVisible() const { return m_controlsVisible; }
    QString subtitleText() const { return m_subtitleText; }
    qint64 positionMs() const { return m_position; }
    qint64 durationMs() const { return m_duration; }
    bool playing() const { return m_playing; }
    bool buffering() const { return m_buffering; }
    double aspectRatio() const { return m_aspectRatio; }
    bool hideTimerActive() const { return m_hideTimer.isActive(); }
    bool saveTimerActive() const { return m_saveTimer.isActive(); }

    bool paused() const;
    bool finished() const { return m_finished; }
    int countdown() const { return m_countdown; }
    QVariantList following() const;
    void setFollowing(const QVariantList &following);
    void setFollowingRecords(const QList<VynMedia> &following);
    QVariantList preceding() const;
    void setPreceding(const QVariantList &preceding);
    QString nextTitle() const { return m_following.isEmpty() ? QString() : m_following.first().title; }
    bool countdownTimerActive() const { return m_countdownTimer.isActive(); }

    // The step of an arrow seek (seconds) after the key has been held `heldMs`: 10 s, then 30 s after
    // a second of auto-repeat, then 60 s after two, so a long film is crossed in a few seconds.
    static int arrowSeekStepS(qint64 heldMs);

    // Tests give their own library and track preferences (default: the process-wide ones).
    void setLibrary(VynLibrary *library) { m_library = library; }
    void setTrackPreferences(VynTracks::PreferencesSource source) { m_trackPreferences = std::move(source); }

    // Creates the controller and starts playback (resume, speed, tracks); a failure shows the error.
    Q_INVOKABLE void start();
    QCoro::Task<> initialize();
    // Saves the progress one last time and releases the controller (paused, then disposed).
    Q_INVOKABLE void end();

    Q_INVOKABLE void showControls();
    // Plays or pauses (Space, whatever has the focus; the play button); at the end it plays again
    // (a film) or goes on to the next episode at once.
    Q_INVOKABLE void togglePlayPause();
    // The end panel's "Revoir": from the start again.
    Q_INVOKABLE void replay();
    // The next episode now (OK during the countdown, or its end).
    Q_INVOKABLE void playNext();
    // The episode before this one now (the desktop's Previous); nothing when there is none.
    Q_INVOKABLE void playPrevious();
    // Back during the countdown: the episode stays at its end, with the end panel.
    Q_INVOKABLE void cancelNext();
    // Back: stops a running countdown (true); otherwise the page closes (false).
    Q_INVOKABLE bool back();
    Q_INVOKABLE void seekBy(int seconds);
    Q_INVOKABLE void seekTo(qint64 positionMs);
    Q_INVOKABLE void openTrackDialog(bool audio);
    QCoro::Task<> trackDialog(bool audio);
    // The controller's seek; when the engine refuses it, the bar goes back to where playback is.
    QCoro::Task<> seekOrStay(qint64 positionMs);
    // Called by the view once the first frame after `ready` is shown.
    Q_INVOKABLE void afterReady();
    // Records the progress in the history (not awaited); nothing before playback started.
    Q_INVOKABLE void saveProgress();

    // A key-down or key-repeat the focused control did not take. `focused` is the focus name of the
    // item holding the focus (a control, the return button, the page).
    KeyResult handleKey(int key, bool isAutoRepeat, const QString &focused, bool rtl);
    Q_INVOKABLE QVariantMap key(int key, bool isAutoRepeat, const QString &focused, bool rtl);

    // Runs the pending automatic hide now, as its timer would.
    void runHideTimer();
    // One second of the next episode's countdown, as its timer would.
    void runCountdownTick();
    // mm:ss below an hour, else hh:mm:ss; negative counts as zero.
    // The desktop's media controls and media keys: the same verbs as the player's keys.
    void sessionTogglePlayPause() override { togglePlayPause(); }
    void sessionPlay() override;
    void sessionPause() override;
    void sessionStop() override { emit closeRequested(); }
    bool sessionStep(int delta) override;
    void sessionSeek(qint64 positionMs) override { seekTo(positionMs); }

    Q_INVOKABLE static QString clock(qint64 ms);
    // "  •  " and the kind word in the interface language.
    Q_INVOKABLE QString kindLabel() const;
    // Whether a saved position p (ms) of a stream of d ms is worth resuming.
    static bool resumes(qint64 positionMs, qint64 durationMs);

signals:
    void recordChanged();
    void viewChanged();
    void topmostChanged();
    void controllerChanged();
    void readyChanged();
    void playbackErrorChanged();
    void controlsVisibleChanged();
    void subtitleTextChanged();
    void positionChanged();
    void durationChanged();
    void playingChanged();
    void bufferingChanged();
    void aspectRatioChanged();
    void finishedChanged();
    void countdownChanged();
    void followingChanged();
    // The automatic hide gives the focus back to the page itself.
    void pageFocusRequested();
    // A dialog closed: the view puts the focus back on the button that opened it.
    void focusRequested(const QString &name);
    // The desktop asked to stop: the view leaves, as Back does.
    void closeRequested();

public:
    // Set by the view: whether the return button has the focus (the hide timer spares it).
    Q_INVOKABLE void setReturnFocused(bool focused) { m_returnFocused = focused; }
    // Set by the view: whether the page itself holds the focus (no control has it). Controls that show
    // then give the focus to play/pause, so the next key acts on a control instead of finding one.
    Q_INVOKABLE void setPageFocused(bool focused) { m_pageFocused = focused; }

private:
    void publishSession();
    void onControllerChanged();
    void onPositionChanged(qint64 positionMs);
    void showPlaybackError();
    void armHideTimer();
    void hide();
    // The focus a key or an automatic hide leaves when no control is in use.
    QString restingFocus() const;
    void setFinished(bool finished);
    void onCompleted();
    // An arrow seek: the step grows while the same key repeats.
    void arrowSeek(int key, bool isAutoRepeat, bool rtl);
    // Releases the controller and what hangs on it; the record may then start again.
    void stopPlayback();
    // A step of an earlier record (or of a closed page) goes no further.
    bool stale(int generation) const { return m_ended || generation != m_generation; }
    void setControlsVisible(bool visible);
    void setSubtitleText(const QString &text);
    VynLibrary *library() const;

    QString m_address;
    QString m_title;
    QString m_kind;
    VynMedia m_media;
    bool m_live = false;
    QPointer<QQuickItem> m_view;
    bool m_topmost = true;
    VynLibrary *m_library = nullptr;
    VynTracks::PreferencesSource m_trackPreferences;

    QPointer<PlayerController> m_controller;
    QPointer<VynTracks> m_tracks;
    QMetaObject::Connection m_controllerConnection;
    QMetaObject::Connection m_positionConnection;
    qint64 m_shownPosition = 0; // the position the controls last showed
    QTimer m_hideTimer;
    QTimer m_saveTimer;
    bool m_started = false;
    bool m_ended = false;
    bool m_ready = false;
    QString m_playbackError;
    bool m_controlsVisible = true;
    bool m_returnFocused = false;
    int m_dialogs = 0;
    QString m_subtitleText;
    qint64 m_position = 0;
    qint64 m_duration = 0;
    bool m_playing = false;
    bool m_buffering = false;
    double m_aspectRatio = 16.0 / 9.0;
    bool m_pageFocused = false;
    bool m_finished = false;
    bool m_completed = false; // the engine's last word on reaching the end
    int m_countdown = 0;
    QTimer m_countdownTimer;
    QList<VynMedia> m_following;
    QList<VynMedia> m_preceding;
    void switchTo(const VynMedia &media);
    int m_generation = 0; // one per record played; a step of an earlier one stops at its next wait
    int m_heldKey = 0;
    qint64 m_heldSinceMs = 0;
};
