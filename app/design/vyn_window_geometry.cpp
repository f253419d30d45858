#include "vyn_window_geometry.h"

#include <algorithm>

double vynInterfaceScale(const QSizeF &size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return 1.0;
    const double byHeight = size.height() / kVynLayoutHeight;
    const double byWidth = size.width() / kVynNarrowestLogicalWidth;
    return std::max(kVynSmallestScale, std::min(byHeight, byWidth));
}

QRect vynPlaceWindow(const QRect &saved, const QList<QRect> &screens, const QSize &minimum)
{
    if (saved.isEmpty() || screens.isEmpty())
        return saved;
    // The title bar: a band along the top of the window, which the user needs to move it.
    const QRect grip(saved.left() + 40, saved.top(), std::max(1, saved.width() - 80), 32);
    const QRect *home = nullptr;
    for (const QRect &screen : screens)
        if (screen.intersects(grip)) {
            home = &screen;
            break;
        }
    const QRect screen = home ? *home : screens.first();
    QSize size = saved.size().boundedTo(screen.size()).expandedTo(minimum);
    const QPoint centred =
        screen.topLeft() + QPoint((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2);
    QRect placed(home ? saved.topLeft() : centred, size);
    // Fully on its screen where it fits: moved in from the edges it crosses.
    if (placed.right() > screen.right())
        placed.moveRight(screen.right());
    if (placed.bottom() > screen.bottom())
        placed.moveBottom(screen.bottom());
    if (placed.left() < screen.left())
        placed.moveLeft(screen.left());
    if (placed.top() < screen.top())
        placed.moveTop(screen.top());
    return placed;
}
