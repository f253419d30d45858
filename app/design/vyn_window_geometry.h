#pragma once
// The window's size rules, apart from any window: how large the interface is drawn for a window size,
// and where a remembered window goes on the screens present now.

#include <QList>
#include <QRect>
#include <QSize>
#include <QSizeF>

// Every page is laid out for a window of 1280 x 720 and drawn larger or smaller in proportion to the
// window's height. A narrow window keeps a logical width of at least kVynNarrowestLogicalWidth (the
// narrowest the pages lay out in), and nothing is drawn smaller than kVynSmallestScale (the smallest
// text still reads): below that the pages get more logical room instead.
constexpr double kVynLayoutHeight = 720;
constexpr double kVynNarrowestLogicalWidth = 800;
constexpr double kVynSmallestScale = 0.75;
// The smallest window every page stays usable in: a logical 800 x 600 at the smallest scale.
constexpr QSize kVynMinimumWindowSize(600, 450);

// The factor the interface is drawn at in a window of `size`.
double vynInterfaceScale(const QSizeF &size);

// Where a window remembered at `saved` opens among `screens` (their available areas): as it was when
// its title bar lies on one of them, otherwise on the first screen, centred; never larger than the
// screen it lands on nor smaller than `minimum`. An empty `saved` or no screen gives `saved` unchanged.
QRect vynPlaceWindow(const QRect &saved, const QList<QRect> &screens, const QSize &minimum);
