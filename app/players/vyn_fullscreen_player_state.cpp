#include "vyn_fullscreen_player_state.h"

#include "vyn_async.h"
#include "vyn_live_preferences.h"
#include "vyn_dialogs.h"
#include "vyn_keys.h"
#include "vyn_track_dialogs.h"
#include "vyn_translations.h"

#include <QKeySequence>

const QString VynFullscreenPlayerState::pageFocusName = QStringLiteral("vyn-fullscreen-player");
const QString VynFullscreenPlayerState::backButtonName = QStringLiteral("player-back");

namespace {

// Remotes that send no channel key code still name the key.
bool labelSays(int key, const QString &text, const char *a, const char *b)
{
    // The label is lower-cased before the search, so a and b must be given in lower case. They
    // match anywhere in it.
    const QString label = (text + QLatin1Char(' ') + QKeySequence(key).toString()).toLower();
    return label.contains(QLatin1String(a)) || label.contains(QLatin1String(b));
}
} // namespace

QStringList VynFullscreenPlayerState::buttonNames()
{
    return {QStringLiteral("player-back-seek"),    QStringLiteral("player-play-pause"),
            QStringLiteral("player-forward-seek"), QStringLiteral("player-volume"),
            QStringLiteral("player-subtitles"),    QStringLiteral("player-audio"),
            QStringLiteral("player-settings")};
}

QString VynFullscreenPlayerState::fitLabel(VynVideoItem::Fit fit)
{
    switch (fit) {
    case VynVideoItem::Contain:
        return vynTranslate(QT_TRANSLATE_NOOP("Vyn", "Original"), QStringLiteral("Original"));
    case VynVideoItem::Cover:
        return vynTranslate(QT_TRANSLATE_NOOP("Vyn", "Remplir"), QStringLiteral("Fill"));
    case VynVideoItem::Fill:
        break;
    }
    return vynTranslate(QT_TRANSLATE_NOOP("Vyn", "Étirer"), QStringLiteral("Stretch"));
}

QString VynFullscreenPlayerState::kindLabel() const
{
    return QStringLiteral("  •  ") + vynMediaKindLabel(QStringLiteral("LIVE"));
}

VynFullscreenPlayerState::VynFullscreenPlayerState(QObject *parent)
    : QObject(parent), m_trackPreferences(vynLiveStoredTrackPreferences)
{
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(hideDelayMs);
    connect(&m_hideTimer, &QTimer::timeout, this, &VynFullscreenPlayerState::hide);
    connect(this, &VynFullscreenPlayerState::titleChanged, this, &VynFullscreenPlayerState::publishSession);
    connect(this, &VynFullscreenPlayerState::controllerChanged, this, &VynFullscreenPlayerState::publishSession);
    connect(this, &VynFullscreenPlayerState::zapperChanged, this, &VynFullscreenPlayerState::publishSession);
}

void VynFullscreenPlayerState::publishSession()
{
    if (!m_started || m_ended)
        return;
    VynNowPlayingInfo info;
    info.kind = VynNowPlayingInfo::Kind::Live;
    info.title = m_title;
    info.canStep = info.canStepBack = m_zapper != nullptr;
    VynNowPlaying::instance()->publish(this, this, info, m_controller);
}

void VynFullscreenPlayerState::sessionPlay()
{
    if (m_controller && !m_controller->isDisposed() && !m_controller->status().playing)
        togglePlayPause();
}

void VynFullscreenPlayerState::sessionPause()
{
    if (m_controller && !m_controller->isDisposed() && m_controller->status().playing)
        togglePlayPause();
}

bool VynFullscreenPlayerState::sessionStep(int delta)
{
    if (!m_zapper)
        return false;
    requestZap(delta);
    return true;
}

VynFullscreenPlayerState::~VynFullscreenPlayerState()
{
    // Covers an owner that deletes the object without calling end(); after an earlier end() this
    // does nothing.
    end();
}

void VynFullscreenPlayerState::setController(PlayerController *controller)
{
    if (m_controller == controller)
        return;
    // While the player runs, the tracks and the status connection must move along with the
    // controller. Before start() and after end() the pointer is merely stored.
    if (m_started && !m_ended) {
        switchTo(controller);
        return;
    }
    m_controller = controller;
    emit controllerChanged();
    emit playingChanged();
}

void VynFullscreenPlayerState::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit titleChanged();
}

void VynFullscreenPlayerState::setSession(VynLiveSession *session)
{
    if (m_session == session)
        return;
    // Without this the former session would go on calling sourceChanged().
    QObject::disconnect(m_sessionConnection);
    m_session = session;
    // Before start() no connection is made here, because start() makes it; two would run
    // sourceChanged() twice for each change.
    if (m_session && m_started && !m_ended)
        m_sessionConnection = connect(m_session, &VynLiveSession::changed, this, [this] { sourceChanged(); });
    emit sessionChanged();
    // opening, errorText and technicalInfo are read from the session, so replacing it changes them
    // as well.
    emit sessionStateChanged();
}

void VynFullscreenPlayerState::setZapper(VynLiveZap *zapper)
{
    if (m_zapper == zapper)
        return;
    m_zapper = zapper;
    emit zapperChanged();
}

void VynFullscreenPlayerState::setView(QQuickItem *view)
{
    if (m_view == view)
        return;
    m_view = view;
    emit viewChanged();
}

void VynFullscreenPlayerState::setTopmost(bool topmost)
{
    if (m_topmost == topmost)
        return;
    m_topmost = topmost;
    emit topmostChanged();
}

void VynFullscreenPlayerState::setDialogOpen(bool open)
{
    if (m_dialogOpen == open)
        return;
    m_dialogOpen = open;
    emit dialogOpenChanged();
}

void VynFullscreenPlayerState::setFit(VynVideoItem::Fit fit)
{
    if (m_fit == fit)
        return;
    m_fit = fit;
    emit fitChanged();
}

bool VynFullscreenPlayerState::opening() const
{
    return m_session && m_session->opening();
}

QString VynFullscreenPlayerState::errorText() const
{
    return m_session ? m_session->errorText() : QString();
}

QString VynFullscreenPlayerState::technicalInfo() const
{
    return m_session ? m_session->technicalInfo() : QString();
}

bool VynFullscreenPlayerState::playing() const
{
    return m_controller && !m_controller->isDisposed() && m_controller->status().playing;
}

void VynFullscreenPlayerState::start()
{
    if (m_started)
        return;
    m_started = true;
    if (m_session)
        m_sessionConnection = connect(m_session, &VynLiveSession::changed, this, [this] { sourceChanged(); });
    attachTracks();
    observeController();
    showControls(true);
    publishSession();
}

void VynFullscreenPlayerState::end()
{
    if (!m_started || m_ended)
        return;
    m_ended = true;
    m_hideTimer.stop();
    QObject::disconnect(m_sessionConnection);
    if (m_tracks) {
        m_tracks->dispose();
        m_tracks->deleteLater();
    }
    m_tracks = nullptr;
    stopObservingController();
    VynNowPlaying::instance()->withdraw(this);
}

void VynFullscreenPlayerState::attachTracks()
{
    // Without a controller m_tracks stays null; the track dialogs answer that with their message.
    if (!m_controller)
        return;
    QPointer<VynFullscreenPlayerState> guard(this);
    auto *tracks = new VynTracks(
        m_controller,
        [guard](const QString &text) {
            // A subtitle text that arrives after the page has gone is dropped.
            if (guard)
                guard->setSubtitleText(text);
        },
        m_trackPreferences, this);
    m_tracks = tracks;
    tracks->attach();
    vynDetach(tracks->preferences());
    // A second pass once the stream has announced all its tracks.
    QPointer<VynTracks> current(tracks);
    QTimer::singleShot(preferencesAgainMs, this, [this, current] {
        // The stream may have switched during the 450 ms. With a switch at 200 ms, the first timer
        // fires at 450 ms, finds other tracks in m_tracks and does nothing; the new tracks get
        // their own second pass at 650 ms.
        if (current && current == m_tracks && current->isActive() && !m_ended)
            vynDetach(current->preferences());
    });
}

void VynFullscreenPlayerState::observeController()
{
    // Dropping the old connection first keeps it to one at a time, so a status change gives one
    // videoTick().
    stopObservingController();
    if (m_controller)
        m_controllerConnection = connect(m_controller, &PlayerController::statusChanged, this,
                                         &VynFullscreenPlayerState::videoTick);
}

void VynFullscreenPlayerState::stopObservingController()
{
    disconnect(m_controllerConnection);
    m_controllerConnection = {};
}

void VynFullscreenPlayerState::switchTo(PlayerController *controller)
{
    stopObservingController();
    if (m_tracks) {
        m_tracks->dispose();
        m_tracks->deleteLater();
    }
    m_tracks = nullptr;
    // The session owns the old controller: it is not disposed here.
    m_controller = controller;
    // The old stream's last line would otherwise stay on screen. It is cleared before
    // attachTracks(), so that a first text from the new tracks is not wiped. m_controller is
    // already set by now, because the two calls below read it.
    setSubtitleText(QString());
    attachTracks();
    observeController();
    emit controllerChanged();
    emit playingChanged();
}

void VynFullscreenPlayerState::sourceChanged()
{
    if (!m_session || m_ended)
        return;
    PlayerController *current = m_session->controller();
    // A session without a controller leaves the current one in place, and an unchanged controller
    // keeps its tracks.
    if (current && current != m_controller)
        switchTo(current);
    // With no channel in the session, the title given from outside stays.
    if (m_session->channel())
        setTitle(m_session->channelName());
    emit sessionStateChanged();
}

void VynFullscreenPlayerState::videoTick()
{
    // Status changes are passed on only while the controls show the play state;
    // setControlsVisible() makes up for the missed ones.
    if (m_controlsVisible)
        emit playingChanged();
}

void VynFullscreenPlayerState::setControlsVisible(bool visible)
{
    if (m_controlsVisible == visible)
        return;
    m_controlsVisible = visible;
    emit controlsVisibleChanged();
    if (visible)
        emit playingChanged();
}

void VynFullscreenPlayerState::setSubtitleText(const QString &text)
{
    if (m_subtitleText == text)
        return;
    m_subtitleText = text;
    emit subtitleTextChanged();
}

void VynFullscreenPlayerState::setZapping(bool zapping)
{
    if (m_zapping == zapping)
        return;
    m_zapping = zapping;
    emit zappingChanged();
}

void VynFullscreenPlayerState::showControls(bool autoHide)
{
    // Each call begins the delay anew. With autoHide false no hide is pending afterwards, and the
    // controls stay until something else acts on them.
    m_hideTimer.stop();
    setControlsVisible(true);
    if (autoHide)
        m_hideTimer.start();
}

void VynFullscreenPlayerState::hide()
{
    // A dialog over the page keeps the controls; the next interaction starts the timer again.
    if (!m_topmost || m_dialogOpen || m_ownDialogs > 0)
        return;
    // Asked for before the controls go, so the view can take the focus off a button while it is
    // still shown.
    emit pageFocusRequested();
    setControlsVisible(false);
}

void VynFullscreenPlayerState::runHideTimer()
{
    if (!m_hideTimer.isActive())
        return;
    m_hideTimer.stop();
    hide();
}

void VynFullscreenPlayerState::toggleControls()
{
    // Hiding by hand does not go through hide(): it works under a dialog too and asks for no page
    // focus.
    m_hideTimer.stop();
    setControlsVisible(!m_controlsVisible);
    if (m_controlsVisible)
        showControls(true);
}

void VynFullscreenPlayerState::togglePlayPause()
{
    showControls();
    if (!m_controller || m_controller->isDisposed())
        return;
    if (m_controller->status().playing)
        vynDetach(m_controller->pause());
    else
        vynDetach(m_controller->play());
    // pause() and play() are not awaited, so the state may change later. The controls are visible
    // by now, so videoTick() passes that change on.
    emit playingChanged();
}

void VynFullscreenPlayerState::seekBy(int)
{
    showControls(); // nothing to seek in a live stream
}

void VynFullscreenPlayerState::requestZap(int delta)
{
    vynDetach(zap(delta));
}

void VynFullscreenPlayerState::openPictureFormat()
{
    vynDetach(pictureFormatDialog());
}

void VynFullscreenPlayerState::openTrackDialog(bool audio)
{
    vynDetach(trackDialog(audio));
}

QCoro::Task<> VynFullscreenPlayerState::zap(int delta)
{
    if (m_zapping)
        co_return;
    setZapping(true);
    showControls();
    QPointer<VynFullscreenPlayerState> guard(this);
    // The wait below may outlive both this object and the zapper, so each is held through a
    // QPointer.
    QPointer<VynLiveZap> zapper = m_zapper;
    if (!zapper) {
        // If the flag stayed set, every later zap would be refused by the check at the top.
        setZapping(false);
        co_return;
    }
    QPointer<PlayerController> next;
    try {
        next = co_await zapper->zap(delta);
    } catch (...) {
        if (guard)
            guard->setZapping(false);
        throw;
    }
    if (!guard)
        co_return;
    if (next && !m_ended) {
        // The controller may be the same one: the session's signal may have switched to it during
        // the wait, or the opener's zap may stay on its channel. Switching again would rebuild the
        // tracks for nothing.
        if (next != m_controller)
            switchTo(next);
        if (zapper)
            setTitle(zapper->titleOf());
    }
    setZapping(false);
}

QCoro::Task<> VynFullscreenPlayerState::pictureFormatDialog()
{
    m_hideTimer.stop();
    ++m_ownDialogs;
    QPointer<VynFullscreenPlayerState> guard(this);
    QStringList titles;
    for (auto f : {VynVideoItem::Contain, VynVideoItem::Cover, VynVideoItem::Fill})
        titles.append(fitLabel(f));
    QVariantMap properties;
    properties.insert(QString::fromUtf8("title"),
                      vynTranslate(QT_TRANSLATE_NOOP("Vyn", "Format de l’image"), QStringLiteral("Picture format")));
    properties.insert(QString::fromUtf8("titles"), titles);
    properties.insert(QString::fromUtf8("selectedIndex"), int(m_fit));
    const QVariant chosen = co_await vynShowDialog(m_view, QString::fromUtf8("players/VynPictureFormatDialog.qml"), properties);
    if (!guard)
        co_return;
    --m_ownDialogs;
    bool ok = false;
    const int index = chosen.toInt(&ok);
    if (chosen.isValid() && !chosen.isNull() && ok && index >= VynVideoItem::Contain && index <= VynVideoItem::Fill)
        setFit(VynVideoItem::Fit(index));
    showControls();
}

QCoro::Task<> VynFullscreenPlayerState::trackDialog(bool audio)
{
    m_hideTimer.stop();
    ++m_ownDialogs;
    QPointer<VynFullscreenPlayerState> guard(this);
    // Both dialogs catch std::exception and show a message themselves, so after such a failure the
    // count is still taken back below.
    if (audio)
        co_await vynAudioDialog(m_view, m_tracks);
    else
        co_await vynSubtitleDialog(m_view, m_tracks);
    if (!guard)
        co_return;
    --m_ownDialogs;
    showControls();
}

VynFullscreenPlayerState::KeyResult VynFullscreenPlayerState::handleKey(int key, const QString &text, bool isAutoRepeat,
                                                                       const QString &focused, bool rtl)
{
    if (isAutoRepeat && vynIsActivateKey(key))
        return {true, {}};

    const bool onControl = !focused.isEmpty() && focused != pageFocusName;
    if (m_controlsVisible && onControl) {
        showControls(true);
        QStringList order = buttonNames();
        if (rtl)
            std::reverse(order.begin(), order.end());
        const int at = order.indexOf(focused);
        const bool horizontal = key == Qt::Key_Left || key == Qt::Key_Right;
        if (at >= 0 && horizontal) {
            const int next = key == Qt::Key_Left ? std::max(0, at - 1) : std::min(int(order.size()) - 1, at + 1);
            return {true, order.at(next)};
        }
        // The focused button acts on OK itself; Up and Down belong to the ordinary focus moves.
        if (vynIsActivateKey(key) || key == Qt::Key_Up || key == Qt::Key_Down)
            return {false, {}};
    }

    if (vynIsActivateKey(key)) {
        togglePlayPause();
        return {true, {}};
    }
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        seekBy(key == Qt::Key_Left ? -10 : 10);
        return {true, {}};
    }
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        showControls();
        return {true, QStringLiteral("player-play-pause")};
    }
    // A desktop keyboard has no channel keys: Page Up and Page Down zap too.
    if (key == Qt::Key_ChannelUp || key == Qt::Key_PageUp || labelSays(key, text, "channel up", "program up")) {
        requestZap(+1);
        return {true, {}};
    }
    if (key == Qt::Key_ChannelDown || key == Qt::Key_PageDown || labelSays(key, text, "channel down", "program down")) {
        requestZap(-1);
        return {true, {}};
    }
    return {false, {}};
}

QVariantMap VynFullscreenPlayerState::key(int key, const QString &text, bool isAutoRepeat, const QString &focused,
                                          bool rtl)
{
    // KeyResult is a plain struct that QML cannot read, so it is handed over as a map with the
    // same two fields.
    const KeyResult r = handleKey(key, text, isAutoRepeat, focused, rtl);
    return {{QStringLiteral("handled"), r.handled}, {QStringLiteral("focus"), r.focus}};
}
