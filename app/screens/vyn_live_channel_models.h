#pragma once
// List models of the live pages: category entries (name, count, id) and a view onto merged channels.
// Views build only the rows they show, so tens of thousands of channels cost one index list.

#include "vyn_channels.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <memory>

// A category entry; "" lists every channel and "__favorites__" the favourite ones.
struct VynCategoryEntry
{
    QString name;
    int count = 0;
    QString id;
};

class VynCategoryListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { NameRole = Qt::UserRole + 1, CountRole, IdRole };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_entries.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<VynCategoryEntry> &entries() const { return m_entries; }
    void reset(QList<VynCategoryEntry> entries);
    // Changes one entry in place (the favourites count follows the library).
    void replace(int row, VynCategoryEntry entry);

private:
    QList<VynCategoryEntry> m_entries;
};

// Rows are positions into a shared list of merged channels.
class VynChannelListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { NameRole = Qt::UserRole + 1, PositionRole, IdRole };
    using Channels = std::shared_ptr<const QList<VynMergedChannel>>;
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset(Channels channels, QList<int> rows);
    // Moves to rows over the same channels with row removals and insertions, so that a view keeps its
    // current item and scroll position; both lists must be in ascending order (else it resets).
    void update(QList<int> rows);
    int size() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    // The channel of a row (row must be valid).
    const VynMergedChannel &channelAt(int row) const { return (*m_channels)[m_rows[row]]; }
    const QList<int> &rows() const { return m_rows; }

private:
    Channels m_channels;
    QList<int> m_rows;
};
