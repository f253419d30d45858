#include "vyn_vod_player_state.h"

#include "vyn_async.h"
#include "vyn_clock.h"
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
const QString VynVodPlayerState::seekName = QStringLiteral("VYN VOD Seek");
const QString VynVodPlayerState::replayName = QStringLiteral("VYN VOD Replay");
const QString VynVodPlayerState::nextName = QStringLiteral("VYN VOD Next");

namespace {
bool isHorizontal(int key) { return key == Qt::Key_Left || key == Qt::Key_Right; }
} // namespace

VynVodPlayerState::VynVodPlayerState(QObject *parent)
    : QObject(parent), m_trackPreferences(vynLiveStoredTrackPreferences)
{
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(hideDelayMs);
    connect(&m_hideTimer, &QTimer::timeout, this, &VynVodPlayerState::hide);
    m_saveTimer.setInterval(saveEveryMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &VynVodPlayerState::saveProgress);
    m_countdownTimer.setInterval(1000);
    connect(&m_countdownTimer, &QTimer::timeout, this, &VynVodPlayerState::runCountdownTick);
}

VynVodPlayerState::~VynVodPlayerState()
{
    // Does nothing if start() never ran or end() was already called.
    end();
}

VynLibrary *VynVodPlayerState::library() const
{
    // A library given through setLibrary() wins over the process-wide one. Callers here still test
    // the result for null.
    return m_library ? m_library : VynLibrary::instance();
}

void VynVodPlayerState::setAddress(const QString &address)
{
    if (m_address == address)
        return;
    // Read once, when initialize() creates the controller; a later change does not reach a running
    // playback.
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
    // Unlike the other setters this one does not compare, so recordChanged goes out on each call.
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

namespace {
QVariantList mediaList(const QList<VynMedia> &records)
{
    QVariantList list;
    for (const VynMedia &m : records)
        list.append(m.toJson().toVariantMap());
    return list;
}

// Records read in order, up to the first broken one: a series goes no further than that.
QList<VynMedia> mediaRecords(const QVariantList &list)
{
    QList<VynMedia> records;
    for (const QVariant &v : list) {
        try {
            records.append(VynMedia::fromJson(QJsonObject::fromVariantMap(v.toMap())));
        } catch (...) {
            break;
        }
    }
    return records;
}
} // namespace

QVariantList VynVodPlayerState::following() const { return mediaList(m_following); }

void VynVodPlayerState::setFollowing(const QVariantList &following) { setFollowingRecords(mediaRecords(following)); }

QVariantList VynVodPlayerState::preceding() const { return mediaList(m_preceding); }

void VynVodPlayerState::setPreceding(const QVariantList &preceding)
{
    // Read from the nearest back: a broken record stops the way back there.
    QVariantList reversed(preceding.crbegin(), preceding.crend());
    QList<VynMedia> records = mediaRecords(reversed);
    std::reverse(records.begin(), records.end());
    m_preceding = records;
    emit followingChanged();
    publishSession();
}

void VynVodPlayerState::setFollowingRecords(const QList<VynMedia> &following)
{
    m_following = following;
    emit followingChanged();
}

bool VynVodPlayerState::paused() const { return m_ready && !m_playing && !m_finished && m_playbackError.isEmpty(); }

int VynVodPlayerState::arrowSeekStepS(qint64 heldMs)
{
    if (heldMs < 1000)
        return 10;
    if (heldMs < 2000)
        return 30;
    return 60;
}

bool VynVodPlayerState::resumes(qint64 positionMs, qint64 durationMs)
{
    // Both bounds are strict. For a 60 000 ms stream, positions from 5 001 to 49 999 resume; the
    // rest start from the beginning. A duration of 0 never resumes.
    return positionMs > 5000 && positionMs < durationMs - 10000;
}

QString VynVodPlayerState::clock(qint64 ms)
{
    // Milliseconds are cut off, not rounded: 65 999 gives 65 s and "01:05". 3 725 000 gives 3 725
    // s, so h = 1, m = 125 / 60 = 2 and sec = 5, shown as "01:02:05".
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
    info.canStep = !m_following.isEmpty();
    info.canStepBack = !m_preceding.isEmpty();
    VynNowPlaying::instance()->publish(this, this, info, m_controller);
}

bool VynVodPlayerState::sessionStep(int delta)
{
    // The desktop's Next and Previous are the next and the previous episode.
    if (m_ended || delta == 0 || (delta > 0 ? m_following.isEmpty() : m_preceding.isEmpty()))
        return false;
    if (delta > 0)
        playNext();
    else
        playPrevious();
    return true;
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
    // QCoro tasks run at once up to their first suspension, so m_controller is already set when
    // start() returns.
    vynDetach(initialize());
}

QCoro::Task<> VynVodPlayerState::initialize()
{
    QPointer<VynVodPlayerState> guard(this);
    const int generation = m_generation;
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
        if (!guard || stale(generation))
            co_return;
        co_await controller->setLooping(false);
        co_await controller->setVolume(1.0);
        if (tracks)
            co_await tracks->preferences();
        if (!guard || stale(generation))
            co_return;
        if (!m_live) {
            VynLibrary *lib = library();
            co_await controller->setPlaybackSpeed(lib ? lib->speed() : 1.0);
            if (!guard || stale(generation))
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
        if (!guard || stale(generation))
            co_return;
        co_await controller->play();
        co_await QCoro::sleepFor(std::chrono::milliseconds(preferencesAgainMs));
        if (guard && tracks && !stale(generation))
            co_await tracks->preferences();
        if (!guard || stale(generation))
            co_return;
        m_ready = true;
        emit readyChanged();
        afterReady();
    } catch (...) {
        if (guard && !stale(generation))
            showPlaybackError();
    }
}

void VynVodPlayerState::afterReady()
{
    // The controls are up while it starts: the next key acts on play/pause.
    if (m_controlsVisible)
        emit focusRequested(playName);
    armHideTimer();
    saveProgress();
    m_saveTimer.start();
}

void VynVodPlayerState::saveProgress()
{
    VynLibrary *lib = library();
    // Before m_ready the cached position may still be 0, and recording it could replace the
    // position to resume from.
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
    // While the controls are hidden only the buffering spinner and the pause sign change what shows.
    if (bufferingMoved)
        emit bufferingChanged();
    if (playingMoved)
        emit playingChanged();
    // The end is met once per arrival there: a status that still says so after "Revoir" (until the
    // engine plays again) does not bring the panel back.
    const bool completedNow = s.completed && !m_completed;
    m_completed = s.completed;
    if (completedNow && m_ready && !m_live && !m_finished) {
        onCompleted();
        return;
    }
    if (!m_controlsVisible)
        return;
    if (positionMoved) {
        m_shownPosition = m_position;
        emit positionChanged();
    }
    if (durationMoved)
        emit durationChanged();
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
        // Measured from the last shown value, not the last tick: from 5 000, ticks at 5 016 and 5
        // 083 are only stored, and 5 100 is emitted. The absolute difference lets a backward jump
        // show as well.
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
    emit playingChanged(); // no pause sign over the error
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
        // Controls that show take the focus, or the next key would only go to find one.
        if (m_pageFocused && m_ready && !m_finished)
            emit focusRequested(playName);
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
    // Stopping first restarts the full delay on each call. With a dialog open the timer stays off
    // until trackDialog() calls showControls().
    m_hideTimer.stop();
    if (!m_ended && m_dialogs == 0)
        m_hideTimer.start();
}

QString VynVodPlayerState::restingFocus() const
{
    if (!m_finished)
        return pageFocusName;
    return m_countdown > 0 ? nextName : replayName;
}

void VynVodPlayerState::hide()
{
    if (m_ended || m_returnFocused || !m_topmost || m_dialogs > 0)
        return;
    if (restingFocus() == pageFocusName)
        emit pageFocusRequested();
    else
        emit focusRequested(restingFocus());
    setControlsVisible(false);
}

void VynVodPlayerState::runHideTimer()
{
    if (!m_hideTimer.isActive())
        return;
    m_hideTimer.stop();
    hide();
}

void VynVodPlayerState::setFinished(bool finished)
{
    if (m_finished == finished)
        return;
    m_finished = finished;
    if (!finished && m_countdown > 0) {
        m_countdownTimer.stop();
        m_countdown = 0;
        emit countdownChanged();
    }
    emit finishedChanged();
    emit playingChanged(); // the pause sign gives way to the panel, and back
}

void VynVodPlayerState::onCompleted()
{
    saveProgress();
    m_hideTimer.stop();
    setFinished(true);
    if (!m_following.isEmpty()) {
        m_countdown = countdownS;
        emit countdownChanged();
        m_countdownTimer.start();
    }
    setControlsVisible(false);
    emit focusRequested(restingFocus());
}

void VynVodPlayerState::runCountdownTick()
{
    if (m_countdown <= 0)
        return;
    --m_countdown;
    emit countdownChanged();
    if (m_countdown == 0) {
        m_countdownTimer.stop();
        playNext();
    }
}

void VynVodPlayerState::cancelNext()
{
    if (m_countdown <= 0)
        return;
    m_countdownTimer.stop();
    m_countdown = 0;
    emit countdownChanged();
    emit focusRequested(replayName);
}

bool VynVodPlayerState::back()
{
    if (m_countdown <= 0)
        return false;
    cancelNext();
    return true;
}

void VynVodPlayerState::replay()
{
    if (!m_controller || m_controller->isDisposed() || m_live || m_duration <= 0)
        return;
    setFinished(false);
    m_position = m_shownPosition = 0;
    emit positionChanged();
    showControls();
    emit focusRequested(playName); // the panel went with the focus
    // In the engine's order: the controller's own steps at the end (pause, then a seek to the end)
    // may still be under way, and a seek sent before theirs would be undone by it.
    vynDetach([](QPointer<PlayerController> c) -> QCoro::Task<> {
        try {
            if (c)
                co_await c->pause();
            if (c)
                co_await c->seekTo(0);
            if (c)
                co_await c->play();
        } catch (...) {
            // a stream that fails now shows its error through the status
        }
    }(m_controller));
}

void VynVodPlayerState::playNext()
{
    if (m_following.isEmpty() || m_ended)
        return;
    m_preceding.append(m_media);
    switchTo(m_following.takeFirst());
}

void VynVodPlayerState::playPrevious()
{
    if (m_preceding.isEmpty() || m_ended)
        return;
    m_following.prepend(m_media);
    switchTo(m_preceding.takeLast());
}

void VynVodPlayerState::switchTo(const VynMedia &next)
{
    emit pageFocusRequested(); // the panel goes; the controls of the next episode take it once it plays
    stopPlayback();
    ++m_generation;
    m_started = false;
    m_ready = false;
    m_playbackError.clear();
    m_position = m_duration = m_shownPosition = 0;
    m_playing = m_buffering = false;
    m_subtitleText.clear();
    m_finished = false;
    m_completed = false;
    m_countdown = 0;
    m_address = next.url;
    m_title = next.title;
    m_kind = next.kind;
    m_media = next;
    emit recordChanged();
    emit followingChanged();
    emit readyChanged();
    emit playbackErrorChanged();
    emit positionChanged();
    emit durationChanged();
    emit playingChanged();
    emit subtitleTextChanged();
    emit finishedChanged();
    emit countdownChanged();
    start();
}

void VynVodPlayerState::togglePlayPause()
{
    showControls();
    if (!m_controller || m_controller->isDisposed())
        return;
    if (m_finished) {
        // At the end "play" means what the panel offers first.
        if (m_countdown > 0)
            playNext();
        else
            replay();
        return;
    }
    if (m_controller->status().playing)
        vynDetach(m_controller->pause());
    else
        vynDetach(m_controller->play());
}

void VynVodPlayerState::seekBy(int seconds)
{
    showControls();
    // Presses add up because seekTo() updates m_position at once: two +30 s steps from 60 000
    // reach 120 000.
    if (!m_live && m_duration > 0)
        seekTo(m_position + qint64(seconds) * 1000);
}

void VynVodPlayerState::arrowSeek(int key, bool isAutoRepeat, bool rtl)
{
    const qint64 now = VynClock::nowMs();
    if (!isAutoRepeat || key != m_heldKey) {
        m_heldKey = key;
        m_heldSinceMs = now;
    }
    const int step = arrowSeekStepS(now - m_heldSinceMs);
    // The time bar runs from the start edge: from the right in a mirrored layout.
    const bool forward = (key == Qt::Key_Right) != rtl;
    seekBy(forward ? step : -step);
}

void VynVodPlayerState::seekTo(qint64 positionMs)
{
    if (m_live || m_duration <= 0 || !m_controller || m_controller->isDisposed())
        return;
    const qint64 target = std::clamp<qint64>(positionMs, 0, m_duration);
    // Leaving the end by seeking back closes the end panel; the film goes on when played.
    if (target < m_duration && m_finished) {
        setFinished(false);
        showControls();
        emit focusRequested(seekName); // the panel went with the focus
    }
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
    // A count rather than a flag, so overlapping dialogs keep the controls up until the last one
    // closes.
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
    // Must come before showControls(), since armHideTimer() does not start the timer while the
    // count is above zero.
    --m_dialogs;
    emit focusRequested(audio ? QString::fromUtf8("VYN VOD Audio") : QString::fromUtf8("VYN VOD Subtitles"));
    showControls();
}

VynVodPlayerState::KeyResult VynVodPlayerState::handleKey(int key, bool isAutoRepeat, const QString &focused, bool rtl)
{
    const bool onPage = focused.isEmpty() || focused == pageFocusName;
    const bool seekable = !m_live && m_duration > 0 && !m_finished;
    if (onPage) {
        // No control in use (the controls hidden, or not yet taken): the key acts and the controls
        // show with the focus where it went on.
        if (isHorizontal(key) && seekable) {
            arrowSeek(key, isAutoRepeat, rtl);
            return {true, seekName};
        }
        if (vynIsActivateKey(key)) {
            if (!isAutoRepeat) {
                if (m_countdown > 0) {
                    playNext();
                    return {true, {}};
                }
                togglePlayPause();
            }
            return {true, m_finished ? restingFocus() : playName};
        }
        if (isHorizontal(key) || key == Qt::Key_Up || key == Qt::Key_Down) {
            showControls();
            if (m_finished)
                return {true, restingFocus()};
            return {true, key == Qt::Key_Down && seekable ? seekName : playName};
        }
        return {};
    }
    // The end panel stands alone: its keys do not bring the controls over it.
    if (!m_finished)
        showControls();
    if (focused == seekName && isHorizontal(key)) {
        if (seekable)
            arrowSeek(key, isAutoRepeat, rtl);
        return {true, {}};
    }
    // The return button, alone in its corner, and the time bar, as wide as the page, are nearest to
    // whatever lies in line with them: Down from the one and Up from the other go to the main control.
    if ((focused == returnName && key == Qt::Key_Down) || (focused == seekName && key == Qt::Key_Up))
        return {true, m_finished ? restingFocus() : playName};
    // Every other move follows the layout (the view's focus navigator); the controls take OK.
    return {};
}

QVariantMap VynVodPlayerState::key(int key, bool isAutoRepeat, const QString &focused, bool rtl)
{
    const KeyResult r = handleKey(key, isAutoRepeat, focused, rtl);
    return {{QStringLiteral("handled"), r.handled}, {QStringLiteral("focus"), r.focus}};
}

void VynVodPlayerState::stopPlayback()
{
    m_saveTimer.stop();
    saveProgress();
    m_hideTimer.stop();
    m_countdownTimer.stop();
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

void VynVodPlayerState::end()
{
    if (!m_started || m_ended)
        return;
    stopPlayback();
    m_ended = true;
}
