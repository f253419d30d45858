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
    // Page Up / Page Down in the list or grid that holds the focused item under `scope`: the focus moves
    // one page of rows, nothing is activated. True when the key was for a list.
    Q_INVOKABLE bool movePage(int key, QQuickItem *scope);
    // The keys a list or grid takes beyond the arrows, for the one that holds the focused item under
    // `scope`: Page Up / Page Down (a page of rows), Home / End (the first / last row) and typed letters
    // (the next row whose name starts with them, in a list that takes typing). Nothing is activated.
    // True when the key was used.
    Q_INVOKABLE bool listKey(int key, const QString &text, int modifiers, QQuickItem *scope);
    // A click or tap on `item`: the item takes the keyboard focus, and every list or grid that holds it
    // makes the row it is in its current row, so the next arrow moves from there. Called before the
    // click acts.
    Q_INVOKABLE static void take(QQuickItem *item);
    // A click at `scenePoint` that only brought hidden `controls` back: the focus stop of the controls
    // under it, if any, takes the focus and the click, as it would have on shown controls (a button
    // runs its action, a slider goes to the clicked place). True when there was a control there.
    Q_INVOKABLE bool clickThrough(QQuickItem *controls, const QPointF &scenePoint);
    // Typing that no control took, for a text field that takes it from anywhere on its page: the field
    // gets the focus and the key, as if it had been typed there.
    Q_INVOKABLE bool typeInto(QQuickItem *field, int key, const QString &text, int modifiers);
    // Gives the focus to the first focus stop under `scope`; false when there is none.
    Q_INVOKABLE bool focusFirst(QQuickItem *scope) { return focusFirstStop(scope); }
    static bool focusFirstStop(QQuickItem *scope);
    // Gives the focus to the shown, enabled item named `name` under `scope` that takes keyboard focus,
    // even while it fades in (a state object names where the focus goes; the layout holds the items).
    // False when there is none.
    Q_INVOKABLE static bool focusNamed(QQuickItem *scope, const QString &name);
    // The focus stops under `scope` in scene coordinates, in tree order: visible, enabled items that take
    // focus by keyboard (activeFocusOnTab), lists and grids whose rows do counted as one.
    static QList<QQuickItem *> focusStops(QQuickItem *scope);
    // Gives the focus to a stop; a list or grid passes it on to its current row.
    static void focusStop(QQuickItem *stop);
};
