/*
 * Serves rows as positions into a shared index, so a new filter result replaces only the index
 * pointer and the position list.
 */
#include "vyn_library_result_model.h"

QVariant VynLibraryResultModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const VynMedia &m = recordAt(index.row());
    switch (role) {
    case TitleRole: return m.title;
    case KindRole: return m.kind;
    case IdentityRole: return m.identity();
    // An unknown duration gives 0, and 30 of 120 gives 0.25; a position past the end is capped at
    // 1.
    case ProgressRole: return m.duration > 0 ? qBound(0.0, double(m.position) / double(m.duration), 1.0) : 0.0;
    }
    return {};
}

QHash<int, QByteArray> VynLibraryResultModel::roleNames() const
{
    return {{TitleRole, "title"}, {KindRole, "kind"}, {IdentityRole, "identity"}, {ProgressRole, "progress"}};
}

void VynLibraryResultModel::reset(Index index, QList<int> rows)
{
    beginResetModel();
    m_index = std::move(index);
    m_rows = std::move(rows);
    endResetModel();
}

// The row count must equal the current one, because views are told only that data changed, not
// that rows came or went.
void VynLibraryResultModel::refresh(Index index, QList<int> rows)
{
    m_index = std::move(index);
    m_rows = std::move(rows);
    if (!m_rows.isEmpty())
        emit dataChanged(this->index(0), this->index(int(m_rows.size()) - 1));
}
