/*
 * Answers each role by following the row to a position in the shared items; no text is kept here,
 * and an unknown role or a row past the end gives an empty value.
 */
#include "vyn_poster_list_model.h"

QVariant VynPosterListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const int item = m_rows[index.row()];
    switch (role) {
    case TitleRole: return m_items->name(item);
    case SubtitleRole: return m_items->subtitle(item);
    case ImageRole: return m_items->image(item);
    case ItemIdRole: return m_items->id(item);
    default: return {};
    }
}

QHash<int, QByteArray> VynPosterListModel::roleNames() const
{
    return {{TitleRole, "title"}, {SubtitleRole, "subtitle"}, {ImageRole, "image"}, {ItemIdRole, "itemId"}};
}

// Items and positions change inside one reset, because old positions may lie outside the new
// items.
void VynPosterListModel::reset(Items items, QList<int> rows)
{
    beginResetModel();
    m_items = std::move(items);
    m_rows = std::move(rows);
    endResetModel();
}
