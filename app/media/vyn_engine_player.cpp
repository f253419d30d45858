#include "vyn_engine_player.h"
#include "vyn_media_engine.h"
#include "vyn_media_log.h"
#include "vyn_memory.h"

#include <QUrl>
#include <algorithm>
#include <utility>
#include <QVariant>
#include <mpv/client.h>

#include "vyn_redact.h"

namespace {
enum Changed : quint32 {
    ChPlaying = 1 << 0,
    ChCompleted = 1 << 1,
    ChDuration = 1 << 2,
    ChBuffering = 1 << 3,
    ChBuffer = 1 << 4,
    ChVideo = 1 << 5,
    ChTracks = 1 << 6,
    ChSubtitle = 1 << 7,
    ChPosition = 1 << 8,
};

// The observed properties; each one's id is its reply id with mpv, so a change is dispatched without
// comparing names. Only what the player reads is observed: every observed property costs an event
// whenever it changes.
enum class Observed : quint64 {
    Pause,
    TimePos,
    Duration,
    Seekable,
    PausedForCache,
    DemuxerCacheTime,
    DemuxerCacheState,
    EofReached,
    VideoParams,
    TrackList,
    SubText,
};
struct ObservedProperty
{
    Observed id;
    const char *name;
    mpv_format format;
};
const ObservedProperty observedProperties[] = {
    {Observed::Pause, "pause", MPV_FORMAT_FLAG},
    {Observed::TimePos, "time-pos", MPV_FORMAT_DOUBLE},
    {Observed::Duration, "duration", MPV_FORMAT_DOUBLE},
    {Observed::Seekable, "seekable", MPV_FORMAT_FLAG},
    {Observed::PausedForCache, "paused-for-cache", MPV_FORMAT_FLAG},
    {Observed::DemuxerCacheTime, "demuxer-cache-time", MPV_FORMAT_DOUBLE},
    {Observed::DemuxerCacheState, "demuxer-cache-state", MPV_FORMAT_NODE},
    {Observed::EofReached, "eof-reached", MPV_FORMAT_FLAG},
    {Observed::VideoParams, "video-params", MPV_FORMAT_NODE},
    {Observed::TrackList, "track-list", MPV_FORMAT_NODE},
    {Observed::SubText, "sub-text", MPV_FORMAT_STRING},
};

// Options every instance starts with. "vo" is "libmpv": the picture reaches the screen through the
// engine's own output (render API), never through a window of mpv's.
const char *const initialOptions[][2] = {
    {"config", "no"},
    {"load-scripts", "no"},
    {"ytdl", "no"}, // otherwise every failed HTTP open runs an external downloader
    {"input-default-bindings", "no"},
    {"input-vo-keyboard", "no"},
    {"terminal", "no"},
    {"vid", "no"},
    {"idle", "yes"},
    {"pause", "yes"},
    {"keep-open", "yes"},
    {"audio-display", "no"},
    {"network-timeout", "5"},
    {"cache", "yes"},
    // Playback starts once a second is buffered (mpv's cache-pause-wait), as it resumes after running
    // dry. Started at once, a stream sent at its own pace (a live channel) plays its first burst
    // out, runs dry a second or two later and freezes for the second the cache takes to refill.
    {"cache-pause-initial", "yes"},
    {"cache-on-disk", "yes"},
    {"demuxer-max-bytes", "67108864"},
    {"demuxer-max-back-bytes", "67108864"},
    {"demuxer-lavf-o", "seg_max_retry=5,strict=experimental,allowed_extensions=ALL,"
                       "protocol_whitelist=[http,https,tcp,tls,crypto]"}, // a remote playlist may not reach local files
    {"tls-verify", "yes"},
    {"hr-seek", "yes"},
    {"hr-seek-framedrop", "no"},
    {"scale", "bilinear"},
    {"dscale", "bilinear"},
    {"dither", "no"},
    {"correct-downscaling", "no"},
    {"linear-downscaling", "no"},
    {"sigmoid-upscaling", "no"},
    {"hdr-compute-peak", "no"},
    {"subs-with-matching-audio", "yes"},
    {"sub-ass", "no"},
    {"sub-visibility", "no"}, // the view draws the subtitle text itself
    {"secondary-sub-visibility", "no"},
    {"osc", "no"},
    {"osd-level", "0"},
    {"vo", "libmpv"},
};

QVariant nodeToVariant(const mpv_node *node)
{
    switch (node->format) {
    case MPV_FORMAT_STRING:
        return QString::fromUtf8(node->u.string);
    case MPV_FORMAT_FLAG:
        return bool(node->u.flag);
    case MPV_FORMAT_INT64:
        return qint64(node->u.int64);
    case MPV_FORMAT_DOUBLE:
        return node->u.double_;
    case MPV_FORMAT_NODE_ARRAY: {
        QVariantList list;
        for (int i = 0; i < node->u.list->num; ++i)
            list.append(nodeToVariant(&node->u.list->values[i]));
        return list;
    }
    case MPV_FORMAT_NODE_MAP: {
        QVariantMap map;
        for (int i = 0; i < node->u.list->num; ++i)
            map.insert(QString::fromUtf8(node->u.list->keys[i]), nodeToVariant(&node->u.list->values[i]));
        return map;
    }
    default:
        return {};
    }
}

QList<QPair<QByteArray, QByteArray>> &extraOptions()
{
    static QList<QPair<QByteArray, QByteArray>> options;
    return options;
}

qint64 secondsToMs(double s) { return s > 0 ? qint64(s * 1000.0 + 0.5) : 0; }

// The value of `key` in an mpv map node, or null.
const mpv_node *mapValue(const mpv_node *map, const char *key)
{
    if (!map || map->format != MPV_FORMAT_NODE_MAP)
        return nullptr;
    for (int i = 0; i < map->u.list->num; ++i)
        if (qstrcmp(map->u.list->keys[i], key) == 0)
            return &map->u.list->values[i];
    return nullptr;
}

// Whether "demuxer-cache-state" says the demuxer has read the stream to its end.
bool cacheReachedEnd(const mpv_node *state)
{
    const mpv_node *eof = mapValue(state, "eof");
    return eof && eof->format == MPV_FORMAT_FLAG && eof->u.flag;
}

// A seek this close to a cached range's edge still lands in it (timestamps of the edges are frames).
constexpr qint64 cacheEdgeSlackMs = 100;
// How far a live stream's running end may stand ahead of its cache's end when both are read.
constexpr qint64 runningEndSlackMs = 1000;

// One observed value as mpv hands it over; an absent value (or one of another format) reads as
// false, zero, empty.
struct PropertyValue
{
    const mpv_event_property *prop;
    bool holds(mpv_format format) const { return prop->format == format && prop->data; }
    bool flag() const { return holds(MPV_FORMAT_FLAG) && *static_cast<int *>(prop->data); }
    double number() const { return holds(MPV_FORMAT_DOUBLE) ? *static_cast<double *>(prop->data) : 0.0; }
    QString text() const
    {
        return holds(MPV_FORMAT_STRING) ? QString::fromUtf8(*static_cast<char **>(prop->data)) : QString();
    }
    const mpv_node *node() const { return holds(MPV_FORMAT_NODE) ? static_cast<mpv_node *>(prop->data) : nullptr; }
};

// Stores a new value and marks what changed, only when it differs.
template <typename T> void assign(T &field, const T &value, quint32 bit, quint32 &changed)
{
    if (field == value)
        return;
    field = value;
    changed |= bit;
}

// The display size from "video-params"; -1 for what is not known yet.
std::pair<int, int> displaySize(const mpv_node *params)
{
    if (!params)
        return {-1, -1};
    const QVariantMap map = nodeToVariant(params).toMap();
    const QString dw = QString::fromUtf8("dw"), dh = QString::fromUtf8("dh");
    return {map.contains(dw) ? map.value(dw).toInt() : -1, map.contains(dh) ? map.value(dh).toInt() : -1};
}

// The tracks of "track-list", each list headed by "auto" and "no", and the selected audio and
// subtitle tracks ("no" when none is).
void readTrackList(const mpv_node *list, VynEngineState &state)
{
    VynEngineTracks tracks;
    for (auto *kind : {&tracks.video, &tracks.audio, &tracks.subtitle}) {
        kind->append({QString::fromUtf8("auto"), {}, {}});
        kind->append({QString::fromUtf8("no"), {}, {}});
    }
    QString audio = QString::fromUtf8("no"), sub = QString::fromUtf8("no");
    const QVariantList entries = list ? nodeToVariant(list).toList() : QVariantList();
    for (const QVariant &v : entries) {
        const QVariantMap t = v.toMap();
        const QString type = t.value(QString::fromUtf8("type")).toString();
        const VynEngineTrack track{t.value(QString::fromUtf8("id")).toString(), t.value(QString::fromUtf8("title")).toString(),
                                   t.value(QString::fromUtf8("lang")).toString()};
        const bool selected = t.value(QString::fromUtf8("selected")).toBool();
        if (type == QLatin1String("video")) {
            tracks.video.append(track);
        } else if (type == QLatin1String("audio")) {
            tracks.audio.append(track);
            if (selected)
                audio = track.id;
        } else if (type == QLatin1String("sub")) {
            tracks.subtitle.append(track);
            if (selected)
                sub = track.id;
        }
    }
    state.tracks = tracks;
    state.audioTrack = audio;
    state.subtitleTrack = sub;
}

} // namespace

VynEnginePlayer::VynEnginePlayer(QObject *parent) : QObject(parent)
{
    vynLimitHeapRetention(); // before the instance's threads make heaps of their own
    mpv_handle *h = mpv_create();
    if (!h) {
        qCWarning(vynMediaLog) << "mpv_create failed (is LC_NUMERIC \"C\"?)";
        return;
    }
    for (const auto &option : initialOptions) {
        if (mpv_set_option_string(h, option[0], option[1]) < 0)
            qCWarning(vynMediaLog) << "option refused" << option[0];
    }
    for (const auto &[name, value] : std::as_const(extraOptions()))
        mpv_set_option_string(h, name.constData(), value.constData());
    if (mpv_initialize(h) < 0) {
        qCWarning(vynMediaLog) << "mpv_initialize failed";
        mpv_terminate_destroy(h);
        return;
    }
    mpv_request_log_messages(h, "error");
    for (const auto &property : observedProperties)
        mpv_observe_property(h, quint64(property.id), property.name, property.format);
    m_mpv = VynMediaEngine::share(h);
    mpv_set_wakeup_callback(h, [](void *self) { static_cast<VynEnginePlayer *>(self)->scheduleDrain(); }, this);
}

VynEnginePlayer::~VynEnginePlayer()
{
    if (m_mpv)
        mpv_set_wakeup_callback(m_mpv.get(), nullptr, nullptr);
    // Steps still waiting here would resume into a deleted player: they are dropped (dispose() resumes them).
    m_waiting.clear();
    m_startWaiters.clear();
}

void VynEnginePlayer::scheduleDrain()
{
    // Called on an mpv thread: only post to the UI thread, once until the drain runs.
    if (!m_drainQueued.exchange(true))
        QMetaObject::invokeMethod(this, &VynEnginePlayer::drain, Qt::QueuedConnection);
}

// What one drain of mpv's queue gathered, told to observers once the whole batch is read.
struct VynEnginePlayer::DrainBatch
{
    quint32 changed = 0; // Changed bits
    QStringList errors;
    bool noAudioOutput = false;
    QList<QPair<int, int>> ends; // mpv's end-file reason and error code
    QList<QPair<quint64, int>> finished; // tokens of commands mpv answered, with mpv's error (< 0) or 0
    bool started = false;                // the file's playback started, or the file ended
};

void VynEnginePlayer::drain()
{
    m_drainQueued = false;
    if (!m_mpv)
        return;
    QPointer guard(this);
    DrainBatch batch;
    readEvents(batch);
    // State is updated for the whole batch first, then observers hear about it; any of them may
    // dispose or delete the player.
    if (announceState(batch.changed) && reportErrors(batch))
        reportEnds(batch.ends);
    if (guard)
        finishCommands(batch.finished);
    if (guard && batch.started)
        releaseStartWaiters();
}

void VynEnginePlayer::releaseStartWaiters()
{
    m_opening = false;
    const auto waiters = std::exchange(m_startWaiters, {});
    QPointer guard(this);
    for (auto handle : waiters) {
        if (!guard)
            return;
        handle.resume();
    }
}

void VynEnginePlayer::readEvents(DrainBatch &batch)
{
    for (int i = 0; i < 10000; ++i) { // bounded: mpv's queue holds far fewer events
        const mpv_event *event = mpv_wait_event(m_mpv.get(), 0);
        switch (event->event_id) {
        case MPV_EVENT_NONE:
            return;
        case MPV_EVENT_PROPERTY_CHANGE:
            handleProperty(event->reply_userdata, static_cast<mpv_event_property *>(event->data), batch.changed);
            break;
        case MPV_EVENT_LOG_MESSAGE:
            readLogLine(static_cast<mpv_event_log_message *>(event->data), batch);
            break;
        case MPV_EVENT_COMMAND_REPLY:
        case MPV_EVENT_SET_PROPERTY_REPLY:
            if (event->reply_userdata)
                batch.finished.append({event->reply_userdata, event->error});
            break;
        case MPV_EVENT_FILE_LOADED:
            readDeclaredLength(batch.changed);
            break;
        case MPV_EVENT_PLAYBACK_RESTART:
            batch.started = true;
            break;
        case MPV_EVENT_END_FILE: {
            const auto *end = static_cast<mpv_event_end_file *>(event->data);
            batch.ends.append({int(end->reason), end->error});
            batch.started = true; // nothing more to wait for
            break;
        }
        default:
            break;
        }
    }
}

void VynEnginePlayer::readLogLine(const mpv_event_log_message *msg, DrainBatch &batch)
{
    const QString prefix = QString::fromUtf8(msg->prefix);
    const QString text = QString::fromUtf8(msg->text).trimmed();
    qCDebug(vynMediaLog).noquote() << "mpv" << prefix << vynRedact(text);
    // FFmpeg's log goes to one mpv instance of the process, whichever came first: its lines can be
    // attributed to this player only while it is the only instance.
    const bool attributable = prefix != QLatin1String("ffmpeg") || VynMediaEngine::liveInstances() == 1;
    if (msg->log_level > MPV_LOG_LEVEL_ERROR || !attributable)
        return;
    if (isAudioOutputFailure(prefix, text))
        batch.noAudioOutput = true;
    const QString error = errorTextFor(prefix, text);
    if (!error.isEmpty())
        batch.errors.append(error);
}

bool VynEnginePlayer::announceState(quint32 changed)
{
    QPointer guard(this);
    auto alive = [&] { return guard && !m_disposed; };
    if ((changed & ChTracks) && alive())
        emit tracksChanged(m_state.tracks);
    if ((changed & ChDuration) && alive())
        emit durationChanged(m_state.durationMs);
    if ((changed & ChVideo) && alive())
        emit videoParamsChanged(m_state.width, m_state.height);
    if ((changed & ChPlaying) && alive())
        emit playingChanged(m_state.playing);
    if ((changed & ChCompleted) && alive())
        emit completedChanged(m_state.completed);
    if ((changed & ChBuffering) && alive())
        emit bufferingChanged(m_state.buffering);
    if ((changed & ChBuffer) && alive())
        emit bufferChanged(m_state.bufferMs);
    if ((changed & ChPosition) && alive())
        emit positionChanged(m_state.positionMs);
    if ((changed & ChSubtitle) && alive())
        emit subtitleTextChanged(m_state.subtitleText);
    return alive();
}

bool VynEnginePlayer::reportErrors(const DrainBatch &batch)
{
    QPointer guard(this);
    auto alive = [&] { return guard && !m_disposed; };
    if (batch.noAudioOutput)
        emit audioOutputFailed();
    for (const QString &error : batch.errors) {
        if (!alive())
            return false;
        m_errorReported = true;
        emit errorOccurred(error);
    }
    return alive();
}

void VynEnginePlayer::reportEnds(const QList<QPair<int, int>> &ends)
{
    QPointer guard(this);
    auto alive = [&] { return guard && !m_disposed; };
    for (const auto &[reason, error] : ends) {
        if (!alive())
            return;
        // A file that mpv gave up on without a log line worth showing (an audio-only stream on a
        // machine with no sound output ends this way) must still fail, not look like it plays.
        if (reason == MPV_END_FILE_REASON_ERROR && !m_errorReported) {
            m_errorReported = true;
            emit errorOccurred(QString::fromUtf8(mpv_error_string(error)));
            if (!alive())
                return;
        }
        emit fileEnded(reason, error);
    }
}

void VynEnginePlayer::finishCommands(const QList<QPair<quint64, int>> &replies)
{
    QPointer guard(this);
    for (const auto &[token, error] : replies) {
        if (!guard)
            return;
        finish(token, error);
    }
}

void VynEnginePlayer::handleProperty(quint64 id, const mpv_event_property *prop, quint32 &changed)
{
    const PropertyValue value{prop};
    switch (Observed(id)) {
    case Observed::Pause:
        assign(m_state.playing, !value.flag(), ChPlaying, changed);
        break;
    case Observed::TimePos:
        assign(m_state.positionMs, secondsToMs(value.number()), ChPosition, changed);
        break;
    case Observed::Duration:
        m_rawDurationMs = secondsToMs(value.number());
        updateDuration(changed);
        break;
    case Observed::Seekable:
        m_seekable = value.flag();
        updateDuration(changed);
        break;
    case Observed::PausedForCache:
        assign(m_state.buffering, value.flag(), ChBuffering, changed);
        break;
    case Observed::DemuxerCacheTime:
        assign(m_state.bufferMs, secondsToMs(value.number()), ChBuffer, changed);
        break;
    case Observed::DemuxerCacheState:
        if (!m_finite && cacheReachedEnd(value.node())) {
            m_finite = true;
            updateDuration(changed);
        }
        break;
    case Observed::EofReached:
        assign(m_state.completed, value.flag(), ChCompleted, changed);
        break;
    case Observed::VideoParams: {
        const auto [width, height] = displaySize(value.node());
        assign(m_state.width, width, ChVideo, changed);
        assign(m_state.height, height, ChVideo, changed);
        break;
    }
    case Observed::TrackList:
        readTrackList(value.node(), m_state);
        changed |= ChTracks;
        break;
    case Observed::SubText:
        assign(m_state.subtitleText, value.text(), ChSubtitle, changed);
        break;
    }
}

void VynEnginePlayer::setExtraOptions(const QList<QPair<QByteArray, QByteArray>> &options)
{
    extraOptions() = options;
}

void VynEnginePlayer::updateDuration(quint32 &changed)
{
    // A stream that cannot seek is either live (TV, radio) or a film from a server without byte
    // ranges. Live has no length: mpv's "duration" for it is only the end of what has arrived so far,
    // and it grows while playing. A film's container declares its length before anything plays, and
    // the film ends: it has a size, or the cache reaches its end. Only then is the length kept.
    const bool hasLength = m_seekable || (m_lengthDeclared && m_finite);
    const qint64 d = hasLength ? m_rawDurationMs : 0;
    if (d != m_state.durationMs) {
        m_state.durationMs = d;
        changed |= ChDuration;
    }
}

void VynEnginePlayer::readDeclaredLength(quint32 &changed)
{
    // Read at once, not observed: when the file has just opened nothing has been demuxed yet, so a
    // duration here is the container's, not the running end of a live stream (which has none yet).
    // A live source that sends a file with a length in its header (an MP3 with its frame count) has
    // no size and never reaches its end, so the length stays unused.
    // Should this event be read late (a busy machine), a live stream's running end may be there by
    // now: a duration no further than what is cached, with the stream still arriving, is that.
    double duration = 0;
    m_lengthDeclared = mpv_get_property(m_mpv.get(), "duration", MPV_FORMAT_DOUBLE, &duration) >= 0 && duration > 0;
    bool reachedEnd = false;
    mpv_node state;
    if (mpv_get_property(m_mpv.get(), "demuxer-cache-state", MPV_FORMAT_NODE, &state) >= 0) {
        reachedEnd = cacheReachedEnd(&state);
        const mpv_node *end = mapValue(&state, "cache-end");
        if (!reachedEnd && end && end->format == MPV_FORMAT_DOUBLE
            && secondsToMs(duration) <= secondsToMs(end->u.double_) + runningEndSlackMs)
            m_lengthDeclared = false;
        mpv_free_node_contents(&state);
    }
    qint64 size = 0;
    m_finite = reachedEnd || (mpv_get_property(m_mpv.get(), "file-size", MPV_FORMAT_INT64, &size) >= 0 && size > 0);
    if (m_lengthDeclared)
        m_rawDurationMs = secondsToMs(duration);
    updateDuration(changed);
}

bool VynEnginePlayer::cachedAt(qint64 positionMs) const
{
    mpv_node state;
    if (!m_mpv || mpv_get_property(m_mpv.get(), "demuxer-cache-state", MPV_FORMAT_NODE, &state) < 0)
        return false;
    bool inside = false;
    const mpv_node *ranges = mapValue(&state, "seekable-ranges");
    for (int i = 0; ranges && ranges->format == MPV_FORMAT_NODE_ARRAY && i < ranges->u.list->num && !inside; ++i) {
        const mpv_node *start = mapValue(&ranges->u.list->values[i], "start");
        const mpv_node *end = mapValue(&ranges->u.list->values[i], "end");
        if (!start || !end || start->format != MPV_FORMAT_DOUBLE || end->format != MPV_FORMAT_DOUBLE)
            continue;
        inside = positionMs >= qint64(start->u.double_ * 1000.0) - cacheEdgeSlackMs
                 && positionMs <= qint64(end->u.double_ * 1000.0) + cacheEdgeSlackMs;
    }
    mpv_free_node_contents(&state);
    return inside;
}

QString VynEnginePlayer::errorTextFor(const QString &prefix, const QString &text)
{
    static const QStringList modules = {QString::fromUtf8("file"), QString::fromUtf8("vd"), QString::fromUtf8("ad"),
                                        QString::fromUtf8("cplayer"), QString::fromUtf8("stream")};
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || isAudioOutputFailure(prefix, trimmed))
        return {};
    // What mpv says of a request it refused is told to the request's caller through mpv's reply, and
    // playback goes on: a seek it could not make ("Cannot seek in this stream." and its hint about
    // forcing it), a value it did not take ("Invalid value for option aid: x"). Not stream errors.
    static const QStringList refusals = {QString::fromUtf8("Cannot seek"), QString::fromUtf8("force-seekable"),
                                         QString::fromUtf8("Invalid value for"),
                                         QString::fromUtf8("Invalid parameter for")};
    if (prefix == QLatin1String("cplayer") && std::any_of(refusals.begin(), refusals.end(), [&](const QString &r) {
            return trimmed.contains(r, Qt::CaseInsensitive);
        }))
        return {};
    if (modules.contains(prefix) || (prefix == QLatin1String("ffmpeg") && trimmed.startsWith(QLatin1String("tcp:"))))
        return vynRedact(trimmed);
    return {};
}

bool VynEnginePlayer::isAudioOutputFailure(const QString &prefix, const QString &text)
{
    // The player's summary once every audio driver failed: "Could not open/initialize audio device ->
    // no sound.". The drivers' own lines ("ao/alsa", ...) come while others may still succeed.
    return prefix == QLatin1String("cplayer")
        && (text.contains(QLatin1String("audio device"), Qt::CaseInsensitive)
            || text.contains(QLatin1String("audio output"), Qt::CaseInsensitive));
}

VynEngineError::VynEngineError(const QString &what, int code)
    : VynError(what + QString::fromUtf8(": ") + QString::fromUtf8(mpv_error_string(code))), m_code(code)
{
}

QCoro::Task<> VynEnginePlayer::awaitReply(quint64 token, QString what)
{
    co_await TokenAwaiter{this, token};
    // Resumed by mpv's reply or by dispose(); the player is still there either way (its destructor
    // drops what waits instead of resuming it).
    const int error = m_replyErrors.take(token);
    if (error < 0 && !m_disposed)
        throw VynEngineError(what, error);
}

void VynEnginePlayer::finish(quint64 token, int error)
{
    // Resumed directly: the waiting step checks isDisposed() before it touches mpv again.
    if (!m_pending.remove(token))
        return; // an answer nobody waits for (the stop sent by dispose)
    if (error < 0)
        m_replyErrors.insert(token, error);
    if (auto handle = m_waiting.take(token))
        handle.resume();
}

QCoro::Task<> VynEnginePlayer::command(const QStringList &args)
{
    if (!m_mpv || m_disposed)
        co_return;
    QList<QByteArray> utf8;
    for (const QString &a : args)
        utf8.append(a.toUtf8());
    QList<const char *> argv;
    for (const QByteArray &a : utf8)
        argv.append(a.constData());
    argv.append(nullptr);
    const quint64 token = m_nextToken++;
    // Only the command's name is ever told: its arguments may hold the address.
    const QString name = args.value(0);
    if (const int refused = mpv_command_async(m_mpv.get(), token, argv.data()); refused < 0) {
        qCWarning(vynMediaLog) << "command refused" << name << mpv_error_string(refused);
        throw VynEngineError(name, refused);
    }
    m_pending.insert(token);
    co_await awaitReply(token, name);
}

QCoro::Task<> VynEnginePlayer::setMpvProperty(const char *name, const QString &value)
{
    if (!m_mpv || m_disposed)
        co_return;
    QByteArray utf8 = value.toUtf8();
    char *data = utf8.data();
    const quint64 token = m_nextToken++;
    // Named by the property only: a value (header fields) may carry credentials.
    if (const int refused = mpv_set_property_async(m_mpv.get(), token, name, MPV_FORMAT_STRING, &data); refused < 0)
        throw VynEngineError(QString::fromUtf8(name), refused);
    m_pending.insert(token);
    co_await awaitReply(token, QString::fromUtf8(name));
}

QCoro::Task<> VynEnginePlayer::setMpvPropertyDouble(const char *name, double value)
{
    if (!m_mpv || m_disposed)
        co_return;
    const quint64 token = m_nextToken++;
    if (const int refused = mpv_set_property_async(m_mpv.get(), token, name, MPV_FORMAT_DOUBLE, &value); refused < 0)
        throw VynEngineError(QString::fromUtf8(name), refused);
    m_pending.insert(token);
    co_await awaitReply(token, QString::fromUtf8(name));
}

QCoro::Task<> VynEnginePlayer::open(const QString &uri, const QMap<QString, QString> &headers)
{
    if (!headers.isEmpty()) {
        QStringList fields;
        for (auto it = headers.begin(); it != headers.end(); ++it)
            fields.append(it.key() + QString::fromUtf8(": ") + it.value());
        co_await setMpvProperty("http-header-fields", fields.join(u','));
    }
    const QStringList load{QString::fromUtf8("loadfile"), uri};
    m_opening = true;
    co_await command(load);
    co_await setMpvProperty("pause", QString::fromUtf8("no"));
}

QCoro::Task<> VynEnginePlayer::play() { co_await setMpvProperty("pause", QString::fromUtf8("no")); }
QCoro::Task<> VynEnginePlayer::pause() { co_await setMpvProperty("pause", QString::fromUtf8("yes")); }

QCoro::Task<> VynEnginePlayer::seek(qint64 positionMs)
{
    // mpv answers a seek it cannot make with success and two error lines, and plays on where it was:
    // the caller would believe it moved. Beyond the cache of a stream without byte ranges it is
    // refused here instead.
    if (m_mpv && !m_disposed && !m_seekable && !cachedAt(positionMs))
        throw VynError(QString::fromUtf8("Position hors de la partie reçue du flux"));
    const QStringList args{QString::fromUtf8("seek"), QString::number(double(positionMs) / 1000.0, 'f', 3),
                           QString::fromUtf8("absolute")};
    co_await command(args);
}

QCoro::Task<> VynEnginePlayer::setVolume(double volume)
{
    m_ownVolume = volume;
    co_await setMpvPropertyDouble("volume", m_ownVolume * m_outputLevel);
}

QCoro::Task<> VynEnginePlayer::setOutputLevel(double level, bool muted)
{
    m_outputLevel = level;
    QPointer guard(this);
    co_await setMpvPropertyDouble("volume", m_ownVolume * m_outputLevel);
    if (guard)
        co_await setMpvProperty("mute", muted ? QStringLiteral("yes") : QStringLiteral("no"));
}
QCoro::Task<> VynEnginePlayer::setRate(double rate) { co_await setMpvPropertyDouble("speed", rate); }

QCoro::Task<> VynEnginePlayer::setLoopNone()
{
    co_await setMpvProperty("loop-file", QString::fromUtf8("no"));
    co_await setMpvProperty("loop-playlist", QString::fromUtf8("no"));
}

// mpv (0.35) can stall for good when a track changes between the file's opening and the start of its
// playback: nothing more is demuxed and the position stays at 0. A choice made then (a film's preferred
// languages, right after it opened) is applied once playback has started.
QCoro::Task<> VynEnginePlayer::setAudioTrack(const QString &trackId)
{
    co_await StartAwaiter{this};
    co_await setMpvProperty("aid", trackId);
}

QCoro::Task<> VynEnginePlayer::setSubtitleTrack(const QString &trackId)
{
    co_await StartAwaiter{this};
    co_await setMpvProperty("sid", trackId);
}
QCoro::Task<> VynEnginePlayer::attachVideo() { co_await setMpvProperty("vid", QString::fromUtf8("auto")); }

QCoro::Task<> VynEnginePlayer::dispose()
{
    if (m_disposed)
        co_return;
    m_disposed = true;
    if (m_mpv) {
        const char *stop[] = {"stop", nullptr};
        mpv_command_async(m_mpv.get(), 0, stop);
        mpv_set_wakeup_callback(m_mpv.get(), nullptr, nullptr);
        m_mpv.reset(); // the output may still hold the instance; the last owner destroys it
    }
    failPending();
    m_replyErrors.clear();
    releaseStartWaiters();
    co_return;
}

void VynEnginePlayer::failPending()
{
    // Nobody waits forever on a command of an instance that is gone.
    const auto tokens = m_pending.values();
    for (quint64 token : tokens)
        finish(token);
}

QString VynEnginePlayer::propertyString(const char *name) const
{
    if (!m_mpv)
        return {};
    char *value = mpv_get_property_string(m_mpv.get(), name);
    const QString out = value ? QString::fromUtf8(value) : QString();
    mpv_free(value);
    return out;
}

double VynEnginePlayer::propertyDouble(const char *name, double fallback) const
{
    double value = fallback;
    if (!m_mpv || mpv_get_property(m_mpv.get(), name, MPV_FORMAT_DOUBLE, &value) < 0)
        return fallback;
    return value;
}
