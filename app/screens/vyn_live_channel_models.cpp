#include "vyn_live_channel_models.h"

QVariant VynCategoryListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const auto &e = m_entries[index.row()];
    switch (role) {
    case NameRole: return e.name;
    case CountRole: return e.count;
    case IdRole: return e.id;
    default: return {};
    }
}

QHash<int, QByteArray> VynCategoryListModel::roleNames() const
{
    return {{NameRole, "name"}, {CountRole, "count"}, {IdRole, "categoryId"}};
}

void VynCategoryListModel::reset(QList<VynCategoryEntry> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

void VynCategoryListModel::replace(int row, VynCategoryEntry entry)
{
    if (row < 0 || row >= m_entries.size())
        return;
    m_entries[row] = std::move(entry);
    emit dataChanged(index(row), index(row));
}

QVariant VynChannelListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    switch (role) {
    case NameRole: return channelAt(index.row()).name;
    case PositionRole: return index.row() + 1;
    case IdRole: return channelAt(index.row()).id;
    default: return {};
    }
}

QHash<int, QByteArray> VynChannelListModel::roleNames() const
{
    return {{NameRole, "name"}, {PositionRole, "position"}, {IdRole, "channelId"}};
}

void VynChannelListModel::reset(Channels channels, QList<int> rows)
{
    beginResetModel();
    m_channels = std::move(channels);
    m_rows = std::move(rows);
    endResetModel();
}
