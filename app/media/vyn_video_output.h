#pragma once
// The picture of one engine player: owns mpv's software render context from the player's creation
// and renders each new frame on its own thread into an image that views paint.

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <atomic>
#include <memory>

struct mpv_handle;
struct mpv_render_context;
class QThread;
class VynEnginePlayer;
class VynVideoRenderWorker;

class VynVideoOutput : public QObject
{
    Q_OBJECT
public:
    // Creates the render context at once: a file opened before it exists would play without video.
    explicit VynVideoOutput(VynEnginePlayer *player, QObject *parent = nullptr);
    ~VynVideoOutput() override;

    bool isValid() const { return m_context != nullptr; }
    VynEnginePlayer *player() const;

    // The newest rendered frame (null before the first) and its number (frameCount() when it was
    // published); safe from any thread.
    QImage latestFrame(quint64 *serial = nullptr) const;
    quint64 frameCount() const { return m_frames.load(); }
    // Frames the engine dropped, late at the output or skipped by the decoder (UI thread).
    qint64 engineDroppedFrames() const;
    QString subtitleText() const { return m_subtitleText; }

    // A view that shows the picture registers itself with the size in device pixels it shows it at
    // and whether it crops it (cover, fill) or fits it whole (contain). Frames are rendered at the
    // largest size a view needs (at most the picture's own), in the picture's shape, so a view draws a
    // reduced picture one to one: mpv's scaler makes the size in the same pass that converts the
    // colours, and nothing is scaled twice.
    // Without a view, frames are rendered tiny (mpv's output waits for each frame to be rendered, so
    // rendering never stops).
    void addViewer(const void *viewer);
    void setViewerSize(const void *viewer, const QSize &pixels, bool crops);
    void removeViewer(const void *viewer);
    // The size a frame of a picture of `video` (its display size) is rendered at for views of
    // `pixels` (crops: the view fills its whole size), never larger than the picture itself; empty
    // `pixels` leave the picture's size.
    static QSize renderSize(const QSize &video, const QSize &pixels, bool crops);

signals:
    void frameReady();                                // from the render thread
    void subtitleTextChanged(const QString &text);    // UI thread

private:
    friend class VynVideoRenderWorker;
    void setVideoSize(int width, int height);
    void requestRender();
    void publish(const QImage &frame);
    QSize frameSize() const; // render thread

    struct Viewer
    {
        QSize pixels;
        bool crops = false;
    };

    QPointer<VynEnginePlayer> m_player;
    std::shared_ptr<mpv_handle> m_mpv;
    mpv_render_context *m_context = nullptr;
    QThread *m_thread = nullptr;
    VynVideoRenderWorker *m_worker = nullptr;
    mutable QMutex m_frameMutex;
    QImage m_latest;
    quint64 m_latestSerial = 0;
    std::atomic<quint64> m_frames{0};
    mutable QMutex m_viewerMutex;
    QHash<const void *, Viewer> m_viewers;
    std::atomic<int> m_width{0};
    std::atomic<int> m_height{0};
    std::atomic<bool> m_renderQueued{false};
    QString m_subtitleText;
};
