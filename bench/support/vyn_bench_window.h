#pragma once
// Finding and reading the views of the real module in a bench's window, by the label they carry as
// objectName (the window tests' helpers, without QtTest).

#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>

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
