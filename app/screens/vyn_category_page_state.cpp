#include "vyn_category_page_state.h"

#include "vyn_error.h"
#include <QPointer>

namespace {
QList<VynCategoryEntry> entriesOf(const QList<VynVodCategory> &categories)
{
    QList<VynCategoryEntry> out;
    out.reserve(categories.size());
    for (const auto &c : categories)
        out.append({c.name, c.count, c.id});
    return out;
}

QList<int> allRows(qsizetype count)
{
    // One row number per item in catalog order: a count of 3 gives 0, 1, 2.
    QList<int> rows(count);
    for (int i = 0; i < count; ++i)
        rows[i] = i;
    return rows;
}
} // namespace

VynCategoryPageState::VynCategoryPageState(VynVodKind kind, QObject *parent)
    : VynCategoryPageState(
        kind == VynVodKind::Films ? QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Tous les films"))
                                  : QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Toutes les séries")),
        [kind] { return vynLoadVodCatalog(kind); }, parent)
{
}

VynCategoryPageState::VynCategoryPageState(const QString &allTitle, Fetch fetch, QObject *parent)
    : QObject(parent),
      m_fetch(std::move(fetch)),
      m_categories(new VynCategoryListModel(this)),
      m_visible(new VynPosterListModel(this)),
      m_items(std::make_shared<const VynVodItems>())
{
    // The empty id marks the entry that selects all items. It keeps the column filled until the
    // load ends.
    m_categories->reset({{allTitle, 0, QString()}});
}

bool VynCategoryPageState::noPlaylist() const
{
    return isNoPlaylistError(m_loadError);
}

bool VynCategoryPageState::isNoPlaylistError(const QString &error) const
{
    // The match is on the message text, so rewording that error would turn the no-playlist state
    // into an ordinary error.
    return error.contains(QStringLiteral("Aucune playlist Xtream configurée"));
}

void VynCategoryPageState::start()
{
    if (m_started)
        return;
    m_started = true;
    // The pointer is passed as a parameter, not captured: parameters are kept in the coroutine
    // frame, while captures would die with the temporary lambda.
    [](QPointer<VynCategoryPageState> self) -> QCoro::Task<> {
        if (self)
            co_await self->load();
    }(this);
}

QCoro::Task<> VynCategoryPageState::load()
{
    QPointer<VynCategoryPageState> guard(this);
    Fetch fetch = m_fetch; // kept here: the page may go while it runs
    try {
        VynVodCatalog catalog = co_await fetch();
        if (!guard)
            co_return;
        // Replaced first, because the poster model below is reset with this set and its size.
        m_items = std::make_shared<const VynVodItems>(std::move(catalog.items));
        m_categories->reset(entriesOf(catalog.categories));
        m_visible->reset(m_items, allRows(m_items->size()));
        m_selectedCategory = 0;
        m_selectedItem = 0;
        m_loading = false;
        m_loadError.clear();
    } catch (const VynError &e) {
        if (!guard)
            co_return;
        m_loading = false;
        m_loadError = e.message();
    } catch (const std::exception &e) {
        if (!guard)
            co_return;
        m_loading = false;
        m_loadError = QString::fromUtf8(e.what());
    }
    // Sent after success and failure alike, once the fields are set; loaded therefore means the
    // load ended, not that it worked.
    emit selectionChanged();
    emit stateChanged();
    emit loaded();
}

void VynCategoryPageState::selectCategory(int index)
{
    const auto &entries = m_categories->entries();
    if (index < 0 || index >= entries.size())
        return;
    // An empty id stands for all items, and the recent id is computed from the items; other ids
    // are looked up in the catalog.
    const QString id = entries[index].id;
    QList<int> rows;
    if (id == kVynRecentId) {
        rows = vynRecentItems(*m_items);
    } else if (id.isEmpty()) {
        rows = allRows(m_items->size());
    } else {
        rows = m_items->rowsOf(id);
    }
    m_selectedCategory = index;
    m_selectedItem = 0;
    // Choosing the current category again also refills the list and returns to its first item.
    m_visible->reset(m_items, std::move(rows));
    emit selectionChanged();
}

void VynCategoryPageState::focusItem(int index)
{
    if (index != m_selectedItem)
        setSelectedItem(index);
}

void VynCategoryPageState::setSelectedItem(int index)
{
    if (index == m_selectedItem)
        return;
    // Stored without a range check; only an unchanged index is dropped.
    m_selectedItem = index;
    emit selectionChanged();
}
