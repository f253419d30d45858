#include "vyn_video_output.h"
#include "vyn_engine_player.h"
#include "vyn_media_engine.h"
#include "vyn_media_log.h"
#include "vyn_async.h"

#include <QThread>
#include <cstring>
#include <utility>
#include <mpv/client.h>
#include <mpv/render.h>

// Lives on the output's render thread; every mpv_render_* call after creation happens here.
class VynVideoRenderWorker : public QObject
{
public:
    explicit VynVideoRenderWorker(VynVideoOutput *output) : m_output(output) {}

    void render()
    {
        m_output->m_renderQueued = false;
        const uint64_t flags = mpv_render_context_update(m_output->m_context);
        const bool forced = m_force.exchange(false);
        if (!(flags & MPV_RENDER_UPDATE_FRAME) && !forced)
            return;
        const QSize size = m_output->frameSize();
        QImage target = takeBuffer(size);
        // Written through the const pointer: bits() would detach the shared buffer into a copy with a
        // narrower stride, and mpv would then write past the end of it.
        uchar *pixels = const_cast<uchar *>(std::as_const(target).constBits());
        int sw[2] = {size.width(), size.height()};
        size_t stride = size_t(target.bytesPerLine());
        char format[] = "bgr0";
        mpv_render_param params[] = {
            {MPV_RENDER_PARAM_SW_SIZE, sw},
            {MPV_RENDER_PARAM_SW_FORMAT, format},
            {MPV_RENDER_PARAM_SW_STRIDE, &stride},
            {MPV_RENDER_PARAM_SW_POINTER, pixels},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        if (mpv_render_context_render(m_output->m_context, params) < 0)
            return;
        m_output->publish(target);
    }

    void force() { m_force = true; }

private:
    // Frames rotate through a few 64-byte aligned buffers; a buffer is reused only when nothing but this
    // list holds it (the copy handed back shares it; the caller writes without detaching).
    QImage takeBuffer(QSize size)
    {
        for (QImage &buffer : m_buffers) {
            if (buffer.size() == size && buffer.isDetached())  // only the list holds it
                return buffer;
        }
        const qsizetype stride = (qsizetype(size.width()) * 4 + 63) / 64 * 64;
        void *data = qMallocAligned(size_t(stride * size.height()), 64);
        Q_CHECK_PTR(data);
        std::memset(data, 0, size_t(stride * size.height()));
        QImage image(static_cast<uchar *>(data), size.width(), size.height(), stride, QImage::Format_RGB32,
                     [](void *p) { qFreeAligned(p); }, data);
        m_buffers.erase(std::remove_if(m_buffers.begin(), m_buffers.end(),
                                       [&](const QImage &b) { return b.size() != size; }),
                        m_buffers.end());
        if (m_buffers.size() >= 3)
            m_buffers.removeFirst();
        m_buffers.append(image);
        return image;
    }

    VynVideoOutput *m_output;
    QList<QImage> m_buffers;
    std::atomic<bool> m_force{false};
};

VynVideoOutput::VynVideoOutput(VynEnginePlayer *player, QObject *parent)
    : QObject(parent), m_player(player), m_mpv(player ? player->sharedHandle() : nullptr)
{
    if (!m_mpv)
        return;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_SW)},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (mpv_render_context_create(&m_context, m_mpv.get(), params) < 0) {
        qCWarning(vynMediaLog) << "software render context refused";
        m_context = nullptr;
        return;
    }
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("vyn-video-render"));
    m_worker = new VynVideoRenderWorker(this);
    m_worker->moveToThread(m_thread);
    m_thread->start();
    mpv_render_context_set_update_callback(
        m_context, [](void *self) { static_cast<VynVideoOutput *>(self)->requestRender(); }, this);

    connect(player, &VynEnginePlayer::videoParamsChanged, this, &VynVideoOutput::setVideoSize);
    connect(player, &VynEnginePlayer::subtitleTextChanged, this, [this](const QString &text) {
        m_subtitleText = text;
        emit subtitleTextChanged(text);
    });
    // Video was kept off until now.
    vynDetach(player->attachVideo());
}

VynVideoOutput::~VynVideoOutput()
{
    if (!m_context)
        return;
    m_thread->quit();
    m_thread->wait();
    mpv_render_context_set_update_callback(m_context, nullptr, nullptr);
    delete m_worker;
    delete m_thread;
    // Freeing waits for mpv's video chain; the instance is destroyed after it, both off the UI thread.
    mpv_render_context *context = m_context;
    m_context = nullptr;
    VynMediaEngine::runOffThread([context, mpv = std::move(m_mpv)]() mutable {
        mpv_render_context_free(context);
        mpv.reset();
    });
}

void VynVideoOutput::requestRender()
{
    // Called on an mpv thread: post, never render here.
    if (!m_renderQueued.exchange(true))
        QMetaObject::invokeMethod(m_worker, [w = m_worker] { w->render(); }, Qt::QueuedConnection);
}

void VynVideoOutput::setVideoSize(int width, int height)
{
    m_width = width;
    m_height = height;
    m_worker->force();
    requestRender();
}

QSize VynVideoOutput::renderSize(const QSize &video, const QSize &pixels, bool crops)
{
    if (video.isEmpty() || pixels.isEmpty())
        return video;
    const QSize wanted = video.scaled(pixels, crops ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    // Enlarging is left to the scene graph's filtering, as smooth and cheaper than more pixels to convert.
    return wanted.width() > video.width() || wanted.height() > video.height() ? video : wanted;
}

QSize VynVideoOutput::frameSize() const
{
    QSize video(m_width.load(), m_height.load());
    if (video.isEmpty())
        video = QSize(64, 36);
    QSize size;
    {
        QMutexLocker lock(&m_viewerMutex);
        if (m_viewers.isEmpty()) // nobody looks: keep mpv's clock going at almost no cost
            return video.scaled(QSize(64, 64), Qt::KeepAspectRatio).expandedTo(QSize(2, 2));
        for (const Viewer &viewer : m_viewers) {
            const QSize wanted = renderSize(video, viewer.pixels, viewer.crops);
            if (qint64(wanted.width()) * wanted.height() > qint64(size.width()) * size.height())
                size = wanted;
        }
    }
    // Past 4K a view gains nothing a screen shows.
    return size.scaled(size.boundedTo(QSize(3840, 2160)), Qt::KeepAspectRatio).expandedTo(QSize(2, 2));
}

void VynVideoOutput::addViewer(const void *viewer)
{
    {
        QMutexLocker lock(&m_viewerMutex);
        if (m_viewers.contains(viewer))
            return;
        m_viewers.insert(viewer, {});
    }
    if (m_worker) {
        m_worker->force(); // redraw the current frame at the size views need
        requestRender();
    }
}

void VynVideoOutput::setViewerSize(const void *viewer, const QSize &pixels, bool crops)
{
    {
        QMutexLocker lock(&m_viewerMutex);
        auto it = m_viewers.find(viewer);
        if (it == m_viewers.end() || (it->pixels == pixels && it->crops == crops))
            return;
        *it = {pixels, crops};
    }
    if (m_worker) {
        m_worker->force();
        requestRender();
    }
}

void VynVideoOutput::removeViewer(const void *viewer)
{
    QMutexLocker lock(&m_viewerMutex);
    m_viewers.remove(viewer);
}

void VynVideoOutput::publish(const QImage &frame)
{
    {
        QMutexLocker lock(&m_frameMutex);
        m_latest = frame;
        m_latestSerial = ++m_frames;
    }
    emit frameReady();
}

QImage VynVideoOutput::latestFrame(quint64 *serial) const
{
    QMutexLocker lock(&m_frameMutex);
    if (serial)
        *serial = m_latestSerial;
    return m_latest;
}

qint64 VynVideoOutput::engineDroppedFrames() const
{
    VynEnginePlayer *player = m_player.data();
    if (!player)
        return 0;
    return qint64(player->propertyDouble("frame-drop-count"))
           + qint64(player->propertyDouble("decoder-frame-drop-count"));
}

VynEnginePlayer *VynVideoOutput::player() const { return m_player.data(); }
