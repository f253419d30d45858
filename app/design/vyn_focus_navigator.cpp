#include "vyn_focus_navigator.h"

#include "vyn_keys.h"
#include "vyn_list_behaviour.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Two rectangles projected so that travel always runs towards larger numbers, which lets one
// scoring formula serve four directions. The `perp` values lie on the other axis and keep their
// sign.
struct Axis
{
    double nearEdge;   // candidate edge facing `from`
    double farEdge;    // `from` edge facing the candidate
    double fromCentre, candCentre;
    double perpFromLo, perpFromHi, perpLo, perpHi;
};

Axis axisFor(const QRectF &f, const QRectF &c, VynDirection d)
{
    switch (d) {
    case VynDirection::right:
        return {c.left(), f.right(), f.center().x(), c.center().x(), f.top(), f.bottom(), c.top(), c.bottom()};
    // Negation mirrors the axis. From x 100..200 to a candidate at 20..80, the near edge is -80
    // and the far edge -100, which gives a gap of 20.
    case VynDirection::left:
        return {-c.right(), -f.left(), -f.center().x(), -c.center().x(), f.top(), f.bottom(), c.top(), c.bottom()};
    case VynDirection::down:
        return {c.top(), f.bottom(), f.center().y(), c.center().y(), f.left(), f.right(), c.left(), c.right()};
    case VynDirection::up:
        return {-c.bottom(), -f.top(), -f.center().y(), -c.center().y(), f.left(), f.right(), c.left(), c.right()};
    }
    return {};
}

bool isItemView(const QQuickItem *item)
{
    // Matching by class name avoids Qt's private headers. ListView and GridView both derive from
    // QQuickItemView; PathView does not.
    return item->inherits("QQuickItemView") || item->inherits("QQuickPathView");
}

bool takesFocusSomewhere(QQuickItem *item)
{
    for (QQuickItem *child : item->childItems()) {
        if (!child->isVisible() || !child->isEnabled())
            continue;
        if (child->activeFocusOnTab() || takesFocusSomewhere(child))
            return true;
    }
    return false;
}

// A list or grid is one stop when it has rows and they take the focus (or it says it does): a list
// that the arrows could not enter would trap the focus on one side of it.
bool isListStop(QQuickItem *view)
{
    // An empty list has no row to receive the focus.
    if (view->property("count").toInt() <= 0)
        return false;
    if (view->activeFocusOnTab())
        return true;
    // The current row stands for the others; without one, the view's whole subtree is searched.
    auto *current = view->property("currentItem").value<QQuickItem *>();
    return current ? (current->activeFocusOnTab() || takesFocusSomewhere(current)) : takesFocusSomewhere(view);
}

// Depth-first, so the result is in tree order. A hidden, disabled or fully transparent item
// removes its whole subtree, and the search does not go inside a list or a focusable item, so
// controls nested in them are not stops of their own.
void collect(QQuickItem *item, QList<QQuickItem *> &out)
{
    for (QQuickItem *child : item->childItems()) {
        if (!child->isVisible() || !child->isEnabled() || child->opacity() <= 0.0)
            continue;
        if (isItemView(child)) {
            if (isListStop(child))
                out.append(child);
            continue;
        }
        if (child->activeFocusOnTab()) {
            out.append(child);
            continue;
        }
        collect(child, out);
    }
}

bool isAncestorOrSelf(const QQuickItem *ancestor, const QQuickItem *item)
{
    for (auto *p = item; p; p = p->parentItem())
        if (p == ancestor)
            return true;
    return false;
}

QQuickItem *findNamed(QQuickItem *item, const QString &name)
{
    for (QQuickItem *child : item->childItems()) {
        if (!child->isVisible() || !child->isEnabled())
            continue;
        if (child->activeFocusOnTab() && child->objectName() == name)
            return child;
        if (QQuickItem *found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The list or grid under `scope` that holds the focused item, or null.
QQuickItem *focusedView(QQuickItem *scope)
{
    if (!scope || !scope->window())
        return nullptr;
    QQuickItem *focused = scope->window()->activeFocusItem();
    if (!focused || !isAncestorOrSelf(scope, focused))
        return nullptr;
    QQuickItem *view = focused;
    while (view && view != scope && !isItemView(view))
        view = view->parentItem();
    return view && view != scope && view->inherits("QQuickItemView") ? view : nullptr;
}

// Makes `row` the current row of `view`, shows it and gives it the focus.
void goToRow(QQuickItem *view, int row, int mode)
{
    view->setProperty("currentIndex", row);
    QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, mode));
    VynFocusNavigator::focusStop(view);
}

// The topmost focus stop under `item` that holds `scenePoint`: visible, enabled, of any
// opacity (controls that are fading in take clicks already).
QQuickItem *stopAt(QQuickItem *item, const QPointF &scenePoint)
{
    const auto children = item->childItems();
    for (auto it = children.crbegin(); it != children.crend(); ++it) { // the topmost first
        QQuickItem *child = *it;
        if (!child->isVisible() || !child->isEnabled())
            continue;
        if (child->activeFocusOnTab()) {
            if (child->contains(child->mapFromScene(scenePoint)))
                return child;
            continue;
        }
        if (QQuickItem *inner = stopAt(child, scenePoint))
            return inner;
    }
    return nullptr;
}
} // namespace

// The lowest score wins. Going right from a 100 by 100 square at (0,0), an equal square at (120,0)
// scores 20. One at (105,110) is nearer, but scores 5 + 3 * 10 + 0.05 * 110 = 40.5 and loses.
int vynPickDirectional(const QRectF &from, const QList<QRectF> &candidates, VynDirection direction)
{
    int best = -1;
    double bestScore = std::numeric_limits<double>::max();
    for (int i = 0; i < candidates.size(); ++i) {
        const Axis a = axisFor(from, candidates.at(i), direction);
        // Wholly beyond the middle of `from`, and centred beyond its facing edge.
        if (a.nearEdge < a.fromCentre - 0.5 || a.candCentre <= a.farEdge - 1)
            continue;
        // An overlap along the direction of travel counts as zero, so it earns no bonus over
        // touching edges.
        const double gap = std::max(0.0, a.nearEdge - a.farEdge);
        double perpGap = 0;
        if (a.perpHi <= a.perpFromLo)
            perpGap = a.perpFromLo - a.perpHi;
        else if (a.perpLo >= a.perpFromHi)
            perpGap = a.perpLo - a.perpFromHi;
        const double perpCentre = std::abs((a.perpLo + a.perpHi) / 2 - (a.perpFromLo + a.perpFromHi) / 2);
        // Items in line come first; among them the nearest, then the best centred.
        const double score = gap + 3 * perpGap + 0.05 * perpCentre;
        // The strict comparison leaves a tie with the earlier candidate, which for move() means
        // tree order.
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

QList<QQuickItem *> VynFocusNavigator::focusStops(QQuickItem *scope)
{
    QList<QQuickItem *> out;
    if (scope)
        collect(scope, out);
    return out;
}

bool VynFocusNavigator::move(int key, QQuickItem *scope)
{
    if (!scope || !scope->window())
        return false;
    VynDirection direction;
    switch (key) {
    case Qt::Key_Left: direction = VynDirection::left; break;
    case Qt::Key_Right: direction = VynDirection::right; break;
    case Qt::Key_Up: direction = VynDirection::up; break;
    case Qt::Key_Down: direction = VynDirection::down; break;
    default: return false;
    }
    QQuickItem *focused = scope->window()->activeFocusItem();
    if (!focused || !isAncestorOrSelf(scope, focused))
        return false;
    const QRectF visible = sceneRect(scope);
    QList<QQuickItem *> stops;
    QList<QRectF> rects;
    for (QQuickItem *stop : focusStops(scope)) {
        // Without this, the list around the focused row could be picked as its own neighbour.
        if (isAncestorOrSelf(stop, focused))
            continue; // the stop we are in (or the list that holds us)
        // Stops scrolled out of the scope's area are left out, as are those without a size.
        // `stops` and `rects` must grow together, since the picked index is used on both.
        const QRectF r = sceneRect(stop);
        if (!r.intersects(visible) || r.isEmpty())
            continue;
        stops.append(stop);
        rects.append(r);
    }
    // Distances start from the focused item itself, not from the list around it, so leaving a list
    // depends on which row is focused.
    const int pick = vynPickDirectional(sceneRect(focused), rects, direction);
    if (pick < 0)
        return false;
    focusStop(stops.at(pick));
    return true;
}

void VynFocusNavigator::focusStop(QQuickItem *stop)
{
    if (!stop)
        return;
    // The view takes the focus first, then passes it to its current row; a list without rows
    // simply keeps it.
    stop->forceActiveFocus(Qt::OtherFocusReason);
    if (!isItemView(stop))
        return;
    // A list hands the focus to its current row (the first one when none is current yet).
    if (stop->property("currentIndex").toInt() < 0 && stop->property("count").toInt() > 0)
        stop->setProperty("currentIndex", 0);
    if (auto *current = stop->property("currentItem").value<QQuickItem *>(); current && !current->hasActiveFocus())
        current->forceActiveFocus(Qt::OtherFocusReason);
}

bool VynFocusNavigator::focusFirstStop(QQuickItem *scope)
{
    const auto stops = focusStops(scope);
    if (stops.isEmpty())
        return false;
    focusStop(stops.first());
    return true;
}

bool VynFocusNavigator::focusNamed(QQuickItem *scope, const QString &name)
{
    QQuickItem *target = scope && !name.isEmpty() ? findNamed(scope, name) : nullptr;
    if (!target)
        return false;
    focusStop(target);
    return true;
}

bool VynFocusNavigator::movePage(int key, QQuickItem *scope)
{
    if (key != Qt::Key_PageUp && key != Qt::Key_PageDown)
        return false;
    QQuickItem *view = focusedView(scope);
    if (!view)
        return false;
    const int count = view->property("count").toInt();
    if (count <= 0)
        return true; // an empty list: nothing to move, and the key goes no further
    auto *current = view->property("currentItem").value<QQuickItem *>();
    const bool horizontal = view->property("orientation").toInt() == Qt::Horizontal
        || view->property("flow").toInt() == 1; // a grid that flows top to bottom pages sideways
    const double extent = horizontal ? view->width() : view->height();
    double row = current ? (horizontal ? current->width() : current->height()) : 0;
    row += std::max(0.0, view->property("spacing").toDouble());
    if (view->inherits("QQuickGridView"))
        row = horizontal ? view->property("cellWidth").toDouble() : view->property("cellHeight").toDouble();
    int step = row > 0 ? std::max(1, int(extent / row)) : 1;
    if (view->inherits("QQuickGridView")) {
        const double cell = horizontal ? view->property("cellHeight").toDouble() : view->property("cellWidth").toDouble();
        const double across = horizontal ? view->height() : view->width();
        step *= cell > 0 ? std::max(1, int(across / cell)) : 1;
    }
    const int from = std::max(0, view->property("currentIndex").toInt());
    const int to = std::clamp(key == Qt::Key_PageDown ? from + step : from - step, 0, count - 1);
    goToRow(view, to, 4 /* ItemView.Contain */);
    return true;
}

bool VynFocusNavigator::listKey(int key, const QString &text, int modifiers, QQuickItem *scope)
{
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown)
        return movePage(key, scope);
    const bool edge = key == Qt::Key_Home || key == Qt::Key_End;
    if (!edge && !vynIsTypingKey(text, modifiers))
        return false;
    QQuickItem *view = focusedView(scope);
    if (!view)
        return false;
    const int count = view->property("count").toInt();
    if (edge) {
        if (count > 0)
            goToRow(view, key == Qt::Key_Home ? 0 : count - 1,
                    key == Qt::Key_Home ? 1 /* ItemView.Beginning */ : 2 /* ItemView.End */);
        return true; // an empty list: the key goes no further
    }
    VynListBehaviour *behaviour = VynListBehaviour::of(view);
    if (!behaviour || behaviour->jumpRole().isEmpty())
        return false; // letters go on to what holds the list
    if (const int row = behaviour->jumpTarget(text); row >= 0 && row < count)
        goToRow(view, row, 4 /* ItemView.Contain */);
    return true; // letters are for the list, found or not
}

void VynFocusNavigator::take(QQuickItem *item)
{
    if (!item)
        return;
    // Inner lists first: a list's current row is set before the list that holds it moves on.
    for (QQuickItem *row = item, *parent = item->parentItem(); parent; row = parent, parent = parent->parentItem()) {
        QQuickItem *view = parent->parentItem();
        if (!view || !view->inherits("QQuickItemView") || view->property("contentItem").value<QQuickItem *>() != parent)
            continue;
        int index = -1;
        const QPointF centre = row->position() + QPointF(row->width() / 2, row->height() / 2);
        QMetaObject::invokeMethod(view, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, centre.x()),
                                  Q_ARG(qreal, centre.y()));
        if (index >= 0 && view->property("currentIndex").toInt() != index)
            view->setProperty("currentIndex", index);
    }
    item->forceActiveFocus(Qt::MouseFocusReason);
}

bool VynFocusNavigator::clickThrough(QQuickItem *controls, const QPointF &scenePoint)
{
    QQuickWindow *window = controls ? controls->window() : nullptr;
    QQuickItem *stop =
        window && controls->isVisible() && controls->isEnabled() ? stopAt(controls, scenePoint) : nullptr;
    if (!stop)
        return false;
    take(stop);
    if (stop->inherits("QQuickSlider")) {
        // A slider clicked goes to the clicked place, as its groove does when pressed.
        const QPointF local = stop->mapFromScene(scenePoint);
        const double left = stop->property("leftPadding").toDouble();
        const double width = stop->property("availableWidth").toDouble();
        double position = width > 0 ? std::clamp((local.x() - left) / width, 0.0, 1.0) : 0.0;
        if (stop->property("mirrored").toBool())
            position = 1 - position;
        double value = 0;
        QMetaObject::invokeMethod(stop, "valueAt", Q_RETURN_ARG(qreal, value), Q_ARG(qreal, position));
        stop->setProperty("value", value);
        QMetaObject::invokeMethod(stop, "moved");
        return true;
    }
    // A button clicked does what OK on it does.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QCoreApplication::sendEvent(window, &release);
    return true;
}

bool VynFocusNavigator::typeInto(QQuickItem *field, int key, const QString &text, int modifiers)
{
    if (!field || !field->window() || !field->isVisible() || !field->isEnabled() || !vynIsTypingKey(text, modifiers))
        return false;
    field->forceActiveFocus(Qt::OtherFocusReason);
    field->setProperty("cursorPosition", field->property("length"));
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers), text);
    QCoreApplication::sendEvent(field->window(), &press);
    QCoreApplication::sendEvent(field->window(), &release);
    return true;
}
