#include "vyn_list_behaviour.h"

#include "vyn_clock.h"
#include "vyn_motion.h"

#include <QAbstractItemModel>
#include <QEasingCurve>
#include <QPropertyAnimation>
#include <QQmlEngine>
#include <QQuickItem>
#include <QWheelEvent>
#include <algorithm>

VynListBehaviour::VynListBehaviour(QObject *view) : QObject(view), m_view(qobject_cast<QQuickItem *>(view))
{
    m_still.setSingleShot(true);
    m_still.setInterval(kScrollingMs);
    connect(&m_still, &QTimer::timeout, this, [this] { setScrolling(false); });
    if (!m_view || !m_view->inherits("QQuickFlickable"))
        return;
    m_view->installEventFilter(this);
    connect(m_view, SIGNAL(contentYChanged()), this, SLOT(moved()));
    connect(m_view, SIGNAL(contentXChanged()), this, SLOT(moved()));
    m_wheel = new QPropertyAnimation(m_view, "contentY", this);
    m_wheel->setDuration(kWheelMs);
    m_wheel->setEasingCurve(QEasingCurve::OutCubic);
}

VynListBehaviour *VynListBehaviour::of(QQuickItem *view)
{
    return qobject_cast<VynListBehaviour *>(qmlAttachedPropertiesObject<VynListBehaviour>(view, false));
}

void VynListBehaviour::setJumpRole(const QString &role)
{
    if (role == m_jumpRole)
        return;
    m_jumpRole = role;
    emit jumpRoleChanged();
}

void VynListBehaviour::moved()
{
    setScrolling(true);
    m_still.start();
}

void VynListBehaviour::setScrolling(bool on)
{
    if (on == m_scrolling)
        return;
    m_scrolling = on;
    emit scrollingChanged();
}

bool VynListBehaviour::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel || watched != m_view || !m_view->property("interactive").toBool())
        return QObject::eventFilter(watched, event);
    auto *wheel = static_cast<QWheelEvent *>(event);
    const double extent = m_view->height();
    const double top = m_view->property("originY").toDouble() - m_view->property("topMargin").toDouble();
    const double bottom = m_view->property("originY").toDouble() + m_view->property("contentHeight").toDouble()
                          + m_view->property("bottomMargin").toDouble() - extent;
    if (bottom <= top || wheel->angleDelta().y() == 0)
        return false; // nothing to scroll here: the wheel goes on to what holds the view
    const double now = m_view->property("contentY").toDouble();
    double target;
    if (!wheel->pixelDelta().isNull() && wheel->phase() != Qt::NoScrollPhase) {
        // A touchpad says how far it moved: followed as it is, without an animation of its own.
        m_wheel->stop();
        target = now - wheel->pixelDelta().y();
        m_view->setProperty("contentY", std::clamp(target, top, bottom));
    } else {
        // Notches in quick succession add up from where the last one was going.
        const double from = m_wheel->state() == QAbstractAnimation::Running ? m_wheel->endValue().toDouble() : now;
        target = std::clamp(from - wheel->angleDelta().y() / 120.0 * extent * kNotchShare, top, bottom);
        m_wheel->stop();
        if (VynMotion::instance()->reduced()) {
            m_view->setProperty("contentY", target); // the desktop asks for fewer animations: a step
        } else {
            m_wheel->setStartValue(now);
            m_wheel->setEndValue(target);
            m_wheel->start();
        }
    }
    wheel->accept();
    return true;
}

int VynListBehaviour::jumpTarget(const QString &text)
{
    if (!m_view || m_jumpRole.isEmpty())
        return -1;
    auto *model = m_view->property("model").value<QAbstractItemModel *>();
    if (!model)
        return -1;
    const QByteArray wanted = m_jumpRole.toUtf8();
    const QHash<int, QByteArray> roles = model->roleNames();
    const int role = roles.key(wanted, -1);
    if (role < 0)
        return -1;
    const int current = m_view->property("currentIndex").toInt();
    return m_jump.next(text, VynClock::nowMs(), current, model->rowCount(),
                       [&](int row) { return model->data(model->index(row, 0), role).toString(); });
}
