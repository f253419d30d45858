/*
 * Recolours fixed design colours for a theme. vynColorFor sorts a colour by brightness, saturation
 * and warmth and replaces it with the accent, a dark tone or a light grey, keeping the design's
 * alpha; colours outside those groups pass through unchanged. vynColor is the same path with the
 * default theme's accent, and nothing here holds state that changes.
 */
#include "vyn_palette.h"

#include <QHash>
#include <cmath>

QRgb vynThemeAccent(const QString &theme)
{
    static const QHash<QString, QRgb> accents{
        {QStringLiteral("bleu"), 0xFF669DE5},           {QStringLiteral("rouge"), 0xFFD96C68},
        {QStringLiteral("vert"), 0xFF6ABC91},           {QStringLiteral("gris"), 0xFFB7BDC5},
        {QStringLiteral("rose"), 0xFFDD83AC},           {QStringLiteral("violet"), 0xFFAD91DD},
        {QStringLiteral("orbital"), 0xFF8BBCE8},        {QStringLiteral("snow-chalet"), 0xFFEDC67C},
        {QStringLiteral("vintage-cinema"), 0xFFE8BE62}, {QStringLiteral("tokyo-night"), 0xFF91DCE5},
        {QStringLiteral("manor-library"), 0xFFE2BB7B},  {QStringLiteral("liquid-glass"), 0xFFDCE1E8},
        {QStringLiteral("glass-frost"), 0xFF66778B},    {QStringLiteral("glass-gold"), 0xFFE8BE62},
        {QStringLiteral("christmas"), 0xFFEDC67C},      {QStringLiteral("halloween-manor"), 0xFFF0A64C},
        {QStringLiteral("halloween"), 0xFFF0A64C},      {QStringLiteral("orange"), 0xFFE5A16A},
        {QStringLiteral("ivoire"), 0xFF17191C},
    };
    return accents.value(theme, 0xFFE8BE62);
}

QRgb vynPlayerAccent()
{
    return vynThemeAccent(); // this edition has the one theme "eclipse"
}

QRgb vynTintedGraphite(QRgb accent, double t)
{
    // With t = 0.08 and the accent 0xFFE8BE62, red goes from 23 towards 232: 23 + 209 * 0.08 =
    // 39.72, rounded to 40. Green gives 38 and blue 34.
    const auto lerp = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return qRgba(lerp(qRed(kVynGraphite), qRed(accent)), lerp(qGreen(kVynGraphite), qGreen(accent)),
                 lerp(qBlue(kVynGraphite), qBlue(accent)), lerp(qAlpha(kVynGraphite), qAlpha(accent)));
}

namespace {
QRgb withAlpha(QRgb c, int alpha)
{
    return qRgba(qRed(c), qGreen(c), qBlue(c), alpha);
}
} // namespace

QRgb vynColorFor(QRgb design, QRgb accent)
{
    const int alpha = qAlpha(design);
    const double r = qRed(design) / 255.0, g = qGreen(design) / 255.0, b = qBlue(design) / 255.0;
    const double luminance = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const bool saturated = std::abs(r - g) > 0.22 || std::abs(g - b) > 0.22 || std::abs(r - b) > 0.3;
    // Tested before the brightness steps, because a dark gold would also meet them: 0xFF80501A has
    // a luminance of about 0.339 and is saturated, so the graphite step below 0.34 would take it.
    const bool warm = r > 0.48 && g > 0.25 && b < 0.34;
    if (warm)
        return withAlpha(accent, alpha);
    if (luminance < 0.09)
        return withAlpha(kVynDeepBlack, alpha);
    if (luminance < 0.19)
        return withAlpha(vynTintedGraphite(accent, 0.08), alpha);
    if (luminance < 0.34 && (saturated || b > 1.1 * r))
        return withAlpha(vynTintedGraphite(accent, 0.09), alpha);
    if (!saturated && luminance > 0.7)
        return withAlpha(kVynLightGrey, alpha);
    return design;
}

QRgb vynColor(QRgb design)
{
    return vynColorFor(design, vynThemeAccent());
}

VynFocusHalo vynFocusHalo(bool focused)
{
    if (!focused)
        return {};
    // 0.18 * 255 is 45.9, so the halo's alpha is 46.
    return {true, withAlpha(vynThemeAccent(), int(std::lround(0.18 * 255))), 8};
}
