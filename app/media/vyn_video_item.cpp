#include "vyn_video_item.h"
#include "vyn_video_output.h"

#include <QFont>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QTextLayout>
#include <qsgtexture_platform.h>

#ifndef GL_BGRA
#define GL_BGRA 0x80E1
#endif
#ifndef GL_UNPACK_ROW_LENGTH
#define GL_UNPACK_ROW_LENGTH 0x0CF2
#endif

namespace {
constexpr qreal subtitleFontPx = 32;
constexpr qreal subtitleLineHeight = 1.4;
constexpr qreal subtitlePadLeft = 16, subtitlePadRight = 16, subtitlePadBottom = 24;
constexpr QRgb subtitleBackground = 0xAA000000;

// The view's root node. In an OpenGL scene graph it keeps the picture in one texture of the frame's
// size, rewritten in place for each new frame straight from the frame's bytes (the frame is rendered
// in the texture's own byte order, so the upload is a copy); it is deleted with the node, on the render
// thread. Elsewhere (the software scene graph) frames are handed over as images.
class VynVideoRootNode : public QSGNode
{
public:
    ~VynVideoRootNode() override
    {
        delete wrapper;
        delete retired;
        if (texture) {
            if (QOpenGLContext *gl = QOpenGLContext::currentContext())
                gl->functions()->glDeleteTextures(1, &texture);
        }
    }

    // Writes `frame` into the texture; false when there is no OpenGL context to write with.
    bool upload(const QImage &frame, QQuickWindow *window)
    {
        QOpenGLContext *gl = QOpenGLContext::currentContext();
        if (!gl || gl->isOpenGLES() || window->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
            return false;
        QOpenGLFunctions *f = gl->functions();
        const QSize frameSize = frame.size();
        if (!texture)
            f->glGenTextures(1, &texture);
        f->glBindTexture(GL_TEXTURE_2D, texture);
        if (size != frameSize) {
            f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            f->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, frameSize.width(), frameSize.height(), 0, GL_BGRA,
                            GL_UNSIGNED_BYTE, nullptr);
            retired = wrapper; // the image node may still hold it: deleted once it holds the new one
            wrapper = QNativeInterface::QSGOpenGLTexture::fromNative(texture, window, frameSize);
            size = frameSize;
        }
        f->glPixelStorei(GL_UNPACK_ROW_LENGTH, int(frame.bytesPerLine() / 4));
        f->glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, frameSize.width(), frameSize.height(), GL_BGRA, GL_UNSIGNED_BYTE,
                           frame.constBits());
        f->glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        f->glBindTexture(GL_TEXTURE_2D, 0);
        return true;
    }

    bool isOwn(const QSGTexture *t) const { return t && (t == wrapper || t == retired); }
    void dropRetired()
    {
        delete retired;
        retired = nullptr;
    }

    GLuint texture = 0;
    QSize size;
    QSGTexture *wrapper = nullptr; // the scene graph's handle on `texture`
    QSGTexture *retired = nullptr; // the handle of the texture's previous size
};
} // namespace

VynVideoItem::VynVideoItem(QQuickItem *parent) : QQuickItem(parent)
{
    // Without this flag the scene graph does not call updatePaintNode().
    setFlag(ItemHasContents, true);
}

VynVideoItem::~VynVideoItem()
{
    if (m_viewing && m_output)
        m_output->removeViewer(this);
}

void VynVideoItem::setController(PlayerController *controller)
{
    if (m_controller == controller)
        return;
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    if (m_controller)
        connect(m_controller, &PlayerController::statusChanged, this, &VynVideoItem::pickOutputFromController);
    // The old output is dropped first because pickOutputFromController() returns without touching
    // it while the new controller has no player id, which would leave the former picture up.
    setOutput(nullptr);
    pickOutputFromController();
    emit controllerChanged();
}

void VynVideoItem::pickOutputFromController()
{
    if (!m_controller || m_controller->isDisposed() || m_controller->playerId() < 0) {
        if (m_controller && m_controller->isDisposed())
            setOutput(nullptr);
        return;
    }
    try {
        const VynVideoView view = m_controller->view();
        if (view.output != m_output)
            setOutput(view.output);
    } catch (...) {
        setOutput(nullptr); // the player is gone
    }
}

void VynVideoItem::setOutput(VynVideoOutput *output)
{
    if (m_output == output)
        return;
    if (m_viewing && m_output)
        m_output->removeViewer(this);
    m_viewing = false;
    disconnect(m_frameConnection);
    disconnect(m_subtitleConnection);
    m_output = output;
    m_frameDirty = true;
    m_shownSerial = 0; // the new output's frames are all new
    if (m_output) {
        m_frameConnection = connect(m_output, &VynVideoOutput::frameReady, this, [this] {
            m_frameDirty = true;
            update();
        }, Qt::QueuedConnection);
        m_subtitleConnection = connect(m_output, &VynVideoOutput::subtitleTextChanged, this, &VynVideoItem::setSubtitleText);
        setSubtitleText(m_output->subtitleText());
    } else {
        setSubtitleText(QString());
    }
    updateViewer();
    update();
}

void VynVideoItem::updateViewer()
{
    const bool shouldView = m_output && window() && isVisible();
    if (shouldView == m_viewing)
        return;
    m_viewing = shouldView;
    if (shouldView) {
        m_output->addViewer(this);
        updateViewerSize();
    } else if (m_output) {
        m_output->removeViewer(this);
    }
}

void VynVideoItem::updateViewerSize()
{
    if (!m_viewing || !m_output)
        return;
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels(qRound(width() * dpr), qRound(height() * dpr));
    m_output->setViewerSize(this, pixels, m_fit != Contain);
}

void VynVideoItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemVisibleHasChanged)
        updateViewer();
    if (change == ItemDevicePixelRatioHasChanged)
        updateViewerSize();
}

void VynVideoItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        m_subtitleDirty = true;
    if (newGeometry.size() != oldGeometry.size())
        updateViewerSize();
    update();
}

void VynVideoItem::setFit(Fit fit)
{
    if (m_fit == fit)
        return;
    m_fit = fit;
    updateViewerSize();
    update();
    emit fitChanged();
}

void VynVideoItem::setSubtitlesVisible(bool visible)
{
    if (m_subtitlesVisible == visible)
        return;
    m_subtitlesVisible = visible;
    update();
    emit subtitlesVisibleChanged();
}

void VynVideoItem::setSubtitleText(const QString &text)
{
    if (m_subtitleText == text)
        return;
    m_subtitleText = text;
    m_subtitleDirty = true;
    update();
    emit subtitleTextChanged();
}

void VynVideoItem::placeFrame(Fit fit, const QSizeF &frame, const QRectF &bounds, QRectF *target, QRectF *source)
{
    *source = QRectF(QPointF(0, 0), frame);
    *target = bounds;
    if (frame.isEmpty() || bounds.isEmpty())
        return;
    if (fit == Contain) {
        // A 1920 x 1080 frame in 1000 x 1000 bounds becomes 1000 x 562.5, placed 218.75 down.
        const QSizeF size = frame.scaled(bounds.size(), Qt::KeepAspectRatio);
        *target = QRectF(bounds.x() + (bounds.width() - size.width()) / 2,
                         bounds.y() + (bounds.height() - size.height()) / 2, size.width(), size.height());
    } else if (fit == Cover) {
        // Crops the source instead of overflowing the bounds: with the same sizes the bounds scale
        // to 1080 x 1080 inside the frame, so 420 columns are cut from each side.
        const QSizeF shown = bounds.size().scaled(frame, Qt::KeepAspectRatio);
        *source = QRectF((frame.width() - shown.width()) / 2, (frame.height() - shown.height()) / 2, shown.width(),
                         shown.height());
    }
}

QImage VynVideoItem::renderSubtitle(const QString &text, qreal maxWidth, qreal dpr)
{
    if (text.trimmed().isEmpty() || maxWidth <= 0)
        return {};
    QFont font;
    font.setPixelSize(int(subtitleFontPx));
    font.setWeight(QFont::Normal);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    font.setWordSpacing(0);
    const qreal lineHeight = subtitleFontPx * subtitleLineHeight;

    struct Line { QString text; qreal width; };
    QList<Line> lines;
    for (const QString &paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        layout.beginLayout();
        for (int i = 0; i < 100; ++i) { // bounded: a subtitle has a few lines
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            // The width decides where the line breaks, so it has to be set before the line's start
            // and length are read.
            line.setLineWidth(maxWidth);
            lines.append({paragraph.mid(line.textStart(), line.textLength()).trimmed(), line.naturalTextWidth()});
        }
        layout.endLayout();
    }
    if (lines.isEmpty())
        return {};
    // Sized in device pixels but painted in logical ones: two lines of 44.8 at width 768 and ratio
    // 1.5 give 1152 x 135, from 134.4 rounded up.
    QImage image(QSize(qCeil(maxWidth * dpr), qCeil(lines.size() * lineHeight * dpr)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setFont(font);
    for (int i = 0; i < lines.size(); ++i) {
        // A single word too long to wrap can exceed maxWidth; without the limit the box would
        // start left of the image.
        const qreal w = std::min(lines[i].width, maxWidth);
        const QRectF box((maxWidth - w) / 2, i * lineHeight, w, lineHeight);
        p.fillRect(box, QColor::fromRgba(subtitleBackground));
        p.setPen(Qt::white);
        p.drawText(box, Qt::AlignCenter, lines[i].text);
    }
    return image;
}

QSGNode *VynVideoItem::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *root = old ? static_cast<VynVideoRootNode *>(old) : new VynVideoRootNode;
    if (!old) {
        m_videoNode = nullptr;
        m_subtitleNode = nullptr;
        m_subtitleDirty = true;
    }
    QQuickWindow *win = window();
    if (!win)
        return root;

    // Nodes exist only while they have a texture (an image node without one cannot be drawn).
    quint64 serial = 0;
    const QImage frame = m_output ? m_output->latestFrame(&serial) : QImage();
    const bool hasFrame = !frame.isNull();
    if (hasFrame != m_hasFrame) {
        m_hasFrame = hasFrame;
        QMetaObject::invokeMethod(this, &VynVideoItem::hasFrameChanged, Qt::QueuedConnection);
    }
    if (hasFrame) {
        // Only a new frame is written; a redraw for anything else reuses the texture as it is.
        const bool fresh = !m_videoNode || serial != m_shownSerial;
        QSGTexture *texture = nullptr;
        if (fresh && root->upload(frame, win))
            texture = root->wrapper;
        else if (fresh)
            texture = win->createTextureFromImage(frame);
        if (!m_videoNode) {
            m_videoNode = win->createImageNode();
            m_videoNode->setOwnsTexture(!root->isOwn(texture));
            m_videoNode->setTexture(texture);
            root->prependChildNode(m_videoNode); // below the subtitle line
        } else if (texture && texture != m_videoNode->texture()) {
            // The image node deletes only textures it owns: images' textures, never the root's.
            m_videoNode->setOwnsTexture(!root->isOwn(m_videoNode->texture()));
            m_videoNode->setTexture(texture);
            m_videoNode->setOwnsTexture(!root->isOwn(texture));
        } else if (texture) {
            m_videoNode->markDirty(QSGNode::DirtyMaterial); // rewritten in place
        }
        root->dropRetired();
        if (serial != m_shownSerial) {
            m_shownSerial = serial;
            ++m_framesShown;
        }
        m_frameDirty = false;
        QRectF target, source;
        placeFrame(m_fit, m_videoNode->texture()->textureSize(), boundingRect(), &target, &source);
        // A frame rendered at the size it is shown at is drawn pixel for pixel, which the rasteriser
        // does far more cheaply than filtering.
        const qreal dpr = win->effectiveDevicePixelRatio();
        const bool oneToOne = std::abs(target.width() * dpr - source.width()) < 1.0
                              && std::abs(target.height() * dpr - source.height()) < 1.0;
        if (oneToOne)
            target = QRectF(std::round(target.x() * dpr) / dpr, std::round(target.y() * dpr) / dpr,
                            source.width() / dpr, source.height() / dpr);
        m_videoNode->setRect(target);
        m_videoNode->setSourceRect(source);
        m_videoNode->setFiltering(oneToOne ? QSGTexture::Nearest : QSGTexture::Linear);
    } else if (m_videoNode) {
        root->removeChildNode(m_videoNode);
        delete m_videoNode; // nothing to show: the view stays transparent
        m_videoNode = nullptr;
    }

    if (m_subtitleDirty) {
        m_subtitleDirty = false;
        // Drawn at the pixels it covers: the window's ratio times the interface's scale above the view.
        const qreal sceneScale = width() > 0 ? mapRectToScene(QRectF(0, 0, width(), 1)).width() / width() : 1.0;
        m_subtitleScale = win->effectiveDevicePixelRatio() * (sceneScale > 0 ? sceneScale : 1.0);
        const qreal dpr = m_subtitleScale;
        const QImage line = renderSubtitle(m_subtitleText, width() - subtitlePadLeft - subtitlePadRight, dpr);
        if (line.isNull()) {
            if (m_subtitleNode) {
                root->removeChildNode(m_subtitleNode);
                delete m_subtitleNode;
                m_subtitleNode = nullptr;
            }
        } else {
            QSGTexture *texture = win->createTextureFromImage(line);
            if (!m_subtitleNode) {
                m_subtitleNode = win->createImageNode();
                m_subtitleNode->setOwnsTexture(true);
                m_subtitleNode->setTexture(texture); // before it joins the tree
                root->appendChildNode(m_subtitleNode);
            } else {
                m_subtitleNode->setTexture(texture);
            }
        }
    }
    if (m_subtitleNode) {
        const QSizeF size = QSizeF(m_subtitleNode->texture()->textureSize()) / m_subtitleScale;
        m_subtitleNode->setRect(m_subtitlesVisible ? QRectF(subtitlePadLeft, height() - subtitlePadBottom - size.height(),
                                                            size.width(), size.height())
                                                   : QRectF());
        m_subtitleNode->setFiltering(QSGTexture::Linear);
    }
    return root;
}
