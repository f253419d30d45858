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
    auto *videoNode = static_cast<QSGImageNode *>(root->childCount() > 0 ? root->childAtIndex(0) : nullptr);
    auto *subtitleNode = static_cast<QSGImageNode *>(root->childCount() > 1 ? root->childAtIndex(1) : nullptr);
    QQuickWindow *win = window();
    if (!win)
        return root;

    const QImage frame = m_output ? m_output->latestFrame() : QImage();
    const bool hasFrame = !frame.isNull();
    if (hasFrame != m_hasFrame) {
        m_hasFrame = hasFrame;
        QMetaObject::invokeMethod(this, &VynVideoItem::hasFrameChanged, Qt::QueuedConnection);
    }
    if (!videoNode) {
        videoNode = win->createImageNode();
        videoNode->setOwnsTexture(true);
        root->appendChildNode(videoNode);
    }
    if (!subtitleNode) {
        subtitleNode = win->createImageNode();
        subtitleNode->setOwnsTexture(true);
        root->appendChildNode(subtitleNode);
    }

    if (hasFrame) {
        if (m_frameDirty || !videoNode->texture()) {
            videoNode->setTexture(win->createTextureFromImage(frame));
            m_frameDirty = false;
        }
        QRectF target, source;
        placeFrame(m_fit, videoNode->texture()->textureSize(), boundingRect(), &target, &source);
        videoNode->setRect(target);
        videoNode->setSourceRect(source);
        videoNode->setFiltering(QSGTexture::Linear);
    } else {
        videoNode->setRect(QRectF()); // nothing yet: the view stays transparent
    }

    if (m_subtitleDirty || (!m_subtitleText.isEmpty() && !subtitleNode->texture())) {
        const qreal dpr = win->effectiveDevicePixelRatio();
        const QImage line = renderSubtitle(m_subtitleText, width() - subtitlePadLeft - subtitlePadRight, dpr);
        subtitleNode->setTexture(line.isNull() ? nullptr : win->createTextureFromImage(line));
        m_subtitleDirty = false;
    }
    if (m_subtitlesVisible && subtitleNode->texture()) {
        const QSizeF size = QSizeF(subtitleNode->texture()->textureSize()) / win->effectiveDevicePixelRatio();
        subtitleNode->setRect(QRectF(subtitlePadLeft, height() - subtitlePadBottom - size.height(), size.width(),
                                     size.height()));
        subtitleNode->setFiltering(QSGTexture::Linear);
    } else {
        subtitleNode->setRect(QRectF());
    }
    return root;
}
