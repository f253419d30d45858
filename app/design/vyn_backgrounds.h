#pragma once
// The painted backgrounds: the still premium composition behind the splash and the four swinging beams
// of the home. Each is its own texture, so repainting one leaves every other item alone.

#include <QQuickPaintedItem>
#include <QVariantAnimation>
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

class VynCinemaBeams : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // Wanted by the page: home animations on and the page on top.
    Q_PROPERTY(bool animate READ animate WRITE setAnimate NOTIFY animateChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(double motion READ motion NOTIFY motionChanged)
    Q_PROPERTY(double beamOpacity READ beamOpacity WRITE setBeamOpacity NOTIFY beamOpacityChanged)

public:
    static constexpr int kPeriodMs = 120 * 1000;

    explicit VynCinemaBeams(QQuickItem *parent = nullptr);

    bool animate() const { return m_animate; }
    void setAnimate(bool animate);
    bool running() const { return m_motion.state() == QAbstractAnimation::Running; }
    double motion() const { return m_value; }
    double beamOpacity() const { return m_beamOpacity; }
    void setBeamOpacity(double opacity);
    bool resumed() const { return m_resumed; }
    // The application went to the background (false) or came back (true).
    void setResumed(bool resumed);
    int paintCount() const { return m_paints; }

    void paint(QPainter *painter) override;

signals:
    void animateChanged();
    void runningChanged();
    void motionChanged();
    void beamOpacityChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void apply();

    QVariantAnimation m_motion;
    double m_value = 0;
    double m_beamOpacity = 0.23;
    bool m_animate = true;
    bool m_resumed = true;
    int m_paints = 0;
};
