#include "vyn_desktop.h"
#include "vyn_desktop_log.h"

#include "vyn_idle_inhibitor.h"
#include "vyn_keys.h"
#include "vyn_mpris.h"
#include "vyn_now_playing.h"
#include "vyn_volume.h"
#include "vyn_windows_video.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QQuickWindow>

Q_LOGGING_CATEGORY(vynDesktopLog, "vyn.desktop", QtWarningMsg)

VynDesktop *VynDesktop::start(QQuickWindow *window) { return new VynDesktop(window); }

VynDesktop::VynDesktop(QQuickWindow *window) : QObject(window), m_window(window)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    m_inhibitor = new VynIdleInhibitor(VynWindowsVideo::current(), bus, this);
    m_mpris = new VynMpris(VynNowPlaying::instance(), VynVolume::instance(), bus, this);
    m_mpris->setWindow(window);
    // The program may end without the window being destroyed first: nothing stays inhibited.
    connect(qApp, &QCoreApplication::aboutToQuit, m_inhibitor, &VynIdleInhibitor::releaseAll);
    // A closed window is the program ending (quit, or the window manager's close): players may still
    // be closing, but the screen is nobody's to hold any more.
    connect(window, &QWindow::visibleChanged, m_inhibitor, [this](bool visible) {
        if (!visible)
            m_inhibitor->releaseAll();
    });
    // The window's own events only: the keys below mean the same on every page.
    window->installEventFilter(this);
}

VynDesktop::~VynDesktop() = default;

bool VynDesktop::handleKey(int key)
{
    auto *owner = VynNowPlaying::instance()->current();
    switch (key) {
    case Qt::Key_VolumeUp:
    case Qt::Key_VolumeDown:
    case Qt::Key_VolumeMute:
        return VynVolume::instance()->key(key, QString());
    case Qt::Key_MediaTogglePlayPause:
        if (owner)
            owner->sessionTogglePlayPause();
        return true;
    case Qt::Key_MediaPlay:
        if (owner)
            owner->sessionPlay();
        return true;
    case Qt::Key_MediaPause:
        if (owner)
            owner->sessionPause();
        return true;
    case Qt::Key_MediaStop:
        if (owner)
            owner->sessionStop();
        return true;
    case Qt::Key_MediaNext:
        if (owner)
            owner->sessionStep(+1);
        return true;
    case Qt::Key_MediaPrevious:
        if (owner)
            owner->sessionStep(-1);
        return true;
    default:
        return false;
    }
}

bool VynDesktop::eventFilter(QObject *watched, QEvent *event)
{
    // Seen once, as the window receives it, before any item: these keys mean the same everywhere.
    if (event->type() != QEvent::KeyPress || watched != m_window.data())
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (handleKey(key->key()))
        return true;
    // + and - change the volume while something plays, unless a text field takes them. M does in the
    // players only: on the pages with lists a letter jumps to a name.
    const bool plusMinus = key->key() == Qt::Key_Plus || key->key() == Qt::Key_Minus
                           || key->text() == QLatin1String("+") || key->text() == QLatin1String("-");
    if (!plusMinus || !VynNowPlaying::instance()->active())
        return false;
    if (vynTextFieldHasFocus(m_window ? m_window->activeFocusItem() : nullptr))
        return false;
    return VynVolume::instance()->key(key->key(), key->text());
}
