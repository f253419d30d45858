#include "vyn_live_tv_page_state.h"

#include "vyn_guide.h"

#include "vyn_async.h"
#include "vyn_clock.h"
#include "vyn_dialogs.h"
#include "vyn_library.h"
#include "vyn_live_cache.h"
#include "vyn_live_session.h"
#include "vyn_live_zap.h"
#include "vyn_media_index.h"
#include "vyn_player_controller.h"
#include "vyn_refresh.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoroFuture>

namespace {
const QString kAll = QStringLiteral("");
const QString kFavorites = QStringLiteral("__favorites__");

QString favoritesTitle() { return QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Favoris")); }

bool hasTvRecord(const QList<VynMedia> &list)
{
    return std::any_of(list.cbegin(), list.cend(), [](const VynMedia &m) { return m.kind == QLatin1String("TV"); });
}

// A legacy preference text decoded as a JSON list, or nothing.
std::optional<QJsonArray> legacyList(const VynLibrary *library, const QString &key)
{
    // A missing key, invalid JSON and JSON that is not an array all end the same way, so the
    // caller keeps the list it already had.
    const auto text = library->stringValue(key);
    if (!text)
        return std::nullopt;
    QJsonParseError error{};
    const auto doc = QJsonDocument::fromJson(text->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    return doc.array();
}
// The positions in byCategory index into channels, so both must come from the same merge.
struct Merged
{
    QList<VynMergedChannel> channels;
    QHash<QString, QList<int>> byCategory; // category id -> positions of the channels with a source in it
};

// Runs on a worker: the merged channels (radio included) and the category index, built once per load.
Merged mergeLive(VynLiveSources live)
{
    Merged out;
    out.channels = vynMergedTv(std::move(live), true);
    // A channel at position 4 with two category ids puts 4 in both lists. Walking the channels in
    // order keeps each category's positions ascending.
    for (int i = 0; i < out.channels.size(); ++i)
        for (const auto &id : out.channels[i].categoryIds())
            out.byCategory[id] << i;
    return out;
}
} // namespace

// The default clock turns milliseconds into microseconds, the unit in which onChannelOk() compares
// the time between two presses with doubleOkUs.
VynLiveTvPageState::VynLiveTvPageState(QObject *parent)
    : VynLiveTvPageState(
          VynLibrary::instance(), [] { return vynCatalogRefresh(); },
          [] { return VynClock::nowMs() * 1000; }, parent)
{
}

VynLiveTvPageState::VynLiveTvPageState(VynLibrary *library, Refresh refresh, Now now, QObject *parent)
    : QObject(parent),
      m_library(library),
      m_refresh(std::move(refresh)),
      m_now(std::move(now)),
      m_categories(new VynCategoryListModel(this)),
      m_visibleModel(new VynChannelListModel(this)),
      m_session(new VynLiveSession(library->sourceKey(), this)),
      m_zapper(new VynLiveZap([this](int delta) { return zapAndReturnController(delta); },
                              [this] { return currentChannelTitle(); }, this)),
      m_channels(std::make_shared<const QList<VynMergedChannel>>())
{
    connect(this, &VynLiveTvPageState::changed, this, [this] {
        emit listsChanged();
        emit previewChanged();
    });
    connect(m_session, &VynLiveSession::changed, this, [this] { sourceChanged(); });
    m_categories->reset({{QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Toutes les chaînes")), 0, kAll},
                         {favoritesTitle(), 0, kFavorites}});
    m_visibleModel->reset(m_channels, {});
    connect(m_library, &VynLibrary::changed, this, &VynLiveTvPageState::libraryChanged);
    connect(this, &VynLiveTvPageState::previewChanged, this, &VynLiveTvPageState::publishSession);
}

void VynLiveTvPageState::publishSession()
{
    if (!m_previewController) {
        VynNowPlaying::instance()->withdraw(this);
        return;
    }
    VynNowPlayingInfo info;
    info.kind = VynNowPlayingInfo::Kind::Live;
    info.title = currentChannelTitle();
    info.canStep = info.canStepBack = true;
    VynNowPlaying::instance()->publish(this, this, info, m_previewController);
}

void VynLiveTvPageState::sessionPlay()
{
    if (m_previewController && !m_previewController->status().playing)
        togglePlayback();
}

void VynLiveTvPageState::sessionPause()
{
    if (m_previewController && m_previewController->status().playing)
        togglePlayback();
}

bool VynLiveTvPageState::sessionStep(int delta)
{
    if (!m_previewController)
        return false;
    vynDetach([](QPointer<VynLiveZap> zapper, int d) -> QCoro::Task<> {
        if (zapper)
            co_await zapper->zap(d);
    }(m_zapper, delta));
    return true;
}

VynLiveTvPageState::~VynLiveTvPageState()
{
    // The connections are cut before dispose(), so a signal raised while the session closes cannot
    // run sourceChanged() on a page being destroyed.
    disconnect(m_library, nullptr, this, nullptr);
    QObject::disconnect(m_controllerConnection);
    disconnect(m_session, nullptr, this, nullptr);
    m_session->dispose();
}

QAbstractListModel *VynLiveTvPageState::categories() const { return m_categories; }
QAbstractListModel *VynLiveTvPageState::channels() const { return m_visibleModel; }
const QList<VynCategoryEntry> &VynLiveTvPageState::categoryEntries() const { return m_categories->entries(); }

void VynLiveTvPageState::setView(QQuickItem *view)
{
    if (m_view == view)
        return;
    m_view = view;
    emit viewChanged();
}

int VynLiveTvPageState::selectedCategoryCount() const
{
    const auto &entries = m_categories->entries();
    return m_selectedCategory >= 0 && m_selectedCategory < entries.size() ? entries[m_selectedCategory].count : 0;
}

std::optional<int> VynLiveTvPageState::currentIndex() const
{
    if (m_visibleModel->isEmpty())
        return std::nullopt;
    // The stored selection may lie outside the rows now shown; clamping makes it name a real row,
    // so a selection of 9 among 4 rows gives 3. The callers therefore only have to handle the
    // empty list.
    return std::clamp(m_selectedChannel, 0, m_visibleModel->size() - 1);
}

bool VynLiveTvPageState::previewReady() const
{
    return m_previewController && m_previewController->status().initialized;
}

bool VynLiveTvPageState::previewShown() const
{
    const auto index = currentIndex();
    // A ready player is not enough: its channel must also be the selected one. After a move to
    // another category the controller can still be playing while this is false.
    return previewReady() && index && m_visibleModel->channelAt(*index).id == m_previewChannelId;
}

bool VynLiveTvPageState::previewPlaying() const
{
    return previewReady() && m_previewController->status().playing;
}

bool VynLiveTvPageState::currentFavorite() const
{
    const auto index = currentIndex();
    return index && m_library->isFavorite(vynChannelMedia(m_visibleModel->channelAt(*index)));
}

QString VynLiveTvPageState::currentName() const
{
    const auto index = currentIndex();
    return index ? m_visibleModel->channelAt(*index).name
                 : QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Aucune chaîne"));
}

QString VynLiveTvPageState::currentChannelId() const
{
    const auto index = currentIndex();
    return index ? m_visibleModel->channelAt(*index).id : QString();
}

QString VynLiveTvPageState::previewFailure() const
{
    return m_previewError.isEmpty() ? QString() : m_session->failureText();
}

bool VynLiveTvPageState::previewReconnecting() const { return previewShown() && m_session->reconnecting(); }

QString VynLiveTvPageState::statusText() const
{
    // The session's own pauses and stalls are not the user's: the picture says it reconnects.
    if (previewReconnecting())
        return VynLiveSession::reconnectingText();
    if (previewShown())
        return previewPlaying() ? QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "EN DIRECT"))
                                : QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "EN PAUSE"));
    return m_hasLiveData ? QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "OK sur une chaîne pour lancer la preview"))
                         : QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Aucune playlist chargée"));
}

QString VynLiveTvPageState::hintText() const
{
    return previewShown() ? QString::fromUtf8(
               QT_TRANSLATE_NOOP("Vyn", "Utilise le bouton plein écran pour ouvrir le lecteur VYN."))
                          : QString::fromUtf8(QT_TRANSLATE_NOOP(
                              "Vyn", "Sélectionne une chaîne. Les informations restent juste sous la preview."));
}

QSize VynLiveTvPageState::previewVideoSize() const
{
    const QSize size = m_previewController ? m_previewController->status().size : QSize();
    // Without a controller the size is QSize(), whose sides are -1, so the result is 1280 by 720.
    // Each side falls back on its own, which keeps the result positive.
    return {size.width() > 0 ? size.width() : 1280, size.height() > 0 ? size.height() : 720};
}

QSet<QString> VynLiveTvPageState::favoriteIds() const
{
    QSet<QString> ids;
    // Favourites of other kinds are left out, so adding a film does not look like a change to
    // libraryChanged().
    for (const auto &m : m_library->favorites())
        if (m.kind == QLatin1String("TV"))
            ids.insert(m.id);
    return ids;
}

QList<int> VynLiveTvPageState::favoriteRows(const QSet<QString> &favorites) const
{
    QList<int> rows;
    if (favorites.isEmpty())
        return rows;
    // Walking m_channels in order gives ascending rows, which both keptSelection() and the
    // in-place path of VynChannelListModel::update() need. A favourite whose channel is not in the
    // list gives no row.
    for (int i = 0; i < m_channels->size(); ++i)
        if (favorites.contains((*m_channels)[i].id))
            rows << i;
    return rows;
}

void VynLiveTvPageState::setVisible(QList<int> rows)
{
    m_visibleModel->reset(m_channels, std::move(rows));
}

void VynLiveTvPageState::start()
{
    // Later calls do nothing, so the load cannot run twice and reset the selection.
    if (m_started)
        return;
    m_started = true;
    vynDetach(loadSavedLiveData());
}

QCoro::Task<> VynLiveTvPageState::loadSavedLiveData()
{
    QPointer guard(this);
    // The cache is read straight into sources on a worker; the decoded lists are only needed for
    // the lists older versions kept in the preferences, when the cache has no channels.
    std::optional<VynLiveSources> live = co_await readOrRefreshLiveCache(m_refresh, QPointer<QObject>(this));
    if (!guard)
        co_return;
    // When there are no sources at all, the preferences are tried directly. When there are sources
    // but no channels, the cache is read again as JSON, so that its categories can accompany
    // channels found in the preferences.
    if (!live || live->channelEntries <= 0) {
        std::optional<QJsonObject> cache;
        if (live)
            cache = co_await vynReadLiveCache();
        SavedLists lists = savedLists(cache);
        if (!guard)
            co_return;
        // False here means that the page went away during the move, not that the move failed.
        if (!lists.hasChannels() && !co_await moveLegacyLists(lists))
            co_return;
        // With no channels anywhere, loaded() still reports the end of the load, but the lists
        // keep their initial entries.
        if (!lists.hasChannels()) {
            emit loaded();
            co_return;
        }
        QJsonObject data;
        data.insert(QString::fromUtf8("channels"), *lists.channels);
        data.insert(QString::fromUtf8("categories"), lists.categories.value_or(QJsonArray()));
        live = vynLiveSourcesFromJson(data);
    }
    // Copied now because the sources are moved into the worker on the next step.
    QList<VynLiveSources::Category> categories = live->categories;
    // Merging tens of thousands of sources is pure work: a worker does it while the page stays live.
    Merged result = co_await QtConcurrent::run(mergeLive, std::move(*live));
    if (!guard)
        co_return;
    // This local pointer keeps the channels alive while migrateTvRecords() uses them by reference
    // across its wait.
    auto list = std::make_shared<const QList<VynMergedChannel>>(std::move(result.channels));
    // The migration ends before showChannels() matches the favourites against the channels by id.
    if (!co_await migrateTvRecords(*list))
        co_return;
    showChannels(list, std::move(result.byCategory), categories);
    emit changed();
    emit loaded();
}

// Reads the cache, and only if that gives nothing refreshes once and reads again. The refresh
// function and the guard are taken by value, so they live in the coroutine and stay usable after
// the page is gone.
QCoro::Task<std::optional<VynLiveSources>> VynLiveTvPageState::readOrRefreshLiveCache(Refresh refresh, QPointer<QObject> guard)
{
    std::optional<VynLiveSources> data = co_await vynReadLiveSources();
    if (!guard || data)
        co_return data;
    try {
        co_await refresh();
        if (guard)
            data = co_await vynReadLiveSources();
    } catch (...) {
        // A failed refresh becomes an empty result, which lets the caller go on to the lists in
        // the preferences.
        data.reset();
    }
    co_return data;
}

VynLiveTvPageState::SavedLists VynLiveTvPageState::savedLists(const std::optional<QJsonObject> &data)
{
    // A value that is missing or not an array leaves its list unset, which is distinct from an
    // empty array.
    SavedLists lists;
    if (!data)
        return lists;
    const QJsonValue c = data->value(QString::fromUtf8("categories"));
    if (c.isArray())
        lists.categories = c.toArray();
    const QJsonValue ch = data->value(QString::fromUtf8("channels"));
    if (ch.isArray())
        lists.channels = ch.toArray();
    return lists;
}

QCoro::Task<bool> VynLiveTvPageState::moveLegacyLists(SavedLists &lists)
{
    // Lists that older versions kept in two preference keys move into the live cache.
    QPointer guard(this);
    const QString categoriesKey = QString::fromUtf8("vyn_live_categories");
    const QString channelsKey = QString::fromUtf8("vyn_live_channels");
    // Each old list replaces the matching cached one only if it decodes, so one of the two may
    // come from the cache and the other from the preferences.
    if (auto legacy = legacyList(m_library, categoriesKey))
        lists.categories = legacy;
    if (auto legacy = legacyList(m_library, channelsKey))
        lists.channels = legacy;
    // Nothing to move is not an error: true only says that the page still exists, and the caller
    // checks for channels again.
    if (!lists.hasChannels())
        co_return true;
    QJsonArray keptCategories;
    QJsonArray keptChannels;
    // Entries that are not JSON objects are dropped, and the same filtered lists are both written
    // to the cache and shown.
    for (const auto &v : lists.categories.value_or(QJsonArray()))
        if (v.isObject())
            keptCategories.append(v);
    for (const auto &v : *lists.channels)
        if (v.isObject())
            keptChannels.append(v);
    lists.categories = keptCategories;
    lists.channels = keptChannels;
    // The old keys go only once the cache holds their lists; the channels show either way.
    bool written = true;
    try {
        co_await vynWriteLiveCache(keptCategories, keptChannels);
    } catch (const std::exception &e) {
        // A failed write is logged and leaves the old keys in place, so the next load that finds
        // no cached channels can try the move again.
        qWarning("live lists not moved into the cache: %s", e.what());
        written = false;
    }
    if (!guard)
        co_return false;
    if (written) {
        co_await m_library->removeValue(categoriesKey);
        // Checked between the two removals because m_library is reached through the page.
        if (!guard)
            co_return false;
        co_await m_library->removeValue(channelsKey);
        if (!guard)
            co_return false;
    }
    co_return true;
}

QCoro::Task<bool> VynLiveTvPageState::migrateTvRecords(const QList<VynMergedChannel> &channels)
{
    // Records only change when the library holds TV records.
    if (!hasTvRecord(m_library->favorites()) && !hasTvRecord(m_library->history()))
        co_return true;
    QPointer guard(this);
    QList<VynMedia> records;
    records.reserve(channels.size());
    for (const auto &c : channels)
        records << vynChannelMedia(c);
    co_await m_library->migrateTv(records);
    // False tells the caller that the page was destroyed during the wait.
    co_return bool(guard);
}

void VynLiveTvPageState::showChannels(std::shared_ptr<const QList<VynMergedChannel>> list,
                                      QHash<QString, QList<int>> byCategory,
                                      const QList<VynLiveSources::Category> &categories)
{
    m_channels = list;
    m_channelsByCategory = std::move(byCategory);
    // The guide matches these channels and loads in the background; it never holds the page up.
    VynGuide::instance()->setChannels(list);
    m_favoriteIds = favoriteIds();
    int favoriteCount = 0;
    for (const auto &c : std::as_const(*list))
        favoriteCount += m_favoriteIds.contains(c.id) ? 1 : 0;
    QList<VynCategoryEntry> entries{
        {QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Toutes les chaînes")), int(list->size()), kAll},
        {favoritesTitle(), favoriteCount, kFavorites}};
    for (const auto &[id, name] : categories)
        entries.append({name.isNull() ? QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Sans catégorie")) : name,
                        int(m_channelsByCategory.value(id).size()), id.isNull() ? QString() : id});
    m_categories->reset(std::move(entries));
    QList<int> all(list->size());
    std::iota(all.begin(), all.end(), 0);
    setVisible(std::move(all));
    m_selectedCategory = 0;
    m_selectedChannel = 0;
    m_hasLiveData = true;
}

void VynLiveTvPageState::selectCategory(int index)
{
    const auto &entries = m_categories->entries();
    if (index < 0 || index >= entries.size())
        return;
    const QString id = entries[index].id;
    QList<int> rows;
    if (id.isEmpty()) {
        rows.resize(m_channels->size());
        std::iota(rows.begin(), rows.end(), 0);
    } else if (id == kFavorites) {
        // Read afresh, so the rows match the library at this moment and libraryChanged() compares
        // against the same set.
        m_favoriteIds = favoriteIds();
        rows = favoriteRows(m_favoriteIds);
    } else {
        // A category that no channel refers to gives an empty list, and currentIndex() then
        // returns nothing.
        rows = m_channelsByCategory.value(id);
    }
    m_selectedCategory = index;
    // The selection goes back to the first row because an old row number means nothing in another
    // category.
    m_selectedChannel = 0;
    setVisible(std::move(rows));
    selectionMoved();
}

void VynLiveTvPageState::libraryChanged()
{
    // Every new channel writes the history; only a change of the favourites' set touches the column,
    // so the selection, the preview and zapping stay on their channel.
    auto favorites = favoriteIds();
    if (favorites == m_favoriteIds)
        return;
    m_favoriteIds = std::move(favorites);
    const QList<int> rows = favoriteRows(m_favoriteIds);
    if (m_categories->entries().size() > 1)
        m_categories->replace(1, {favoritesTitle(), int(rows.size()), kFavorites});
    const auto &entries = m_categories->entries();
    // Other categories keep their rows when the favourites change; only their favourite state
    // needs announcing, which the last call does.
    if (m_selectedCategory >= 0 && m_selectedCategory < entries.size() && entries[m_selectedCategory].id == kFavorites) {
        // Must come before update(), because keptSelection() looks up the selected channel in the
        // rows still shown.
        m_selectedChannel = keptSelection(rows);
        m_visibleModel->update(rows);
    }
    selectionMoved();
}

int VynLiveTvPageState::keptSelection(const QList<int> &rows) const
{
    const auto index = currentIndex();
    if (!index || rows.isEmpty())
        return 0;
    // The selected channel where it is now; when it left, the one that took its place (or the new last).
    const int position = m_visibleModel->rows()[*index];
    // The first new row at or after the old position is chosen. With 3, 8, 12 shown and 8
    // selected, the new rows 3, 12 select 12 at index 1. If only 3 is left, the search ends at
    // index 1 and the clamp brings it back to 0.
    const auto at = std::lower_bound(rows.cbegin(), rows.cend(), position);
    return std::min(int(at - rows.cbegin()), int(rows.size()) - 1);
}

void VynLiveTvPageState::watchController()
{
    // Dropping the old connection first leaves at most one controller connected, and none when the
    // preview has no controller.
    QObject::disconnect(m_controllerConnection);
    if (!m_previewController)
        return;
    // Buffering and errors change the status too; the page only shows whether it plays and its size.
    m_controllerConnection = connect(m_previewController, &PlayerController::statusChanged, this, [this] {
        const PlayerStatus &s = m_previewController->status();
        const std::tuple shown{s.initialized, s.playing, s.size};
        // Comparing the three shown values filters out status changes that would only make the
        // page redraw the same thing.
        if (shown == m_shownStatus)
            return;
        m_shownStatus = shown;
        emit previewChanged();
    });
}

void VynLiveTvPageState::sourceChanged()
{
    const auto &channel = m_session->channel();
    const bool ok = !m_session->opening() && m_session->errorText().isEmpty() && m_session->source().has_value();
    // Worked out before m_previewChannelId is overwritten below; afterwards the ids would be equal
    // and no channel would count as new. Further session signals for the same channel therefore do
    // not record it again.
    const bool isNew = ok && channel && channel->id != m_previewChannelId;
    // The status connection is renewed only when the session has switched to another controller
    // object.
    if (m_previewController != m_session->controller()) {
        m_previewController = m_session->controller();
        watchController();
    }
    m_previewLoading = m_session->opening();
    m_previewError = m_session->errorText();
    // While a channel is opening or has failed, the id of the last channel that opened is kept.
    if (ok && channel)
        m_previewChannelId = channel->id;
    emit previewChanged();
    if (isNew)
        vynDetach(m_library->record(vynChannelMedia(*channel)));
}

void VynLiveTvPageState::channelOk(int index)
{
    vynDetach(onChannelOk(index));
}

QCoro::Task<> VynLiveTvPageState::onChannelOk(int index)
{
    if (m_visibleModel->isEmpty())
        co_return;
    QPointer guard(this);
    // The list is not empty here, so the upper bound is at least 0 and any index ends up on a real
    // row.
    index = std::clamp(index, 0, m_visibleModel->size() - 1);
    const qint64 now = m_now();
    // Decided before the wait below, from the moments of the presses, so a slow channel start does
    // not spoil a double press. Both presses must be on the same row.
    const bool doubleOk = index == m_lastOkIndex && m_lastOkAt && now - *m_lastOkAt <= doubleOkUs;
    m_lastOkIndex = index;
    m_lastOkAt = now;
    // A channel already in the preview is not restarted; at most the selection moves to it.
    if (m_visibleModel->channelAt(index).id == m_previewChannelId && previewReady()) {
        if (index != m_selectedChannel) {
            m_selectedChannel = index;
            selectionMoved();
        }
    } else {
        co_await playChannel(index);
        if (!guard)
            co_return;
    }
    // Typically the first press starts the channel and the second finds it ready and opens it full
    // screen. If the preview is still not ready, openFullscreen() does nothing.
    if (doubleOk) {
        openFullscreen();
        m_lastOkAt.reset(); // a third quick OK does not open it again
    }
}

QCoro::Task<> VynLiveTvPageState::playChannel(int index)
{
    if (m_visibleModel->isEmpty())
        co_return;
    QPointer guard(this);
    const bool granted = co_await vynUnlock(m_view, false, m_library);
    // The visible rows can change while the unlock is pending, so they are tested again here and
    // the index is clamped afterwards. A refusal leaves the selection and the preview as they
    // were.
    if (!guard || !granted || m_visibleModel->isEmpty())
        co_return;
    index = std::clamp(index, 0, m_visibleModel->size() - 1);
    m_selectedChannel = index;
    // Announced before playback starts, so the page shows the new channel's name while the session
    // is still opening it.
    selectionMoved();
    co_await m_session->play(m_visibleModel->channelAt(index));
}

QCoro::Task<PlayerController *> VynLiveTvPageState::zapAndReturnController(int delta)
{
    QPointer guard(this);
    if (!m_visibleModel->isEmpty()) {
        // Wraps at both ends: among 5 rows, +1 from row 4 gives 0 and -1 from row 0 gives 4. A
        // larger step past an end also lands on the opposite end, without carrying the remainder
        // over.
        int target = m_selectedChannel + delta;
        if (target < 0)
            target = m_visibleModel->size() - 1;
        else if (target >= m_visibleModel->size())
            target = 0;
        co_await playChannel(target);
        if (!guard)
            co_return nullptr;
    }
    // Returns the preview's current controller even if the unlock was refused or the list is
    // empty; it is null when there is none.
    co_return m_previewController.data();
}

QString VynLiveTvPageState::currentChannelTitle() const
{
    const auto index = currentIndex();
    return index ? m_visibleModel->channelAt(*index).name : QStringLiteral("VYN PLAYER");
}

void VynLiveTvPageState::openFullscreen()
{
    const auto index = currentIndex();
    // The signal carries the controller itself, so full screen goes on with the running player
    // instead of opening the channel again.
    if (!previewReady() || !index)
        return;
    emit fullscreenRequested(m_previewController, m_visibleModel->channelAt(*index).name);
}

void VynLiveTvPageState::fullscreenClosed()
{
    selectionMoved();
}

void VynLiveTvPageState::selectionMoved()
{
    // A new selection affects the lists and also the preview texts, since previewShown() depends
    // on the selected channel.
    emit listsChanged();
    emit previewChanged();
}

void VynLiveTvPageState::togglePlayback()
{
    if (!previewReady())
        return;
    QPointer<PlayerController> controller = m_previewController;
    QPointer guard(this);
    // The pointers are passed as parameters rather than captured: parameters are kept in the
    // coroutine, while captures would vanish with the temporary lambda at its first suspension.
    vynDetach([](QPointer<PlayerController> c, QPointer<VynLiveTvPageState> page) -> QCoro::Task<> {
        if (c->status().playing)
            co_await c->pause();
        else
            co_await c->play();
        // The page may have been destroyed while the player was switching.
        if (page)
            emit page->previewChanged();
    }(controller, guard));
}

void VynLiveTvPageState::toggleFavorite()
{
    const auto index = currentIndex();
    if (!index)
        return;
    // No page state is changed here; libraryChanged() updates the favourites when the library
    // signals the change.
    vynDetach(m_library->toggleFavorite(vynChannelMedia(m_visibleModel->channelAt(*index))));
}
