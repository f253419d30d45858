#pragma once
// A video backend whose streams the test scripts: which addresses open and at what height, when a
// stream buffers or errs, where its position is. Real player controllers run over it, so the
// session's watchdog can be driven tick by tick on a moved clock, minutes in milliseconds.

#include "vyn_video_backend.h"

#include <QHash>
#include <QSet>
#include <QSize>
#include <QTimer>
#include <limits>

class VynScriptedBackend : public VynVideoBackend
{
public:
    struct Player
    {
        QString url;
        VynPlayerEventChannel *channel = nullptr;
        qint64 positionMs = 0;
        bool playing = false;
    };

    // Addresses that open, with their picture height; any other address fails to open.
    QHash<QString, int> heights;
    // While true, a playing stream advances 100 ms every 100 ms and tells it, as an engine pushes its
    // position (so starts verify).
    bool autoAdvance = true;
    // Streams whose engine says it is buffering from the moment they play, while they advance.
    QSet<QString> buffersFromStart;
    // Streams that stop advancing once their position reaches this many milliseconds.
    QHash<QString, qint64> advanceLimitMs;
    QHash<qint64, Player> players;
    int created = 0;

    VynScriptedBackend()
    {
        setInstance(this);
        m_clock.setInterval(100);
        QObject::connect(&m_clock, &QTimer::timeout, [this] { advance(); });
    }
    ~VynScriptedBackend() override
    {
        if (instance() == this)
            setInstance(nullptr);
    }

    qint64 idFor(const QString &url) const
    {
        for (auto it = players.cbegin(); it != players.cend(); ++it) {
            if (it->url == url)
                return it.key();
        }
        return -1;
    }
    void send(qint64 id, const VynPlayerEvent &e)
    {
        if (players.contains(id))
            players[id].channel->send(e);
    }
    void setBuffering(qint64 id, bool on)
    {
        send(id, VynPlayerEvent::of(on ? VynPlayerEvent::Kind::BufferingStart : VynPlayerEvent::Kind::BufferingEnd));
    }
    void sendError(qint64 id, const QString &message)
    {
        VynPlayerEvent e = VynPlayerEvent::of(VynPlayerEvent::Kind::Error);
        e.message = message;
        send(id, e);
    }

    QCoro::Task<> init() override { co_return; }
    QCoro::Task<qint64> create(VynDataSource source) override
    {
        const qint64 id = ++m_next;
        ++created;
        Player p;
        p.url = source.uri.value_or(QString());
        p.channel = new VynPlayerEventChannel;
        players.insert(id, p);
        const auto h = heights.constFind(p.url);
        if (h == heights.cend()) {
            sendError(id, QStringLiteral("Failed to open ") + p.url);
        } else {
            VynPlayerEvent e = VynPlayerEvent::of(VynPlayerEvent::Kind::Initialized);
            e.size = QSize(*h * 16 / 9, *h);
            send(id, e);
        }
        co_return id;
    }
    VynPlayerEventChannel *videoEventsFor(qint64 id) override { return players.value(id).channel; }
    QCoro::Task<> dispose(qint64 id) override
    {
        if (players.contains(id)) {
            Player p = players.take(id);
            p.channel->close();
            p.channel->deleteLater();
        }
        co_return;
    }
    QCoro::Task<> play(qint64 id) override
    {
        if (players.contains(id)) {
            players[id].playing = true;
            m_clock.start();
            if (buffersFromStart.contains(players[id].url))
                setBuffering(id, true);
        }
        co_return;
    }
    QCoro::Task<> pause(qint64 id) override
    {
        if (players.contains(id))
            players[id].playing = false;
        co_return;
    }
    QCoro::Task<> seekTo(qint64 id, qint64 positionMs) override
    {
        if (players.contains(id))
            players[id].positionMs = positionMs;
        co_return;
    }
    QCoro::Task<> setVolume(qint64, double) override { co_return; }
    QCoro::Task<> setPlaybackSpeed(qint64, double) override { co_return; }
    QCoro::Task<> setLooping(qint64, bool) override { co_return; }
    QCoro::Task<qint64> getPosition(qint64 id) override
    {
        if (!players.contains(id))
            co_return 0;
        co_return players[id].positionMs;
    }
    QCoro::Task<QList<VynAudioTrack>> getAudioTracks(qint64) override { co_return {}; }
    QCoro::Task<> selectAudioTrack(qint64, QString) override { co_return; }
    VynVideoView buildView(qint64) override { return {}; }

private:
    void advance()
    {
        if (!autoAdvance)
            return;
        const auto ids = players.keys();
        for (qint64 id : ids) {
            if (!players.contains(id) || !players[id].playing)
                continue;
            const qint64 limit = advanceLimitMs.value(players[id].url, std::numeric_limits<qint64>::max());
            if (players[id].positionMs + 100 > limit)
                continue;
            players[id].positionMs += 100;
            VynPlayerEvent e = VynPlayerEvent::of(VynPlayerEvent::Kind::Position);
            e.positionMs = players[id].positionMs;
            send(id, e);
        }
    }

    qint64 m_next = 0;
    QTimer m_clock;
};
