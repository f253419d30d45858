#include "vyn_video_item.h"
#include "vyn_video_output.h"

#include <QFont>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QTextLayout>

namespace {
constexpr qreal subtitleFontPx = 32;
constexpr qreal subtitleLineHeight = 1.4;
constexpr qreal subtitlePadLeft = 16, subtitlePadRight = 16, subtitlePadBottom = 24;
constexpr QRgb subtitleBackground = 0xAA000000;
} // namespace

VynVideoItem::VynVideoItem(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

VynVideoItem::~VynVideoItem()
{
    if (m_viewing && m_output)
        m_output->removeViewer();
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
        m_output->removeViewer();
    m_viewing = false;
    disconnect(m_frameConnection);
    disconnect(m_subtitleConnection);
    m_output = output;
    m_frameDirty = true;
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
    if (shouldView)
        m_output->addViewer();
    else if (m_output)
        m_output->removeViewer();
}

void VynVideoItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemVisibleHasChanged)
        updateViewer();
}

void VynVideoItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        m_subtitleDirty = true;
    update();
}

void VynVideoItem::setFit(Fit fit)
{
    if (m_fit == fit)
        return;
    m_fit = fit;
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
        const QSizeF size = frame.scaled(bounds.size(), Qt::KeepAspectRatio);
        *target = QRectF(bounds.x() + (bounds.width() - size.width()) / 2,
                         bounds.y() + (bounds.height() - size.height()) / 2, size.width(), size.height());
    } else if (fit == Cover) {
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
            line.setLineWidth(maxWidth);
            lines.append({paragraph.mid(line.textStart(), line.textLength()).trimmed(), line.naturalTextWidth()});
        }
        layout.endLayout();
    }
    if (lines.isEmpty())
        return {};
    QImage image(QSize(qCeil(maxWidth * dpr), qCeil(lines.size() * lineHeight * dpr)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setFont(font);
    for (int i = 0; i < lines.size(); ++i) {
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
    auto *root = old ? old : new QSGNode;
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
        if (!m_videoNode) {
            m_videoNode = win->createImageNode();
            m_videoNode->setOwnsTexture(true);
            m_videoNode->setTexture(win->createTextureFromImage(frame));
            root->prependChildNode(m_videoNode); // below the subtitle line
        } else if (m_frameDirty) {
            m_videoNode->setTexture(win->createTextureFromImage(frame));
        }
        m_frameDirty = false;
        if (serial != m_shownSerial) {
            m_shownSerial = serial;
            ++m_framesShown;
        }
        QRectF target, source;
        placeFrame(m_fit, m_videoNode->texture()->textureSize(), boundingRect(), &target, &source);
        m_videoNode->setRect(target);
        m_videoNode->setSourceRect(source);
        m_videoNode->setFiltering(QSGTexture::Linear);
    } else if (m_videoNode) {
        root->removeChildNode(m_videoNode);
        delete m_videoNode; // nothing to show: the view stays transparent
        m_videoNode = nullptr;
    }

    if (m_subtitleDirty) {
        m_subtitleDirty = false;
        const qreal dpr = win->effectiveDevicePixelRatio();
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
        const QSizeF size = QSizeF(m_subtitleNode->texture()->textureSize()) / win->effectiveDevicePixelRatio();
        m_subtitleNode->setRect(m_subtitlesVisible ? QRectF(subtitlePadLeft, height() - subtitlePadBottom - size.height(),
                                                            size.width(), size.height())
                                                   : QRectF());
        m_subtitleNode->setFiltering(QSGTexture::Linear);
    }
    return root;
}
