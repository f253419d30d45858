#pragma once
// The backgrounds: the still premium composition behind the splash (painted once into its own texture)
// and the four swinging beams of the home (geometry).

#include "vyn_foreground.h"

#include <QElapsedTimer>
#include <QQuickPaintedItem>
#include <QTimer>
#include <array>
#include <qqmlintegration.h>

// Four start angles drawn once per run, without a fixed seed.
const std::array<double, 4> &vynBeamPhases();
// Rotation in radians of beam i at motion value v (0..1 over 120 s).
double vynBeamAngle(int i, double v, const std::array<double, 4> &phases);

class VynPremiumBackground : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double intensity READ intensity WRITE setIntensity NOTIFY intensityChanged)

public:
    explicit VynPremiumBackground(QQuickItem *parent = nullptr);
    double intensity() const { return m_intensity; }
    void setIntensity(double k);
    void paint(QPainter *painter) override;

signals:
    void intensityChanged();

private:
    double m_intensity = 1.0;
};

// The four beams as scene-graph geometry: a few dozen vertices with their colours, no picture to paint
// and upload. They move on a coarse clock and are drawn again only once a beam has visibly moved, so
// an idle home costs a few frames a second instead of a painted texture at the display's rate.
class VynCinemaBeams : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // Wanted by the page: home animations on and the page on top.
    Q_PROPERTY(bool animate READ animate WRITE setAnimate NOTIFY animateChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(double motion READ motion NOTIFY motionChanged)
    Q_PROPERTY(double beamOpacity READ beamOpacity WRITE setBeamOpacity NOTIFY beamOpacityChanged)
    Q_PROPERTY(int frames READ frames)

public:
    static constexpr int kPeriodMs = 120 * 1000;
    // How often the motion is looked at, and how far (in pixels, at mid-height) a beam must have moved
    // before it is drawn again. Every frame redraws the whole window, which software rendering pays
    // for (about 30 ms of a core at 1280 x 720): soft light drifting at most 40 pixels a second is
    // drawn about twice a second, which keeps the home at rest under a tenth of a core.
    static constexpr int kTickMs = 50;
    static constexpr double kStepPx = 12;

    explicit VynCinemaBeams(QQuickItem *parent = nullptr);

    bool animate() const { return m_animate; }
    void setAnimate(bool animate);
    bool running() const { return m_clock.isValid(); }
    // 0..1 over the 120-second period; read from the clock while running.
    double motion() const;
    double beamOpacity() const { return m_beamOpacity; }
    void setBeamOpacity(double opacity);
    bool resumed() const { return m_resumed; }
    // The application went to the background (false) or came back (true).
    void setResumed(bool resumed);
    // Geometry built so far: one per frame in which the beams moved.
    int frames() const { return m_frames; }

signals:
    void animateChanged();
    void runningChanged();
    void motionChanged();
    void beamOpacityChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void apply();
    void tick();
    // Largest distance a beam moved since it was drawn, at mid-height.
    double movedPx(double v) const;

    VynForeground m_foreground;
    QTimer m_tick;
    QElapsedTimer m_clock; // valid while running
    double m_from = 0;     // motion value when the clock started (or where it stands)
    double m_drawn = 0;    // motion value of the geometry on screen (or asked for)
    double m_beamOpacity = 0.23;
    bool m_animate = true;
    bool m_resumed = true;
    int m_frames = 0;
};
