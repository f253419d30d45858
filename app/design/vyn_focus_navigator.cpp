#include "vyn_focus_navigator.h"

#include <QQuickItem>
#include <QQuickWindow>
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

void collect(QQuickItem *item, QList<QQuickItem *> &out)
{
    for (QQuickItem *child : item->childItems()) {
        if (!child->isVisible() || !child->isEnabled() || child->opacity() <= 0.0)
            continue;
        if (isItemView(child)) {
            if (child->activeFocusOnTab())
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
    stops.at(pick)->forceActiveFocus(Qt::OtherFocusReason);
    return true;
}
