#pragma once
// Finding and reading the views of the real module in a bench's window, by the label they carry as
// objectName (the window tests' helpers, without QtTest).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>

namespace vyn::bench {
// The first visible item named `name` under `root`, depth first; null when there is none.
inline QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name && root->isVisible())
        return root;
    const auto children = root->childItems();
    for (auto *child : children)
        if (auto *found = findItem(child, name))
            return found;
    return nullptr;
}

// A QML expression evaluated in the scope of a view.
inline QVariant evaluate(QQuickItem *scope, const QString &expression)
{
    QQmlExpression e(qmlContext(scope), scope, expression);
    return e.evaluate();
}
} // namespace vyn::bench

namespace vyn::bench {
// Spins the event loop until `done` holds or `ms` passed; false on time-out.
template <typename F> bool waitUntil(F done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The name of the item holding the key focus, "" when none.
inline QString focusedName(QQuickWindow &window)
{
    auto *f = window.activeFocusItem();
    return f ? f->objectName() : QString();
}

// The home page, settled once the splash has handed over and its first card holds the focus.
inline bool homeSettled(QQuickWindow &window)
{
    auto *stack = findItem(window.contentItem(), QStringLiteral("page-stack"));
    auto *top = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    return top && top->objectName() == QLatin1String("home-page") && !stack->property("busy").toBool()
           && focusedName(window) == QLatin1String("TV");
}

// One key pressed and released, as a remote sends it.
inline void tap(QQuickWindow &window, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    QCoreApplication::sendEvent(&window, &release);
}
} // namespace vyn::bench
