#include "vyn_vod_player_state.h"

#include "vyn_async.h"
#include "vyn_error.h"
#include "vyn_keys.h"
#include "vyn_library.h"
#include "vyn_live_preferences.h"
#include "vyn_media_async.h"
#include "vyn_track_dialogs.h"
#include "vyn_translations.h"

#include <QCoroTimer>
#include <QJsonObject>
#include <QTimer>
#include <algorithm>

const QString VynVodPlayerState::pageFocusName = QStringLiteral("VYN VOD Player");
const QString VynVodPlayerState::returnName = QStringLiteral("VYN VOD Return");
const QString VynVodPlayerState::playName = QStringLiteral("VYN VOD Play");

namespace {
bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}
} // namespace

VynVodPlayerState::VynVodPlayerState(QObject *parent)
    : QObject(parent), m_trackPreferences(vynLiveStoredTrackPreferences)
{
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(hideDelayMs);
    connect(&m_hideTimer, &QTimer::timeout, this, &VynVodPlayerState::hide);
    m_saveTimer.setInterval(saveEveryMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &VynVodPlayerState::saveProgress);
}

VynVodPlayerState::~VynVodPlayerState()
{
    end();
}

VynLibrary *VynVodPlayerState::library() const
{
    return m_library ? m_library : VynLibrary::instance();
}

void VynVodPlayerState::setAddress(const QString &address)
{
    if (m_address == address)
        return;
    m_address = address;
    emit recordChanged();
}

void VynVodPlayerState::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit recordChanged();
}

void VynVodPlayerState::setKind(const QString &kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    emit recordChanged();
}

void VynVodPlayerState::setMedia(const QVariantMap &media)
{
    try {
        setMediaRecord(VynMedia::fromJson(QJsonObject::fromVariantMap(media)));
    } catch (...) {
        setMediaRecord(VynMedia{}); // a broken record plays without resume
    }
}

void VynVodPlayerState::setMediaRecord(const VynMedia &media)
{
    m_media = media;
    emit recordChanged();
}

void VynVodPlayerState::setLive(bool live)
{
    if (m_live == live)
        return;
    m_live = live;
    emit recordChanged();
}

void VynVodPlayerState::setView(QQuickItem *view)
{
    if (m_view == view)
        return;
    m_view = view;
    emit viewChanged();
}

void VynVodPlayerState::setTopmost(bool topmost)
{
    if (m_topmost == topmost)
        return;
    m_topmost = topmost;
    emit topmostChanged();
}

QStringList VynVodPlayerState::buttonNames() const
{
    QStringList row;
    if (!m_live)
        row << QStringLiteral("VYN VOD -30");
    row << playName;
    if (!m_live)
        row << QStringLiteral("VYN VOD +30");
    row << QStringLiteral("VYN VOD Subtitles") << QStringLiteral("VYN VOD Audio") << QStringLiteral("VYN VOD Volume");
    return row;
}

bool VynVodPlayerState::resumes(qint64 positionMs, qint64 durationMs)
{
    return positionMs > 5000 && positionMs < durationMs - 10000;
}

QString VynVodPlayerState::clock(qint64 ms)
{
    const qint64 s = std::max<qint64>(0, ms / 1000);
    const qint64 h = s / 3600, m = (s % 3600) / 60, sec = s % 60;
    const auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    if (h == 0)
        return two(m) + u':' + two(sec);
    return two(h) + u':' + two(m) + u':' + two(sec);
}

QString VynVodPlayerState::kindLabel() const
{
    return QStringLiteral("  •  ") + vynMediaKindLabel(m_kind);
}

void VynVodPlayerState::publishSession()
{
    if (!m_started || m_ended)
        return;
    VynNowPlayingInfo info;
    info.kind = m_kind == QLatin1String("EPISODE") ? VynNowPlayingInfo::Kind::Episode : VynNowPlayingInfo::Kind::Film;
    info.title = m_title;
    info.artUrl = m_media.image;
    info.canSeek = !m_live;
    VynNowPlaying::instance()->publish(this, this, info, m_controller);
}

void VynVodPlayerState::sessionPlay()
{
    if (m_controller && !m_controller->isDisposed() && !m_controller->status().playing)
        togglePlayPause();
}

void VynVodPlayerState::sessionPause()
{
    if (m_controller && !m_controller->isDisposed() && m_controller->status().playing)
        togglePlayPause();
}

void VynVodPlayerState::start()
{
    if (m_started)
        return;
    m_started = true;
    showControls();
    vynDetach(initialize());
}

QCoro::Task<> VynVodPlayerState::initialize()
{
    QPointer<VynVodPlayerState> guard(this);
    QPointer<PlayerController> controller = new PlayerController(m_address);
    m_controller = controller;
    emit controllerChanged();
    publishSession();
    m_tracks = new VynTracks(
        controller,
        [guard](const QString &text) {
            if (guard)
                guard->setSubtitleText(text);
        },
        m_trackPreferences, this);
    m_tracks->attach();
    m_controllerConnection =
        connect(controller, &PlayerController::statusChanged, this, &VynVodPlayerState::onControllerChanged);
    m_positionConnection =
        connect(controller, &PlayerController::positionChanged, this, &VynVodPlayerState::onPositionChanged);
    QPointer<VynTracks> tracks = m_tracks;
    try {
        co_await vynWithin(vynInitialized(controller), startLimitMs, QStringLiteral("Initialisation timed out"));
        if (!guard || m_ended)
            co_return;
        co_await controller->setLooping(false);
        co_await controller->setVolume(1.0);
        if (tracks)
            co_await tracks->preferences();
        if (!guard || m_ended)
            co_return;
        if (!m_live) {
            VynLibrary *lib = library();
            co_await controller->setPlaybackSpeed(lib ? lib->speed() : 1.0);
            if (!guard || m_ended)
                co_return;
            const auto before = lib ? lib->previous(m_media) : std::nullopt;
            if (before && resumes(before->position, controller->status().durationMs)) {
                // A film from a server without byte ranges cannot jump ahead of what has arrived:
                // it then starts from the beginning rather than not at all.
                try {
                    co_await controller->seekTo(before->position);
                } catch (const VynError &) {
                }
            }
        }
        if (!guard || m_ended)
            co_return;
        co_await controller->play();
        co_await QCoro::sleepFor(std::chrono::milliseconds(preferencesAgainMs));
        if (guard && tracks && !m_ended)
            co_await tracks->preferences();
        if (!guard || m_ended)
            co_return;
        m_ready = true;
        emit readyChanged();
        afterReady();
    } catch (...) {
        if (guard && !m_ended)
            showPlaybackError();
    }
}

void VynVodPlayerState::afterReady()
{
    emit pageFocusRequested();
    armHideTimer();
    saveProgress();
    m_saveTimer.start();
}

void VynVodPlayerState::saveProgress()
{
    VynLibrary *lib = library();
    if (!m_ready || !lib || !lib->isOpen())
        return;
    const VynMedia record = m_live ? m_media.progress(0, 0) : m_media.progress(m_position, m_duration);
    vynDetach(lib->record(record));
}

void VynVodPlayerState::onControllerChanged()
{
    if (!m_controller || m_ended)
        return;
    const PlayerStatus &s = m_controller->status();
    if (s.hasError()) {
        showPlaybackError();
        return;
    }
    const bool positionMoved = s.positionMs != m_position;
    const bool durationMoved = s.durationMs != m_duration;
    const bool playingMoved = s.playing != m_playing;
    const bool bufferingMoved = s.buffering != m_buffering;
    m_position = s.positionMs;
    m_duration = s.durationMs;
    m_playing = s.playing;
    m_buffering = s.buffering;
    if (s.size.width() > 0 && s.size.height() > 0) {
        const double ratio = double(s.size.width()) / s.size.height();
        if (ratio != m_aspectRatio) {
            m_aspectRatio = ratio;
            emit aspectRatioChanged();
        }
    }
    // While the controls are hidden only the buffering spinner changes what shows.
    if (bufferingMoved)
        emit bufferingChanged();
    if (!m_controlsVisible)
        return;
    if (positionMoved) {
        m_shownPosition = m_position;
        emit positionChanged();
    }
    if (durationMoved)
        emit durationChanged();
    if (playingMoved)
        emit playingChanged();
}

void VynVodPlayerState::onPositionChanged(qint64 positionMs)
{
    if (!m_controller || m_ended || positionMs == m_position)
        return;
    m_position = positionMs;
    // The seek bar and the clock show only with the controls; they catch up when those show. The
    // engine tells every frame: redrawing the controls that often would render the page twice per
    // frame, so they move in steps of a tenth of a second.
    if (m_controlsVisible && std::abs(m_position - m_shownPosition) >= shownPositionStepMs) {
        m_shownPosition = m_position;
        emit positionChanged();
    }
}

void VynVodPlayerState::showPlaybackError()
{
    const QString text = vynTranslate(QT_TRANSLATE_NOOP("Vyn", "Flux indisponible. Retour pour réessayer."),
                                      QStringLiteral("Stream unavailable. Go back to retry."));
    if (m_playbackError == text)
        return;
    m_playbackError = text;
    emit playbackErrorChanged();
}

void VynVodPlayerState::setControlsVisible(bool visible)
{
    if (m_controlsVisible == visible)
        return;
    m_controlsVisible = visible;
    emit controlsVisibleChanged();
    if (visible) {
        // What changed while hidden shows at once.
        m_shownPosition = m_position;
        emit positionChanged();
        emit durationChanged();
        emit playingChanged();
    }
}

void VynVodPlayerState::setSubtitleText(const QString &text)
{
    if (m_subtitleText == text)
        return;
    m_subtitleText = text;
    emit subtitleTextChanged();
}

void VynVodPlayerState::showControls()
{
    setControlsVisible(true);
    armHideTimer();
}

void VynVodPlayerState::armHideTimer()
{
    m_hideTimer.stop();
    if (!m_ended && m_dialogs == 0)
        m_hideTimer.start();
}

void VynVodPlayerState::hide()
{
    if (m_ended || m_returnFocused || !m_topmost || m_dialogs > 0)
        return;
    emit pageFocusRequested();
    setControlsVisible(false);
}

void VynVodPlayerState::runHideTimer()
{
    if (!m_hideTimer.isActive())
        return;
    m_hideTimer.stop();
    hide();
}

void VynVodPlayerState::togglePlayPause()
{
    showControls();
    if (!m_controller || m_controller->isDisposed())
        return;
    if (m_controller->status().playing)
        vynDetach(m_controller->pause());
    else
        vynDetach(m_controller->play());
}

void VynVodPlayerState::seekBy(int seconds)
{
    showControls();
    if (!m_live && m_duration > 0)
        seekTo(m_position + qint64(seconds) * 1000);
}

void VynVodPlayerState::seekTo(qint64 positionMs)
{
    if (m_live || m_duration <= 0 || !m_controller || m_controller->isDisposed())
        return;
    const qint64 target = std::clamp<qint64>(positionMs, 0, m_duration);
    // Shown at once: the next position tick may come after the next key press.
    m_position = target;
    m_shownPosition = target;
    emit positionChanged();
    vynDetach(seekOrStay(target));
}

QCoro::Task<> VynVodPlayerState::seekOrStay(qint64 positionMs)
{
    QPointer guard(this);
    QPointer<PlayerController> controller = m_controller;
    try {
        co_await controller->seekTo(positionMs);
    } catch (const VynError &) {
        if (!guard || !controller || controller != m_controller || m_ended)
            co_return;
        m_position = controller->status().positionMs;
        m_shownPosition = m_position;
        emit positionChanged();
    }
}

void VynVodPlayerState::openTrackDialog(bool audio)
{
    vynDetach(trackDialog(audio));
}

QCoro::Task<> VynVodPlayerState::trackDialog(bool audio)
{
    m_hideTimer.stop();
    ++m_dialogs;
    QPointer<VynVodPlayerState> guard(this);
    try {
        if (audio)
            co_await vynAudioDialog(m_view, m_tracks);
        else
            co_await vynSubtitleDialog(m_view, m_tracks);
    } catch (...) {
        // the dialog reports its own failures
    }
    if (!guard)
        co_return;
    --m_dialogs;
    emit focusRequested(audio ? QString::fromUtf8("VYN VOD Audio") : QString::fromUtf8("VYN VOD Subtitles"));
    showControls();
}

VynVodPlayerState::KeyResult VynVodPlayerState::handleKey(int key, bool isAutoRepeat, const QString &focused, bool rtl)
{
    Q_UNUSED(isAutoRepeat);
    const bool onPage = focused.isEmpty() || focused == pageFocusName;
    if (focused == returnName && key == Qt::Key_Down) {
        showControls();
        return {true, playName};
    }
    if (onPage) {
        if (isArrow(key) || vynIsActivateKey(key)) {
            showControls();
            return {true, playName};
        }
        return {};
    }
    if (key == Qt::Key_Up) {
        showControls();
        return {true, returnName};
    }
    showControls();
    QStringList row = buttonNames();
    if (rtl)
        std::reverse(row.begin(), row.end());
    const int at = row.indexOf(focused);
    if (at < 0 || (key != Qt::Key_Left && key != Qt::Key_Right))
        return {};
    const int next = key == Qt::Key_Left ? std::max(0, at - 1) : std::min(int(row.size()) - 1, at + 1);
    return {true, row.at(next)};
}

QVariantMap VynVodPlayerState::key(int key, bool isAutoRepeat, const QString &focused, bool rtl)
{
    const KeyResult r = handleKey(key, isAutoRepeat, focused, rtl);
    return {{QStringLiteral("handled"), r.handled}, {QStringLiteral("focus"), r.focus}};
}

void VynVodPlayerState::end()
{
    if (!m_started || m_ended)
        return;
    m_saveTimer.stop();
    saveProgress();
    m_ended = true;
    m_hideTimer.stop();
    if (m_tracks) {
        m_tracks->dispose();
        m_tracks->deleteLater();
    }
    m_tracks = nullptr;
    VynNowPlaying::instance()->withdraw(this);
    disconnect(m_controllerConnection);
    disconnect(m_positionConnection);
    m_controllerConnection = {};
    m_positionConnection = {};
    // No signal here: this also runs while the view is being torn down.
    QPointer<PlayerController> controller = m_controller;
    m_controller = nullptr;
    vynDetach([](QPointer<PlayerController> c) -> QCoro::Task<> {
        // Paused first so no sound runs on while the engine closes.
        try {
            if (c && !c->isDisposed())
                co_await c->pause();
        } catch (...) {
            // a failed stream has nothing to pause
        }
        co_await vynReleaseController(c);
    }(controller));
}
