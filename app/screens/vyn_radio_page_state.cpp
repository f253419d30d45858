#include "vyn_radio_page_state.h"

#include "vyn_async.h"
#include "vyn_dialogs.h"
#include "vyn_error.h"
#include "vyn_library.h"
#include "vyn_live_cache.h"
#include "vyn_media.h"
#include "vyn_media_async.h"

#include <QJsonArray>
#include <QSet>

const QString VynRadioPageState::noRadioText =
    QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Aucune catégorie Radio détectée sur ce serveur"));
const QString VynRadioPageState::failedText = QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Lecture radio impossible"));
const QString VynRadioPageState::noSoundText = QString::fromUtf8(
    QT_TRANSLATE_NOOP("Vyn", "Aucune sortie audio sur cet ordinateur : la radio ne peut pas être écoutée"));

namespace {
// Thrown by vynRadioCatalog and searched for by isNoPlaylistError, so both must use this same
// text.
const QString kNoPlaylist = QStringLiteral("charge d’abord la playlist Xtream");

// Without an audio output a stream without picture has nothing to play: the engine gives up on it.
// The page says why instead of a bare failure.
bool cannotBeHeard(const PlayerStatus &status)
{
    return status.audioOutputUnavailable && status.size.isEmpty();
}

// Paused first so that no sound runs on while the engine closes (a station that never started has
// nothing to pause), then released.
QCoro::Task<> pauseAndRelease(QPointer<PlayerController> controller)
{
    try {
        if (controller && !controller->isDisposed() && controller->status().initialized)
            co_await controller->pause();
    } catch (...) {
        // a stream that failed has nothing to pause
    }
    co_await vynReleaseController(controller);
}
} // namespace

bool vynIsRadioPageCategory(const QString &name)
{
    const QString lower = name.toLower();
    if (lower.isEmpty())
        return false;
    // A plain substring test. Both last words are needed, since "musique" does not contain
    // "music".
    for (const char *word : {"radio", "fm", "music", "musique"})
        if (lower.contains(QLatin1String(word)))
            return true;
    return false;
}

VynRadioCatalog vynRadioCatalog(const std::optional<QJsonObject> &cache)
{
    const QJsonValue categories = cache ? cache->value(u"categories") : QJsonValue();
    const QJsonValue channels = cache ? cache->value(u"channels") : QJsonValue();
    if (!categories.isArray() || !channels.isArray())
        throw VynStateError(kNoPlaylist);

    QList<VynVodCategory> radio;
    QSet<QString> radioIds;
    for (const auto &v : categories.toArray()) {
        if (!v.isObject())
            continue;
        const QJsonObject o = v.toObject();
        const QString name = vynJsonText(o.value(u"name")).trimmed();
        if (!vynIsRadioPageCategory(name))
            continue;
        const QString id = vynJsonText(o.value(u"id")).trimmed();
        radio.append({name, 0, id});
        radioIds.insert(id);
    }

    VynRadioCatalog out;
    QList<VynVodItem> stations;
    QHash<QString, int> counts;
    for (const auto &v : channels.toArray()) {
        if (!v.isObject())
            continue;
        const QJsonObject o = v.toObject();
        const QString category = vynJsonText(o.value(u"category_id")).trimmed();
        if (!radioIds.contains(category))
            continue;
        VynVodItem station;
        station.id = vynJsonText(o.value(u"stream_id")).trimmed();
        station.name = vynJsonText(o.value(u"name")).trimmed();
        if (station.name.isEmpty())
            station.name = QStringLiteral("Radio");
        station.categoryId = category;
        station.image = vynJsonText(o.value(u"stream_icon")).trimmed();
        if (!out.addresses.contains(station.id))
            out.addresses.insert(station.id, vynJsonText(o.value(u"url")).trimmed());
        stations.append(std::move(station));
        ++counts[category];
    }
    out.catalog.items = VynVodItems(std::move(stations));
    out.catalog.categories.append(
        {QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Toutes les radios")), int(out.catalog.items.size()), QString()});
    for (auto &c : radio) {
        c.count = counts.value(c.id);
        out.catalog.categories.append(c);
    }
    return out;
}

VynRadioPageState::VynRadioPageState(QObject *parent) : VynRadioPageState(VynLibrary::instance(), parent) {}

VynRadioPageState::VynRadioPageState(VynLibrary *library, QObject *parent)
    : VynCategoryPageState(QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Toutes les radios")), {}, parent),
      m_library(library)
{
    setFetch([this] { return fetch(QPointer(this)); });
    connect(this, &VynCategoryPageState::loaded, this, &VynRadioPageState::loadEnded);
    // The panel's station follows the selection while none plays.
    connect(this, &VynCategoryPageState::selectionChanged, this, &VynRadioPageState::playbackChanged);
    // The favourite mark follows the library (a change made on another page included).
    connect(m_library, &VynLibrary::changed, this, &VynRadioPageState::playbackChanged);
    connect(this, &VynRadioPageState::playbackChanged, this, &VynRadioPageState::publishSession);
}

void VynRadioPageState::publishSession()
{
    if (!m_controller) {
        VynNowPlaying::instance()->withdraw(this);
        return;
    }
    VynNowPlayingInfo info;
    info.kind = VynNowPlayingInfo::Kind::Radio;
    info.title = currentName();
    if (const auto station = currentStation())
        info.artUrl = station->image;
    VynNowPlaying::instance()->publish(this, this, info, m_controller);
}

void VynRadioPageState::sessionPlay()
{
    if (m_controller && !m_controller->status().playing)
        togglePlayback();
}

void VynRadioPageState::sessionPause()
{
    if (m_controller && m_controller->status().playing)
        togglePlayback();
}

VynRadioPageState::~VynRadioPageState()
{
    ++m_playGeneration; // plays still starting give up and release what they made
    disconnect(m_library, nullptr, this, nullptr);
    QObject::disconnect(m_controllerConnection);
    vynDetach(pauseAndRelease(m_controller));
}

// Static, so that after the wait the page is reachable only through the guarded pointer. The
// addresses go to the page on the side, as the returned catalog has no place for them; when the
// cache lacks its lists, the exception leaves before the old addresses are touched.
QCoro::Task<VynVodCatalog> VynRadioPageState::fetch(QPointer<VynRadioPageState> page)
{
    const std::optional<QJsonObject> cache = co_await vynReadLiveCache();
    VynRadioCatalog radio = vynRadioCatalog(cache);
    if (page)
        page->m_addresses = std::move(radio.addresses);
    // A member of a local variable is not moved implicitly, so the move is written out to spare a
    // copy of the catalog.
    co_return std::move(radio.catalog);
}

bool VynRadioPageState::isNoPlaylistError(const QString &error) const
{
    return error.contains(kNoPlaylist) || VynCategoryPageState::isNoPlaylistError(error);
}

// The notice is for a load that succeeded and found no station; a failed load leaves the status
// text as it was.
void VynRadioPageState::loadEnded()
{
    if (loadError().isEmpty() && allItems().isEmpty())
        setStatus(noRadioText);
}

void VynRadioPageState::setView(QQuickItem *view)
{
    if (m_view == view)
        return;
    m_view = view;
    emit playbackChanged();
}

void VynRadioPageState::setStatus(const QString &text)
{
    if (m_statusText == text)
        return;
    m_statusText = text;
    emit playbackChanged();
}

// The id of the last station that played is kept, so a pause or a lost sound output leaves that
// station current. It is searched in the whole catalog, so changing the visible category does not
// change it either.
std::optional<VynVodItem> VynRadioPageState::currentStation() const
{
    if (!m_playingId.isNull()) {
        for (qsizetype i = 0; i < allItems().size(); ++i)
            if (allItems().id(i) == m_playingId)
                return allItems()[i];
    }
    if (visibleCount() == 0)
        return std::nullopt;
    // The selection is forced into the visible rows: with five stations, -1 reads row 0 and 9
    // reads row 4.
    return visibleItem(std::clamp(selectedItem(), 0, visibleCount() - 1));
}

QString VynRadioPageState::currentName() const
{
    const std::optional<VynVodItem> station = currentStation();
    return station ? station->name : QString();
}

bool VynRadioPageState::playing() const
{
    return m_controller && m_controller->status().initialized && m_controller->status().playing;
}

bool VynRadioPageState::currentFavorite() const
{
    const std::optional<VynVodItem> station = currentStation();
    return station && m_library->isFavorite(stationMedia(*station));
}

VynMedia VynRadioPageState::stationMedia(const VynVodItem &station) const
{
    VynMedia media;
    media.id = station.id;
    media.title = station.name;
    media.kind = QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "RADIO"));
    media.url = m_addresses.value(station.id);
    return media;
}

void VynRadioPageState::activate(int index)
{
    vynDetach(play(index));
}

QCoro::Task<> VynRadioPageState::play(int index)
{
    if (visibleCount() == 0)
        co_return;
    index = std::clamp(index, 0, visibleCount() - 1);
    const VynVodItem station = visibleItem(index); // the list may change while the PIN is asked
    QPointer guard(this);
    const bool granted = co_await vynUnlock(m_view, false, m_library);
    if (!guard || !granted)
        co_return;
    const int generation = ++m_playGeneration;
    const VynMedia media = stationMedia(station);
    m_starting = true;
    emit playbackChanged();

    QPointer<PlayerController> created = new PlayerController(media.url);
    QString failure = failedText;
    try {
        co_await vynWithin(vynInitialized(created), startLimitMs, QStringLiteral("Initialisation timed out"));
        if (!guard || generation != m_playGeneration) {
            vynDetach(pauseAndRelease(created));
            co_return;
        }
        if (!created || cannotBeHeard(created->status())) {
            failure = noSoundText;
            throw VynStateError(noSoundText);
        }
        QPointer<PlayerController> old = m_controller;
        if (old)
            co_await old->pause();
        if (!guard) {
            vynDetach(pauseAndRelease(created));
            co_return;
        }
        if (created)
            co_await created->play();
        if (!guard || generation != m_playGeneration) {
            vynDetach(pauseAndRelease(created));
            co_return;
        }
        if (!created)
            throw VynStateError(failedText);
        m_controller = created;
        m_playingId = station.id;
        m_starting = false;
        m_statusText.clear();
        watchController();
        if (old)
            vynDetach(pauseAndRelease(old));
        // The station that plays is the one drawn selected, in the category it was started from.
        const int row = std::clamp(index, 0, std::max(0, visibleCount() - 1));
        if (row < visibleCount() && visibleItem(row).id == station.id)
            setSelectedItem(row);
        emit playbackChanged();
    } catch (...) {
        // The engine also fails the stream it cannot play without sound output: say why.
        if (created && cannotBeHeard(created->status()))
            failure = noSoundText;
        vynDetach(pauseAndRelease(created));
        if (guard && generation == m_playGeneration) {
            m_starting = false;
            m_statusText = failure;
            emit playbackChanged();
        }
        co_return;
    }
    // Outside the start: a history that cannot be written leaves the station playing.
    vynDetach(m_library->record(media));
}

void VynRadioPageState::watchController()
{
    QObject::disconnect(m_controllerConnection);
    m_shownStatus = {};
    if (!m_controller)
        return;
    // Buffering changes the status too; the page shows only whether it plays.
    m_controllerConnection = connect(m_controller, &PlayerController::statusChanged, this, [this] {
        const PlayerStatus &s = m_controller->status();
        if (cannotBeHeard(s)) {
            // The sound output went away under a station that played: say so, and keep nothing running.
            QObject::disconnect(m_controllerConnection);
            vynDetach(pauseAndRelease(m_controller));
            m_controller = nullptr;
            m_statusText = noSoundText;
            emit playbackChanged();
            return;
        }
        const QPair shown{s.initialized, s.playing};
        if (shown == m_shownStatus)
            return;
        m_shownStatus = shown;
        emit playbackChanged();
    });
}

void VynRadioPageState::togglePlayback()
{
    if (!m_controller) {
        // While a start is under way a further press is ignored instead of starting a second
        // controller.
        if (hasCurrent() && !m_starting)
            vynDetach(play(selectedItem()));
        return;
    }
    QPointer<PlayerController> controller = m_controller;
    QPointer guard(this);
    // This lambda is a coroutine, so it takes its pointers as parameters, which are copied into
    // the coroutine's frame. Captures would be lost with the temporary lambda at the first wait.
    vynDetach([](QPointer<PlayerController> c, QPointer<VynRadioPageState> page) -> QCoro::Task<> {
        if (c && c->status().playing)
            co_await c->pause();
        else if (c)
            co_await c->play();
        if (page)
            emit page->playbackChanged();
    }(controller, guard));
}

// Acts on the current station, so once one has played the mark goes to it even when the selection
// has moved on.
void VynRadioPageState::toggleFavorite()
{
    const std::optional<VynVodItem> station = currentStation();
    if (!station)
        return;
    vynDetach(m_library->toggleFavorite(stationMedia(*station)));
}
