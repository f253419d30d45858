#pragma once
// Finding and reading the views of the real module in a test window, by the label they carry as
// objectName, as the window tests do.

#include <QDebug>
#include <QLibrary>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "vyn_test_wait.h"

// How long a live start may take in a window test: one verified start, with room for a loaded
// machine. A start that needs the session's retry after a source's 30 s cool-down is a failure here.
constexpr int kVynLiveStartMs = 30000;

// The first visible item named `name` under `root`, depth first; null when there is none.
inline QQuickItem *vynFindItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name && root->isVisible())
        return root;
    const auto children = root->childItems();
    for (auto *child : children)
        if (auto *found = vynFindItem(child, name))
            return found;
    return nullptr;
}

// A QML expression evaluated in the scope of a view (errors are printed and give an invalid value).
inline QVariant vynEvaluate(QQuickItem *scope, const QString &expression)
{
    QQmlExpression e(qmlContext(scope), scope, expression);
    const QVariant v = e.evaluate();
    if (e.hasError())
        qWarning() << e.error().toString();
    return v;
}

// The label of the item that has the keyboard focus, or "".
inline QString vynFocusedName(const QQuickWindow &window)
{
    auto *f = window.activeFocusItem();
    return f ? f->objectName() : QString();
}

// Loads the real module as the host does, starts it in `window` (1280 x 720) and shows the window.
// Answers what went wrong, or "" when the window is up.
inline QString vynStartModuleWindow(QLibrary &module, QQuickWindow &window)
{
    if (!module.load())
        return module.errorString();
    auto start = reinterpret_cast<int (*)(QQuickWindow *)>(module.resolve("vynAppStart"));
    if (!start)
        return QStringLiteral("no vynAppStart in the module");
    window.resize(1280, 720);
    if (start(&window) != 0)
        return QStringLiteral("vynAppStart failed");
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return QStringLiteral("the window was never exposed");
    return QString();
}
