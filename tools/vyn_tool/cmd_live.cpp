// vyn-tool live: plays the given addresses as the sources of one merged channel through a live
// session (no window, silent audio) and prints what the session does, one JSON object per line,
// with the time since the start and the wall-clock time (to set against a server's own log).
#include "vyn_tool.h"

#if __has_include("vyn_live_session.h")
#include "vyn_async.h"
#include "vyn_engine_player.h"
#include "vyn_live_session.h"
#include "vyn_media_engine.h"
#include "vyn_redact.h"
#include "vyn_windows_video.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTime>
#include <QTimer>
#include <optional>
#include <utility>

namespace {
// Keys in the order given, so lines read the same way every time.
QByteArray jsonLine(std::initializer_list<std::pair<const char *, QJsonValue>> fields)
{
    QByteArray out = "{";
    for (const auto &[key, value] : fields) {
        if (out.size() > 1)
            out += ',';
        const QByteArray v = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        out += '"' + QByteArray(key) + "\":" + v.mid(1, v.size() - 2);
    }
    return out + '}';
}
} // namespace

static int runLive(const QStringList &args)
{
    int seconds = 30;
    QString qualityText = QStringLiteral("automatic");
    QStringList urls;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--seconds") && i + 1 < args.size()) {
            bool ok = false;
            seconds = args[++i].toInt(&ok);
            if (!ok || seconds < 0 || seconds > 86400)
                return vynToolUsage();
        } else if (args[i] == QLatin1String("--quality") && i + 1 < args.size()) {
            qualityText = args[++i];
            if (qualityText != QLatin1String("automatic") && qualityText != QLatin1String("best")
                && qualityText != QLatin1String("economy"))
                return vynToolUsage();
        } else if (!args[i].startsWith(QLatin1String("--"))) {
            urls.append(args[i]);
        } else {
            return vynToolUsage();
        }
    }
    if (urls.isEmpty())
        return vynToolUsage();

    VynEnginePlayer::setExtraOptions({{"ao", "null"}}); // a check, not a listening session
    VynWindowsVideo::registerWith();
    if (!VynWindowsVideo::current())
        return 1;

    VynMergedChannel channel;
    channel.id = QStringLiteral("tv:vyn-tool");
    channel.name = QStringLiteral("vyn-tool");
    for (const QString &url : std::as_const(urls)) {
        VynChannelSource s;
        s.url = url;
        channel.sources.append(s);
    }

    const VynTvQuality quality = vynTvQualityFromText(qualityText);
    VynLiveSession::Options options;
    options.quality = [quality] { return quality; };
    options.trackPreferences = [] { return VynTrackPreferences{}; };
    VynLiveSession session(QStringLiteral("vyn-tool"), options);

    QElapsedTimer clock;
    clock.start();
    const auto t = [&clock] { return QJsonValue(clock.elapsed()); };
    // Wall-clock time too, to set against what a server reports (vyn-demo-server prints its faults).
    const auto wall = [] { return QJsonValue(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz"))); };
    // When the stream on screen reached its end, and whether a verified start followed it yet.
    std::optional<qint64> endedAt;
    QObject::connect(&session, &VynLiveSession::attemptStarted, [&](const QString &url) {
        vynToolOut(jsonLine({{"t_ms", t()}, {"clock", wall()}, {"event", "attempt"}, {"url", vynRedactUrl(url)}}));
    });
    QObject::connect(&session, &VynLiveSession::attemptFailed, [&](const QString &url, const QString &reason) {
        vynToolOut(jsonLine({{"t_ms", t()}, {"clock", wall()}, {"event", "failed"}, {"url", vynRedactUrl(url)}, {"reason", reason}}));
    });
    QObject::connect(&session, &VynLiveSession::startVerified, [&](const QString &url, qint64 startupMs, int height) {
        if (endedAt) {
            const qint64 now = clock.elapsed();
            vynToolOut(jsonLine({{"t_ms", now}, {"clock", wall()}, {"event", "verified"}, {"url", vynRedactUrl(url)},
                                 {"startup_ms", startupMs}, {"height", height}, {"after_end_ms", now - *endedAt}}));
            endedAt.reset();
        } else {
            vynToolOut(jsonLine({{"t_ms", t()}, {"clock", wall()}, {"event", "verified"}, {"url", vynRedactUrl(url)},
                                 {"startup_ms", startupMs}, {"height", height}}));
        }
    });
    QObject::connect(&session, &VynLiveSession::retryScheduled, [&](qint64 delayMs) {
        vynToolOut(jsonLine({{"t_ms", t()},
                             {"clock", wall()},
                             {"event", "retry"},
                             {"delay_ms", delayMs},
                             {"cause", session.failureText()}}));
    });
    QObject::connect(&session, &VynLiveSession::serverReturned, [&](const QString &url) {
        vynToolOut(jsonLine({{"t_ms", t()}, {"clock", wall()}, {"event", "server_back"}, {"url", vynRedactUrl(url)}}));
    });
    QObject::connect(&session, &VynLiveSession::switchStarted, [&](const QString &url, const QString &reason) {
        vynToolOut(jsonLine({{"t_ms", t()}, {"clock", wall()}, {"event", "switch"}, {"url", vynRedactUrl(url)}, {"reason", reason}}));
    });
    // The stream on screen reaching its end (a live stream should never): the player's own report.
    QPointer<PlayerController> watched;
    QObject::connect(&session, &VynLiveSession::changed, [&] {
        PlayerController *c = session.controller();
        if (!c || c == watched)
            return;
        watched = c;
        QObject::connect(c, &PlayerController::statusChanged, &session, [&, c] {
            if (c != session.controller() || !c->status().completed || endedAt)
                return;
            endedAt = clock.elapsed();
            vynToolOut(jsonLine({{"t_ms", *endedAt}, {"clock", wall()}, {"event", "stream_end"}, {"url", vynRedactUrl(c->url())}}));
        });
    });

    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    vynDetach(session.play(channel));
    loop.exec();

    const bool playing = session.controller() && session.source() && !session.controller()->status().hasError()
        && session.errorText().isEmpty();
    const QJsonValue current = session.source() ? QJsonValue(vynRedactUrl(session.source()->url)) : QJsonValue();
    vynToolOut(jsonLine({{"t_ms", t()}, {"clock", wall()}, {"event", "end"}, {"url", current}, {"info", vynRedact(session.technicalInfo())}}));

    // Teardown: every player released, then the mpv instances gone before the process exits.
    session.dispose();
    QEventLoop disposing;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &disposing, [&disposing] {
        if (VynWindowsVideo::current()->playerIds().isEmpty())
            disposing.quit();
    });
    poll.start(20);
    QTimer::singleShot(5000, &disposing, &QEventLoop::quit);
    if (!VynWindowsVideo::current()->playerIds().isEmpty())
        disposing.exec();
    VynMediaEngine::waitForTeardowns(5000);
    return playing ? 0 : 1;
}

static const bool registered = vynToolRegister(
    {QStringLiteral("live"),
     QStringLiteral("live [--seconds N] [--quality automatic|best|economy] URL...   (one channel, these sources)"), runLive});
#endif
