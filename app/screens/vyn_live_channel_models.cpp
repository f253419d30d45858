#include "vyn_live_channel_models.h"

#include <algorithm>
#include <limits>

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
    case NameRole: {
        // A namesake carries what tells it apart, so two tiles never read the same.
        const VynMergedChannel &c = channelAt(index.row());
        return c.qualifier.isEmpty() ? c.name : c.name + QStringLiteral(" · ") + c.qualifier;
    }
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
    // Channels and rows change within one reset because the rows index into the channels.
    beginResetModel();
    m_channels = std::move(channels);
    m_rows = std::move(rows);
    endResetModel();
}

void VynChannelListModel::update(QList<int> rows)
{
    // The binary searches and the forward merge below both need ascending rows.
    if (!std::is_sorted(m_rows.cbegin(), m_rows.cend()) || !std::is_sorted(rows.cbegin(), rows.cend())) {
        reset(m_channels, std::move(rows));
        return;
    }
    int firstMoved = std::numeric_limits<int>::max(); // rows from here on show another position
    // Removals from the end, so the rows before a run keep their numbers.
    for (int i = int(m_rows.size()) - 1; i >= 0;) {
        if (std::binary_search(rows.cbegin(), rows.cend(), m_rows[i])) {
            --i;
            continue;
        }
        // Moving from 2, 5, 7, 9 to 2, 6, 9 removes the run 5, 7 here, then inserts 6 before 9
        // below, with positions announced from row 1.
        int first = i;
        while (first > 0 && !std::binary_search(rows.cbegin(), rows.cend(), m_rows[first - 1]))
            --first;
        firstMoved = first;
        beginRemoveRows({}, first, i);
        m_rows.remove(first, i - first + 1);
        endRemoveRows();
        i = first - 1;
    }
    // What is left is common to both lists: insert the new rows in runs, in order.
    for (int i = 0; i < rows.size();) {
        if (i < m_rows.size() && m_rows[i] == rows[i]) {
            ++i;
            continue;
        }
        // The run ends where the next common row comes.
        int last = i;
        const int next = i < m_rows.size() ? m_rows[i] : std::numeric_limits<int>::max();
        while (last + 1 < rows.size() && rows[last + 1] < next)
            ++last;
        firstMoved = std::min(firstMoved, i);
        beginInsertRows({}, i, last);
        // The zeros only make room; the copy overwrites them before endInsertRows() lets views
        // read the rows.
        m_rows.insert(i, last - i + 1, 0);
        std::copy(rows.cbegin() + i, rows.cbegin() + last + 1, m_rows.begin() + i);
        endInsertRows();
        i = last + 1;
    }
    // False when nothing changed or when only rows at the end were removed, as no remaining row
    // then has a new position.
    if (firstMoved < m_rows.size())
        emit dataChanged(index(firstMoved), index(int(m_rows.size()) - 1), {PositionRole});
}
