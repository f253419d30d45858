/*
 * Turns the palette's ARGB numbers into QColor values for QML, keeping no state.
 */
#include "vyn_colors.h"

#include "vyn_palette.h"

QColor VynColors::accent() const
{
    return QColor::fromRgba(vynThemeAccent());
}

QColor VynColors::haloColor() const
{
    return QColor::fromRgba(vynFocusHalo(true).color);
}

double VynColors::haloBlur() const
{
    return vynFocusHalo(true).blur;
}

QColor VynColors::color(double argb) const
{
    // QML numbers arrive as doubles; qint64 holds 0xFFD9A928, too large for a signed int, before
    // the cut to 32 bits.
    return QColor::fromRgba(vynColor(QRgb(quint32(qint64(argb)))));
}

QColor VynColors::themeAccent(const QString &theme) const
{
    return QColor::fromRgba(vynThemeAccent(theme));
}

QColor VynColors::accentAt(double opacity) const
{
    QColor c = accent();
    c.setAlphaF(float(qBound(0.0, opacity, 1.0)));
    return c;
}
