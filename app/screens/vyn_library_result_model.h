#pragma once
// The library page's result list: rows are positions into a shared index, so a search over
// 220,000 records costs one index list and the list builds only the rows in view.

#include "vyn_library_search.h"

#include <QAbstractListModel>

class VynLibraryResultModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // progress: the watched share of a film or an episode (0 when unknown).
    enum Role { TitleRole = Qt::UserRole + 1, KindRole, IdentityRole, ProgressRole };
    using Index = std::shared_ptr<const VynLibraryIndex>;
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset(Index index, QList<int> rows);
    // The same rows over a rebuilt index: the rows' data changed, the rows themselves stay.
    void refresh(Index index, QList<int> rows);
    int size() const { return int(m_rows.size()); }
    // The record of a row as the index keeps it (row must be valid).
    const VynMedia &recordAt(int row) const { return m_index->at(m_rows[row]); }
    // The same with a channel's sources' JSON forms (what is opened or stored).
    VynMedia wholeRecordAt(int row) const { return m_index->record(m_rows[row]); }

private:
    Index m_index;
    QList<int> m_rows;
};
