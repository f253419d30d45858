#include "vyn_backgrounds.h"

#include "vyn_palette.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>
#include <random>

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;

QColor accentAt(double opacity)
{
    QColor c = QColor::fromRgba(vynThemeAccent());
    c.setAlphaF(float(qBound(0.0, opacity, 1.0)));
    return c;
}

QColor rgbaF(QRgb rgb, double opacity)
{
    QColor c = QColor::fromRgb(rgb);
    c.setAlphaF(float(qBound(0.0, opacity, 1.0)));
    return c;
}

QColor mix(QRgb a, QRgb b, double t)
{
    const auto lerp = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(lerp(qRed(a), qRed(b)), lerp(qGreen(a), qGreen(b)), lerp(qBlue(a), qBlue(b)));
}

void fillOval(QPainter *p, QPointF centre, double w, double h, const QList<QPair<double, QColor>> &stops)
{
    // A radial gradient stretched to the oval: drawn in a unit circle scaled to the oval.
    p->save();
    p->translate(centre);
    p->scale(w / 2, h / 2);
    QRadialGradient g(QPointF(0, 0), 1.0);
    for (const auto &[at, colour] : stops)
        g.setColorAt(at, colour);
    p->setPen(Qt::NoPen);
    p->setBrush(g);
    p->drawEllipse(QPointF(0, 0), 1.0, 1.0);
    p->restore();
}

void goldLine(QPainter *p, QRectF r, const QList<QPair<double, QColor>> &stops)
{
    QLinearGradient g(r.topLeft(), r.topRight());
    for (const auto &[at, colour] : stops)
        g.setColorAt(at, colour);
    p->fillRect(r, g);
}
} // namespace

const std::array<double, 4> &vynBeamPhases()
{
    static const std::array<double, 4> phases = [] {
        std::random_device seed;
        std::mt19937 random(seed());
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        std::array<double, 4> out{};
        for (auto &p : out)
            p = unit(random) * kTwoPi;
        return out;
    }();
    return phases;
}

double vynBeamAngle(int i, double v, const std::array<double, 4> &phases)
{
    const double t = kTwoPi * v;
    const double s1 = std::sin((i + 3) * t + phases[i]);
    const double s2 = std::sin((i + 7) * t + phases[(i + 1) % 4]);
    return s1 * 0.24 + s2 * 0.08;
}

VynPremiumBackground::VynPremiumBackground(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setOpaquePainting(true);
}

void VynPremiumBackground::setIntensity(double k)
{
    if (qFuzzyCompare(k, m_intensity))
        return;
    m_intensity = k;
    emit intensityChanged();
    update();
}

void VynPremiumBackground::paint(QPainter *p)
{
    const double W = width(), H = height(), k = m_intensity;
    const QRgb accent = vynThemeAccent();
    p->setRenderHint(QPainter::Antialiasing);

    QLinearGradient base(0, 0, W, H);
    base.setColorAt(0, QColor(0xFF090909));
    base.setColorAt(0.36, QColor(0xFF020202));
    base.setColorAt(0.72, QColor(0xFF070707));
    base.setColorAt(1.0, mix(0xFF101216, accent, 0.025));
    p->fillRect(QRectF(0, 0, W, H), base);

    fillOval(p, {0.56 * W, 0.43 * H}, 0.92 * W, 1.08 * H,
             {{0, rgbaF(0x202020, 0.44)}, {0.47, rgbaF(0x101010, 0.16)}, {1.0, Qt::transparent}});
    fillOval(p, {0.79 * W, 0.18 * H}, 0.62 * W, 0.76 * H,
             {{0, accentAt(0.055 * k)}, {0.44, accentAt(0.02 * k)}, {1.0, Qt::transparent}});

    // Arcs from 126° over 99°, clockwise on screen (Qt counts angles the other way).
    const QPointF arcCentre(0.84 * W, 0.5 * H);
    const auto arc = [&](double radius, double stroke, double opacity) {
        QPainterPath path;
        const QRectF box(arcCentre.x() - radius, arcCentre.y() - radius, 2 * radius, 2 * radius);
        path.arcMoveTo(box, -126.0);
        path.arcTo(box, -126.0, -99.0);
        p->setBrush(Qt::NoBrush);
        p->setPen(QPen(accentAt(opacity), stroke));
        p->drawPath(path);
    };
    arc(0.47 * W, 1.0, 0.1 * k);
    arc(0.41 * W, 0.8, 0.045 * k);

    goldLine(p, QRectF(0.16 * W, 0.065 * H, 0.68 * W, 1.2),
             {{0, Qt::transparent}, {0.24, accentAt(0.1)}, {0.5, accentAt(0.2)}, {0.76, accentAt(0.1)},
              {1.0, Qt::transparent}});

    QLinearGradient shade(0, 0.7 * H, 0, H);
    shade.setColorAt(0, Qt::transparent);
    shade.setColorAt(0.58, accentAt(0.025));
    shade.setColorAt(1.0, rgbaF(0x000000, 0.2));
    p->fillRect(QRectF(0, 0.7 * H, W, 0.3 * H), shade);

    goldLine(p, QRectF(0.22 * W, 0.79 * H, 0.56 * W, 1.0),
             {{0, Qt::transparent}, {0.25, accentAt(0.08)}, {0.5, accentAt(0.16)}, {0.75, accentAt(0.08)},
              {1.0, Qt::transparent}});

    // Vignette: radius 0.88 of the screen, stretched to its shape.
    fillOval(p, {W / 2, H / 2}, 2 * 0.88 * W, 2 * 0.88 * H,
             {{0, Qt::transparent}, {0.67, rgbaF(0x000000, 0.06)}, {1.0, rgbaF(0x000000, 0.44)}});
}

VynCinemaBeams::VynCinemaBeams(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAntialiasing(true);
    m_motion.setStartValue(0.0);
    m_motion.setEndValue(1.0);
    m_motion.setDuration(kPeriodMs);
    m_motion.setLoopCount(-1);
    connect(&m_motion, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_value = v.toDouble();
        emit motionChanged();
        update();
    });
    connect(&m_motion, &QAbstractAnimation::stateChanged, this, [this] { emit runningChanged(); });
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            // A desktop window losing the focus is still in the foreground; hidden or suspended is not.
            if (state == Qt::ApplicationActive)
                setResumed(true);
            else if (state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended)
                setResumed(false);
        });
    apply();
}

void VynCinemaBeams::setAnimate(bool animate)
{
    if (animate == m_animate)
        return;
    m_animate = animate;
    emit animateChanged();
    apply();
}

void VynCinemaBeams::setResumed(bool resumed)
{
    if (resumed == m_resumed)
        return;
    m_resumed = resumed;
    apply();
}

void VynCinemaBeams::setBeamOpacity(double opacity)
{
    if (qFuzzyCompare(opacity, m_beamOpacity))
        return;
    m_beamOpacity = opacity;
    emit beamOpacityChanged();
    update();
}

void VynCinemaBeams::apply()
{
    const bool wanted = m_animate && m_resumed;
    if (wanted && m_motion.state() == QAbstractAnimation::Paused)
        m_motion.resume(); // on from where the beams stood
    else if (wanted && m_motion.state() == QAbstractAnimation::Stopped)
        m_motion.start();
    else if (!wanted && m_motion.state() == QAbstractAnimation::Running)
        m_motion.pause();
}

void VynCinemaBeams::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // The beams are soft light: half the pixels look the same and cost a quarter. The painter is scaled
    // to the texture by the item.
    setTextureSize((newGeometry.size() / 2).toSize().expandedTo(QSize(1, 1)));
}

void VynCinemaBeams::paint(QPainter *p)
{
    ++m_paints;
    const double W = width(), H = height();
    if (W <= 0 || H <= 0)
        return;
    p->setRenderHint(QPainter::Antialiasing);
    p->setClipRect(QRectF(0, 0, W, H));
    p->setPen(Qt::NoPen);
    const auto &phases = vynBeamPhases();
    const QPolygonF beam({QPointF(-3, 0), QPointF(3, 0), QPointF(0.48 * W, 1.3 * H), QPointF(-0.48 * W, 1.3 * H)});
    QLinearGradient fill(QPointF(0, 0), QPointF(0, 1.3 * H));
    fill.setColorAt(0, accentAt(m_beamOpacity));
    fill.setColorAt(0.65, accentAt(0.035));
    fill.setColorAt(1.0, Qt::transparent);
    for (int i = 0; i < 4; ++i) {
        p->save();
        p->translate((0.25 * i + 0.125) * W, 0);
        p->rotate(vynBeamAngle(i, m_value, phases) * 180.0 / std::numbers::pi);
        p->setBrush(fill);
        p->drawPolygon(beam);
        p->restore();
    }
}
