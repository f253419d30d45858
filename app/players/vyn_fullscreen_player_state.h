#pragma once
// The full-screen live player's state: shows the controller of a live session owned by the opener,
// follows the session's source switches, zaps through the opener, hides its controls after 3 s, and
// decides what each remote key does. The view (VynFullscreenPlayer.qml) binds and forwards keys.

#include "vyn_live_session.h"
#include "vyn_live_zap.h"
#include "vyn_now_playing.h"
#include "vyn_player_controller.h"
#include "vyn_tracks.h"
#include "vyn_video_item.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class VynFullscreenPlayerState : public QObject, public VynMediaSessionOwner
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlayerController *controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(VynLiveSession *session READ session WRITE setSession NOTIFY sessionChanged)
    Q_PROPERTY(VynLiveZap *zapper READ zapper WRITE setZapper NOTIFY zapperChanged)
    // The item dialogs open over (the page).
    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY viewChanged)
    // Set by the view: whether the page is the top of the stack, and whether a dialog covers it.
    Q_PROPERTY(bool topmost READ topmost WRITE setTopmost NOTIFY topmostChanged)
    Q_PROPERTY(bool dialogOpen READ dialogOpen WRITE setDialogOpen NOTIFY dialogOpenChanged)
    Q_PROPERTY(bool controlsVisible READ controlsVisible NOTIFY controlsVisibleChanged)
    Q_PROPERTY(bool zapping READ zapping NOTIFY zappingChanged)
    Q_PROPERTY(QString subtitleText READ subtitleText NOTIFY subtitleTextChanged)
    Q_PROPERTY(VynVideoItem::Fit fit READ fit WRITE setFit NOTIFY fitChanged)
    Q_PROPERTY(bool opening READ opening NOTIFY sessionStateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY sessionStateChanged)
    Q_PROPERTY(QString technicalInfo READ technicalInfo NOTIFY sessionStateChanged)
    // The session's picture stands still while it brings the channel back (never a pause of the user).
    Q_PROPERTY(bool reconnecting READ reconnecting NOTIFY sessionStateChanged)
    // A verified source plays: only then does the live line say "EN DIRECT".
    Q_PROPERTY(bool onAir READ onAir NOTIFY sessionStateChanged)
    // Why the last source failed (French; the view translates it), shown under the error text.
    Q_PROPERTY(QString failureText READ failureText NOTIFY sessionStateChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(bool canSeek READ canSeek CONSTANT)
    Q_PROPERTY(QStringList buttonNames READ buttonNames CONSTANT)

public:
    static constexpr int hideDelayMs = 3000;
    static constexpr int preferencesAgainMs = 450;
    static const QString pageFocusName;    // "vyn-fullscreen-player"
    static const QString backButtonName;   // "player-back"
    // The controls of the row (six buttons and the volume), in row order (left to right).
    static QStringList buttonNames();

    struct KeyResult
    {
        bool handled = false;
        QString focus; // the focus name to move to; empty: leave the focus where it is
    };

    explicit VynFullscreenPlayerState(QObject *parent = nullptr);
    ~VynFullscreenPlayerState() override;

    PlayerController *controller() const { return m_controller; }
    void setController(PlayerController *controller);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    VynLiveSession *session() const { return m_session; }
    void setSession(VynLiveSession *session);
    VynLiveZap *zapper() const { return m_zapper; }
    void setZapper(VynLiveZap *zapper);
    QQuickItem *view() const { return m_view; }
    void setView(QQuickItem *view);
    bool topmost() const { return m_topmost; }
    void setTopmost(bool topmost);
    bool dialogOpen() const { return m_dialogOpen; }
    void setDialogOpen(bool open);

    bool controlsVisible() const { return m_controlsVisible; }
    bool zapping() const { return m_zapping; }
    QString subtitleText() const { return m_subtitleText; }
    VynVideoItem::Fit fit() const { return m_fit; }
    void setFit(VynVideoItem::Fit fit);
    bool opening() const;
    QString errorText() const;
    QString technicalInfo() const;
    bool reconnecting() const { return m_session && m_session->reconnecting(); }
    bool onAir() const { return m_session && m_session->onAir(); }
    QString failureText() const { return m_session ? m_session->failureText() : QString(); }
    bool playing() const;
    bool canSeek() const { return false; } // live streams cannot be sought
    VynTracks *tracks() const { return m_tracks; }
    bool started() const { return m_started; }
    bool hideTimerActive() const { return m_hideTimer.isActive(); }

    // Where the tracks read the stored audio and subtitle choices (default: the library's).
    void setTrackPreferences(VynTracks::PreferencesSource source) { m_trackPreferences = std::move(source); }

    // Begins showing: observes the session and the controller, attaches the tracks.
    Q_INVOKABLE void start();
    // Stops observing and releases the tracks; the session and its controllers stay with the opener.
    Q_INVOKABLE void end();

    Q_INVOKABLE void showControls(bool autoHide = true);
    Q_INVOKABLE void toggleControls();
    Q_INVOKABLE void togglePlayPause();
    Q_INVOKABLE void seekBy(int seconds);
    // Runs a zap unless one is running; errors are dropped (the view has nothing to show for them).
    Q_INVOKABLE void requestZap(int delta);
    Q_INVOKABLE void openPictureFormat();
    Q_INVOKABLE void openTrackDialog(bool audio);

    // One at a time; a failure of the opener's zap is passed on, with `zapping` cleared.
    QCoro::Task<> zap(int delta);
    QCoro::Task<> pictureFormatDialog();
    QCoro::Task<> trackDialog(bool audio);

    // A key-down or key-repeat on the page: whether it is handled and where the focus goes.
    // `focused` is the focus name of the item holding the focus (a button, the back button, the page).
    KeyResult handleKey(int key, const QString &text, bool isAutoRepeat, const QString &focused, bool rtl);
    Q_INVOKABLE QVariantMap key(int key, const QString &text, bool isAutoRepeat, const QString &focused, bool rtl);

    // The desktop's media controls and media keys: the same verbs as the player's keys.
    void sessionTogglePlayPause() override { togglePlayPause(); }
    void sessionPlay() override;
    void sessionPause() override;
    void sessionStop() override { emit closeRequested(); }
    bool sessionStep(int delta) override;

    // Runs the pending automatic hide now, as its timer would.
    void runHideTimer();

    static QString fitLabel(VynVideoItem::Fit fit);
    // The kind word under the title, in the interface language.
    Q_INVOKABLE QString kindLabel() const;

signals:
    void controllerChanged();
    void titleChanged();
    void sessionChanged();
    void zapperChanged();
    void viewChanged();
    void topmostChanged();
    void dialogOpenChanged();
    void controlsVisibleChanged();
    void zappingChanged();
    void subtitleTextChanged();
    void fitChanged();
    void sessionStateChanged();
    void playingChanged();
    // The automatic hide gives the focus back to the page itself.
    void pageFocusRequested();
    // The desktop asked to stop: the view leaves, as Back does.
    void closeRequested();

private:
    // Tells the desktop what this player shows while it is started (on top of what it covers).
    void publishSession();
    void attachTracks();
    void switchTo(PlayerController *controller);
    void sourceChanged();
    void videoTick();
    void observeController();
    void stopObservingController();
    void hide();
    void setControlsVisible(bool visible);
    void setSubtitleText(const QString &text);
    void setZapping(bool zapping);

    QPointer<PlayerController> m_controller;
    QString m_title;
    QPointer<VynLiveSession> m_session;
    QPointer<VynLiveZap> m_zapper;
    QPointer<QQuickItem> m_view;
    QPointer<VynTracks> m_tracks;
    VynTracks::PreferencesSource m_trackPreferences;
    QMetaObject::Connection m_controllerConnection;
    QMetaObject::Connection m_sessionConnection;
    QTimer m_hideTimer;
    bool m_topmost = true;
    bool m_dialogOpen = false;
    int m_ownDialogs = 0;
    bool m_controlsVisible = true;
    bool m_zapping = false;
    QString m_subtitleText;
    VynVideoItem::Fit m_fit = VynVideoItem::Contain;
    bool m_started = false;
    bool m_ended = false;
};
