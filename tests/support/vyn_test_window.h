#pragma once
// Finding the views of the real module in a test window, by the label they carry as objectName.

#include <QQuickItem>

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
