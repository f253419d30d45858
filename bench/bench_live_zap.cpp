// vyn-bench-libs: Qt6::Quick Qt6::Qml Qt6::Network
// vyn-bench-heap-counter: no
// Resident memory of the player while a viewer zaps in the full-screen live player: the real module
// in a real window, a live page of channels that are real streams (ffmpeg-made, sent at real-time pace
// by the tests' live feed), the full screen opened from the preview, then one zap (channel up) a
// second, each waiting for its stream to be verified before the next second starts. It reports the
// resident memory after the first 20 zaps (everything a zap needs has been made once by then), every
// 25 zaps, and what the zaps after the first 20 added. It refuses to report when a zap did not start
// its stream.
//
// Under a heap profiler it shows where the memory of the zaps goes (this bench does without the
// benchmarks' own malloc counter, so the profiler sees every allocation):
//     xvfb-run -a -s "-screen 0 1920x1080x24" heaptrack build/bench/bench_live_zap --zaps=60
//
// The feed runs in a child process, so its buffers and threads are not counted as the player's. Beside
// the resident memory it tells what the heaps hand out (heap in use): resident memory that grows while
// that stays flat is freed memory the C library keeps, not memory the player holds.
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_live_zap [--zaps=300]
#include <benchmark/benchmark.h>

#include "vyn_bench_window.h"

// The stream generator and the live feed of the tests, compiled in (the benchmark build links no test library).
#define VYN_TEST_STREAM_DIR "/tmp/vyn-bench-streams"
#include "../tests/support/vyn_test_live_feed.cpp"
#include "../tests/support/vyn_test_paced_sender.cpp"
#include "../tests/support/vyn_test_streams.cpp"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QStandardPaths>
#include <QPointer>
#include <QTemporaryFile>
#include <algorithm>
#include <csignal>
#include <malloc.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
using namespace vyn::bench;

constexpr int kChannels = 6;
constexpr int kWarmZaps = 20;
constexpr int kReportEvery = 25;
constexpr int kZapPeriodMs = 1000;
constexpr int kZapStartMs = 20000; // a zap whose stream is not verified by then did not play
int g_zaps = 300;
bool g_trace = false; // --trace: every change of position and flags of each watched start
quint16 g_feedPort = 0;
QQuickWindow *g_window = nullptr;

// A figure of /proc/self/status in MB ("VmRSS" resident now, "VmHWM" its high-water mark).
double statusMb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

double residentMb() { return statusMb("VmRSS"); }

// What the C library's heaps hand out now: resident memory far above it is freed memory they keep.
double heapInUseMb()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

QString topName()
{
    auto *stack = findItem(g_window->contentItem(), QStringLiteral("page-stack"));
    auto *top = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    return top ? top->objectName() : QString();
}

// A key as a remote sends it, for keys QTest has no text for too.
void key(int k)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
    QCoreApplication::sendEvent(g_window, &press);
    QCoreApplication::sendEvent(g_window, &release);
}

void settle(int ms) { waitUntil([] { return false; }, ms); }

// Counts the streams the live session verified, whatever page shows them.
class StartCounter : public QObject
{
    Q_OBJECT
public:
    int started = 0;
public slots:
    void verified(const QString &, qint64, int) { ++started; }
};

// The controller's position and flags in one line, for --trace.
QByteArray statusLine(QObject *controller)
{
    const QVariant status = controller->property("status");
    const QMetaObject *meta = status.metaType().metaObject();
    auto flag = [&](const char *name) {
        return meta && meta->property(meta->indexOfProperty(name)).readOnGadget(status.constData()).toBool();
    };
    return QByteArray::number(controller->property("positionMs").toLongLong()) + (flag("playing") ? " playing" : " paused")
           + (flag("buffering") ? " buffering" : "") + (flag("completed") ? " completed" : "");
}

// The live page's session, with the full-screen player showing its first channel; opened from the
// home with the keys the first time. Null with `why` set when it did not get there.
QObject *fullscreenSession(const char *&why)
{
    QQuickWindow &window = *g_window;
    // The live page stays below the full-screen player, hidden: its session is kept from the first call.
    static QPointer<QObject> opened;
    if (topName() == QLatin1String("fullscreen-player") && opened)
        return opened;
    QQuickItem *page = nullptr;
    why = "the home did not settle";
    if (!waitUntil([&] { return homeSettled(window); }, 30000))
        return nullptr;
    tap(window, Qt::Key_Return); // the TV card
    why = "the live TV page did not show the bench's channels";
    if (!waitUntil([&] {
            page = findItem(window.contentItem(), QStringLiteral("live-tv-page"));
            return page && page->property("loadFocused").toBool();
        }, 60000)
        || evaluate(page, QStringLiteral("liveState.visibleCount")).toInt() != kChannels)
        return nullptr;
    tap(window, Qt::Key_Right);
    tap(window, Qt::Key_Return); // the first channel in the preview
    why = "the preview did not play";
    if (!waitUntil([&] { return evaluate(page, QStringLiteral("liveState.previewShown")).toBool(); }, kZapStartMs))
        return nullptr;
    tap(window, Qt::Key_Return);
    tap(window, Qt::Key_Return); // a second OK opens the full screen
    why = "the full-screen player did not open";
    if (!waitUntil([] { return topName() == QLatin1String("fullscreen-player"); }, 10000))
        return nullptr;
    settle(1000);
    why = "no live session";
    QObject *session = evaluate(page, QStringLiteral("liveState.session")).value<QObject *>();
    opened = session;
    if (g_trace && session)
        if (auto *controller = session->property("controller").value<QObject *>())
            fprintf(stderr, "  full screen: %s\n", statusLine(controller).constData());
    return session;
}

// How smoothly a new channel plays once it started: for each of a few zaps, the position of the
// stream on screen read every 20 ms for kWatchMs after its start was verified, and the longest
// spell in which it did not move. A picture that advances frame by frame moves every 40 ms (25 fps);
// a stall of a second is the freeze a viewer sees.
constexpr int kStallStarts = 8;
constexpr int kWatchMs = 6000;

void BM_LiveStartStall(benchmark::State &state)
{
    for (auto _ : state) {
        const char *why = nullptr;
        QObject *session = fullscreenSession(why);
        StartCounter counter;
        if (!session
            || !QObject::connect(session, SIGNAL(startVerified(QString,qint64,int)), &counter,
                                 SLOT(verified(QString,qint64,int)))) {
            state.SkipWithError(why ? why : "no live session to count started streams");
            return;
        }
        QList<qint64> stalls;
        qint64 startMs = 0;
        for (int start = 0; start < kStallStarts; ++start) {
            const int before = counter.started;
            QElapsedTimer since;
            since.start();
            key(Qt::Key_ChannelUp);
            if (!waitUntil([&] { return counter.started > before; }, kZapStartMs))
                break;
            startMs += since.elapsed();
            auto *controller = session->property("controller").value<QObject *>();
            qint64 last = -1, longest = 0;
            QElapsedTimer watch, still;
            watch.start();
            still.start();
            while (controller && watch.elapsed() < kWatchMs) {
                const qint64 position = controller->property("positionMs").toLongLong();
                if (g_trace) {
                    static QByteArray previous;
                    const QByteArray line = statusLine(controller);
                    if (line != previous)
                        fprintf(stderr, "  %5lld ms: %s\n", qlonglong(watch.elapsed()), line.constData());
                    previous = line;
                }
                if (position != last) {
                    last = position;
                    still.restart();
                } else {
                    longest = std::max(longest, still.elapsed());
                }
                settle(20);
            }
            stalls.append(longest);
            fprintf(stderr, "start %d: longest stall %lld ms\n", start + 1, qlonglong(longest));
        }
        if (stalls.size() < kStallStarts) {
            state.SkipWithError("a channel did not start");
            return;
        }
        std::sort(stalls.begin(), stalls.end());
        state.counters["starts"] = stalls.size();
        state.counters["verified_after_ms"] = double(startMs) / stalls.size();
        state.counters["median_stall_ms"] = stalls[stalls.size() / 2];
        state.counters["max_stall_ms"] = stalls.last();
        state.counters["starts_with_stall_over_500ms"] = std::count_if(stalls.begin(), stalls.end(), [](qint64 s) { return s > 500; });
    }
}
BENCHMARK(BM_LiveStartStall)->Iterations(1)->Unit(benchmark::kSecond);

void BM_FullscreenZapResident(benchmark::State &state)
{
    for (auto _ : state) {
        const char *why = nullptr;
        QObject *session = fullscreenSession(why);
        StartCounter counter;
        if (!session
            || !QObject::connect(session, SIGNAL(startVerified(QString,qint64,int)), &counter,
                                 SLOT(verified(QString,qint64,int)))) {
            state.SkipWithError(why ? why : "no live session to count started streams");
            return;
        }

        QElapsedTimer wall;
        wall.start();
        double warm = 0, warmHeap = 0;
        int missed = 0;
        for (int zap = 1; zap <= g_zaps; ++zap) {
            QElapsedTimer t;
            t.start();
            const int before = counter.started;
            key(Qt::Key_ChannelUp);
            if (!waitUntil([&] { return counter.started > before; }, kZapStartMs))
                ++missed;
            settle(std::max<int>(0, kZapPeriodMs - int(t.elapsed())));
            if (zap == kWarmZaps) {
                warm = residentMb();
                warmHeap = heapInUseMb();
            }
            if (zap % kReportEvery == 0 || zap == kWarmZaps) {
                state.counters[QStringLiteral("mb_at_%1").arg(zap, 3, 10, QLatin1Char('0')).toStdString()] = residentMb();
                fprintf(stderr, "zap %3d: %.1f MB resident, %.1f MB heap in use, %d streams started\n", zap,
                        residentMb(), heapInUseMb(), counter.started);
            }
        }
        const double last = residentMb(), lastHeap = heapInUseMb();
        // Back to the live page: the full-screen player lets go of what it held.
        key(Qt::Key_Escape);
        waitUntil([] { return topName() == QLatin1String("live-tv-page"); }, 10000);
        settle(3000);
        if (missed > 0 || counter.started < g_zaps) {
            const QByteArray why = QStringLiteral("%1 of %2 zaps did not start their stream").arg(missed).arg(g_zaps).toUtf8();
            state.SkipWithError(why.constData());
            return;
        }
        state.SetIterationTime(wall.elapsed() / 1000.0);
        state.counters["zaps"] = g_zaps;
        state.counters["streams_started"] = counter.started;
        state.counters["added_after_warm_mb"] = last - warm;
        state.counters["heap_added_after_warm_mb"] = lastHeap - warmHeap;
        state.counters["per_zap_kb"] = 1024.0 * (last - warm) / std::max(1, g_zaps - kWarmZaps);
        state.counters["live_page_after_mb"] = residentMb();
        state.counters["peak_mb"] = statusMb("VmHWM");
    }
}
BENCHMARK(BM_FullscreenZapResident)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The live cache of the bench's channels, without a source's stamp: no playlist is configured.
void writeLiveCache(const QString &dir)
{
    QJsonArray channels;
    for (int i = 0; i < kChannels; ++i)
        channels.append(QJsonObject{{"name", QStringLiteral("Zap %1").arg(i + 1)},
                                    {"stream_id", QString::number(100 + i)},
                                    {"category_id", "1"},
                                    {"stream_icon", ""},
                                    {"epg_channel_id", QStringLiteral("zap%1.fr").arg(i + 1)},
                                    {"url", QStringLiteral("http://127.0.0.1:%1/live/%2.ts").arg(g_feedPort).arg(100 + i)}});
    const QJsonArray categories{QJsonObject{{"id", "1"}, {"name", "Zapping"}}};
    QDir().mkpath(dir);
    QFile f(dir + QStringLiteral("/vyn_live_cache.json"));
    f.open(QIODevice::WriteOnly);
    f.write(QJsonDocument(QJsonObject{{"categories", categories}, {"channels", channels}}).toJson(QJsonDocument::Compact));
}

// The feed's process: makes the stream, serves it on every channel's path and writes its port to `out`.
[[noreturn]] void runFeed(int argc, char **argv, int out)
{
    QCoreApplication app(argc, argv);
    const auto kind = VynTestStreams::Kind::Live360p;
    const QString file = VynTestStreams::path(kind);
    VynTestLiveFeed feed;
    for (int i = 0; i < kChannels; ++i)
        feed.addStream(QStringLiteral("/live/%1.ts").arg(100 + i), file, VynTestStreams::durationMs(kind), "video/mp2t");
    quint16 port = 0;
    if (!file.isEmpty() && feed.listen())
        port = quint16(feed.url(QStringLiteral("/")).port());
    if (write(out, &port, sizeof port) != sizeof port || port == 0)
        _exit(1);
    close(out);
    _exit(app.exec());
}

// Starts the feed's process and waits for its port (the stream is generated on the first run); 0 on failure.
pid_t startFeed(int argc, char **argv)
{
    int fds[2];
    if (pipe(fds) != 0)
        return 0;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        prctl(PR_SET_PDEATHSIG, SIGTERM); // the feed ends with the bench, however the bench ends
        runFeed(argc, argv, fds[1]);
    }
    close(fds[1]);
    pollfd p{fds[0], POLLIN, 0};
    if (pid > 0 && (poll(&p, 1, 300000) != 1 || read(fds[0], &g_feedPort, sizeof g_feedPort) != sizeof g_feedPort))
        g_feedPort = 0;
    close(fds[0]);
    return pid;
}
} // namespace

int main(int argc, char **argv)
{
    std::vector<char *> rest;
    for (int i = 0; i < argc; ++i) {
        if (QByteArray(argv[i]).startsWith("--zaps="))
            g_zaps = std::max(kWarmZaps + 1, QByteArray(argv[i]).mid(7).toInt());
        else if (QByteArray(argv[i]) == "--trace")
            g_trace = true;
        else
            rest.push_back(argv[i]);
    }
    // No sound device, as on a machine without a sound card, whatever this machine has: the picture
    // then runs on the system clock, as it runs on a real card's. (ALSA's null card is no such clock:
    // it takes sound as fast as it comes, and playback would outrun the live feed.)
    QTemporaryFile sound;
    if (sound.open()) {
        sound.write("pcm.nothing { type null }\n");
        sound.flush();
        qputenv("ALSA_CONFIG_PATH", sound.fileName().toLocal8Bit());
    }
    const pid_t feed = startFeed(argc, argv);
    if (feed <= 0 || g_feedPort == 0) {
        fprintf(stderr, "the live feed did not start (is ffmpeg there?)\n");
        if (feed > 0)
            kill(feed, SIGTERM);
        return 1;
    }

    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("VYN Player bench zap"));
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(data).removeRecursively();
    writeLiveCache(data);

    int code = 0;
    QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/data/app.so"));
    auto start = reinterpret_cast<int (*)(QQuickWindow *)>(module.resolve("vynAppStart"));
    QQuickWindow window;
    window.resize(1280, 720); // the host's window
    if (!start) {
        fprintf(stderr, "cannot load the module: %s\n", qPrintable(module.errorString()));
        code = 1;
    } else if (start(&window) != 0) {
        code = 1;
    } else {
        window.show();
        g_window = &window;
        int restCount = int(rest.size());
        benchmark::Initialize(&restCount, rest.data());
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    kill(feed, SIGTERM);
    waitpid(feed, nullptr, 0);
    QDir(data).removeRecursively();
    return code;
}

#include "bench_live_zap.moc"
