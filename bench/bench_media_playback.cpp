// vyn-bench-libs: Qt6::Quick Qt6::Qml Qt6::Network vyn_library
// What it costs to show a stream shaped like a real channel (H.264 High + AAC in MPEG-TS,
// 720p25 at 3 Mb/s and 1080p50 at 8 Mb/s, served at real-time pace) in a 1280x720 window, in the real
// module's players (the live TV page's preview, the full-screen live player, the film player), and
// in mpv's own X11 output (`mpv --vo=x11`, a window of the same size, the same address) in the same
// run. Each case reports frames shown, frames dropped, the window's redraws, and CPU per shown frame:
// the process's CPU clock (every thread, the GL rasteriser's included) over the spell, so other load
// on the machine does not count. A case that showed no frame reports an error, not a figure.
//
//     scripts/build.sh
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_media_playback --seconds=10
//
// --video-render=auto|opengl|software picks the
// module's video path (default: the player's own choice).
#include "vyn_bench_catalogs.h"
#include "vyn_bench_window.h"

// The stream generator and the live feed of the tests, compiled in (the benchmark build links no test library).
#define VYN_TEST_STREAM_DIR "/tmp/vyn-bench-streams"
#include "../tests/support/vyn_test_film_server.cpp"
#include "../tests/support/vyn_test_live_feed.cpp"
#include "../tests/support/vyn_test_paced_sender.cpp"
#include "../tests/support/vyn_test_streams.cpp"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QLocalSocket>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <clocale>
#include <sys/resource.h>
#include <unistd.h>

namespace {
using vyn::bench::evaluate;
using vyn::bench::findItem;

int g_seconds = 10;
QString g_videoRender; // --video-render=…: the module's preference, empty for its default

// Runs the event loop until `done` holds or `timeoutMs` passes, checking every millisecond.
bool spinUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1), QThread::usleep(500);
    return done();
}

// Runs the event loop, sleeping, for `ms`.
void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// CPU seconds of another process from /proc (user + system), -1 when it is gone.
double processCpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> f = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (f.size() < 13)
        return -1;
    return double(f[11].toLongLong() + f[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// ---- picture ------------------------------------------------------------------------------------

struct Stream
{
    const char *name; // "720p25"
    int width, height, fps;
    const char *bitrate;
};
constexpr Stream kStreams[] = {{"720p25", 1280, 720, 25, "3M"}, {"1080p50", 1920, 1080, 50, "8M"}};
constexpr int kStreamSeconds = 45; // longer than a stream's cases, so the looping feed does not wrap during one

// A channel-like stream: moving test picture with temporal noise (so the encoder has detail to spend
// its bits on), H.264 High at a fixed rate with a two-second GOP and B-frames, stereo AAC, MPEG-TS.
QString makeStream(const Stream &s)
{
    const QString dir = VynTestStreams::cacheDir();
    QDir().mkpath(dir);
    const QString target = dir + QStringLiteral("/channel_%1.ts").arg(QLatin1String(s.name));
    if (QFileInfo(target).size() > 0)
        return target;
    const QString size = QStringLiteral("%1x%2").arg(s.width).arg(s.height);
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-hide_banner",
                                            "-loglevel",
                                            "error",
                                            "-y",
                                            "-f",
                                            "lavfi",
                                            "-i",
                                            QStringLiteral("testsrc2=size=%1:rate=%2").arg(size).arg(s.fps),
                                            "-f",
                                            "lavfi",
                                            "-i",
                                            "sine=frequency=440:sample_rate=48000",
                                            "-t",
                                            QString::number(kStreamSeconds),
                                            "-vf",
                                            "noise=alls=10:allf=t",
                                            "-c:v",
                                            "libx264",
                                            "-preset",
                                            "veryfast",
                                            "-profile:v",
                                            "high",
                                            "-b:v",
                                            QLatin1String(s.bitrate),
                                            "-maxrate",
                                            QLatin1String(s.bitrate),
                                            "-bufsize",
                                            "6M",
                                            "-g",
                                            QString::number(s.fps * 2),
                                            "-bf",
                                            "2",
                                            "-pix_fmt",
                                            "yuv420p",
                                            "-c:a",
                                            "aac",
                                            "-b:a",
                                            "128k",
                                            "-ac",
                                            "2",
                                            "-f",
                                            "mpegts",
                                            target + QStringLiteral(".part")});
    if (!ffmpeg.waitForFinished(600000) || ffmpeg.exitCode() != 0) {
        fprintf(stderr, "ffmpeg failed for %s: %s\n", s.name, ffmpeg.readAll().constData());
        return {};
    }
    QFile::rename(target + QStringLiteral(".part"), target);
    return target;
}

struct Media
{
    VynTestLiveFeed feed;
    std::vector<std::unique_ptr<VynTestFilmServer>> films;
    QStringList liveUrls, filmUrls;
    bool ok = false;
};

Media *media()
{
    static Media *m = [] {
        auto *m = new Media;
        m->ok = true;
        for (const Stream &s : kStreams) {
            const QString file = makeStream(s);
            if (file.isEmpty()) {
                m->ok = false;
                continue;
            }
            const QString path = QStringLiteral("/%1.ts").arg(QLatin1String(s.name));
            m->feed.addStream(path, file, kStreamSeconds * 1000, "video/mp2t");
            auto film = std::make_unique<VynTestFilmServer>(file, VynTestFilmServer::Ranges::NotAdvertised);
            m->ok = film->listen() && m->ok;
            m->filmUrls << film->url().toString();
            m->films.push_back(std::move(film));
        }
        m->ok = m->feed.listen() && m->ok;
        for (const Stream &s : kStreams)
            m->liveUrls << m->feed.url(QStringLiteral("/%1.ts").arg(QLatin1String(s.name))).toString();
        return m;
    }();
    return m;
}

// The module in a 1280x720 window, as the host opens it, with a live cache of one channel per stream.
QQuickWindow *g_window = nullptr;
QLibrary *g_module = nullptr;

QQuickWindow *moduleWindow()
{
    if (g_window || !media()->ok)
        return g_window;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(data).removeRecursively();
    QDir().mkpath(data);
    QJsonArray channels;
    for (int i = 0; i < int(std::size(kStreams)); ++i)
        channels.append(QJsonObject{{"name", QStringLiteral("Banc %1").arg(QLatin1String(kStreams[i].name))},
                                    {"stream_id", QString::number(i + 1)},
                                    {"category_id", "1"},
                                    {"stream_icon", ""},
                                    {"epg_channel_id", ""},
                                    {"url", media()->liveUrls[i]}});
    QFile cache(data + QStringLiteral("/vyn_live_cache.json"));
    cache.open(QIODevice::WriteOnly);
    cache.write(QJsonDocument(QJsonObject{{"categories", QJsonArray{QJsonObject{{"id", "1"}, {"name", "Banc"}}}},
                                          {"channels", channels}})
                    .toJson(QJsonDocument::Compact));
    cache.close();
    if (!g_videoRender.isEmpty()) {
        VynLibrary library(data + QStringLiteral("/vyn_preferences.sqlite"), VynLibrary::secretServiceName());
        vyn::bench::await(library.init());
        vyn::bench::await(library.setValue(QStringLiteral("vyn_video_render"), g_videoRender));
        vyn::bench::await(library.waitForWrites());
    }

    g_module = new QLibrary(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/data/app.so"));
    auto start = reinterpret_cast<int (*)(QQuickWindow *)>(g_module->resolve("vynAppStart"));
    if (!start) {
        fprintf(stderr, "cannot load the module: %s\n", qPrintable(g_module->errorString()));
        return nullptr;
    }
    auto *window = new QQuickWindow;
    window->setColor(QColor(0x08, 0x08, 0x08));
    window->setFramePosition(QPoint(0, 0));
    window->resize(1280, 720);
    if (start(window) != 0)
        return nullptr;
    window->show();
    g_window = window;
    return window;
}

QString focusedName()
{
    auto *f = g_window->activeFocusItem();
    return f ? f->objectName() : QString();
}

void press(Qt::Key key) { vyn::bench::tap(*g_window, key); }

QQuickItem *topPage()
{
    auto *stack = findItem(g_window->contentItem(), QStringLiteral("page-stack"));
    return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
}

bool backHome()
{
    for (int i = 0; i < 4 && !vyn::bench::homeSettled(*g_window); ++i) {
        if (topPage() && topPage()->objectName() != QLatin1String("home-page"))
            press(Qt::Key_Escape);
        vyn::bench::waitUntil([] { return vyn::bench::homeSettled(*g_window); }, 3000);
    }
    return vyn::bench::waitUntil([] { return vyn::bench::homeSettled(*g_window); }, 30000);
}

QQuickItem *livePage() { return findItem(g_window->contentItem(), QStringLiteral("live-tv-page")); }

// What one spell of watching measured.
struct Spell
{
    double seconds = 0, cpu = 0;
    qint64 shown = 0, dropped = 0, rendered = 0, redraws = 0;
    QString error;
};

void report(benchmark::State &state, const Spell &s, int fps)
{
    state.SetIterationTime(s.seconds);
    if (!s.error.isEmpty()) {
        state.SkipWithError(s.error.toUtf8().constData());
        return;
    }
    if (s.shown <= 0 || s.seconds <= 0) {
        const QByteArray why =
            QStringLiteral("no frame was shown (%1 rendered): nothing to report").arg(s.rendered).toUtf8();
        state.SkipWithError(why.constData());
        return;
    }
    state.counters["cpu_pct"] = 100 * s.cpu / s.seconds;
    state.counters["cpu_ms_per_frame"] = 1000 * s.cpu / double(s.shown);
    state.counters["shown_fps"] = double(s.shown) / s.seconds;
    state.counters["stream_fps"] = fps;
    state.counters["dropped"] = double(s.dropped);
    if (s.rendered >= 0)
        state.counters["rendered_fps"] = double(s.rendered) / s.seconds;
    if (s.redraws >= 0)
        state.counters["redraws_fps"] = double(s.redraws) / s.seconds;
}

// Watches the module's video view `item` for the spell: frames it showed, frames the engine dropped
// or rendered for nothing, the window's redraws, and the process's CPU.
Spell watchItem(const std::function<QQuickItem *()> &find)
{
    Spell s;
    QQuickItem *item = find();
    if (!item || !spinUntil([&] { return item->property("framesShown").toLongLong() > 0; }, 15000)) {
        s.error = QStringLiteral("the view showed no picture");
        return s;
    }
    idle(2000); // past the start
    qint64 redraws = 0;
    const auto c = QObject::connect(
        g_window, &QQuickWindow::frameSwapped, g_window, [&redraws] { ++redraws; }, Qt::DirectConnection);
    const qint64 shown0 = item->property("framesShown").toLongLong();
    const qint64 rendered0 = item->property("framesRendered").toLongLong();
    const qint64 dropped0 = item->property("framesDropped").toLongLong();
    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    idle(g_seconds * 1000);
    s.cpu = cpuSeconds() - cpu0;
    s.seconds = double(wall.nsecsElapsed()) / 1e9;
    QObject::disconnect(c);
    if (item != find()) {
        s.error = QStringLiteral("the view went away during the spell");
        return s;
    }
    s.shown = item->property("framesShown").toLongLong() - shown0;
    s.rendered = item->property("framesRendered").toLongLong() - rendered0;
    // Dropped: what the engine dropped, and frames rendered that no redraw showed.
    s.dropped = item->property("framesDropped").toLongLong() - dropped0 + std::max<qint64>(0, s.rendered - s.shown);
    s.redraws = redraws;
    return s;
}

// The live TV page with stream `index` playing in its preview.
bool openPreview(int index)
{
    if (!livePage()) {
        if (!backHome())
            return false;
        press(Qt::Key_Return); // the TV card
        if (!vyn::bench::waitUntil([] { return livePage() && livePage()->property("loadFocused").toBool(); }, 60000))
            return false;
    }
    QQuickItem *page = livePage();
    const int wanted = kStreams[index].height;
    QObject *live = page->property("liveState").value<QObject *>();
    const auto playingWanted = [&] {
        return live && live->property("previewShown").toBool() && live->property("previewPlaying").toBool()
               && live->property("previewVideoSize").toSize().height() == wanted;
    };
    if (playingWanted())
        return true;
    if (!focusedName().startsWith(QLatin1String("tv-channel-")))
        press(Qt::Key_Right);
    vyn::bench::waitUntil([] { return focusedName().startsWith(QLatin1String("tv-channel-")); }, 5000);
    // Each channel in turn from the top, until the one of this stream plays.
    const auto playingAny = [&] {
        return live && live->property("previewShown").toBool() && live->property("previewPlaying").toBool()
               && live->property("previewVideoSize").toSize().height() > 0;
    };
    for (int i = 0; i < int(std::size(kStreams)) && !playingWanted(); ++i) {
        if (i > 0)
            press(Qt::Key_Down);
        idle(200);
        press(Qt::Key_Return);
        vyn::bench::waitUntil([&] { return playingWanted() || (playingAny() && i + 1 < int(std::size(kStreams))); },
                              30000);
        if (!playingWanted())
            idle(500); // the other channel: its own start settles before moving on
    }
    return playingWanted();
}

QQuickItem *previewVideo() { return findItem(g_window->contentItem(), QStringLiteral("tv-preview-video")); }
QQuickItem *fullscreenVideo() { return findItem(g_window->contentItem(), QStringLiteral("fullscreen-video")); }
QQuickItem *filmVideo() { return findItem(g_window->contentItem(), QStringLiteral("vod-video")); }

void BM_ShowPreview(benchmark::State &state, int index)
{
    for (auto _ : state) {
        if (!moduleWindow()) {
            state.SkipWithError("the module did not start, or the streams could not be made");
            return;
        }
        if (!openPreview(index)) {
            state.SkipWithError("the preview did not play the stream");
            return;
        }
        report(state, watchItem(previewVideo), kStreams[index].fps);
    }
}

void BM_ShowFullscreenLive(benchmark::State &state, int index)
{
    for (auto _ : state) {
        if (!moduleWindow()) {
            state.SkipWithError("the module did not start, or the streams could not be made");
            return;
        }
        if (!fullscreenVideo()) {
            if (!openPreview(index)) {
                state.SkipWithError("the preview did not play the stream");
                return;
            }
            press(Qt::Key_Return); // OK twice quickly on the playing channel: full screen
            press(Qt::Key_Return);
        }
        if (!vyn::bench::waitUntil([] { return fullscreenVideo() != nullptr; }, 10000)) {
            state.SkipWithError("the full-screen player did not open");
            return;
        }
        idle(1500); // the page's entry and the controls' fade
        report(state, watchItem(fullscreenVideo), kStreams[index].fps);
        press(Qt::Key_Escape); // controls
        idle(300);
        press(Qt::Key_Escape); // back to the live page
        vyn::bench::waitUntil([] { return !fullscreenVideo(); }, 5000);
    }
}

void BM_ShowFilm(benchmark::State &state, int index)
{
    for (auto _ : state) {
        if (!moduleWindow()) {
            state.SkipWithError("the module did not start, or the streams could not be made");
            return;
        }
        if (!backHome()) {
            state.SkipWithError("the home did not show");
            return;
        }
        evaluate(topPage(), QStringLiteral("VynSections.openMedia(VynSections.stack.currentItem, "
                                           "{id: 'bench-film-%1', title: 'Film', kind: 'FILM', url: '%2'}), true")
                                .arg(index)
                                .arg(media()->filmUrls[index]));
        const bool playing = vyn::bench::waitUntil(
            [] {
                auto *top = topPage();
                return top && top->objectName() != QLatin1String("home-page") && filmVideo()
                       && evaluate(top, QStringLiteral("typeof playerState !== 'undefined' && playerState.playing "
                                                       "&& playerState.positionMs > 0"))
                              .toBool();
            },
            60000);
        if (!playing) {
            state.SkipWithError("the film did not play");
            return;
        }
        idle(3000); // the controls shown at the start hide again
        report(state, watchItem(filmVideo), kStreams[index].fps);
        press(Qt::Key_Escape);
        idle(300);
        press(Qt::Key_Escape);
        backHome();
    }
}

// One reply of mpv's JSON IPC to `command`, or an empty object.
QJsonObject askMpv(QLocalSocket &socket, const QJsonArray &command)
{
    static int id = 0;
    const int request = ++id;
    socket.write(
        QJsonDocument(QJsonObject{{"command", command}, {"request_id", request}}).toJson(QJsonDocument::Compact)
        + '\n');
    socket.flush();
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 3000) {
        while (socket.canReadLine()) {
            const QJsonObject reply = QJsonDocument::fromJson(socket.readLine()).object();
            if (reply.value(u"request_id").toInt() == request)
                return reply;
        }
        socket.waitForReadyRead(50);
        QCoreApplication::processEvents(); // the feed serves mpv from this thread
    }
    return {};
}

double mpvNumber(QLocalSocket &socket, const char *property)
{
    const QJsonObject reply = askMpv(socket, {"get_property", QLatin1String(property)});
    return reply.value(u"error").toString() == QLatin1String("success") ? reply.value(u"data").toDouble() : -1;
}

// mpv's own X11 output in a 1280x720 window on the same address. Frames shown: the displayed frame's
// number advanced, less the frames mpv dropped.
void BM_ShowMpvX11(benchmark::State &state, int index)
{
    for (auto _ : state) {
        if (!media()->ok) {
            state.SkipWithError("the streams could not be made");
            return;
        }
        // Our own window sits still on the home meanwhile.
        if (g_window)
            backHome();
        const QString ipc = QDir::tempPath() + QStringLiteral("/vyn-bench-mpv-%1.sock").arg(getpid());
        QFile::remove(ipc);
        QProcess mpv;
        mpv.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        mpv.start(QStringLiteral("mpv"),
                  {"--no-config", "--vo=x11", "--geometry=1280x720+0+0", "--no-border", "--really-quiet", "--ytdl=no",
                   "--osc=no", "--osd-level=0", "--input-ipc-server=" + ipc, media()->liveUrls[index]});
        if (!mpv.waitForStarted(5000)) {
            state.SkipWithError("mpv did not start (install Debian's mpv)");
            return;
        }
        QLocalSocket socket;
        spinUntil(
            [&] {
                socket.connectToServer(ipc);
                return socket.waitForConnected(50);
            },
            10000);
        Spell s;
        const auto frame = [&] { return mpvNumber(socket, "estimated-frame-number"); };
        const auto dropped = [&] {
            return mpvNumber(socket, "frame-drop-count") + mpvNumber(socket, "decoder-frame-drop-count");
        };
        if (socket.state() != QLocalSocket::ConnectedState || !spinUntil([&] { return frame() > 0; }, 15000)) {
            s.error = QStringLiteral("mpv showed no picture");
        } else {
            idle(2000);
            const QString vo = askMpv(socket, {"get_property", "current-vo"}).value(u"data").toString();
            const double f0 = frame(), d0 = dropped(), cpu0 = processCpuSeconds(mpv.processId());
            QElapsedTimer wall;
            wall.start();
            idle(g_seconds * 1000);
            const double f1 = frame(), d1 = dropped(), cpu1 = processCpuSeconds(mpv.processId());
            s.seconds = double(wall.nsecsElapsed()) / 1e9;
            s.cpu = cpu1 - cpu0;
            s.dropped = qint64(d1 - d0);
            s.shown = qint64(f1 - f0) - s.dropped;
            s.rendered = -1;
            s.redraws = -1;
            if (vo != QLatin1String("x11"))
                s.error = QStringLiteral("mpv did not use its X11 output");
            else if (cpu0 < 0 || cpu1 < 0)
                s.error = QStringLiteral("mpv ended during the spell");
        }
        askMpv(socket, {"quit"});
        if (!mpv.waitForFinished(5000))
            mpv.kill();
        mpv.waitForFinished(2000);
        QFile::remove(ipc);
        report(state, s, kStreams[index].fps);
    }
}
} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("VYN Player bench playback"));
    std::setlocale(LC_NUMERIC, "C");

    std::vector<char *> rest;
    for (int i = 0; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a.startsWith("--seconds="))
            g_seconds = std::max(1, a.mid(10).toInt());
        else if (a.startsWith("--video-render="))
            g_videoRender = QString::fromUtf8(a.mid(15));
        else
            rest.push_back(argv[i]);
    }
    int restCount = int(rest.size());

    // Per stream, mpv first, then the module's players in the order a viewer meets them.
    for (int i = 0; i < int(std::size(kStreams)); ++i) {
        const std::string s = kStreams[i].name;
        benchmark::RegisterBenchmark(("BM_Show/" + s + "/mpv_x11").c_str(), BM_ShowMpvX11, i)
            ->UseManualTime()
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark(("BM_Show/" + s + "/preview").c_str(), BM_ShowPreview, i)
            ->UseManualTime()
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark(("BM_Show/" + s + "/fullscreen_live").c_str(), BM_ShowFullscreenLive, i)
            ->UseManualTime()
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark(("BM_Show/" + s + "/film").c_str(), BM_ShowFilm, i)
            ->UseManualTime()
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
    }
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
