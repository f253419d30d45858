#include "vyn_idle_inhibitor.h"

#include "vyn_desktop_log.h"
#include "vyn_translations.h"
#include "vyn_windows_video.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <QTimer>

namespace {
const QString kScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kApplication = QStringLiteral("VYN Player");
// What the desktop may show as the reason, in the interface language.
QString reason() { return vynTranslate(QT_TRANSLATE_NOOP("Vyn", "Lecture en cours"), QStringLiteral("Playing")); }
// The portal's flags: 4 suspend, 8 idle (the screen blanking).
constexpr uint kPortalSuspend = 4;
constexpr uint kPortalIdle = 8;
// Replies the program waits for while it ends; a service that does not answer lets it end anyway.
constexpr int kEndingWaitMs = 500;
} // namespace

VynIdleInhibitor::VynIdleInhibitor(VynWindowsVideo *backend, QDBusConnection bus, QObject *parent)
    : QObject(parent), m_backend(backend), m_bus(std::move(bus))
{
    if (m_backend)
        connect(m_backend, &VynWindowsVideo::activityChanged, this, [this] {
            // Several changes come in one event drain (a zap pauses one player and starts another):
            // decided once they are all in.
            if (m_updateQueued)
                return;
            m_updateQueued = true;
            QTimer::singleShot(0, this, [this] {
                m_updateQueued = false;
                update();
            });
        });
    update();
}

VynIdleInhibitor::~VynIdleInhibitor() { releaseAll(); }

void VynIdleInhibitor::update()
{
    if (m_ending)
        return;
    int wanted = None;
    if (m_backend && m_bus.isConnected()) {
        switch (m_backend->activity()) {
        case VynWindowsVideo::Activity::Picture:
            wanted = Screen | Suspend;
            break;
        case VynWindowsVideo::Activity::Sound:
            wanted = Suspend;
            break;
        case VynWindowsVideo::Activity::Idle:
            break;
        }
    }
    m_wanted = wanted;
    if (wanted & Screen)
        holdScreenSaver();
    else
        releaseScreenSaver();
    const int flags = (wanted & Screen ? kPortalIdle : 0) | (wanted & Suspend ? kPortalSuspend : 0);
    if (flags != m_portalFlags || (!flags && !m_portalHandle.isEmpty())) {
        releasePortal();
        if (flags)
            holdPortal(flags);
    }
}

void VynIdleInhibitor::holdScreenSaver()
{
    if (m_cookie || m_screenSaverPending)
        return;
    auto call = QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath, kScreenSaverService,
                                               QStringLiteral("Inhibit"));
    call << kApplication << reason();
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    m_screenSaverPending = watcher;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        m_screenSaverPending = nullptr;
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError()) {
            // No screensaver service: ordinary on many desktops.
            qCDebug(vynDesktopLog).noquote() << "screensaver inhibit:" << reply.error().name();
            return;
        }
        m_cookie = reply.value();
        emit heldChanged();
        if (!(m_wanted & Screen) || m_ending)
            releaseScreenSaver(); // paused or ended while the request was on its way
    });
}

void VynIdleInhibitor::releaseScreenSaver()
{
    if (!m_cookie)
        return;
    auto call = QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath, kScreenSaverService,
                                               QStringLiteral("UnInhibit"));
    call << m_cookie;
    m_cookie = 0;
    if (m_ending)
        m_bus.call(call, QDBus::Block, kEndingWaitMs);
    else
        m_bus.asyncCall(call);
    emit heldChanged();
}

void VynIdleInhibitor::holdPortal(int flags)
{
    if (m_portalPending)
        return; // the reply decides again
    m_portalFlags = flags;
    auto call = QDBusMessage::createMethodCall(
        kPortalService, kPortalPath, QStringLiteral("org.freedesktop.portal.Inhibit"), QStringLiteral("Inhibit"));
    call << QString() << uint(flags) << QVariantMap{{QStringLiteral("reason"), reason()}};
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    m_portalPending = watcher;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, flags](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        m_portalPending = nullptr;
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isError()) {
            qCDebug(vynDesktopLog).noquote() << "portal inhibit:" << reply.error().name();
            m_portalFlags = 0;
            return;
        }
        m_portalHandle = reply.value().path();
        m_portalFlags = flags;
        emit heldChanged();
        if (m_ending)
            releasePortal();
        else
            update(); // what is wanted may have changed on the way
    });
}

void VynIdleInhibitor::releasePortal()
{
    if (m_portalHandle.isEmpty()) {
        if (!m_portalPending)
            m_portalFlags = 0;
        return;
    }
    // The portal holds the inhibition as long as its request object lives: closing it releases.
    auto call = QDBusMessage::createMethodCall(
        kPortalService, m_portalHandle, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Close"));
    m_portalHandle.clear();
    m_portalFlags = 0;
    if (m_ending)
        m_bus.call(call, QDBus::Block, kEndingWaitMs);
    else
        m_bus.asyncCall(call);
    emit heldChanged();
}

void VynIdleInhibitor::releaseAll()
{
    m_ending = true;
    m_wanted = None;
    // A request still on its way is answered now, so that what it was granted is given back: the
    // event loop that would have told it may already be gone.
    if (QPointer<QDBusPendingCallWatcher> w = m_screenSaverPending) {
        w->waitForFinished();
        if (w) {
            w->disconnect(this);
            const QDBusPendingReply<uint> reply = *w;
            if (!reply.isError())
                m_cookie = reply.value();
            w->deleteLater();
        }
        m_screenSaverPending = nullptr;
    }
    if (QPointer<QDBusPendingCallWatcher> w = m_portalPending) {
        w->waitForFinished();
        if (w) {
            w->disconnect(this);
            const QDBusPendingReply<QDBusObjectPath> reply = *w;
            if (!reply.isError())
                m_portalHandle = reply.value().path();
            w->deleteLater();
        }
        m_portalPending = nullptr;
    }
    releaseScreenSaver();
    releasePortal();
}
