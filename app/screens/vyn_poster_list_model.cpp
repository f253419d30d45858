#include "vyn_poster_list_model.h"

QVariant VynPosterListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const VynVodItem &item = itemAt(index.row());
    switch (role) {
    case TitleRole: return item.name;
    case SubtitleRole: return vynVodSubtitle(item);
    case ImageRole: return item.image;
    case ItemIdRole: return item.id;
    default: return {};
    }
}

QHash<int, QByteArray> VynPosterListModel::roleNames() const
{
    return {{TitleRole, "title"}, {SubtitleRole, "subtitle"}, {ImageRole, "image"}, {ItemIdRole, "itemId"}};
}

void VynPosterListModel::reset(Items items, QList<int> rows)
{
    beginResetModel();
    m_items = std::move(items);
    m_rows = std::move(rows);
    endResetModel();
}
