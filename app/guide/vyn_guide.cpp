/*
 * Keeps one guide table in memory and answers from it what a channel shows now and next. load
 * takes the table from the cache file or, failing that, from the network through fetch; both end
 * in apply, which swaps the table, forgets the channel matches and arms the timer. When an Xtream
 * server yields no usable XMLTV, the table starts empty and fills channel by channel, as views
 * ask, through a queue of short requests. Coroutines check after a wait that the object still
 * exists, and m_generation tells them whether their result is still wanted.
 */
#include "vyn_guide.h"

#include "vyn_async.h"
#include "vyn_catalog_env.h"
#include "vyn_channels.h"
#include "vyn_clock.h"
#include "vyn_error.h"
#include "vyn_file_turn.h"
#include "vyn_guide_sources.h"
#include "vyn_http.h"
#include "vyn_library.h"
#include "vyn_redact.h"
#include "vyn_xtream.h"

#include <QCoroFuture>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QTemporaryFile>
#include <QtConcurrent>

using namespace Qt::StringLiterals;

// The default level is warning, so what logInfo writes appears only when logging rules enable info
// for this category.
Q_LOGGING_CATEGORY(lcGuide, "vyn.guide", QtWarningMsg)

namespace {
constexpr qint64 kMinuteMs = 60'000;
constexpr auto kGuideTimeout = std::chrono::milliseconds(120'000);
// A short EPG with nothing ahead is asked again after this long.
constexpr qint64 kShortEpgRetryMs = 15 * kMinuteMs;

QString shortKey(const QString &streamId)
{
    return u"stream:"_s + streamId;
}

QString clockText(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toLocalTime().toString(u"HH:mm"_s);
}

// Logging lives outside the coroutines (g++ 12 cannot keep the macros' literals in a coroutine frame).
void logWarning(const QString &what)
{
    qCWarning(lcGuide).noquote() << vynRedact(what);
}
void logInfo(const QString &what)
{
    qCInfo(lcGuide).noquote() << vynRedact(what);
}

// A missing or closed library, or one without a stored type, counts as not M3U.
bool isM3uSource(const VynLibrary *library)
{
    return library && library->isOpen()
        && library->stringValue(u"vyn_playlist_type"_s).value_or(QString()) == u"m3u";
}
} // namespace

VynGuide::VynGuide(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::VeryCoarseTimer); // a second late is invisible on a minute clock
    connect(&m_timer, &QTimer::timeout, this, &VynGuide::tick);
}

VynGuide::~VynGuide() = default;

VynGuide *VynGuide::instance()
{
    // Created on first use and not deleted at exit, since only a plain pointer is static.
    static VynGuide *guide = new VynGuide();
    return guide;
}


void VynGuide::clear()
{
    // Makes a load or short request that is still waiting see a different number and drop its
    // result. m_shortInFlight is left alone below, because running requests still count themselves
    // down when they return; resetting it would drive it below zero.
    ++m_generation;
    m_table = {};
    m_sourceKey.clear();
    m_validUntil = 0;
    m_fetchedMs = 0;
    m_shortEpgMode = false;
    m_shortValidUntil.clear();
    m_shortQueue.clear();
    m_shortPending.clear();
    m_keyByChannel.clear();
    m_loading = false;
    m_timer.stop();
    ++m_revision;
    emit changed();
}

void VynGuide::setChannels(Channels channels)
{
    m_channels = std::move(channels);
    // The map points into the list that m_channels shares ownership of. It must be rebuilt
    // whenever m_channels is replaced, or its pointers would outlive their list.
    m_channelById.clear();
    if (m_channels) {
        for (const auto &c : *m_channels)
            m_channelById.insert(c.id, &c);
    }
    rematch();
    vynDetach(load());
}

QCoro::Task<> VynGuide::load(bool force)
{
    QPointer guard(this);
    VynLibrary *library = VynCatalogEnv::library();
    if (!library || !library->isOpen() || m_loading)
        co_return;
    const QString key = library->sourceKey();
    if (key.isEmpty())
        co_return;
    const QFileInfo liveCache(VynCatalogEnv::filePath(u"vyn_live_cache.json"_s));
    // Without a live cache file the time is 0, which is never newer than the guide, so only the
    // source and the validity decide.
    const qint64 liveCacheMs = liveCache.exists() ? liveCache.lastModified().toMSecsSinceEpoch() : 0;
    const qint64 now = VynClock::nowMs();
    // A catalog refresh since the guide was fetched asks for a new one.
    if (!force && key == m_sourceKey && now < m_validUntil && liveCacheMs <= m_fetchedMs)
        co_return;
    // Must run before m_loading is set, because clear resets that flag. With the same source the
    // old table stays and goes on answering while the new one loads.
    if (key != m_sourceKey && !m_sourceKey.isEmpty())
        clear();
    m_loading = true;
    emit changed();
    // Also outdates short EPG requests already under way: their answers belong to the table that
    // this load is about to replace.
    const int generation = ++m_generation;
    try {
        // (No co_await inside && or ?: : g++ 12 miscompiles those in coroutines.)
        bool cached = false;
        if (!force)
            cached = co_await loadCache(key, liveCacheMs);
        if (!guard || generation != m_generation)
            co_return;
        if (!cached)
            co_await fetch(key);
    } catch (const std::exception &e) {
        // The guide fails soft: live TV goes on without it.
        logWarning(u"guide not loaded: "_s + QString::fromUtf8(e.what()));
    }
    // After a clear or a newer load, m_loading belongs to someone else and must not be reset here.
    if (!guard || generation != m_generation)
        co_return;
    m_loading = false;
    emit changed();
}

QCoro::Task<bool> VynGuide::loadCache(QString sourceKey, qint64 liveCacheMs)
{
    QPointer guard(this);
    const QString path = VynCatalogEnv::filePath(kCacheFileName);
    // The future is a named local: g++ 12 destroys a temporary lambda inside co_await twice.
    QFuture<std::optional<VynGuideCache>> reading = QtConcurrent::run([](QString file) -> std::optional<VynGuideCache> {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return std::nullopt;
        return vynDecodeGuideCache(in.readAll());
    }, path);
    auto cache = co_await reading;
    if (!guard || !cache || cache->sourceKey != sourceKey)
        co_return false;
    // A guide fetched at 10:00 serves until 10:00 the next day. A fetch time in the future, as
    // after the clock was set back, is refused too, since its age cannot be told.
    const qint64 now = VynClock::nowMs();
    // A catalog refresh after the guide was fetched, or a day gone by, asks for a new one.
    if (cache->fetchedMs < liveCacheMs || now >= cache->fetchedMs + kValidityMs || now < cache->fetchedMs)
        co_return false;
    m_sourceKey = sourceKey;
    m_validUntil = cache->fetchedMs + kValidityMs;
    m_fetchedMs = cache->fetchedMs;
    apply(std::move(cache->table), false);
    co_return true;
}

QCoro::Task<> VynGuide::fetch(QString sourceKey)
{
    QPointer guard(this);
    VynLibrary *library = VynCatalogEnv::library();
    // The time is taken before the download, so a catalog refresh that happens while the guide is
    // arriving counts as newer and leads to another fetch.
    const qint64 now = VynClock::nowMs();
    VynGuideWanted wanted = vynGuideWanted({}, now);
    if (m_channels)
        wanted = vynGuideWanted(*m_channels, now);
    std::optional<VynGuideTable> table;
    bool shortEpg = false;
    if (isM3uSource(library)) {
        const QString playlist = library->stringValue(u"vyn_m3u_url"_s).value_or(QString());
        const auto response = co_await vynHttpGet(playlist, kGuideTimeout);
        if (!guard)
            co_return;
        if (response.status != 200)
            throw VynHttpStatusError(response.status, u"serveur "_s + QString::number(response.status));
        const QStringList addresses = vynM3uGuideAddresses(response.body);
        if (addresses.isEmpty())
            co_return; // a playlist without a guide: nothing to show
        table = co_await fetchXmltv(addresses, wanted);
    }
    const std::optional<VynXtreamCredentials> credentials = vynStoredXtreamCredentials(library);
    if (credentials && !isM3uSource(library)) {
        QStringList addresses;
        addresses << vynXtreamXmltvAddress(*credentials);
        try {
            table = co_await fetchXmltv(addresses, wanted);
        } catch (const std::exception &e) {
            logInfo(u"no XMLTV from the server, short EPG instead: "_s + QString::fromUtf8(e.what()));
        }
        // Only the Xtream path can switch to the short EPG. A download that failed and one that
        // held nothing for the wanted channels are treated alike.
        shortEpg = !table || table->isEmpty();
    }
    // The user may have changed source during the download; a guide for the previous one is
    // dropped here, before it can reach memory or the cache file.
    if (!guard || sourceKey != VynCatalogEnv::library()->sourceKey())
        co_return;
    m_sourceKey = sourceKey;
    m_validUntil = now + kValidityMs;
    m_fetchedMs = now;
    // Short EPG mode starts from an empty table and writes no cache file.
    if (shortEpg) {
        apply(VynGuideTable(), true);
        co_return;
    }
    if (!table)
        co_return;
    // Encoded before apply, because the table is moved away on the next line.
    const QByteArray bytes = vynEncodeGuideCache(*table, sourceKey, now);
    apply(std::move(*table), false);
    const QString path = VynCatalogEnv::filePath(kCacheFileName);
    // The turn is a local, so it is held until the write below has finished.
    const auto turn = co_await VynFileTurn::take(path);
    QFuture<bool> writing = QtConcurrent::run([](QString file, QByteArray data) { return vyn::cachefile::replace(file, data); }, path, bytes);
    const bool written = co_await writing;
    if (!written)
        logWarning(u"guide cache not written"_s);
}

// Uses no member of the object, so it needs no guard after its waits. An address that fails is
// logged and the next one is tried; the error reaches the caller only when no address could be
// read. An empty address list returns no table and no error.
QCoro::Task<std::optional<VynGuideTable>> VynGuide::fetchXmltv(QStringList addresses, VynGuideWanted wanted)
{
    // Several addresses: each channel keeps the programmes of the first file that has it.
    std::optional<VynGuideTable> merged;
    QString lastError;
    for (const QString &address : addresses) {
        try {
            // A full guide can weigh hundreds of MB: it goes to a private temporary file as it arrives
            // and is read from there as a stream, never whole in memory.
            QTemporaryFile download;
            if (!download.open())
                throw VynError(u"Guide XMLTV : fichier temporaire impossible"_s);
            const auto response = co_await vynHttpGetInto(address, kGuideTimeout, kMaxBodyBytes, &download);
            if (response.status != 200)
                throw VynHttpStatusError(response.status, u"serveur "_s + QString::number(response.status));
            if (!download.flush() || !download.seek(0))
                throw VynError(u"Guide XMLTV : fichier temporaire illisible"_s);
            if (!vynLooksLikeXmltv(download.peek(512)))
                throw VynFormatError(u"Guide XMLTV illisible : ce n’est pas un document XMLTV"_s);
            // The worker opens the file by name. The temporary file is deleted when download goes
            // out of scope, so the reading has to be awaited inside this block.
            const QString downloaded = download.fileName();
            // The reader's error comes back as text: an exception would lose it on the way.
            QFuture<std::pair<VynGuideTable, QString>> reading = QtConcurrent::run([](QString file, VynGuideWanted w) {
                QFile in(file);
                if (!in.open(QIODevice::ReadOnly))
                    return std::pair(VynGuideTable(), u"Guide XMLTV : fichier temporaire illisible"_s);
                try {
                    return std::pair(vynReadXmltv(&in, w, kMaxInflatedBytes), QString());
                } catch (const VynError &e) {
                    return std::pair(VynGuideTable(), e.message());
                }
            }, downloaded, wanted);
            auto [table, error] = co_await reading;
            if (!error.isEmpty())
                throw VynFormatError(error);
            if (!merged) {
                merged = std::move(table);
                continue;
            }
            // Channels are merged whole and their programmes are not mixed: if the first file has
            // channel a and the second has a and b, only b is taken from the second. Names follow
            // the same rule.
            for (auto it = table.programmes.begin(); it != table.programmes.end(); ++it) {
                if (!merged->programmes.contains(it.key()))
                    merged->programmes.insert(it.key(), std::move(*it));
            }
            for (auto it = table.names.cbegin(); it != table.names.cend(); ++it) {
                if (!merged->names.contains(it.key()))
                    merged->names.insert(it.key(), it.value());
            }
        } catch (const std::exception &e) {
            lastError = QString::fromUtf8(e.what());
            logInfo(u"guide "_s + vynRedactUrl(address) + u" not read: "_s + lastError);
        }
    }
    if (!merged && !lastError.isEmpty())
        throw VynError(lastError);
    co_return merged;
}

void VynGuide::apply(VynGuideTable table, bool shortEpgMode)
{
    m_table = std::move(table);
    m_shortEpgMode = shortEpgMode;
    m_shortValidUntil.clear();
    // The cached keys depend on both the table and the mode, so they are dropped after both have
    // been set.
    rematch();
    armTimer();
    ++m_revision;
    emit changed();
}

void VynGuide::rematch()
{
    m_keyByChannel.clear(); // filled lazily by keyOf
}

// Finds the guide key of a channel and remembers it, including the empty key of a channel without
// a match, so repeated calls cost one lookup. In short EPG mode the key is built from a stream id;
// otherwise it is looked up in the table. An entry lasts until rematch or clear empties the map.
QString VynGuide::keyOf(const QString &channelId)
{
    const auto it = m_keyByChannel.constFind(channelId);
    if (it != m_keyByChannel.cend())
        return *it;
    const VynMergedChannel *channel = m_channelById.value(channelId);
    QString key;
    if (channel && m_shortEpgMode) {
        // The first source that names a stream is the one asked.
        for (const auto &s : channel->sources) {
            if (!s.streamId.isEmpty()) {
                key = shortKey(s.streamId);
                break;
            }
        }
    } else if (channel) {
        key = vynGuideKeyFor(m_table, *channel);
    }
    m_keyByChannel.insert(channelId, key);
    return key;
}

VynNowNext VynGuide::nowNext(const QString &channelId) const
{
    // Reads only the remembered keys and does not work them out: for a channel that keyOf has not
    // seen since the last rematch the answer is empty.
    const QString key = m_keyByChannel.value(channelId);
    if (key.isEmpty())
        return {};
    return m_table.at(key, VynClock::nowMs());
}

void VynGuide::wantShortEpg(const QString &channelId)
{
    if (!m_shortEpgMode)
        return;
    const QString key = keyOf(channelId);
    if (key.isEmpty())
        return;
    // Removes the prefix "stream:", seven characters, that shortKey put in front. The two must
    // change together.
    const QString streamId = key.mid(7);
    if (m_shortPending.contains(streamId) || VynClock::nowMs() < m_shortValidUntil.value(streamId))
        return;
    // The id stays in the set while it is queued and while its request runs, so a view that asks
    // again on each refresh adds no second request.
    m_shortPending.insert(streamId);
    m_shortQueue.append(streamId);
    // Asked from a view's binding: the requests leave from the event loop, not from inside it.
    if (!m_pumpScheduled) {
        m_pumpScheduled = true;
        QTimer::singleShot(0, this, [this]() {
            m_pumpScheduled = false;
            pumpShortEpg();
        });
    }
}

void VynGuide::pumpShortEpg()
{
    // Called when requests are queued and again when one finishes, so a freed place is taken by
    // the next waiting stream.
    while (m_shortInFlight < kShortEpgInFlight && !m_shortQueue.isEmpty()) {
        // The newest request first: it is the channel the user looks at now.
        const QString streamId = m_shortQueue.takeLast();
        ++m_shortInFlight;
        vynDetach(fetchShortEpg(streamId));
    }
}

QCoro::Task<> VynGuide::fetchShortEpg(QString streamId)
{
    QPointer guard(this);
    // Remembered before the wait and compared afterwards; an answer from before a clear or a
    // reload is not stored.
    const int generation = m_generation;
    QList<VynProgramme> programmes;
    bool ok = false;
    try {
        VynXtreamParams params;
        params.append(qMakePair(u"stream_id"_s, streamId));
        params.append(qMakePair(u"limit"_s, u"4"_s));
        const QJsonValue answer = co_await vynXtreamAction(u"get_short_epg"_s, params);
        programmes = vynParseShortEpg(answer);
        ok = true;
    } catch (const std::exception &e) {
        logInfo(u"short EPG not read: "_s + QString::fromUtf8(e.what()));
    }
    if (!guard)
        co_return;
    // Done even when the answer is out of date or failed. Otherwise the place would stay taken,
    // and after three such requests the queue would stop.
    --m_shortInFlight;
    m_shortPending.remove(streamId);
    if (generation == m_generation) {
        const qint64 now = VynClock::nowMs();
        // Valid until the first programme ends (then "next" moves up), or a while when there is none.
        qint64 until = now + kShortEpgRetryMs;
        if (ok && !programmes.isEmpty()) {
            // The loop takes the first programme that has not ended. Its end counts only if it
            // lies beyond the retry delay: one ending in 40 minutes gives 40 minutes, one ending
            // in 5 still gives 15. A failed request stores an empty list and also waits 15
            // minutes.
            for (const auto &p : programmes) {
                if (p.stopMs > now) {
                    until = std::max(until, p.stopMs);
                    break;
                }
            }
        }
        m_shortValidUntil.insert(streamId, until);
        m_table.programmes.insert(shortKey(streamId), programmes);
        armTimer();
        ++m_revision;
        emit changed();
    }
    pumpShortEpg();
}

QVariantMap VynGuide::nowNextMap(const QString &channelId)
{
    if (channelId.isEmpty())
        return {};
    // keyOf comes first because nowNext reads the key it stores. wantShortEpg only queues a
    // request, so the map below shows what is known now, and changed announces the answer later.
    keyOf(channelId);
    wantShortEpg(channelId);
    const VynNowNext nn = nowNext(channelId);
    QVariantMap out;
    out.insert(u"hasNow"_s, nn.now.has_value());
    out.insert(u"hasNext"_s, nn.next.has_value());
    if (nn.now) {
        const qint64 now = VynClock::nowMs();
        // At least 1, so the division below cannot be by zero. A programme from 20:00 to 21:00
        // gives a progress of 0.25 at 20:15.
        const qint64 length = std::max<qint64>(1, nn.now->stopMs - nn.now->startMs);
        out.insert(u"nowTitle"_s, nn.now->title);
        out.insert(u"nowStart"_s, clockText(nn.now->startMs));
        out.insert(u"nowEnd"_s, clockText(nn.now->stopMs));
        out.insert(u"progress"_s, std::clamp(double(now - nn.now->startMs) / double(length), 0.0, 1.0));
    }
    if (nn.next) {
        out.insert(u"nextTitle"_s, nn.next->title);
        out.insert(u"nextStart"_s, clockText(nn.next->startMs));
    }
    return out;
}

QString VynGuide::nowTitle(const QString &channelId)
{
    if (channelId.isEmpty())
        return {};
    // As in nowNextMap, the key has to be stored before nowNext can find the channel.
    keyOf(channelId);
    wantShortEpg(channelId);
    const VynNowNext nn = nowNext(channelId);
    return nn.now ? nn.now->title : QString();
}

void VynGuide::armTimer()
{
    if (m_table.isEmpty() && !m_shortEpgMode) {
        m_timer.stop();
        return;
    }
    // Wake at the next programme boundary, or at the next whole minute for the progress bars.
    const qint64 now = VynClock::nowMs();
    // At 10:00:20 this is 10:01:00; a programme that ends at 10:00:45 brings it forward, so the
    // timer is set to 25 seconds. A boundary of 0 means that none lies ahead.
    qint64 at = (now / kMinuteMs + 1) * kMinuteMs;
    const qint64 boundary = m_table.nextBoundaryAfter(now);
    if (boundary && boundary < at)
        at = boundary;
    // The lower limit of 50 ms keeps a boundary that is almost reached from firing the timer in
    // quick succession.
    m_timer.start(int(std::clamp<qint64>(at - now, 50, kMinuteMs)));
}

void VynGuide::tick()
{
    ++m_revision;
    emit changed();
    // Forced, because the cache file is normally as old as the table that has just run out. The
    // old table keeps serving while the new one is fetched.
    if (VynClock::nowMs() >= m_validUntil && !m_sourceKey.isEmpty())
        vynDetach(load(true));
    // The timer is single-shot, so each tick has to set the next one.
    armTimer();
}
