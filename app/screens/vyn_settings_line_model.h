#pragma once
// The lines of the settings page's right panel, as a list model that changes rows in place, so the
// focused line keeps its delegate (and the focus) when its value changes or a line appears.

#include <QAbstractListModel>
#include <QList>
#include <QString>

struct VynSettingsLine
{
    QString id;       // the line's label, "settings-line-" + id in the view
    QString kind;     // "action", "switch", "logo" or "text"
    QString title;    // translated
    QString subtitle; // switch lines; may be empty
    QString value;    // action lines: the current value
    QString icon;     // trailing icon instead of the chevron ("" for the chevron)
    bool actionable = false; // has an action (the view draws the chevron)
    bool checked = false;    // switch lines

    bool operator==(const VynSettingsLine &) const = default;
};

class VynSettingsLineModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { IdRole = Qt::UserRole + 1, KindRole, TitleRole, SubtitleRole, ValueRole, IconRole,
                ActionableRole, CheckedRole };

    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_lines.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Same ids: changed rows only. One row more or less: that row inserted or removed. Else a reset.
    void setLines(const QList<VynSettingsLine> &lines);
    const QList<VynSettingsLine> &lines() const { return m_lines; }
    int indexOf(const QString &id) const;

private:
    QList<VynSettingsLine> m_lines;
};
