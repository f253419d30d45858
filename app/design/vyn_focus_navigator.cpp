#include "vyn_focus_navigator.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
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
    if (view->property("count").toInt() <= 0)
        return false;
    if (view->activeFocusOnTab())
        return true;
    auto *current = view->property("currentItem").value<QQuickItem *>();
    return current ? (current->activeFocusOnTab() || takesFocusSomewhere(current)) : takesFocusSomewhere(view);
}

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
} // namespace

int vynPickDirectional(const QRectF &from, const QList<QRectF> &candidates, VynDirection direction)
{
    int best = -1;
    double bestScore = std::numeric_limits<double>::max();
    for (int i = 0; i < candidates.size(); ++i) {
        const Axis a = axisFor(from, candidates.at(i), direction);
        // Wholly beyond the middle of `from`, and centred beyond its facing edge.
        if (a.nearEdge < a.fromCentre - 0.5 || a.candCentre <= a.farEdge - 1)
            continue;
        const double gap = std::max(0.0, a.nearEdge - a.farEdge);
        double perpGap = 0;
        if (a.perpHi <= a.perpFromLo)
            perpGap = a.perpFromLo - a.perpHi;
        else if (a.perpLo >= a.perpFromHi)
            perpGap = a.perpLo - a.perpFromHi;
        const double perpCentre = std::abs((a.perpLo + a.perpHi) / 2 - (a.perpFromLo + a.perpFromHi) / 2);
        // Items in line come first; among them the nearest, then the best centred.
        const double score = gap + 3 * perpGap + 0.05 * perpCentre;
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
        if (isAncestorOrSelf(stop, focused))
            continue; // the stop we are in (or the list that holds us)
        const QRectF r = sceneRect(stop);
        if (!r.intersects(visible) || r.isEmpty())
            continue;
        stops.append(stop);
        rects.append(r);
    }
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
    if ((key != Qt::Key_PageUp && key != Qt::Key_PageDown) || !scope || !scope->window())
        return false;
    QQuickItem *focused = scope->window()->activeFocusItem();
    if (!focused || !isAncestorOrSelf(scope, focused))
        return false;
    QQuickItem *view = focused;
    while (view && view != scope && !isItemView(view))
        view = view->parentItem();
    if (!view || view == scope || !view->inherits("QQuickItemView"))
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
    view->setProperty("currentIndex", to);
    QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, to), Q_ARG(int, 4 /* ItemView.Contain */));
    focusStop(view);
    return true;
}
