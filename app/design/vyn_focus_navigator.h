#pragma once
// Directional focus movement for the remote's arrows: the nearest focusable, visible item in the arrow's
// direction. A list or grid is one stop: it moves within itself first and hands over at its edges, so
// only the arrows it ignores reach this helper.

#include <QList>
#include <QObject>
#include <QRectF>
#include <qqmlintegration.h>

class QQuickItem;

enum class VynDirection { left, right, up, down };

// Index of the best candidate for moving from `from` in `direction`, or -1. Rectangles in one space.
int vynPickDirectional(const QRectF &from, const QList<QRectF> &candidates, VynDirection direction);

class VynFocusNavigator : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(VynFocus)
    QML_SINGLETON

public:
    using QObject::QObject;

    // Moves the focus of `scope`'s window from its focused item for an arrow key (Qt.Key_*), searching
    // the focus stops under `scope` only (a page or a dialog). True when the focus moved.
    Q_INVOKABLE bool move(int key, QQuickItem *scope);
    // The focus stops under `scope` in scene coordinates: visible, enabled items that take focus by
    // keyboard (activeFocusOnTab), lists and grids counted as one.
    static QList<QQuickItem *> focusStops(QQuickItem *scope);
};
