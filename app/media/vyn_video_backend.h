#pragma once
// The player-controller layer's backend interface, with the values that cross it: data sources,
// player events, audio track descriptors and the event channel of one player.

#include <QCoroTask>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class VynVideoOutput;

struct VynDataSource
{
    enum class Kind { Network, File, ContentUri, Asset };
    Kind kind = Kind::Network;
    std::optional<QString> uri; // absent is refused with "uri must not be null"
    QString asset;              // for Kind::Asset
    QMap<QString, QString> httpHeaders;

    static VynDataSource network(const QString &url) { return {Kind::Network, url, {}, {}}; }
    static VynDataSource file(const QString &path) { return {Kind::File, path, {}, {}}; }
};

// True for the only addresses a network source may play: http or https with a host. Anything
// else (file, data, udp, a bare path, an engine's own protocol) could make a playlist open local
// files or devices.
bool vynIsPlayableAddress(const QString &uri);

struct VynPlayerEvent
{
    enum class Kind {
        Initialized,
        BufferedRange,
        BufferingStart,
        BufferingEnd,
        Completed,
        PlayingState,
        Error,
        AudioOutputUnavailable, // no sound can be played; the picture goes on
        Position,               // the playback position moved (pushed by the engine, not polled)
        Duration,               // the length became known or changed after initialisation
    };
    Kind kind = Kind::Initialized;
    qint64 durationMs = 0;    // Initialized, Duration
    QSize size;               // Initialized (0 x 0 for audio-only media)
    qint64 bufferedEndMs = 0; // BufferedRange: the one range [0, bufferedEndMs]
    bool playing = false;     // PlayingState
    qint64 positionMs = 0;    // Position
    QString code;             // Error (always "")
    QString message;          // Error

    static VynPlayerEvent of(Kind kind)
    {
        VynPlayerEvent e;
        e.kind = kind;
        return e;
    }
};

struct VynAudioTrack
{
    QString id;
    std::optional<QString> label;
    std::optional<QString> language;
    bool selected = false;
    bool operator==(const VynAudioTrack &) const = default;
};

// A single-listener channel of one player's events. Events sent before the listener arrives wait
// for it; nothing is delivered once the channel is closed.
class VynPlayerEventChannel : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    bool isClosed() const { return m_closed; }
    void send(const VynPlayerEvent &event);
    void close();
    // Only one listener; a second call replaces the first.
    void listen(QObject *context, std::function<void(const VynPlayerEvent &)> listener);
    void cancelListen();

private:
    void flush();
    bool m_closed = false;
    bool m_flushing = false;
    QList<VynPlayerEvent> m_buffer;
    QPointer<QObject> m_context;
    std::function<void(const VynPlayerEvent &)> m_listener;
};

// What buildView hands to a view: the output to paint and how to paint it.
struct VynVideoView
{
    QPointer<VynVideoOutput> output;
    enum class Fit { Contain, Cover, Fill };
    Fit fit = Fit::Contain;
};

class VynVideoBackend
{
public:
    virtual ~VynVideoBackend() = default;
    virtual QCoro::Task<> init() = 0;
    virtual QCoro::Task<qint64> create(VynDataSource source) = 0;
    virtual VynPlayerEventChannel *videoEventsFor(qint64 id) = 0; // throws VynStateError
    virtual QCoro::Task<> dispose(qint64 id) = 0;
    virtual QCoro::Task<> play(qint64 id) = 0;
    virtual QCoro::Task<> pause(qint64 id) = 0;
    virtual QCoro::Task<> seekTo(qint64 id, qint64 positionMs) = 0;
    virtual QCoro::Task<> setVolume(qint64 id, double volume) = 0;
    virtual QCoro::Task<> setPlaybackSpeed(qint64 id, double rate) = 0;
    virtual QCoro::Task<> setLooping(qint64 id, bool looping) = 0;
    virtual QCoro::Task<qint64> getPosition(qint64 id) = 0;
    virtual QCoro::Task<QList<VynAudioTrack>> getAudioTracks(qint64 id) = 0;
    virtual QCoro::Task<> selectAudioTrack(qint64 id, QString trackId) = 0;
    virtual VynVideoView buildView(qint64 id) = 0; // throws VynStateError

    // The installed backend, or null before anyone installed one.
    static VynVideoBackend *instance();
    static void setInstance(VynVideoBackend *backend);
};
