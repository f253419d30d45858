#include "vyn_library_page_state.h"

#include "vyn_async.h"
#include "vyn_catalog_env.h"
#include "vyn_dialogs.h"
#include "vyn_library.h"
#include "vyn_media_index.h"
#include "vyn_translations.h"

#include <QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

VynLibraryPageState::VynLibraryPageState(QObject *parent)
    : VynLibraryPageState(VynCatalogEnv::library(), {}, parent)
{
}

VynLibraryPageState::VynLibraryPageState(VynLibrary *library, Load load, QObject *parent)
    : QObject(parent), m_library(library), m_load(std::move(load)), m_results(new VynLibraryResultModel(this))
{
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(debounceMs);
    connect(&m_debounce, &QTimer::timeout, this, &VynLibraryPageState::applyTypedNow);
    // An empty index from the start, so that kindCounts() and rebuild() can use m_index without a
    // null check before the first data arrives.
    m_index = VynLibraryIndex::build({});
}

VynLibraryPageState::~VynLibraryPageState()
{
    end();
}

void VynLibraryPageState::setMode(const QString &mode)
{
    // Locked once started, because start() has already chosen between loading the index and
    // reading the library.
    if (m_mode == mode || m_started)
        return;
    m_mode = mode;
    emit modeChanged();
}

void VynLibraryPageState::setView(QQuickItem *view)
{
    if (m_view == view)
        return;
    m_view = view;
    emit viewChanged();
}

QVariantList VynLibraryPageState::kindCounts() const
{
    // The counts of what the current text finds in each kind, so a kind button never promises
    // results its list does not hold.
    QVariantList counts;
    for (int k = 0; k < vynLibraryKinds().size(); ++k)
        counts.append(k < m_counts.size() ? m_counts.at(k) : m_index->count(k));
    return counts;
}

void VynLibraryPageState::start()
{
    if (m_started)
        return;
    m_started = true;
    if (m_library)
        connect(m_library, &VynLibrary::changed, this, &VynLibraryPageState::libraryChanged);
    if (m_mode == QLatin1String("search")) {
        vynDetach(load());
    } else {
        libraryChanged();
        // Channel records follow the current merge of the live cache.
        vynDetach(vynMigrateTvLibrary());
    }
}

void VynLibraryPageState::end()
{
    if (m_ended)
        return;
    m_ended = true;
    // A load suspended at an await holds the older number and gives up when it resumes.
    ++m_loadGeneration;
    m_debounce.stop();
    if (m_library)
        disconnect(m_library, nullptr, this, nullptr);
}

void VynLibraryPageState::libraryChanged()
{
    if (m_ended)
        return;
    // Search results do not come from the library, so a change there can only affect whether the
    // previewed record is a favourite.
    if (m_mode == QLatin1String("search") || !m_library) {
        emit previewChanged(); // the favourite heart
        return;
    }
    setSource(VynLibraryIndex::build(m_mode == QLatin1String("history") ? m_library->history() : m_library->favorites()));
}

void VynLibraryPageState::setSource(std::shared_ptr<const VynLibraryIndex> index)
{
    m_index = std::move(index);
    rebuild();
}

// Whether `rows` of `index` show the records now shown, in the same order (identities compared field
// by field: 150,000 rows are compared without making a text for each).
bool VynLibraryPageState::sameRecords(const VynLibraryIndex &index, const QList<int> &rows) const
{
    if (rows.size() != m_rows.size())
        return false;
    // Within one index, equal row numbers mean equal records, so comparing the numbers is enough.
    // Across two indexes the numbers may have shifted, and the records themselves are compared.
    if (&index == m_shownIndex.get())
        return rows == m_rows;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const VynMedia &a = index.at(rows.at(i));
        const VynMedia &b = m_shownIndex->at(m_rows.at(i));
        if (a.id != b.id || a.kind != b.kind)
            return false;
    }
    return true;
}

int VynLibraryPageState::rowOf(const std::pair<QString, QString> &identity) const
{
    // The identity pair is (kind, id), so `second` is the id. This is a linear scan of the shown
    // rows.
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        const VynMedia &m = m_shownIndex->at(m_rows.at(row));
        if (m.id == identity.second && m.kind == identity.first)
            return int(row);
    }
    return -1;
}

void VynLibraryPageState::rebuild()
{
    // The index may be new (a library change, a load): the rows shown are compared with the old one.
    const std::shared_ptr<const VynLibraryIndex> index = m_index;
    QList<int> rows = index->visible(m_kind, m_query);
    const bool same = m_shownIndex && sameRecords(*index, rows);
    m_shownIndex = index;
    m_rows = rows;
    m_counts.clear();
    for (int k = 0; k < vynLibraryKinds().size(); ++k)
        m_counts.append(k == m_kind ? int(rows.size()) : index->visibleCount(k, m_query));
    // The same rows keep the list as it is (and the focus on its row); the records may have changed.
    if (same)
        m_results->refresh(index, std::move(rows));
    else
        m_results->reset(index, std::move(rows));
    int selectedRow = m_selected ? rowOf(*m_selected) : -1;
    if (m_selected && selectedRow < 0) {
        m_selected.reset();
        if (!m_rows.isEmpty()) {
            const VynMedia &first = m_results->recordAt(0);
            m_selected = std::pair(first.kind, first.id);
            selectedRow = 0;
        }
    }
    m_previewRow = m_selected ? selectedRow : (m_rows.isEmpty() ? -1 : 0);
    emit listChanged();
    if (!same)
        emit resultsReset();
    emit previewChanged();
}

std::optional<VynMedia> VynLibraryPageState::previewRecord() const
{
    if (m_previewRow < 0 || m_previewRow >= m_results->size())
        return std::nullopt;
    return m_results->recordAt(m_previewRow);
}

QString VynLibraryPageState::previewTitle() const
{
    const auto r = previewRecord();
    return r ? r->title : QString();
}

QString VynLibraryPageState::previewKind() const
{
    const auto r = previewRecord();
    return r ? r->kind : QString();
}

QString VynLibraryPageState::previewCategory() const
{
    const auto r = previewRecord();
    return r ? r->category : QString();
}

QString VynLibraryPageState::previewImage() const
{
    const auto r = previewRecord();
    return r ? r->image : QString();
}

bool VynLibraryPageState::previewFavorite() const
{
    const auto r = previewRecord();
    return r && m_library && m_library->isFavorite(*r);
}

void VynLibraryPageState::selectKind(int index)
{
    if (index < 0 || index >= vynLibraryKinds().size())
        return;
    m_kind = index;
    // Forgetting the chosen record makes the rebuild start the preview at the first row of the new
    // kind.
    m_selected.reset();
    rebuild();
}

void VynLibraryPageState::focusRow(int row)
{
    if (row < 0 || row >= m_results->size() || row == m_previewRow)
        return;
    const VynMedia &m = m_results->recordAt(row);
    // Both are stored: the identity lets rebuild() find the record again, and the row serves the
    // preview until then.
    m_selected = std::pair(m.kind, m.id);
    m_previewRow = row;
    emit previewChanged();
}

void VynLibraryPageState::openRow(int row)
{
    if (row < 0 || row >= m_results->size())
        return;
    emit openRequested(m_results->wholeRecordAt(row).toJson().toVariantMap());
}

void VynLibraryPageState::play()
{
    openRow(m_previewRow);
}

void VynLibraryPageState::toggleFavorite()
{
    // The preview is not updated here; that happens in libraryChanged() when the library signals
    // the change.
    if (previewRecord() && m_library)
        vynDetach(m_library->toggleFavorite(m_results->wholeRecordAt(m_previewRow)));
}

void VynLibraryPageState::typed(const QString &text)
{
    if (m_ended)
        return;
    m_typed = text;
    // Starting a running timer restarts it: keys at 0, 100 and 200 ms apply the text once, at
    // about 380 ms.
    m_debounce.start();
}

void VynLibraryPageState::applyTypedNow()
{
    // Stops the timer so that a direct call does not leave a second run pending.
    m_debounce.stop();
    if (m_ended)
        return;
    const QString query = vynLibraryQuery(m_typed);
    // Compared after vynLibraryQuery, so an edit that yields the same query costs no rebuild.
    if (query == m_query)
        return;
    m_query = query;
    rebuild();
}

void VynLibraryPageState::reload()
{
    if (!m_loading && !m_ended)
        vynDetach(load());
}

namespace {
// The records of every kind through a loader of one kind, each kind's failure apart.
QCoro::Task<QList<VynKindRecords>> loadEachKind(VynLibraryPageState::Load load)
{
    // One entry is added per kind, even after a failure, in the order of vynLibraryKinds(); load()
    // relies on this to name failed kinds by position.
    QList<VynKindRecords> parts;
    for (const QString &kind : vynLibraryKinds()) {
        VynKindRecords part;
        try {
            part.records = co_await load(kind);
        } catch (...) {
            part.failed = true;
        }
        parts.append(std::move(part));
    }
    co_return parts;
}

} // namespace

QCoro::Task<> VynLibraryPageState::load()
{
    QPointer<VynLibraryPageState> guard(this);
    // Marks this run as the latest. If a second load starts while the first waits, the first holds
    // 1, the member is 2, and the first returns without touching the newer one's state.
    const int generation = ++m_loadGeneration;
    m_loading = true;
    m_failedKinds.clear();
    emit loadingChanged();
    // Named values only around co_await: GCC 12 mishandles temporaries made inside its expression.
    QCoro::Task<QList<VynKindRecords>> loading = m_load ? loadEachKind(m_load) : vynIndexMedia();
    QList<VynKindRecords> kinds = co_await std::move(loading);
    // The guard comes first, since reading m_loadGeneration needs a living object. The same check
    // follows the second await.
    if (!guard || m_loadGeneration != generation)
        co_return;
    // Collected before `kinds` is moved into the worker below.
    QStringList failed;
    for (qsizetype k = 0; k < kinds.size(); ++k)
        if (kinds.at(k).failed)
            failed.append(vynLibraryKinds().at(k));
    // The search texts of 220,000 records are made off the UI thread, and the UI thread only takes
    // the finished index over.
    QFuture<std::shared_ptr<const VynLibraryIndex>> building = QtConcurrent::run(&VynLibraryIndex::fromKinds, std::move(kinds));
    auto index = co_await building;
    if (!guard || m_loadGeneration != generation)
        co_return;
    m_failedKinds = failed;
    // Lowered before setSource(), whose signals let listeners read loading().
    m_loading = false;
    setSource(std::move(index));
    emit loadingChanged();
}

void VynLibraryPageState::clearHistory()
{
    vynDetach(confirmClearHistory());
}

QCoro::Task<> VynLibraryPageState::confirmClearHistory()
{
    QPointer<VynLibraryPageState> guard(this);
    if (!m_view || !m_library)
        co_return;
    const bool confirmed = co_await vynConfirmAction(
        m_view, vynTranslate(QT_TRANSLATE_NOOP("Vyn", "Effacer l’historique ?"), QStringLiteral("Clear history?")));
    if (!confirmed || !guard || m_ended || !m_library)
        co_return;
    co_await m_library->clearHistory();
}
