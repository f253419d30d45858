#include "vyn_windows_video.h"
#include "vyn_engine_player.h"
#include "vyn_media_engine.h"
#include "vyn_media_log.h"
#include "vyn_video_output.h"

#include "vyn_async.h"
#include "vyn_error.h"
#include "vyn_stored_address.h"

#include <QPointer>
#include <QTimer>

namespace {
struct OutputLevel
{
    double level = 1;
    bool muted = false;
};
OutputLevel &outputLevel()
{
    static OutputLevel level;
    return level;
}
} // namespace

VynWindowsVideo::VynWindowsVideo(QObject *parent) : QObject(parent) {}

void VynWindowsVideo::setOutputLevel(double level, bool muted)
{
    outputLevel() = {std::clamp(level, 0.0, 1.0), muted};
    auto *backend = current();
    if (!backend)
        return;
    for (auto *player : std::as_const(backend->m_players))
        vynDetach(player->setOutputLevel(outputLevel().level, muted));
}

VynWindowsVideo::Activity VynWindowsVideo::activity() const
{
    Activity out = Activity::Idle;
    for (auto it = m_players.begin(); it != m_players.end(); ++it) {
        const VynEngineState &s = it.value()->state();
        if (!s.playing || s.completed || m_ended.contains(it.key()) || it.value()->isDisposed())
            continue;
        if (s.width > 0 && s.height > 0)
            return Activity::Picture;
        out = Activity::Sound;
    }
    return out;
}

// Clears the global pointer only if it still points here, so a backend installed later in its
// place stays installed.
VynWindowsVideo::~VynWindowsVideo()
{
    if (VynVideoBackend::instance() == this)
        VynVideoBackend::setInstance(nullptr);
}

// The engine check runs on every call, even when a backend is already installed. If a different
// kind of backend is installed, it is replaced. The static object is built once, so a later call
// puts the same backend, with its players, back in place.
void VynWindowsVideo::registerWith()
{
    VynMediaEngine::ensureInitialized();
    if (current())
        return;
    // Lives for the whole process, like the players it serves.
    static auto *backend = new VynWindowsVideo;
    VynVideoBackend::setInstance(backend);
}

VynWindowsVideo *VynWindowsVideo::current()
{
    return dynamic_cast<VynWindowsVideo *>(VynVideoBackend::instance());
}

// For id 7 this gives "VideoPlayer for textureId 7 is not found, Check if its disposed."
QString VynWindowsVideo::notFoundText(qint64 id)
{
    return QString::fromUtf8("VideoPlayer for textureId ") + QString::number(id)
           + QString::fromUtf8(" is not found, Check if its disposed.");
}

QCoro::Task<> VynWindowsVideo::init()
{
    QPointer guard(this);
    // A copy of the keys, because each dispose removes its id from the table being walked.
    const auto ids = m_players.keys();
    for (qint64 id : ids) {
        co_await dispose(id);
        // The backend itself may be destroyed while a dispose is suspended; from then on no member
        // may be touched.
        if (!guard)
            co_return;
    }
    m_players.clear();
    m_outputs.clear();
    m_channels.clear();
    m_subscriptions.clear();
}

QCoro::Task<qint64> VynWindowsVideo::create(VynDataSource source)
{
    // The address is checked before anything is built, so a refused source leaves no trace.
    QString uri;
    if (source.kind == VynDataSource::Kind::Asset) {
        uri = QString::fromUtf8("asset:///") + source.asset;
    } else {
        if (!source.uri)
            throw VynArgumentError(QString::fromUtf8("uri"), QString::fromUtf8("uri must not be null"));
        uri = *source.uri;
        // Addresses from playlists and servers: only the web's two schemes reach the engine.
        if (source.kind != VynDataSource::Kind::File && !vynIsPlayableAddress(uri))
            throw VynArgumentError(QString::fromUtf8("uri"), QString::fromUtf8("Adresse de lecture non prise en charge"));
    }

    auto *player = new VynEnginePlayer(this);
    const qint64 id = ++m_nextId;
    auto *output = new VynVideoOutput(player, this); // before the open: video needs the render context
    auto *channel = new VynPlayerEventChannel(this);
    m_players.insert(id, player);
    m_initialised.insert(id, std::make_shared<InitialisedSignal>());
    m_outputs.insert(id, output);
    m_channels.insert(id, channel);
    m_subscriptions.insert(id, {});
    startObservation(id);
    // Before the open: the first sound already comes at the user's volume.
    vynDetach(player->setOutputLevel(outputLevel().level, outputLevel().muted));

    if (!player->isValid() || !output->isValid())
    {
        auto e = VynPlayerEvent::of(VynPlayerEvent::Kind::Error);
        e.message = QString::fromUtf8("Lecteur vidéo indisponible");
        channel->send(e);
    }

    QPointer guard(this);
    QPointer<VynEnginePlayer> opening(player);
    // Addresses are kept with placeholders for the user name and password; this is the one place
    // the real values go back in, on the way into the engine.
    const QString opened = source.kind == VynDataSource::Kind::File ? uri : vynResolveAddress(uri);
    QString refused;
    try {
        co_await player->open(opened, source.httpHeaders);
    } catch (const VynError &e) {
        refused = e.message(); // names what mpv refused, never the address
    }
    if (!guard || !opening || m_players.value(id) != player)
        co_return id; // disposed while opening: nothing more to do
    if (!refused.isEmpty()) {
        // Told like any failure of the stream: the controller's initialise fails with it, and its
        // dispose takes the player down.
        qCWarning(vynMediaLog).noquote() << "open refused:" << refused;
        if (auto *channel = m_channels.value(id); channel && !channel->isClosed()) {
            auto e = VynPlayerEvent::of(VynPlayerEvent::Kind::Error);
            e.message = refused;
            channel->send(e);
        }
        co_return id;
    }
    m_opened.insert(id);
    if (m_notifiers.contains(id))
        runCheck(id); // the check may have been waiting for the open
    co_return id;
}

void VynWindowsVideo::startObservation(qint64 id)
{
    auto *player = m_players.value(id);
    if (!player || !m_initialised.contains(id) || !m_channels.contains(id) || !m_subscriptions.contains(id))
        return;
    if (!m_subscriptions[id].isEmpty())
        return;
    m_notifiers.insert(id, Observation{});
    auto &subs = m_subscriptions[id];

    subs << connect(player, &VynEnginePlayer::durationChanged, this, [this, id](qint64 durationMs) {
        // A film from a server without byte ranges may learn its length only once its cache holds
        // the whole file, after initialisation: the controller hears of it then.
        const auto signal = m_initialised.value(id);
        auto *channel = m_channels.value(id);
        if (signal && signal->completed && channel && !channel->isClosed()) {
            auto e = VynPlayerEvent::of(VynPlayerEvent::Kind::Duration);
            e.durationMs = durationMs;
            channel->send(e);
            return;
        }
        if (durationMs > 0 && m_notifiers.contains(id)) {
            m_notifiers[id].durationMs = durationMs;
            runCheck(id);
        }
    });
    subs << connect(player, &VynEnginePlayer::videoParamsChanged, this, [this, id](int width, int height) {
        if (!m_notifiers.contains(id))
            return;
        auto &o = m_notifiers[id];
        o.width = width;
        o.height = height;
        emit activityChanged();
        if (width > 0 && height > 0)
            runCheck(id);
    });
    subs << connect(player, &VynEnginePlayer::tracksChanged, this, [this, id](const VynEngineTracks &tracks) {
        // Only the two pseudo-tracks for video and at least one real audio track: audio-only media.
        if (tracks.video.size() == 2 && tracks.audio.size() > 2 && m_notifiers.contains(id)) {
            auto &o = m_notifiers[id];
            o.width = 0;
            o.height = 0;
            runCheck(id);
        }
    });
    subs << connect(player, &VynEnginePlayer::playingChanged, this, [this, id](bool playing) {
        emit activityChanged();
        auto e = VynPlayerEvent::of(VynPlayerEvent::Kind::PlayingState);
        e.playing = playing;
        sendAfterInitialised(id, e);
    });
    subs << connect(player, &VynEnginePlayer::positionChanged, this, [this, id](qint64 positionMs) {
        // Not held for initialisation like the others: a position from before it is stale by then.
        const auto signal = m_initialised.value(id);
        auto *channel = m_channels.value(id);
        if (!signal || !signal->completed || !channel || channel->isClosed())
            return;
        auto e = VynPlayerEvent::of(VynPlayerEvent::Kind::Position);
        e.positionMs = positionMs;
        channel->send(e);
    });
    subs << connect(player, &VynEnginePlayer::fileEnded, this, [this, id](int, int) {
        m_ended.insert(id);
        emit activityChanged();
    });
    subs << connect(player, &VynEnginePlayer::completedChanged, this, [this, id](bool completed) {
        emit activityChanged();
        if (completed)
            sendAfterInitialised(id, VynPlayerEvent::of(VynPlayerEvent::Kind::Completed));
    });
    subs << connect(player, &VynEnginePlayer::bufferingChanged, this, [this, id](bool buffering) {
        sendAfterInitialised(id, VynPlayerEvent::of(buffering ? VynPlayerEvent::Kind::BufferingStart : VynPlayerEvent::Kind::BufferingEnd));
    });
    subs << connect(player, &VynEnginePlayer::bufferChanged, this, [this, id](qint64 bufferMs) {
        auto e = VynPlayerEvent::of(VynPlayerEvent::Kind::BufferedRange);
        e.bufferedEndMs = bufferMs;
        sendAfterInitialised(id, e);
    });
    subs << connect(player, &VynEnginePlayer::audioOutputFailed, this, [this, id] {
        // Not held back either: it says nothing about the stream, only about this machine.
        auto *channel = m_channels.value(id);
        if (channel && !channel->isClosed())
            channel->send(VynPlayerEvent::of(VynPlayerEvent::Kind::AudioOutputUnavailable));
    });
    subs << connect(player, &VynEnginePlayer::errorOccurred, this, [this, id](const QString &text) {
        // Errors do not wait for initialisation.
        auto *channel = m_channels.value(id);
        if (channel && !channel->isClosed()) {
            auto e = VynPlayerEvent::of(VynPlayerEvent::Kind::Error);
            e.message = text;
            channel->send(e);
        }
    });
}

// Keeps the initialized event ahead of the others. Before it has been sent, events are queued on
// the signal; afterwards they go straight to the channel. An id already disposed has no signal, so
// its event is dropped.
void VynWindowsVideo::sendAfterInitialised(qint64 id, const VynPlayerEvent &event)
{
    const auto signal = m_initialised.value(id);
    if (!signal)
        return;
    if (!signal->completed) {
        signal->waiting.append(event);
        return;
    }
    auto *channel = m_channels.value(id);
    if (channel && !channel->isClosed())
        channel->send(event);
}

// Called whenever something it depends on changes, and returns until all of it is there, so
// callers need no order among themselves. The completed flag makes it send only once per id. Video
// of 1920 by 1080 is reported at once, even with duration 0. Audio with a duration of 180000 ms is
// also reported at once as 0 by 0. Audio with duration 0 first waits for the settle timer.
void VynWindowsVideo::runCheck(qint64 id)
{
    auto *channel = m_channels.value(id);
    const auto signal = m_initialised.value(id);
    auto *player = m_players.value(id);
    if (!m_opened.contains(id) || !channel || channel->isClosed() || !signal || signal->completed || !player
        || !m_notifiers.contains(id))
        return;
    Observation &o = m_notifiers[id];
    if (o.width < 0 || o.height < 0)
        return;
    const qint64 durationMs = player->state().durationMs;
    // Needs all three zeros. Later checks during the wait find the timer in the table and do not
    // restart it, so the delay counts from the first one.
    if (o.width == 0 && o.height == 0 && durationMs == 0 && !o.settled) {
        // A radio stream may still announce a duration; give it a moment.
        if (!m_settleTimers.contains(id)) {
            auto *timer = new QTimer(this);
            timer->setSingleShot(true);
            connect(timer, &QTimer::timeout, this, [this, id, timer] {
                // Acts on the table only if this timer is still the registered one.
                if (m_settleTimers.value(id) == timer) {
                    m_settleTimers.remove(id);
                    timer->deleteLater();
                }
                if (m_notifiers.contains(id)) {
                    // With settled set, the repeated check skips the waiting branch and reports
                    // duration 0.
                    m_notifiers[id].settled = true;
                    runCheck(id);
                }
            });
            m_settleTimers.insert(id, timer);
            timer->start(settleMs);
        }
        return;
    }
    // A duration that arrives during the wait leads here first, so the pending timer is dropped.
    if (auto *timer = m_settleTimers.take(id))
        timer->deleteLater();

    auto initialized = VynPlayerEvent::of(VynPlayerEvent::Kind::Initialized);
    initialized.durationMs = durationMs;
    initialized.size = QSize(o.width, o.height);
    channel->send(initialized);
    // Set only after the send, so an event raised during it through the queueing path joins the
    // queue instead of overtaking. The local shared pointer keeps the signal alive even if a
    // receiver disposes the id.
    signal->completed = true;
    // Held events follow, in the order they came.
    QPointer guard(this);
    while (guard && !signal->waiting.isEmpty()) {
        const VynPlayerEvent event = signal->waiting.takeFirst();
        // Looked up anew for each event, because handling the previous one may have disposed the
        // id; the rest is then taken off the queue unsent.
        auto *ch = m_channels.value(id);
        if (ch && !ch->isClosed())
            ch->send(event);
    }
}

VynPlayerEventChannel *VynWindowsVideo::videoEventsFor(qint64 id)
{
    auto *channel = m_channels.value(id);
    if (!channel)
        throw VynStateError(notFoundText(id));
    return channel;
}

QCoro::Task<> VynWindowsVideo::dispose(qint64 id)
{
    if (auto *timer = m_settleTimers.take(id))
        timer->deleteLater();
    m_opened.remove(id);
    m_notifiers.remove(id);
    const bool wasEnded = m_ended.remove(id);

    const auto signal = m_initialised.take(id);
    if (auto *channel = m_channels.value(id))
        channel->close();
    if (signal && !signal->completed) {
        signal->completed = true;
        signal->waiting.clear(); // the channel is closed: nothing of it is sent
    }

    for (const auto &connection : m_subscriptions.value(id))
        disconnect(connection);

    if (auto *player = m_players.take(id)) {
        QPointer guard(this);
        if (!wasEnded)
            emit activityChanged();
        co_await player->dispose();
        player->deleteLater();
        if (!guard)
            co_return;
    }

    if (auto *output = m_outputs.take(id))
        output->deleteLater();
    if (auto *channel = m_channels.take(id))
        channel->deleteLater();
    m_subscriptions.remove(id);
}

// Like the other playback calls below, this ignores an unknown id, so a late call after dispose is
// no error. Asking for events or a view throws instead.
QCoro::Task<> VynWindowsVideo::play(qint64 id)
{
    if (auto *player = m_players.value(id))
        co_await player->play();
}

QCoro::Task<> VynWindowsVideo::pause(qint64 id)
{
    if (auto *player = m_players.value(id))
        co_await player->pause();
}

QCoro::Task<> VynWindowsVideo::seekTo(qint64 id, qint64 positionMs)
{
    if (auto *player = m_players.value(id))
        co_await player->seek(positionMs);
}

QCoro::Task<> VynWindowsVideo::setVolume(qint64 id, double volume)
{
    // The caller's scale is multiplied by 100 for the engine: 0.5 becomes 50. No range is enforced
    // here.
    if (auto *player = m_players.value(id))
        co_await player->setVolume(volume * 100.0);
}

QCoro::Task<> VynWindowsVideo::setPlaybackSpeed(qint64 id, double rate)
{
    if (auto *player = m_players.value(id))
        co_await player->setRate(rate);
}

QCoro::Task<> VynWindowsVideo::setLooping(qint64 id, bool)
{
    // The application never loops; whatever is asked, looping stays off.
    if (auto *player = m_players.value(id))
        co_await player->setLoopNone();
}

// Returns 0 for an unknown id, which a caller can't tell from a player at its start.
QCoro::Task<qint64> VynWindowsVideo::getPosition(qint64 id)
{
    auto *player = m_players.value(id);
    co_return player ? player->state().positionMs : 0;
}

// Lists real tracks only. With "auto", "no", "1" and "2" in the player and "2" active, the result
// is "1" and "2", the second one selected. While the active track is "auto" itself, no entry is
// selected.
QCoro::Task<QList<VynAudioTrack>> VynWindowsVideo::getAudioTracks(qint64 id)
{
    QList<VynAudioTrack> out;
    auto *player = m_players.value(id);
    if (!player)
        co_return out;
    const auto &state = player->state();
    for (const VynEngineTrack &t : state.tracks.audio) {
        if (t.id == QLatin1String("auto") || t.id == QLatin1String("no"))
            continue;
        VynAudioTrack track;
        track.id = t.id;
        if (!t.title.isEmpty())
            track.label = t.title;
        if (!t.language.isEmpty())
            track.language = t.language;
        track.selected = t.id == state.audioTrack;
        out.append(track);
    }
    co_return out;
}

QCoro::Task<> VynWindowsVideo::selectAudioTrack(qint64 id, QString trackId)
{
    auto *player = m_players.value(id);
    if (!player)
        co_return;
    // Searches the player's full list, pseudo-tracks included, so "auto" is accepted if the player
    // lists it although the track list above leaves it out.
    bool found = false;
    for (const VynEngineTrack &t : player->state().tracks.audio)
        found = found || t.id == trackId;
    if (!found)
        throw VynStateError(QString::fromUtf8("No element"));
    co_await player->setAudioTrack(trackId);
}

VynVideoView VynWindowsVideo::buildView(qint64 id)
{
    auto *output = m_outputs.value(id);
    if (!output)
        throw VynStateError(notFoundText(id));
    return {output, VynVideoView::Fit::Contain};
}

VynEnginePlayer *VynWindowsVideo::playerFor(qint64 id) const { return m_players.value(id); }

QList<qint64> VynWindowsVideo::playerIds() const
{
    auto ids = m_players.keys();
    // The hash has no useful order; since ids only rise, sorting them gives the order of creation.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Shows whether teardown left anything behind: 0 after a complete dispose. While the open is
// pending the count is 6; the opened mark makes it 7, and a running settle timer 8.
int VynWindowsVideo::tablesHolding(qint64 id) const
{
    return int(m_players.contains(id)) + int(m_initialised.contains(id)) + int(m_outputs.contains(id))
           + int(m_channels.contains(id)) + int(m_subscriptions.contains(id)) + int(m_opened.contains(id))
           + int(m_notifiers.contains(id)) + int(m_settleTimers.contains(id));
}
