/*
 * Compares the ids of the old and the new lines to choose which change the view is told about. An
 * insert or a removal brings the ids into step first, and a second pass of setLines then updates
 * the values.
 */
#include "vyn_settings_line_model.h"

QVariant VynSettingsLineModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    const VynSettingsLine &line = m_lines.at(index.row());
    // There is no default case, so a compiler can point out a Role that is not handled; other
    // roles reach the empty value below.
    switch (Role(role)) {
    case IdRole: return line.id;
    case KindRole: return line.kind;
    case TitleRole: return line.title;
    case SubtitleRole: return line.subtitle;
    case ValueRole: return line.value;
    case IconRole: return line.icon;
    case ActionableRole: return line.actionable;
    case CheckedRole: return line.checked;
    }
    return {};
}

QHash<int, QByteArray> VynSettingsLineModel::roleNames() const
{
    return {{IdRole, "lineId"}, {KindRole, "kind"}, {TitleRole, "title"}, {SubtitleRole, "subtitle"},
            {ValueRole, "value"}, {IconRole, "icon"}, {ActionableRole, "actionable"}, {CheckedRole, "checked"}};
}

int VynSettingsLineModel::indexOf(const QString &id) const
{
    for (int i = 0; i < m_lines.size(); ++i)
        if (m_lines.at(i).id == id)
            return i;
    return -1;
}

namespace {
QStringList idsOf(const QList<VynSettingsLine> &lines)
{
    QStringList ids;
    for (const auto &line : lines)
        ids << line.id;
    return ids;
}

// The row at which `longer` holds one id that `shorter` lacks, or -1 when they differ otherwise.
int oneMore(const QStringList &longer, const QStringList &shorter)
{
    if (longer.size() != shorter.size() + 1)
        return -1;
    int at = 0;
    // For a, b, x, c against a, b, c this stops at 2; the loop below then finds c at 3 and at 2,
    // so row 2 is the extra one. When the extra id is the last, it runs to the end of the shorter
    // list.
    while (at < shorter.size() && longer.at(at) == shorter.at(at))
        ++at;
    for (int i = at; i < shorter.size(); ++i)
        if (longer.at(i + 1) != shorter.at(i))
            return -1;
    return at;
}
} // namespace

void VynSettingsLineModel::setLines(const QList<VynSettingsLine> &lines)
{
    const QStringList before = idsOf(m_lines);
    const QStringList after = idsOf(lines);
    if (before == after) {
        for (int i = 0; i < lines.size(); ++i) {
            if (m_lines.at(i) == lines.at(i))
                continue;
            m_lines[i] = lines.at(i);
            emit dataChanged(index(i), index(i));
        }
        return;
    }
    if (const int added = oneMore(after, before); added >= 0) {
        beginInsertRows({}, added, added);
        m_lines.insert(added, lines.at(added));
        endInsertRows();
        // The ids are equal now, so this call takes the first branch and goes no deeper.
        setLines(lines); // the other rows' values
        return;
    }
    if (const int removed = oneMore(before, after); removed >= 0) {
        beginRemoveRows({}, removed, removed);
        m_lines.removeAt(removed);
        endRemoveRows();
        setLines(lines);
        return;
    }
    beginResetModel();
    m_lines = lines;
    endResetModel();
}
