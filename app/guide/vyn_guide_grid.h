#pragma once
// The programme grid as plain values: rows are channels (their guide keys, "" for a channel the
// guide does not know), columns are time. It gives the cells a view draws for a stretch of time and
// moves the focus as the arrows do: Left/Right by programme, Up/Down by channel keeping the time the
// focus was at, a page of channels, back to now. No view, no clock: the caller gives the times.

#include "vyn_guide_data.h"

#include <QList>
#include <QString>
#include <QStringList>

struct VynGuideCell
{
    qint64 startMs = 0;
    qint64 stopMs = 0;
    QString title;  // empty for the one cell of a channel without programme in the window
    int index = -1; // the programme's place in its row, -1 for that empty cell
    bool operator==(const VynGuideCell &) const = default;
};

class VynGuideGrid
{
public:
    // The grid over [fromMs, toMs) of the table; the table must outlive the grid.
    VynGuideGrid(const VynGuideTable *table, QStringList rowKeys, qint64 fromMs, qint64 toMs);

    int rowCount() const { return int(m_rows.size()); }
    qint64 fromMs() const { return m_fromMs; }
    qint64 toMs() const { return m_toMs; }

    // The cells of a row that overlap [fromMs, toMs) (within the grid's window): its programmes, in
    // order, or one empty cell across the stretch when it has none in the whole window.
    QList<VynGuideCell> cells(int row, qint64 fromMs, qint64 toMs) const;

    int focusRow() const { return m_row; }
    // The focused cell: a programme of the focus row, or its empty cell.
    VynGuideCell focusCell() const;
    // Focuses the programme of `row` on at `atMs` (the first after it, else the last before it,
    // when nothing is on then); the time is kept for the moves between channels.
    void focusAt(int row, qint64 atMs);
    // One programme to the right or to the left in the focus row; false at the window's edge.
    bool moveRight();
    bool moveLeft();
    // `rows` channels down (negative: up), clamped to the grid, to the programme on at the time the
    // focus was at; false when the focus row did not change.
    bool moveRows(int rows);

private:
    struct Row
    {
        const QList<VynProgramme> *list = nullptr;
        qsizetype first = 0; // programmes [first, end) overlap the window
        qsizetype end = 0;
        qsizetype count() const { return end - first; }
    };
    VynGuideCell cellOf(int row, qsizetype index) const;
    qsizetype indexAt(int row, qint64 atMs) const;

    QList<Row> m_rows;
    qint64 m_fromMs;
    qint64 m_toMs;
    int m_row = 0;
    qsizetype m_index = -1; // in the row's window, -1 for the empty cell
    qint64 m_anchorMs = 0;  // the time Up/Down keep
};
