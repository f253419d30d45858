#include "vyn_player_controller.h"

#include "vyn_async.h"
#include "vyn_audio_output_notice.h"
#include "vyn_error.h"

#include <QCoroSignal>
#include <QGuiApplication>

namespace {
// Shared by the controllers of the process, so that the backend's init() is not repeated for each
// of them.
bool processInitDone = false;

QString disposedText() { return QString::fromUtf8("Lecteur fermé"); }
QString notInitializedText() { return QString::fromUtf8("Lecteur non initialisé"); }
} // namespace

PlayerController::PlayerController(const QString &url, QObject *parent)
    : PlayerController(VynDataSource::network(url), parent)
{
}

PlayerController::PlayerController(VynDataSource source, QObject *parent) : QObject(parent), m_source(std::move(source))
{
    m_source.httpHeaders.clear(); // the application never sends headers
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, &PlayerController::handleApplicationStateChanged);
}

PlayerController::~PlayerController()
{
    // A controller dropped without dispose must not leave its player running.
    if (m_created && !m_disposed) {
        // A destructor cannot await, so the task is detached.
        if (auto *b = backend())
            vynDetach(b->dispose(m_playerId));
    }
}

void PlayerController::resetProcessInitForTests() { processInitDone = false; }

VynVideoBackend *PlayerController::backend() const { return VynVideoBackend::instance(); }

void PlayerController::setStatus(const PlayerStatus &status)
{
    // The old status with the new position: if it equals the new status, nothing but the position
    // moved. Going from 1000 to 1250 ms while playing thus emits positionChanged alone and spares
    // observers of statusChanged an update on every tick.
    PlayerStatus withoutPosition = m_status;
    withoutPosition.positionMs = status.positionMs;
    const bool positionMoved = status.positionMs != m_status.positionMs;
    const bool otherMoved = !(withoutPosition == status);
    // Stored before the signals, so that their handlers read the new status.
    m_status = status;
    if (otherMoved)
        emit statusChanged();
    if (positionMoved)
        emit positionChanged(m_status.positionMs);
}

QCoro::Task<> PlayerController::initialize()
{
    QPointer guard(this);
    VynVideoBackend *b = backend();
    if (!b)
        throw VynStateError(QString::fromUtf8("Aucun moteur vidéo"));
    if (!processInitDone) {
        processInitDone = true;
        co_await b->init();
        if (!guard)
            co_return;
    }
    // Makes dispose() wait for createFinished, since there is no player id to dispose of until
    // create() returns.
    m_creating = true;
    qint64 id = -1;
    try {
        id = co_await b->create(m_source);
    } catch (...) {
        if (guard) {
            m_creating = false;
            // Emitted on failure too, or a waiting dispose() would never resume.
            emit createFinished();
        }
        throw;
    }
    // The controller was destroyed during create(). Its destructor saw no created player, so the
    // new one is disposed of here, using locals only.
    if (!guard) {
        vynDetach(b->dispose(id));
        co_return;
    }
    m_playerId = id;
    m_created = true;
    m_creating = false;
    emit createFinished();
    // A dispose() that already ran fails the start here; one that comes during the wait below
    // settles it with the same text.
    if (m_disposed)
        throw VynStateError(disposedText());

    m_channel = b->videoEventsFor(id);
    m_channel->listen(this, [this](const VynPlayerEvent &e) { onEvent(e); });
    // The flag is tested first because waiting for a signal that has already been emitted would
    // never end.
    if (!m_initSettled)
        co_await qCoro(this, &PlayerController::initializeSettled);
    if (!guard)
        co_return;
    // The error type tells the two failures apart: a state error for a closed controller, a
    // VynError for a stream that failed to start.
    if (m_initFailed && m_disposed)
        throw VynStateError(m_initError);
    if (m_initFailed)
        throw VynError(m_initError);
}

void PlayerController::onEvent(const VynPlayerEvent &event)
{
    if (m_disposed)
        return;
    PlayerStatus s = m_status;
    switch (event.kind) {
    case VynPlayerEvent::Kind::Initialized:
        s.durationMs = event.durationMs;
        s.size = event.size;
        s.initialized = true;
        s.errorDescription.reset();
        s.completed = false;
        setStatus(s);
        if (!m_initSettled) {
            m_initSettled = true;
            emit initializeSettled();
        }
        vynDetach(applyLooping());
        vynDetach(applyVolume());
        vynDetach(applyPlayPause());
        return;
    case VynPlayerEvent::Kind::Completed: {
        QPointer guard(this);
        vynDetach([](PlayerController *self, QPointer<PlayerController> g) -> QCoro::Task<> {
            co_await self->pause();
            if (g)
                co_await self->seekTo(self->m_status.durationMs);
        }(this, guard));
        s = m_status;
        s.completed = true;
        break;
    }
    case VynPlayerEvent::Kind::Duration:
        s.durationMs = event.durationMs;
        break;
    case VynPlayerEvent::Kind::BufferedRange:
        s.bufferedMs = {{0, event.bufferedEndMs}};
        break;
    case VynPlayerEvent::Kind::BufferingStart:
        s.buffering = true;
        break;
    case VynPlayerEvent::Kind::BufferingEnd:
        s.buffering = false;
        break;
    case VynPlayerEvent::Kind::PlayingState:
        s.playing = event.playing;
        if (event.playing)
            s.completed = false;
        break;
    case VynPlayerEvent::Kind::AudioOutputUnavailable:
        s.audioOutputUnavailable = true;
        VynAudioOutputNotice::instance()->report();
        break;
    case VynPlayerEvent::Kind::Position:
        // Followed only while playing: once paused (by the user, or at the end where the controller
        // put it at the duration) the position is the controller's own.
        if (m_status.initialized && m_status.playing)
            updatePosition(event.positionMs);
        return;
    case VynPlayerEvent::Kind::Error:
        {
            PlayerStatus failed = PlayerStatus::erroneous(event.message);
            // A fact about this machine, not the stream: it outlives the error, which it may explain.
            failed.audioOutputUnavailable = s.audioOutputUnavailable;
            setStatus(failed);
        }
        if (!m_initSettled) {
            m_initSettled = true;
            m_initFailed = true;
            m_initError = event.message;
            emit initializeSettled();
        }
        return;
    }
    setStatus(s);
}

QCoro::Task<> PlayerController::play()
{
    QPointer guard(this);
    // Play again from the start after the end. A stream without a length (duration zero) never ends.
    if (m_status.durationMs > 0 && m_status.positionMs >= m_status.durationMs) {
        co_await seekTo(0);
        if (!guard)
            co_return;
    }
    // Copied after the seek, which changes m_status. Before initialization this only records the
    // wish, and the Initialized event starts playback later.
    PlayerStatus s = m_status;
    s.playing = true;
    setStatus(s);
    co_await applyPlayPause();
}

QCoro::Task<> PlayerController::pause()
{
    PlayerStatus s = m_status;
    s.playing = false;
    setStatus(s);
    co_await applyPlayPause();
}

QCoro::Task<> PlayerController::applyPlayPause()
{
    if (!m_status.initialized || m_disposed)
        co_return;
    QPointer guard(this);
    VynVideoBackend *b = backend();
    if (m_status.playing) {
        co_await b->play(m_playerId);
        if (!guard || m_disposed)
            co_return;
        co_await applyPlaybackSpeed(); // the engine may have reset it while paused
    } else {
        co_await b->pause(m_playerId);
    }
}

QCoro::Task<> PlayerController::applyLooping()
{
    if (!m_status.initialized || m_disposed)
        co_return;
    co_await backend()->setLooping(m_playerId, m_looping);
}

QCoro::Task<> PlayerController::applyVolume()
{
    if (!m_status.initialized || m_disposed)
        co_return;
    co_await backend()->setVolume(m_playerId, m_status.volume);
}

QCoro::Task<> PlayerController::applyPlaybackSpeed()
{
    // A speed chosen while paused stays in the status and reaches the engine with the next play().
    if (!m_status.initialized || m_disposed || !m_status.playing)
        co_return; // setting a speed would start a paused engine
    co_await backend()->setPlaybackSpeed(m_playerId, m_status.playbackSpeed);
}

void PlayerController::updatePosition(qint64 positionMs)
{
    PlayerStatus s = m_status;
    // Clamped to a known length; a stream without a length (duration zero) keeps its real position,
    // or it could never be seen to advance.
    if (s.durationMs > 0 && positionMs > s.durationMs)
        positionMs = s.durationMs;
    s.positionMs = positionMs;
    // With a duration of 60000, a position of 60040 is cut to 60000 and counts as completed;
    // seeking back to 30000 clears the flag.
    s.completed = s.durationMs > 0 && positionMs >= s.durationMs;
    if (s == m_status)
        return;
    setStatus(s);
}

QCoro::Task<> PlayerController::seekTo(qint64 positionMs)
{
    if (m_disposed)
        co_return;
    // Without a known length there is no upper limit, and the backend gets the position as asked.
    if (m_status.durationMs > 0 && positionMs > m_status.durationMs)
        positionMs = m_status.durationMs;
    if (positionMs < 0)
        positionMs = 0;
    QPointer guard(this);
    co_await backend()->seekTo(m_playerId, positionMs);
    // Updated here rather than left to a Position event, since those are ignored while paused.
    if (guard && !m_disposed)
        updatePosition(positionMs);
}

QCoro::Task<> PlayerController::setVolume(double volume)
{
    PlayerStatus s = m_status;
    // Out-of-range values are limited, not refused: 1.5 is stored as 1.0.
    s.volume = std::clamp(volume, 0.0, 1.0);
    setStatus(s);
    co_await applyVolume();
}

QCoro::Task<> PlayerController::setPlaybackSpeed(double speed)
{
    // Written as a negation so that NaN is refused too; a test for speed <= 0 would let it
    // through.
    if (!(speed > 0))
        throw VynArgumentError(QString::fromUtf8("speed"), QString::fromUtf8("La vitesse doit être positive"));
    PlayerStatus s = m_status;
    s.playbackSpeed = speed;
    setStatus(s);
    co_await applyPlaybackSpeed();
}

QCoro::Task<> PlayerController::setLooping(bool looping)
{
    m_looping = looping;
    co_await applyLooping();
}

// Asks the backend for the position instead of reading the status, and gives none before creation
// or after disposal.
QCoro::Task<std::optional<qint64>> PlayerController::position()
{
    if (m_disposed || !m_created)
        co_return std::nullopt;
    co_return co_await backend()->getPosition(m_playerId);
}

QCoro::Task<QList<VynAudioTrack>> PlayerController::getAudioTracks()
{
    if (m_disposed)
        throw VynStateError(disposedText());
    // Asking for tracks too early gives an empty list, whereas selecting one too early is an
    // error.
    if (!m_status.initialized)
        co_return {};
    co_return co_await backend()->getAudioTracks(m_playerId);
}

QCoro::Task<> PlayerController::selectAudioTrack(QString trackId)
{
    if (m_disposed)
        throw VynStateError(disposedText());
    if (!m_status.initialized)
        throw VynStateError(notInitializedText());
    co_await backend()->selectAudioTrack(m_playerId, trackId);
}

QCoro::Task<> PlayerController::dispose()
{
    QPointer guard(this);
    if (m_creating) {
        co_await qCoro(this, &PlayerController::createFinished);
        if (!guard)
            co_return;
    }
    // Tested after the wait, so that of several calls held up by create() only one goes on.
    if (m_disposed)
        co_return;
    // Set before anything is announced or awaited, so that late events and apply steps stop at
    // their own checks.
    m_disposed = true;
    if (m_channel)
        m_channel->cancelListen();
    if (!m_initSettled) {
        // An initialise still waiting fails instead of waiting forever.
        m_initSettled = true;
        m_initFailed = true;
        m_initError = disposedText();
        emit initializeSettled();
    }
    // Emitted directly because m_status itself has not changed, and setStatus() would stay silent.
    emit statusChanged();
    if (m_created && backend())
        co_await backend()->dispose(m_playerId);
}

VynVideoView PlayerController::view() const
{
    if (!backend())
        throw VynStateError(QString::fromUtf8("Aucun moteur vidéo"));
    return backend()->buildView(m_playerId);
}

void PlayerController::handleApplicationStateChanged(Qt::ApplicationState state)
{
    if (m_disposed)
        return;
    // Merely becoming inactive, as when another window takes the focus, does not pause playback.
    if (state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended) {
        m_wasPlayingBeforePause = m_status.playing;
        if (m_status.playing)
            vynDetach(pause());
    } else if (m_wasPlayingBeforePause) {
        // Cleared before playing, so that a later state change does not restart a video the user
        // has paused since.
        m_wasPlayingBeforePause = false;
        vynDetach(play());
    }
}

// These three start the action without waiting, for callers that cannot await a task.
void PlayerController::playLater() { vynDetach(play()); }
void PlayerController::pauseLater() { vynDetach(pause()); }
void PlayerController::seekLater(qint64 positionMs) { vynDetach(seekTo(positionMs)); }

QCoro::Task<> vynReleaseController(QPointer<PlayerController> controller)
{
    if (!controller)
        co_return;
    try {
        co_await controller->dispose();
    } catch (...) {
        // the engine may already have lost the player; the controller goes all the same
    }
    if (controller)
        controller->deleteLater();
}
