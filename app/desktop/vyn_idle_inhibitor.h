#pragma once
// Keeps the desktop from blanking the screen or suspending while something plays: a moving picture
// holds both (the screensaver service and the desktop portal), sound alone holds suspend only (the
// portal). Released when playback pauses, ends, fails or the program ends; a desktop without these
// services is ordinary and nothing is said.

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QString>

class QDBusPendingCallWatcher;
class VynWindowsVideo;

class VynIdleInhibitor : public QObject
{
    Q_OBJECT
public:
    enum Hold { None = 0, Suspend = 1, Screen = 2 };

    // Follows what the backend's players do, on the given bus (the session bus in the program).
    VynIdleInhibitor(VynWindowsVideo *backend, QDBusConnection bus, QObject *parent = nullptr);
    // Releases whatever it still holds, waiting briefly for the services' replies.
    ~VynIdleInhibitor() override;

    // What is wanted now (Screen | Suspend, Suspend, None) and what the services granted.
    int wanted() const { return m_wanted; }
    bool screenSaverHeld() const { return m_cookie != 0; }
    bool portalHeld() const { return !m_portalHandle.isEmpty(); }

    // Releases everything now, synchronously (the program is ending).
    void releaseAll();

signals:
    void heldChanged();

private:
    void update();
    void holdScreenSaver();
    void releaseScreenSaver();
    void holdPortal(int flags);
    void releasePortal();

    VynWindowsVideo *m_backend;
    QDBusConnection m_bus;
    int m_wanted = None;
    bool m_updateQueued = false;
    // The screensaver service: its cookie while held; a request in flight is counted so that a reply
    // that comes after the hold is no longer wanted is released at once.
    uint m_cookie = 0;
    QPointer<QDBusPendingCallWatcher> m_screenSaverPending;
    // The portal: the request object that holds the inhibition, and the flags it holds.
    QString m_portalHandle;
    int m_portalFlags = 0;
    QPointer<QDBusPendingCallWatcher> m_portalPending;
    bool m_ending = false;
};
