#include "vyn_backgrounds.h"

#include "vyn_palette.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QRadialGradient>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>
#include <cmath>
#include <numbers>
#include <random>

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;

// setAlphaF replaces the alpha the theme colour came with; the clamp matters because the intensity
// can push an opacity past 1.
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

// w and h are full diameters, hence the halves in the scale. Stops run from 0 at the centre to 1
// at the rim.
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
    // Initialised once, even if two threads ask together, then constant: movedPx and
    // updatePaintNode need the same phases for the measured distance to match the picture.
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

// Sums two sines, so a beam tilts at most 0.24 + 0.08 = 0.32 rad. Both factors of t are whole
// numbers (3 and 7 for beam 0), so v = 1 lands where v = 0 began and the wrap in motion() shows no
// jump. i must be 0 to 3.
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
    // Holds because paint() first covers the whole item with an opaque gradient; a translucent
    // base would break it.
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

// Layers go down back to front, so their order matters. k scales only the accent oval and the two
// arcs. The closing vignette reaches past the item: a corner lies at 0.707 / 0.88 = 0.80 of its
// radius, where the black is about 0.21, not the rim's 0.44.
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
        // Moving to the arc's start first keeps arcTo from joining it to the path's origin with a
        // straight line.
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

    // The gradient spans the lowest 30 %, so stop 0.58 sits at 0.7 + 0.3 * 0.58 = 0.874 of the
    // height.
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

VynCinemaBeams::VynCinemaBeams(QQuickItem *parent) : QQuickItem(parent)
{
    // Without this flag the scene graph does not call updatePaintNode.
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::NoButton);
    m_tick.setInterval(kTickMs);
    connect(&m_tick, &QTimer::timeout, this, &VynCinemaBeams::tick);
    connect(&m_foreground, &VynForeground::foregroundChanged, this, &VynCinemaBeams::setResumed);
    // Both flags start true, so this sets the beams moving.
    apply();
}

double VynCinemaBeams::motion() const
{
    if (!m_clock.isValid())
        return m_from;
    // The cast avoids an integer division. Dropping the whole part wraps the period: from 0.75, 36
    // s add 0.3, and 1.05 becomes 0.05.
    const double v = m_from + double(m_clock.elapsed()) / kPeriodMs;
    return v - std::floor(v);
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
    // m_drawn is left alone, so the beams are recoloured where they stand.
    update();
}

void VynCinemaBeams::apply()
{
    const bool wanted = m_animate && m_resumed;
    if (wanted == running())
        return;
    if (wanted) {
        m_clock.start(); // on from where the beams stood
        m_tick.start();
    } else {
        // Must come before invalidate(): afterwards motion() returns the old m_from and the beams
        // would jump back.
        m_from = motion();
        m_clock.invalidate();
        m_tick.stop();
        // Stopped, the beams stand where they stood: draw that place once if they moved since.
        if (movedPx(m_from) > 0) {
            m_drawn = m_from;
            update();
        }
    }
    emit runningChanged();
}

// The change of angle times half the height is the arc swept there. At height 1080, kStepPx is
// reached after 3.5 / 540 = 0.0065 rad.
double VynCinemaBeams::movedPx(double v) const
{
    const auto &phases = vynBeamPhases();
    double most = 0;
    for (int i = 0; i < 4; ++i)
        most = std::max(most, std::abs(vynBeamAngle(i, v, phases) - vynBeamAngle(i, m_drawn, phases)));
    return most * height() / 2;
}

// Small moves add up, since m_drawn advances only when a frame is requested; motionChanged follows
// those steps, not each tick.
void VynCinemaBeams::tick()
{
    const double v = motion();
    if (movedPx(v) < kStepPx)
        return;
    m_drawn = v;
    update();
    emit motionChanged();
}

void VynCinemaBeams::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move alone needs no new vertices: they are relative to the item.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void VynCinemaBeams::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    // A minimised or hidden window is the background too: the beams stand still there.
    if (change == ItemSceneChange)
        m_foreground.setWindow(data.window);
}

namespace {
// One beam, in its own frame (origin at its source, before the rotation): rows at the top, where the
// gradient reaches 0.035 and at the far end; per row the two outer edges, where a fringe fades to
// nothing so that the edges look smooth without multisampling: 1.5 pixels at the source, widening
// down the beam like the light itself, so the few steps a second it moves by read as a drift.
constexpr int kRows = 3;
constexpr int kColumns = 4;
constexpr int kBeamVertices = kRows * kColumns;
constexpr int kBeamIndices = (kRows - 1) * (kColumns - 1) * 6;
constexpr double kFringe = 1.5;
constexpr double kFringeGrowth = 0.03; // pixels of fringe per pixel of length

// QSGVertexColorMaterial expects premultiplied colours: at opacity 0.23 a red of 255 is stored as
// 59, and so is the alpha.
QSGGeometry::ColoredPoint2D premultiplied(double x, double y, QRgb rgb, double opacity)
{
    const double a = qBound(0.0, opacity, 1.0);
    QSGGeometry::ColoredPoint2D p;
    p.set(float(x), float(y), uchar(std::lround(qRed(rgb) * a)), uchar(std::lround(qGreen(rgb) * a)),
          uchar(std::lround(qBlue(rgb) * a)), uchar(std::lround(255 * a)));
    return p;
}
} // namespace

QSGNode *VynCinemaBeams::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    const double W = width(), H = height();
    if (W <= 0 || H <= 0) {
        delete old;
        return nullptr;
    }
    auto *node = static_cast<QSGGeometryNode *>(old);
    if (!node) {
        node = new QSGGeometryNode;
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 4 * kBeamVertices,
                                         4 * kBeamIndices, QSGGeometry::UnsignedShortType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        geometry->setVertexDataPattern(QSGGeometry::DynamicPattern);
        quint16 *index = geometry->indexDataAsUShort();
        for (int b = 0; b < 4; ++b)
            for (int r = 0; r + 1 < kRows; ++r)
                for (int c = 0; c + 1 < kColumns; ++c) {
                    const int v = b * kBeamVertices + r * kColumns + c;
                    for (int k : {v, v + 1, v + kColumns, v + 1, v + kColumns + 1, v + kColumns})
                        *index++ = quint16(k);
                }
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }

    // Runs while the UI thread waits: read what it decided, signal nothing.
    const double v = m_drawn;
    ++m_frames;

    // The quadrilateral (-3, 0), (3, 0), (0.48 W, 1.3 H), (-0.48 W, 1.3 H) filled with a gradient along
    // its length: the accent at the beam opacity, 0.035 at 65 %, nothing at the end.
    const QRgb accent = vynThemeAccent();
    const double length = 1.3 * H;
    const double rowAt[kRows] = {0.0, 0.65, 1.0};
    const double rowOpacity[kRows] = {m_beamOpacity, 0.035, 0.0};
    const auto &phases = vynBeamPhases();
    QSGGeometry::ColoredPoint2D *out = node->geometry()->vertexDataAsColoredPoint2D();
    for (int b = 0; b < 4; ++b) {
        const double angle = vynBeamAngle(b, v, phases);
        const double c = std::cos(angle), s = std::sin(angle);
        const double x0 = (0.25 * b + 0.125) * W;
        for (int r = 0; r < kRows; ++r) {
            const double y = rowAt[r] * length;
            const double half = 3 + (0.48 * W - 3) * rowAt[r];
            const double fringe = kFringe + kFringeGrowth * y;
            const double xs[kColumns] = {-half - fringe, -half, half, half + fringe};
            for (int k = 0; k < kColumns; ++k) {
                const bool fringe = k == 0 || k == kColumns - 1;
                *out++ = premultiplied(x0 + xs[k] * c - y * s, xs[k] * s + y * c, accent,
                                       fringe ? 0.0 : rowOpacity[r]);
            }
        }
    }
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}
