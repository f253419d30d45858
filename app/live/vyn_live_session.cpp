#include "vyn_live_session.h"

#include "vyn_async.h"
#include "vyn_error.h"
#include "vyn_live_preferences.h"
#include "vyn_redact.h"
#include "vyn_stored_address.h"

#include <QCoreApplication>
#include <QCoroTimer>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>

Q_LOGGING_CATEGORY(lcLive, "vyn.live", QtWarningMsg)

namespace {
// The session's steps race their time limits through the shared vynWithin.
QCoro::Task<> within(QCoro::Task<> task, int ms, QString timeoutText)
{
    return vynWithin(std::move(task), ms, std::move(timeoutText));
}

int heightOf(const VynSourceHealth &health, const VynChannelSource &source)
{
    return health.height >= 1 ? health.height : source.announcedHeight();
}

// The server part of an address (scheme, host, port): sources on one server come back together.
QString serverOf(const QString &url)
{
    const QUrl u(url);
    return u.scheme().toLower() + QStringLiteral("://") + u.host().toLower() + u':' + QString::number(u.port(-1));
}

bool isHttp(const QString &url)
{
    const QString scheme = QUrl(url).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// A failure whose text says nothing of its cause ("Failed to open …", "loading failed"): the probe's
// answer tells it better.
const char *const kGenericFailure = QT_TRANSLATE_NOOP("Vyn", "Le flux ne peut pas être lu");
const char *const kCutFailure = QT_TRANSLATE_NOOP("Vyn", "Le flux s’est interrompu");

qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

QString VynLiveSession::unavailableText()
{
    return QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Sources indisponibles. Nouvelle tentative automatique…"));
}

QString VynLiveSession::noProgressText() { return QStringLiteral("No playback progress"); }

QString VynLiveSession::reconnectingText() { return QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Reconnexion…")); }

QString VynLiveSession::failureTextFor(const QString &failure)
{
    const QString f = failure.toLower();
    auto has = [&f](const char *word) { return f.contains(QLatin1String(word)); };
    if (failure == noProgressText() || has("no playback progress"))
        return QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Aucune image reçue"));
    if (has("resolve") || has("host not found") || has("name or service not known") || has("no address associated")
        || has("unknown host"))
        return QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Serveur introuvable"));
    if (has("refused"))
        return QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Connexion refusée par le serveur"));
    // An HTTP status the engine or the probe saw ("HTTP error 404 Not Found", "Server returned 403 Forbidden").
    static const QRegularExpression statusRe(
        QStringLiteral("(?:http error|server returned|http status)\\D{0,3}([1-5]\\d\\d)"));
    const QRegularExpressionMatch m = statusRe.match(f);
    if (m.hasMatch() || has("not found") || has("forbidden") || has("unauthorized")) {
        const int status = m.hasMatch() ? m.captured(1).toInt() : has("not found") ? 404 : 403;
        if (status == 404 || status == 410)
            return QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Chaîne introuvable sur le serveur (404)"));
        if (status == 401 || status == 403)
            return QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Accès refusé par le serveur"));
        if (status >= 500)
            return QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Le serveur est en panne"));
        return QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Le serveur a refusé la demande"));
    }
    if (has("timed out") || has("timeout"))
        return QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Le serveur ne répond pas"));
    // The watchdog's reasons for leaving a source that played, and a connection cut by the server.
    if (f == QLatin1String("ended") || f == QLatin1String("stall") || f == QLatin1String("buffering") || has("closed")
        || has("reset by peer") || has("end of file"))
        return QString::fromUtf8(kCutFailure);
    return QString::fromUtf8(kGenericFailure);
}

VynLiveSession::VynLiveSession(QString scope, QObject *parent) : VynLiveSession(std::move(scope), Options{}, parent) {}

VynLiveSession::VynLiveSession(QString scope, Options options, QObject *parent)
    : QObject(parent), m_policy(std::move(scope), options.clock), m_options(std::move(options))
{
    if (!m_options.factory)
        m_options.factory = [](const QString &url) { return new PlayerController(url); };
    if (!m_options.trackPreferences)
        m_options.trackPreferences = vynLiveStoredTrackPreferences;
    m_watchdogTimer.setInterval(watchdogIntervalMs);
    connect(&m_watchdogTimer, &QTimer::timeout, this, [this] { watchdog(m_watchdogGeneration); });
    m_retryTimer.setSingleShot(true);
    m_retryTimer.setTimerType(Qt::PreciseTimer); // a coarse timer may fire up to 5 % early
    connect(&m_retryTimer, &QTimer::timeout, this, &VynLiveSession::runRetryNow);
    m_probeTimer.setSingleShot(true);
    connect(&m_probeTimer, &QTimer::timeout, this, &VynLiveSession::runProbe);
}

VynLiveSession::~VynLiveSession() { dispose(); }

VynTvQuality VynLiveSession::quality() const
{
    if (m_options.quality)
        return m_options.quality();
    return vynTvQualityFromText(vynLiveStoredTvQualityText());
}

void VynLiveSession::notify()
{
    if (m_disposed) // a disposed session has nothing more to tell
        return;
    m_reconnecting = reconnectingNow();
    emit changed();
}

bool VynLiveSession::onAir() const
{
    return m_channel && m_source && m_controller && !m_opening && m_errorText.isEmpty() && !m_reconnecting;
}

// Only a channel that played reconnects; a first start shows its opening state instead.
bool VynLiveSession::reconnectingNow()
{
    if (!m_channel || !m_source)
        return false;
    if (m_opening || !m_errorText.isEmpty())
        return true;
    if (!m_controller)
        return false;
    const PlayerStatus &s = m_controller->status();
    if (s.hasError() || m_streamEnded)
        return true;
    // A pause the user asked for stands still on purpose; playback resumed from it is not frozen yet.
    if (!s.playing && !s.buffering && m_pausedBySession != m_controller) {
        m_lastMoveAt = now();
        return false;
    }
    return now() - m_lastMoveAt >= frozenSignUs;
}

void VynLiveSession::updateReconnecting()
{
    if (m_disposed || reconnectingNow() == m_reconnecting)
        return;
    notify();
}

void VynLiveSession::noteMovement(const PlayerStatus &status)
{
    if (status.positionMs != m_lastMovePosition && !m_streamEnded) {
        m_lastMovePosition = status.positionMs;
        m_lastMoveAt = now();
    }
}

QCoro::Task<> VynLiveSession::play(VynMergedChannel channel)
{
    if (m_disposed)
        co_return;
    m_generation += 1;
    stopRetry();
    stopWatchdog();
    m_busy = false;
    // The channel may outlive the list it was merged from: it keeps only its own sources.
    channel.sources = channel.sources.compacted();
    m_channel = std::move(channel);
    m_source.reset();
    m_errorText.clear();
    m_failureText.clear();
    m_lastFailure.clear();
    stopProbe();
    m_lastSwitchAt.reset();
    m_lastDisturbanceAt.reset();
    co_await attempt(m_generation, {});
}

// One attempt: hold the source on screen, then try the best-ranked sources one by one until one is
// verified (adopt it) or none is left (schedule a retry). Every step starts by checking that this
// attempt is still the current one (`g`) and that the session still exists.
QCoro::Task<> VynLiveSession::attempt(int g, QSet<QString> exclude)
{
    QPointer<VynLiveSession> self(this);
    if (!isValid(g) || m_busy || !m_channel)
        co_return;
    const bool wasPaused = co_await holdCurrent();
    while (self && isValid(g)) {
        const QList<VynChannelSource> ranked = m_policy.rank(m_channel->sources, quality(), exclude);
        if (ranked.isEmpty()) {
            scheduleRetry(g);
            co_return;
        }
        const VynChannelSource candidate = ranked.first();
        exclude.insert(candidate.url);
        Trial trial = co_await tryCandidate(g, candidate);
        if (!self)
            co_return;
        switch (trial.outcome) {
        case Outcome::Gone:
            co_return;
        case Outcome::Superseded:
            co_await release(trial.controller);
            co_return;
        case Outcome::Failed:
            co_await recordFailure(g, candidate, trial.controller, trial.failure);
            continue;
        case Outcome::Verified:
            co_await adopt(g, candidate, trial, wasPaused);
            co_return;
        }
    }
}

// Shows the opening state and pauses the source on screen while others are tried; tells whether the
// user had paused it, so the adopted source can be paused too.
QCoro::Task<bool> VynLiveSession::holdCurrent()
{
    QPointer<VynLiveSession> self(this);
    stopWatchdog();
    stopRetry();
    stopProbe();
    m_busy = true;
    m_opening = true;
    m_errorText.clear();
    m_failureText.clear();
    notify();
    if (!self)
        co_return false;

    bool wasPaused = false;
    if (m_controller && m_ready) {
        const PlayerStatus &s = m_controller->status();
        const bool pausedNow = !s.playing && !s.buffering && !s.hasError() && !m_streamEnded;
        // When the status cannot tell (an error, or our own pause), the last tick's view of a user pause decides.
        const bool statusSilent = s.hasError() || m_pausedBySession == m_controller;
        wasPaused = statusSilent ? m_userPauseSeen : pausedNow;
    }
    if (PlayerController *current = m_controller) {
        m_pausedBySession = current;
        try {
            co_await current->pause();
        } catch (...) {
        }
    }
    co_return wasPaused;
}

// Creates the candidate's controller, initialises and plays it, then verifies that it progresses.
QCoro::Task<VynLiveSession::Trial> VynLiveSession::tryCandidate(int g, VynChannelSource candidate)
{
    QPointer<VynLiveSession> self(this);
    Trial trial;
    trial.startedAt = now();
    m_policy.health(candidate).state = VynSourceState::Starting;
    qCDebug(lcLive) << "attempt" << vynRedactUrl(candidate.url);
    emit attemptStarted(candidate.url);
    if (!self)
        co_return trial;
    try {
        trial.controller = m_options.factory(candidate.url);
        if (!trial.controller)
            throw VynStateError(QStringLiteral("No controller"));
        m_owned.append(trial.controller.data());
        co_await within(trial.controller->initialize(), initialiseTimeoutMs, QStringLiteral("Initialisation timed out"));
        if (!self)
            co_return trial;
        if (!isValid(g)) {
            trial.outcome = Outcome::Superseded;
            co_return trial;
        }
        if (!trial.controller)
            throw VynStateError(QStringLiteral("Controller gone"));
        co_await within(trial.controller->play(), playTimeoutMs, QStringLiteral("Play timed out"));
        if (!self)
            co_return trial;
        trial.outcome = co_await verifyProgress(g, trial.controller);
    } catch (const std::exception &e) {
        trial.outcome = Outcome::Failed;
        trial.failure = vynErrorText(e);
    } catch (...) {
        trial.outcome = Outcome::Failed;
        trial.failure = QStringLiteral("Unknown error");
    }
    co_return trial;
}

// Whether a starting source shows playback. Either the position moved and the engine is not waiting
// for data, or the position moved by a whole second whatever the buffering flag says: under load, or
// when the audio output lets playback run ahead of a live feed, the engine pauses for its cache at
// nearly every poll while the picture keeps advancing, and such a source plays.
bool VynLiveSession::progressed(const PlayerStatus &s, qint64 p0)
{
    return s.positionMs - p0 >= verifiedAdvanceMs || (!s.buffering && s.positionMs > p0);
}

// Polls until the position moves past where play() left it, an error shows or the polls run out;
// throws when the source did not progress.
QCoro::Task<VynLiveSession::Outcome> VynLiveSession::verifyProgress(int g, QPointer<PlayerController> created)
{
    QPointer<VynLiveSession> self(this);
    if (!created)
        throw VynStateError(QStringLiteral("Controller gone"));
    const qint64 p0 = created->status().positionMs;
    for (int i = 0; i < pollCount; ++i) {
        if (!isValid(g) || !created)
            break;
        if (created->status().hasError() || progressed(created->status(), p0))
            break;
        co_await QCoro::sleepFor(std::chrono::milliseconds(pollIntervalMs));
        if (!self)
            co_return Outcome::Gone;
    }
    if (!isValid(g))
        co_return Outcome::Superseded;
    if (!created)
        throw VynStateError(QStringLiteral("Controller gone"));
    const PlayerStatus &s = created->status();
    if (s.hasError() || !progressed(s, p0)) {
        // One text for three causes; the log tells them apart.
        qCDebug(lcLive) << "no progress: error" << s.hasError() << "buffering" << s.buffering << "position"
                        << s.positionMs << "from" << p0;
        throw VynError(noProgressText());
    }
    co_return Outcome::Verified;
}

// Releases a candidate that failed and counts the failure in its health (it then cools down).
QCoro::Task<> VynLiveSession::recordFailure(int g, VynChannelSource candidate, QPointer<PlayerController> created,
                                            QString failure)
{
    QPointer<VynLiveSession> self(this);
    co_await release(created);
    if (!self || !isValid(g))
        co_return;
    m_policy.health(candidate).fail(now());
    const QString reason = vynRedact(failure);
    m_lastFailure = reason;
    m_lastFailedUrl = candidate.url;
    qCDebug(lcLive) << "failed" << vynRedactUrl(candidate.url) << reason;
    emit attemptFailed(candidate.url, reason);
}

// Puts a verified candidate on screen, releases the one it replaces, gives it its tracks, restores a
// user pause and starts the watchdog.
QCoro::Task<> VynLiveSession::adopt(int g, VynChannelSource candidate, Trial trial, bool wasPaused)
{
    QPointer<VynLiveSession> self(this);
    QPointer<PlayerController> created = trial.controller;
    const PlayerStatus status = created->status();
    const qint64 verifiedAt = now();
    VynSourceHealth &health = m_policy.health(candidate);
    health.state = VynSourceState::Playing;
    health.startupUs = verifiedAt - trial.startedAt;
    health.height = status.size.height();
    const qint64 startupMs = *health.startupUs / 1000;
    const int height = health.height;
    QPointer<PlayerController> previous = m_controller;
    m_controller = created;
    m_source = candidate;
    m_ready = true;
    m_lastPosition = status.positionMs;
    m_lastProgressAt = verifiedAt;
    m_lastMovePosition = status.positionMs;
    m_lastMoveAt = verifiedAt;
    m_lastFailure.clear();
    m_lastDisturbanceAt = verifiedAt;
    m_bufferingMarks.clear();
    m_userPauseSeen = wasPaused;
    m_streamEnded = false;
    connect(created, &PlayerController::statusChanged, this, [this, c = created.data()] {
        if (c != m_controller)
            return;
        if (c->status().completed && !m_streamEnded) {
            m_streamEnded = true;
            // The end is a failure: the watchdog's next tick comes now rather than up to a second
            // later, with the picture frozen meanwhile.
            if (m_options.automaticWatchdog && m_watchdogTimer.isActive())
                QMetaObject::invokeMethod(this, [this, g = m_watchdogGeneration] {
                    if (m_watchdogGeneration == g && m_watchdogTimer.isActive())
                        watchdog(g);
                }, Qt::QueuedConnection);
        } else if (!c->status().completed && c->status().playing) {
            m_streamEnded = false;
        }
        noteMovement(c->status());
        updateReconnecting();
    });
    m_opening = false;
    m_errorText.clear();
    m_busy = false;
    notify();
    if (!self)
        co_return;
    emit startVerified(candidate.url, startupMs, height);
    if (!self)
        co_return;

    if (previous && previous != created) {
        co_await release(previous);
        if (!self)
            co_return;
    }
    if (!isValid(g) || !created)
        co_return;
    // Tracks live as long as their controller.
    auto *tracks = new VynTracks(created, {}, m_options.trackPreferences, created);
    tracks->attach();
    vynDetach(tracks->preferences());
    if (wasPaused) {
        try {
            co_await created->pause();
        } catch (...) {
        }
        if (!self || !isValid(g))
            co_return;
    }
    startWatchdog(g);
}

// No candidate left: say so and retry when the first source's cool-down ends.
void VynLiveSession::scheduleRetry(int g)
{
    QPointer<VynLiveSession> self(this);
    m_busy = false;
    m_opening = false;
    m_errorText = unavailableText();
    m_failureText = failureTextFor(m_lastFailure);
    notify();
    if (!self || !isValid(g) || m_channel->sources.isEmpty())
        return;
    startProbe(g);
    const qint64 t = now();
    qint64 delay = std::numeric_limits<qint64>::max();
    for (const VynChannelSource &s : std::as_const(m_channel->sources)) {
        const VynSourceHealth &h = m_policy.health(s);
        delay = std::min(delay, h.retryAtUs ? *h.retryAtUs - t : firstRetryUs);
    }
    delay = std::max(delay, minimumRetryUs);
    // Rounded up: a retry that fires before the cool-down ends finds nothing to try.
    startRetry(g, (delay + 999) / 1000);
}

QCoro::Task<> VynLiveSession::release(QPointer<PlayerController> controller)
{
    if (!controller || !m_owned.contains(controller.data()))
        co_return;
    m_owned.removeOne(controller.data());
    try {
        co_await controller->dispose();
    } catch (...) {
    }
    if (controller)
        controller->deleteLater();
}

void VynLiveSession::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    m_generation += 1;
    stopWatchdog();
    stopRetry();
    stopProbe();
    const QList<PlayerController *> owned = m_owned;
    for (PlayerController *c : owned)
        vynDetach(release(c));
}

void VynLiveSession::startWatchdog(int generation)
{
    stopWatchdog();
    m_watchdogGeneration = generation;
    if (m_options.automaticWatchdog)
        m_watchdogTimer.start();
}

void VynLiveSession::stopWatchdog()
{
    m_watchdogTimer.stop();
    m_watchdogGeneration = -1;
}

void VynLiveSession::runWatchdogTick()
{
    if (m_watchdogGeneration >= 0)
        watchdog(m_watchdogGeneration);
}

void VynLiveSession::watchdog(int g)
{
    QPointer<VynLiveSession> self(this);
    if (!isValid(g) || m_busy || !m_controller || !m_source)
        return;
    const qint64 t = now();
    const PlayerStatus status = m_controller->status();
    noteMovement(status);
    updateReconnecting();
    if (!self || !isValid(g) || m_busy || !m_controller || !m_source)
        return;
    if (status.positionMs != m_lastPosition) {
        m_lastPosition = status.positionMs;
        if (!m_streamEnded) // the controller's jump to the end of an ended stream is not playback
            m_lastProgressAt = t;
    }
    // A live stream that reached its end was paused by its controller, not by the user.
    if (!status.playing && !status.hasError() && !status.buffering && !m_streamEnded) {
        m_lastProgressAt = t;
        m_lastDisturbanceAt = t;
        m_bufferingMarks.clear();
        m_userPauseSeen = true;
        return;
    }
    if (!status.hasError())
        m_userPauseSeen = false;
    if (status.buffering) {
        m_bufferingMarks.append(t);
        m_lastDisturbanceAt = t;
    }
    m_bufferingMarks.removeIf([t](qint64 mark) { return t - mark > bufferingWindowUs; });
    // A live stream has no end: reaching one means the server closed it, or the engine's network
    // time-out gave up on a silent source. Nothing more will come, so waiting out the stall rule
    // would only freeze the picture.
    const bool ended = m_streamEnded;
    const bool stalled = m_lastProgressAt && t - *m_lastProgressAt > stallUs;
    const VynTvQuality q = quality();
    if (status.hasError() || ended || stalled || m_bufferingMarks.size() >= vynTvQualityBufferingTolerance(q)) {
        m_policy.health(*m_source).fail(t);
        m_lastSwitchAt = t;
        const QString url = m_source->url;
        const QString reason = status.hasError() ? QStringLiteral("error")
            : ended                              ? QStringLiteral("ended")
            : stalled                            ? QStringLiteral("stall")
                                                 : QStringLiteral("buffering");
        qCDebug(lcLive) << "fail-over" << vynRedactUrl(url) << reason;
        m_lastFailure = status.hasError() ? vynRedact(status.errorText()) : reason;
        m_lastFailedUrl = url;
        emit switchStarted(url, reason);
        vynDetach(attempt(g, {url}));
        return;
    }
    if (!vynTvQualityAllowsUpgrade(q))
        return;
    if (!m_lastDisturbanceAt || t - *m_lastDisturbanceAt < upgradeQuietUs)
        return;
    if (m_lastSwitchAt && t - *m_lastSwitchAt < upgradeSpacingUs)
        return;
    const QList<VynChannelSource> ranked = m_policy.rank(m_channel->sources, q);
    if (ranked.isEmpty() || ranked.first().url == m_source->url)
        return;
    const int current = m_policy.health(*m_source).height;
    VynSourceHealth &top = m_policy.health(ranked.first());
    const int best = heightOf(top, ranked.first());
    if (current < best && top.recentFailures(t) == 0) {
        m_lastSwitchAt = t;
        emit switchStarted(m_source->url, QStringLiteral("upgrade"));
        vynDetach(attempt(g, {}));
    }
}

void VynLiveSession::startRetry(int generation, qint64 delayMs)
{
    m_retryGeneration = generation;
    m_retryDelayMs = delayMs;
    m_retryTimer.start(int(std::min<qint64>(delayMs, std::numeric_limits<int>::max())));
    emit retryScheduled(delayMs);
}

void VynLiveSession::stopRetry()
{
    m_retryTimer.stop();
    m_retryGeneration = -1;
    m_retryDelayMs = -1;
}

void VynLiveSession::runRetryNow()
{
    const int g = m_retryGeneration;
    stopRetry();
    if (g >= 0 && isValid(g))
        vynDetach(attempt(g, {}));
}

QString VynLiveSession::technicalInfo() const
{
    if (!m_source)
        return {};
    const int h = heightOf(m_policy.health(*m_source), *m_source);
    const QString resolution = h >= 2160 ? QStringLiteral("UHD")
        : h >= 1080                      ? QStringLiteral("FHD")
        : h >= 720                       ? QStringLiteral("HD")
        : h >= 1                         ? QStringLiteral("SD")
                                         : QStringLiteral("LIVE");
    QStringList urls;
    if (m_channel) {
        for (const VynChannelSource &s : m_channel->sources) {
            if (!urls.contains(s.url))
                urls.append(s.url);
        }
    }
    const qsizetype i = urls.indexOf(m_source->url) + 1;
    return resolution + QString::fromUtf8(" • ") + vynTvQualityTechnicalText(quality()) + QString::fromUtf8(" • Source ")
        + QString::number(i) + u'/' + QString::number(urls.size());
}

int VynLiveSession::sourceIndex() const
{
    if (!m_channel || !m_source)
        return -1;
    for (int i = 0; i < m_channel->sources.size(); ++i)
        if (m_channel->sources[i].url == m_source->url)
            return i;
    return -1;
}

// Every source rests: instead of waiting out the whole cool-down, the first source's server is asked
// now and then whether it serves again (a GET of its first bytes, answered or not within a few seconds).
void VynLiveSession::startProbe(int g)
{
    stopProbe();
    if (m_options.probeIntervalMs <= 0 || !m_channel || m_channel->sources.isEmpty()
        || !isHttp(m_channel->sources.first().url))
        return;
    m_probeGeneration = g;
    // A failure that says the server did not answer counts as having seen it down: its next answer is
    // its return. A source that answers but does not play waits out its cool-down.
    m_probeSawDown = !m_lastFailure.isEmpty() && m_lastFailure != noProgressText();
    qint64 delay = firstProbeDelayMs;
    if (m_lastProbeStartedMs >= 0)
        delay = std::max<qint64>(delay, m_lastProbeStartedMs + m_options.probeIntervalMs - steadyMs());
    m_probeTimer.start(int(std::clamp<qint64>(delay, 0, m_options.probeIntervalMs)));
}

void VynLiveSession::stopProbe()
{
    m_probeTimer.stop();
    m_probeGeneration = -1;
    if (auto *reply = qobject_cast<QNetworkReply *>(m_probeReply.data())) {
        m_probeReply = nullptr;
        reply->abort();
        reply->deleteLater();
    }
}

void VynLiveSession::runProbe()
{
    const int g = m_probeGeneration;
    if (g < 0 || !isValid(g) || m_probeReply || !m_channel || m_channel->sources.isEmpty())
        return;
    const QString url = m_channel->sources.first().url;
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    // Sources hold their addresses at rest, with placeholders for the account: the server is asked
    // with the real one, as the engine opens it (else an Xtream server answers 401 to every probe).
    QNetworkRequest request{QUrl(vynResolveAddress(url))};
    request.setRawHeader("Range", "bytes=0-1023");
    request.setRawHeader("Icy-MetaData", "0");
    m_lastProbeStartedMs = steadyMs();
    ++m_probeCount;
    QNetworkReply *reply = m_network->get(request);
    m_probeReply = reply;
    // One outcome per probe: the first status line, a transport error, or the time limit.
    auto decided = std::make_shared<bool>(false);
    // `stop`: the reply would go on (a live stream sends without end, a silent server never answers),
    // so it is aborted, once its own signal has returned. An error answer ends by itself.
    auto decide = [this, g, url, reply, decided](const QString &failure, bool stop) {
        if (*decided)
            return;
        *decided = true;
        if (m_probeReply == reply)
            m_probeReply = nullptr;
        if (stop || reply->isFinished())
            QMetaObject::invokeMethod(
                reply,
                [reply] {
                    if (reply->isRunning())
                        reply->abort();
                    reply->deleteLater();
                },
                Qt::QueuedConnection);
        else
            connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        probeAnswered(g, url, failure);
    };
    auto *limit = new QTimer(reply);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, this, [reply, decide, decided] {
        if (*decided && reply->isRunning())
            reply->abort(); // an error answer whose body does not end
        decide(QStringLiteral("Probe timed out"), true);
    });
    limit->start(probeTimeoutMs);
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, decide] {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // A redirection is followed: its own status is not the answer.
        if (!status.isValid() || (status.toInt() >= 300 && status.toInt() < 400))
            return;
        const bool serves = status.toInt() < 400;
        decide(serves ? QString() : QStringLiteral("HTTP error %1").arg(status.toInt()), serves);
    });
    connect(reply, &QNetworkReply::finished, this, [reply, decide] {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid())
            decide(status.toInt() >= 400 ? QStringLiteral("HTTP error %1").arg(status.toInt()) : QString(), false);
        switch (reply->error()) {
        case QNetworkReply::NoError:
            decide(QString(), false);
            break;
        case QNetworkReply::HostNotFoundError:
            decide(QStringLiteral("Host not found"), false);
            break;
        case QNetworkReply::ConnectionRefusedError:
            decide(QStringLiteral("Connection refused"), false);
            break;
        case QNetworkReply::TimeoutError:
            decide(QStringLiteral("Probe timed out"), false);
            break;
        case QNetworkReply::RemoteHostClosedError:
            decide(QStringLiteral("Connection closed"), false);
            break;
        default:
            decide(QStringLiteral("Network error"), false);
            break; // Qt's own text holds the address
        }
    });
}

void VynLiveSession::probeAnswered(int g, QString url, QString failure)
{
    if (!isValid(g) || m_probeGeneration != g || !m_channel)
        return;
    qCDebug(lcLive) << "probe" << vynRedactUrl(url) << (failure.isEmpty() ? QStringLiteral("serves") : failure);
    if (failure.isEmpty() && m_probeSawDown) {
        // The server serves again: its sources' cool-downs end now and the channel is tried at once.
        const QString server = serverOf(url);
        const qint64 t = now();
        for (const VynChannelSource &s : std::as_const(m_channel->sources)) {
            VynSourceHealth &h = m_policy.health(s);
            if (serverOf(s.url) == server && h.retryAtUs && *h.retryAtUs > t)
                h.retryAtUs = t;
        }
        stopProbe();
        stopRetry();
        emit serverReturned(url);
        vynDetach(attempt(g, {}));
        return;
    }
    if (!failure.isEmpty()) {
        m_probeSawDown = true;
        // A text that names no cause (the engine's "Failed to open", or a stream that was cut) is told
        // better by the server's own answer, when the failed source lives on the probed server.
        const bool causeUnknown =
            m_failureText == QString::fromUtf8(kGenericFailure) || m_failureText == QString::fromUtf8(kCutFailure);
        if (causeUnknown && serverOf(m_lastFailedUrl) == serverOf(url)) {
            const QString better = failureTextFor(failure);
            if (better != m_failureText) {
                m_failureText = better;
                notify();
                if (!isValid(g) || m_probeGeneration != g)
                    return;
            }
        }
    }
    m_probeTimer.start(m_options.probeIntervalMs);
}
