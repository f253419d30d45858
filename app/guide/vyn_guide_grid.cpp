#include "vyn_guide_grid.h"

#include <algorithm>

VynGuideGrid::VynGuideGrid(const VynGuideTable *table, QStringList rowKeys, qint64 fromMs, qint64 toMs)
    : m_fromMs(fromMs), m_toMs(std::max(toMs, fromMs)), m_anchorMs(fromMs)
{
    m_rows.reserve(rowKeys.size());
    for (const QString &key : rowKeys) {
        Row row;
        const auto it = key.isEmpty() ? table->programmes.cend() : table->programmes.constFind(key);
        if (it != table->programmes.cend()) {
            const auto &list = *it;
            row.list = &list;
            // Lists are sorted by start and do not overlap, so their ends are sorted too.
            row.first = std::upper_bound(list.cbegin(), list.cend(), m_fromMs,
                                         [](qint64 t, const VynProgramme &p) { return t < p.stopMs; })
                        - list.cbegin();
            row.end = std::lower_bound(list.cbegin(), list.cend(), m_toMs,
                                       [](const VynProgramme &p, qint64 t) { return p.startMs < t; })
                      - list.cbegin();
            row.end = std::max(row.end, row.first);
        }
        m_rows.append(row);
    }
    if (!m_rows.isEmpty())
        focusAt(0, fromMs);
}

VynGuideCell VynGuideGrid::cellOf(int row, qsizetype index) const
{
    const Row &r = m_rows[row];
    if (index < 0 || index >= r.count())
        return VynGuideCell{m_fromMs, m_toMs, {}, -1};
    const VynProgramme &p = (*r.list)[r.first + index];
    return VynGuideCell{p.startMs, p.stopMs, p.title, int(index)};
}

QList<VynGuideCell> VynGuideGrid::cells(int row, qint64 fromMs, qint64 toMs) const
{
    if (row < 0 || row >= rowCount())
        return {};
    fromMs = std::max(fromMs, m_fromMs);
    toMs = std::min(toMs, m_toMs);
    const Row &r = m_rows[row];
    if (r.count() == 0)
        return {VynGuideCell{fromMs, toMs, {}, -1}};
    QList<VynGuideCell> out;
    const auto begin = r.list->cbegin() + r.first;
    const auto end = r.list->cbegin() + r.end;
    auto p = std::upper_bound(begin, end, fromMs, [](qint64 t, const VynProgramme &x) { return t < x.stopMs; });
    for (; p != end && p->startMs < toMs; ++p)
        out.append(cellOf(row, p - begin));
    return out;
}

qsizetype VynGuideGrid::indexAt(int row, qint64 atMs) const
{
    const Row &r = m_rows[row];
    if (r.count() == 0)
        return -1;
    const auto begin = r.list->cbegin() + r.first;
    const auto end = r.list->cbegin() + r.end;
    const auto p = std::upper_bound(begin, end, atMs, [](qint64 t, const VynProgramme &x) { return t < x.stopMs; });
    if (p == end)
        return r.count() - 1; // after the last: the last
    return p - begin;         // on at atMs, or the first after it
}

VynGuideCell VynGuideGrid::focusCell() const
{
    if (m_rows.isEmpty())
        return {};
    return cellOf(m_row, m_index);
}

void VynGuideGrid::focusAt(int row, qint64 atMs)
{
    if (m_rows.isEmpty())
        return;
    m_row = std::clamp(row, 0, rowCount() - 1);
    m_anchorMs = std::clamp(atMs, m_fromMs, std::max(m_fromMs, m_toMs - 1));
    m_index = indexAt(m_row, m_anchorMs);
}

bool VynGuideGrid::moveRight()
{
    if (m_rows.isEmpty() || m_index < 0 || m_index + 1 >= m_rows[m_row].count())
        return false;
    ++m_index;
    m_anchorMs = std::max(focusCell().startMs, m_fromMs);
    return true;
}

bool VynGuideGrid::moveLeft()
{
    if (m_rows.isEmpty() || m_index <= 0)
        return false;
    --m_index;
    m_anchorMs = std::max(focusCell().startMs, m_fromMs);
    return true;
}

bool VynGuideGrid::moveRows(int rows)
{
    if (m_rows.isEmpty())
        return false;
    const int target = std::clamp(m_row + rows, 0, rowCount() - 1);
    if (target == m_row)
        return false;
    m_row = target;
    m_index = indexAt(m_row, m_anchorMs);
    return true;
}
