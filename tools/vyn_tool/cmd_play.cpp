// vyn-tool play: opens an address through a player controller (no window), plays it for a while and
// prints what the player saw as one JSON object.
#include "vyn_tool.h"

#if __has_include("vyn_player_controller.h")
#include "vyn_engine_player.h"
#include "vyn_error.h"
#include "vyn_media_engine.h"
#include "vyn_player_controller.h"
#include "vyn_redact.h"
#include "vyn_tracks.h"
#include "vyn_windows_video.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace {
// Checks that an address really plays by opening it, playing it and timing the first move of the
// position. runPlay() parses the arguments and runs a local event loop, on which the coroutine
// PlayRun::run() initialises the controller, lists the tracks and starts playing. Both share one
// PlayRun with the two signal handlers, which note first progress and player errors. The play
// timer, an error or an outer time limit ends the loop; the result is then assembled, the player
// disposed of and the JSON printed.
QJsonValue orNull(const std::optional<QString> &v) { return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null); }
// The caller says whether v counts, because -1 means not reached: orNull(-1, false) gives null,
// while a real 0 ms stays 0.
QJsonValue orNull(qint64 v, bool known) { return known ? QJsonValue(v) : QJsonValue(QJsonValue::Null); }

struct PlayRun
{
    PlayerController *controller = nullptr;
    int seconds = 5;
    QEventLoop *loop = nullptr;
    QElapsedTimer clock;
    qint64 initializedMs = -1;
    qint64 firstProgressMs = -1;
    qint64 startPosition = -1;
    QJsonObject out;
    QString error;

    QCoro::Task<> run()
    {
        try {
            co_await controller->initialize();
            initializedMs = clock.elapsed();
            const PlayerStatus s = controller->status();
            out["width"] = s.size.width();
            out["height"] = s.size.height();
            out["duration_ms"] = s.durationMs;
            QJsonArray audio;
            for (const VynAudioTrack &t : co_await controller->getAudioTracks())
                audio.append(QJsonObject{{"id", t.id}, {"label", orNull(t.label)}, {"language", orNull(t.language)}});
            out["audio_tracks"] = audio;
            VynTracks tracks(controller);
            QJsonArray subtitles;
            for (const VynSubtitleEntry &e : co_await tracks.subtitles()) {
                subtitles.append(QJsonObject{{"id", e.value("id").toString()},
                                             {"label", e.contains("label") ? QJsonValue(e.value("label").toString()) : QJsonValue()},
                                             {"language", e.contains("language") ? QJsonValue(e.value("language").toString()) : QJsonValue()}});
            }
            out["subtitle_tracks"] = subtitles;
            // Baseline for first progress, read just before play(). While it is still -1 the
            // positionChanged handler ignores every report, so moves during opening do not count.
            startPosition = controller->status().positionMs;
            co_await controller->play();
            // Playing time counts from here, but the outer limit set in runPlay() still holds:
            // with 5 seconds asked, an opening of 22 s leaves 3 s before the 25 s limit.
            QTimer::singleShot(seconds * 1000, loop, &QEventLoop::quit);
        } catch (const std::exception &e) {
            // The task that runs this coroutine is awaited by nobody, so an exception that left
            // here would be lost.
            error = vynErrorText(e);
            loop->quit();
        }
    }
};
} // namespace

static int runPlay(const QStringList &args)
{
    QString url;
    int seconds = 5;
    for (int i = 0; i < args.size(); ++i) {
        // A trailing --seconds without a value fails this test, is then refused as an address for
        // its leading dashes, and ends in the usage text.
        if (args[i] == QLatin1String("--seconds") && i + 1 < args.size()) {
            bool ok = false;
            seconds = args[++i].toInt(&ok);
            // The ceiling also keeps the timers within an int: (3600 + 20) * 1000 = 3,620,000 ms.
            if (!ok || seconds < 0 || seconds > 3600)
                return vynToolUsage();
        } else if (url.isEmpty() && !args[i].startsWith(QLatin1String("--"))) {
            url = args[i];
        } else {
            return vynToolUsage();
        }
    }
    if (url.isEmpty())
        return vynToolUsage();

    VynEnginePlayer::setExtraOptions({{"ao", "null"}}); // a check, not a listening session
    VynWindowsVideo::registerWith();
    if (!VynWindowsVideo::current())
        return 1;

    QEventLoop loop;
    // A file named on the command line is the person's own choice; anything else is an address.
    PlayerController controller(QFileInfo(url).isFile() ? VynDataSource::file(url) : VynDataSource::network(url));
    PlayRun run;
    run.controller = &controller;
    run.seconds = seconds;
    run.loop = &loop;
    // Progress means strictly past the start: from 0, reports of 0, 0 and 40 record the time of
    // the 40. That time runs from clock.start(), so it includes the opening.
    QObject::connect(&controller, &PlayerController::positionChanged, &loop, [&](qint64 positionMs) {
        if (run.startPosition >= 0 && run.firstProgressMs < 0 && positionMs > run.startPosition)
            run.firstProgressMs = run.clock.elapsed();
    });
    QObject::connect(&controller, &PlayerController::statusChanged, &loop, [&] {
        const PlayerStatus &s = controller.status();
        if (s.hasError()) {
            run.error = s.errorText();
            loop.quit();
        }
    });
    run.clock.start();
    // The pointer is a parameter, not a capture: parameters are copied into the coroutine frame,
    // while captures would die with this temporary lambda at the first suspension.
    [](PlayRun *r) -> QCoro::Task<> { co_await r->run(); }(&run);
    // Opening may take up to the engine's network time-out; bounded in every case.
    QTimer::singleShot((seconds + 20) * 1000, &loop, &QEventLoop::quit);
    loop.exec();

    QJsonObject out{{"initialized_ms", orNull(run.initializedMs, run.initializedMs >= 0)},
                    {"first_progress_ms", orNull(run.firstProgressMs, run.firstProgressMs >= 0)},
                    {"width", QJsonValue()}, {"height", QJsonValue()}, {"duration_ms", QJsonValue()},
                    {"audio_tracks", QJsonValue()}, {"subtitle_tracks", QJsonValue()},
                    {"error", run.error.isEmpty() ? QJsonValue() : QJsonValue(vynRedact(run.error))}};
    // Values found replace the nulls above, so the keys are all printed even when opening failed
    // halfway.
    for (auto it = run.out.begin(); it != run.out.end(); ++it)
        out[it.key()] = it.value();

    // Teardown: dispose, then wait for the mpv instance to be gone before the process exits.
    QEventLoop disposing;
    [](PlayerController *c, QEventLoop *l) -> QCoro::Task<> {
        try {
            co_await c->dispose();
        } catch (...) {
        }
        l->quit();
    }(&controller, &disposing);
    // A quit() that comes before exec() has no effect, so the loop is entered only while disposal
    // or a player is still outstanding.
    if (!controller.isDisposed() || VynWindowsVideo::current()->playerIds().size() > 0)
        disposing.exec();
    VynMediaEngine::waitForTeardowns(5000);

    vynToolOut(QJsonDocument(out).toJson(QJsonDocument::Compact));
    if (!run.error.isEmpty())
        vynToolErr(QStringLiteral("play: ") + vynRedactUrl(url) + QStringLiteral(": ") + vynRedact(run.error));
    // Progress alone decides the exit code: an error after the position has moved is printed, yet
    // the command returns 0.
    return run.firstProgressMs >= 0 ? 0 : 1;
}

static const bool registered = vynToolRegister(
    {QStringLiteral("play"), QStringLiteral("play URL [--seconds N]   (audio goes to a null output)"), runPlay});
#endif
