#pragma once
// The Qt Quick view of a player's picture: paints the output's newest frame with a fit (contain,
// cover, fill) and draws the current subtitle line over it.

#include "vyn_player_controller.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <atomic>

class QSGImageNode;

#include "vyn_video_output.h"

class VynVideoItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(PlayerController *controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(Fit fit READ fit WRITE setFit NOTIFY fitChanged)
    Q_PROPERTY(bool subtitlesVisible READ subtitlesVisible WRITE setSubtitlesVisible NOTIFY subtitlesVisibleChanged)
    Q_PROPERTY(QString subtitleText READ subtitleText NOTIFY subtitleTextChanged)
    Q_PROPERTY(bool hasFrame READ hasFrame NOTIFY hasFrameChanged)
    // Counters for benchmarks and diagnostics, read on demand: new frames this view put on screen,
    // frames its output rendered, and frames the engine dropped.
    Q_PROPERTY(qint64 framesShown READ framesShown)
    Q_PROPERTY(qint64 framesRendered READ framesRendered)
    Q_PROPERTY(qint64 framesDropped READ framesDropped)

public:
    enum Fit { Contain, Cover, Fill };
    Q_ENUM(Fit)

    explicit VynVideoItem(QQuickItem *parent = nullptr);
    ~VynVideoItem() override;

    PlayerController *controller() const { return m_controller; }
    void setController(PlayerController *controller);
    // Shows an output directly (the controller's output is picked up by itself).
    void setOutput(VynVideoOutput *output);
    VynVideoOutput *output() const { return m_output; }

    Fit fit() const { return m_fit; }
    void setFit(Fit fit);
    bool subtitlesVisible() const { return m_subtitlesVisible; }
    void setSubtitlesVisible(bool visible);
    QString subtitleText() const { return m_subtitleText; }
    bool hasFrame() const { return m_hasFrame; }
    qint64 framesShown() const { return m_framesShown.load(); }
    qint64 framesRendered() const { return m_output ? qint64(m_output->frameCount()) : 0; }
    qint64 framesDropped() const { return m_output ? m_output->engineDroppedFrames() : 0; }

    // Where a frame of `frameSize` lands in `bounds`, and which part of it is shown.
    static void placeFrame(Fit fit, const QSizeF &frameSize, const QRectF &bounds, QRectF *target, QRectF *source);
    // The subtitle line as drawn: white text on translucent black, 32 px, line height 1.4, centred.
    static QImage renderSubtitle(const QString &text, qreal maxWidth, qreal devicePixelRatio);

signals:
    void controllerChanged();
    void fitChanged();
    void subtitlesVisibleChanged();
    void subtitleTextChanged();
    void hasFrameChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void pickOutputFromController();
    void setSubtitleText(const QString &text);
    void updateViewer();
    // Tells the output the size in device pixels this view shows the picture at.
    void updateViewerSize();

    QSGImageNode *m_videoNode = nullptr;    // scene graph side, touched only in updatePaintNode
    QSGImageNode *m_subtitleNode = nullptr;
    QPointer<PlayerController> m_controller;
    QPointer<VynVideoOutput> m_output;
    QMetaObject::Connection m_frameConnection;
    QMetaObject::Connection m_subtitleConnection;
    bool m_viewing = false;
    Fit m_fit = Contain;
    bool m_subtitlesVisible = true;
    QString m_subtitleText;
    bool m_frameDirty = false;
    bool m_subtitleDirty = false;
    qreal m_subtitleScale = 1.0; // device pixels per unit of the subtitle texture shown
    bool m_hasFrame = false;
    quint64 m_shownSerial = 0; // scene graph side
    std::atomic<qint64> m_framesShown{0};
};
