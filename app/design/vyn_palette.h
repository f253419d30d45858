#pragma once
// The design colours mapped onto the active theme: the gold of the design becomes the theme's accent and
// the greys take a faint tint of it.

#include <QRgb>
#include <QString>

// Accent of a theme by name; an unknown name gets the eclipse gold.
QRgb vynThemeAccent(const QString &theme = QStringLiteral("eclipse"));
// The active theme's accent, as the players and track dialogs use it.
QRgb vynPlayerAccent();
// From graphite towards the accent by the fraction t, channel by channel (alpha included).
QRgb vynTintedGraphite(QRgb accent, double t);
// A design colour (ARGB) as the active theme shows it.
QRgb vynColor(QRgb design);
// Same mapping for an explicit accent.
QRgb vynColorFor(QRgb design, QRgb accent);

// The glow behind a focused control; none when not focused.
struct VynFocusHalo
{
    bool visible = false;
    QRgb color = 0;     // accent at 0.18
    double blur = 0;    // radius
};
VynFocusHalo vynFocusHalo(bool focused);

inline constexpr QRgb kVynDeepBlack = 0xFF030304;
inline constexpr QRgb kVynGraphite = 0xFF17191C;
inline constexpr QRgb kVynLightGrey = 0xFFE3E5E8;
