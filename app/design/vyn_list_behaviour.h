#pragma once
// What every list and grid does for a desktop user, attached to the view (`VynList.jumpRole: "name"`):
// the wheel scrolls a third of the view per notch, animated (a step when the desktop asks for fewer
// animations); `scrolling` says the view moved a moment ago (the thin scroll bar shows while it is
// set); with a name role, typed letters jump to the next row whose name starts with them
// (VynFocus.listKey hands them over).

#include "vyn_type_jump.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <qqmlintegration.h>

class QPropertyAnimation;
class QQuickItem;

class VynListBehaviour : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(VynList)
    QML_UNCREATABLE("VynList is set on a list or grid")
    QML_ATTACHED(VynListBehaviour)
    // The model role that names a row; "" for a list that does not take typing.
    Q_PROPERTY(QString jumpRole READ jumpRole WRITE setJumpRole NOTIFY jumpRoleChanged)
    Q_PROPERTY(bool scrolling READ scrolling NOTIFY scrollingChanged)

public:
    // How long the view counts as moving after it last moved.
    static constexpr int kScrollingMs = 800;
    // The wheel: this share of the view per notch (120 units of angle), over this many milliseconds.
    static constexpr double kNotchShare = 1.0 / 3.0;
    static constexpr int kWheelMs = 180;

    explicit VynListBehaviour(QObject *view);
    static VynListBehaviour *qmlAttachedProperties(QObject *object) { return new VynListBehaviour(object); }
    // The behaviour of a view, when one was attached.
    static VynListBehaviour *of(QQuickItem *view);

    QString jumpRole() const { return m_jumpRole; }
    void setJumpRole(const QString &role);
    bool scrolling() const { return m_scrolling; }

    // Typed text on the focused row: the row to go to, or -1 (no name role, a model without names, or
    // no name that starts with what was typed).
    int jumpTarget(const QString &text);

signals:
    void jumpRoleChanged();
    void scrollingChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void moved();

private:
    void setScrolling(bool on);

    QPointer<QQuickItem> m_view;
    QString m_jumpRole;
    VynTypeJump m_jump;
    bool m_scrolling = false;
    QTimer m_still;
    QPropertyAnimation *m_wheel = nullptr;
};
