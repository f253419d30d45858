#include "vyn_window_frame.h"

#include "vyn_keys.h"
#include "vyn_preference_store.h"
#include "vyn_window_geometry.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QScreen>

Q_LOGGING_CATEGORY(lcWindow, "vyn.window", QtWarningMsg)

namespace {
const char *const kFrameProperty = "vynWindowFrame";
const QString kX = QStringLiteral("vyn_window_x");
const QString kY = QStringLiteral("vyn_window_y");
const QString kWidth = QStringLiteral("vyn_window_width");
const QString kHeight = QStringLiteral("vyn_window_height");
const QString kMaximized = QStringLiteral("vyn_window_maximized");
const QString kFullScreen = QStringLiteral("vyn_window_fullscreen");
// Moves and resizes come in bursts: written once the window has stood still this long.
constexpr int kSaveAfterMs = 400;
// A window manager that never gives back exactly the size asked for still gets its next sizes kept.
constexpr int kLeaveSettleMs = 2000;

Qt::WindowState stateOf(Qt::WindowStates states)
{
    if (states & Qt::WindowMinimized)
        return Qt::WindowMinimized;
    if (states & Qt::WindowFullScreen)
        return Qt::WindowFullScreen;
    if (states & Qt::WindowMaximized)
        return Qt::WindowMaximized;
    return Qt::WindowNoState;
}
} // namespace

VynWindowFrame::VynWindowFrame(QQuickWindow *window) : QObject(window), m_window(window)
{
    window->setProperty(kFrameProperty, QVariant::fromValue(static_cast<QObject *>(this)));
    window->setMinimumSize(kVynMinimumWindowSize);
    m_content = new QQuickItem(window->contentItem());
    m_content->setObjectName(QStringLiteral("interface-scale"));
    m_content->setTransformOrigin(QQuickItem::TopLeft);
    m_normal = window->geometry();
    m_state = stateOf(window->windowStates());
    layout();
    connect(window, &QWindow::widthChanged, this, &VynWindowFrame::layout);
    connect(window, &QWindow::heightChanged, this, &VynWindowFrame::layout);
    for (auto signal : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        connect(window, signal, this, &VynWindowFrame::onGeometry);
    connect(window, &QWindow::windowStateChanged, this, &VynWindowFrame::onState);
    window->installEventFilter(this);

    m_saveLater.setSingleShot(true);
    m_saveLater.setInterval(kSaveAfterMs);
    connect(&m_saveLater, &QTimer::timeout, this, &VynWindowFrame::save);
    m_leaveSettle.setSingleShot(true);
    m_leaveSettle.setInterval(kLeaveSettleMs);
    connect(&m_leaveSettle, &QTimer::timeout, this, [this] { m_leavingTo = QRect(); });
    // The last move before quitting is kept too.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
        if (m_saveLater.isActive())
            save();
    });
}

VynWindowFrame::~VynWindowFrame() = default;

VynWindowFrame *VynWindowFrame::of(const QQuickWindow *window)
{
    return window ? qobject_cast<VynWindowFrame *>(window->property(kFrameProperty).value<QObject *>()) : nullptr;
}

QQuickItem *VynWindowFrame::contentOf(QQuickWindow *window)
{
    if (auto *frame = of(window))
        return frame->content();
    return window ? window->contentItem() : nullptr;
}

bool VynWindowFrame::fullScreen() const { return m_state == Qt::WindowFullScreen; }

void VynWindowFrame::layout()
{
    if (!m_window)
        return;
    const QSizeF size = m_window->size();
    const double scale = vynInterfaceScale(size);
    // The pages see a window of the logical size; the scene graph draws them at the window's.
    m_content->setScale(scale);
    m_content->setSize(size / scale);
    if (!qFuzzyCompare(scale, m_scale)) {
        m_scale = scale;
        emit interfaceScaleChanged();
    }
}

void VynWindowFrame::onGeometry()
{
    if (!m_window)
        return;
    const QRect now = m_window->geometry();
    qCDebug(lcWindow) << "geometry" << now << "state" << m_state << m_window->windowStates() << "leaving to"
                      << m_leavingTo;
    if (m_state != Qt::WindowNoState || !m_window->isVisible())
        return;
    if (m_leavingTo.isValid()) {
        // Leaving full screen, the window manager may first report the full-screen size as normal.
        if (now != m_leavingTo)
            return;
        m_leavingTo = QRect();
        m_leaveSettle.stop();
    }
    m_normal = now;
    if (m_store)
        m_saveLater.start();
}

void VynWindowFrame::onState(Qt::WindowState)
{
    const Qt::WindowState was = m_state;
    m_state = stateOf(m_window->windowStates());
    qCDebug(lcWindow) << "state" << was << "to" << m_state;
    if (was == m_state)
        return;
    if (was == Qt::WindowFullScreen || m_state == Qt::WindowFullScreen)
        emit fullScreenChanged();
    if (m_store && m_state != Qt::WindowMinimized)
        m_saveLater.start();
}

void VynWindowFrame::toggleFullScreen() { setFullScreen(!fullScreen()); }

void VynWindowFrame::setFullScreen(bool on)
{
    if (!m_window || on == fullScreen())
        return;
    if (on) {
        m_maximizedBefore = m_state == Qt::WindowMaximized;
        // The size it has now, even when the window manager has not confirmed the last resize yet.
        if (m_state == Qt::WindowNoState)
            m_normal = m_window->geometry();
        m_leavingTo = QRect();
        m_window->showFullScreen();
        return;
    }
    if (m_maximizedBefore) {
        m_window->showMaximized();
        return;
    }
    m_window->showNormal();
    m_leavingTo = m_normal;
    m_leaveSettle.start();
    m_window->setGeometry(m_normal);
}

void VynWindowFrame::restore(VynPreferenceStore &store)
{
    if (m_store || !m_window)
        return;
    m_store = &store;
    const auto number = [&store](const QString &key) { return store.value(key).toInt(); };
    const QRect saved(number(kX), number(kY), number(kWidth), number(kHeight));
    const bool maximized = store.boolean(kMaximized).value_or(false);
    const bool full = store.boolean(kFullScreen).value_or(false);
    QList<QRect> screens;
    for (QScreen *screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    if (!saved.isEmpty()) {
        const QRect placed = vynPlaceWindow(saved, screens, kVynMinimumWindowSize);
        qCDebug(lcWindow) << "restored" << saved << "as" << placed;
        m_normal = placed;
        if (m_state == Qt::WindowNoState)
            m_window->setGeometry(placed);
    }
    if (full) {
        m_maximizedBefore = maximized;
        m_window->showFullScreen();
    } else if (maximized) {
        m_window->showMaximized();
    }
}

void VynWindowFrame::save()
{
    m_saveLater.stop();
    if (!m_store || !m_store->isOpen() || m_normal.isEmpty())
        return;
    try {
        m_store->setInt(kX, m_normal.x());
        m_store->setInt(kY, m_normal.y());
        m_store->setInt(kWidth, m_normal.width());
        m_store->setInt(kHeight, m_normal.height());
        m_store->setBool(kFullScreen, m_state == Qt::WindowFullScreen);
        m_store->setBool(kMaximized,
                         m_state == Qt::WindowMaximized || (m_state == Qt::WindowFullScreen && m_maximizedBefore));
    } catch (...) {
        // The window opens at its default place next time: nothing to tell the user.
        qCWarning(lcWindow) << "the window's placement could not be saved";
    }
}

bool VynWindowFrame::isFullScreenKey(const QKeyEvent &event, const QQuickItem *focus)
{
    const auto modifiers = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers != Qt::NoModifier)
        return false;
    if (event.key() == Qt::Key_F11)
        return true;
    // F is a letter in a text field.
    return event.key() == Qt::Key_F && !vynTextFieldHasFocus(focus);
}

bool VynWindowFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::KeyPress) {
        auto &key = static_cast<QKeyEvent &>(*event);
        if (isFullScreenKey(key, m_window->activeFocusItem())) {
            // F11 is always full screen. F is a letter first: a list that jumps to the name typed, or
            // a search that takes typing from anywhere on its page, keeps it; full screen when no item
            // takes it.
            bool taken = false;
            if (key.key() == Qt::Key_F) {
                key.setAccepted(false);
                static_cast<QObject *>(m_window)->event(&key);
                taken = key.isAccepted();
            }
            if (!taken && !key.isAutoRepeat()) // held down, it toggles once
                toggleFullScreen();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void VynWindow::toggleFullScreen(QQuickItem *from)
{
    QQuickWindow *window = from ? from->window() : nullptr;
    if (auto *frame = VynWindowFrame::of(window))
        frame->toggleFullScreen();
    else if (window)
        window->windowStates() & Qt::WindowFullScreen ? window->showNormal() : window->showFullScreen();
}

bool VynWindow::isFullScreen(QQuickItem *from)
{
    QQuickWindow *window = from ? from->window() : nullptr;
    return window && (window->windowStates() & Qt::WindowFullScreen);
}
