#pragma once
// The poster grid's model: rows are positions into the shared catalog items, so a category of
// 150,000 films costs one index list, and texts are made only for the tiles in view.

#include "vyn_vod_catalog.h"

#include <QAbstractListModel>
#include <memory>

class VynPosterListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { TitleRole = Qt::UserRole + 1, SubtitleRole, ImageRole, ItemIdRole };
    using Items = std::shared_ptr<const VynVodItems>;
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset(Items items, QList<int> rows);
    int size() const { return int(m_rows.size()); }
    // The item of a row (row must be valid).
    VynVodItem itemAt(int row) const { return (*m_items)[m_rows[row]]; }

private:
    Items m_items;
    QList<int> m_rows;
};
