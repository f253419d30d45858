#pragma once
// The player on the desktop: the idle inhibition, the media controls on the session bus, and the
// keyboard's media and volume keys while the window has the focus. Started once with the window.

#include <QObject>
#include <QPointer>

#include <QQuickWindow>
class VynIdleInhibitor;
class VynMpris;

class VynDesktop : public QObject
{
    Q_OBJECT
public:
    // Starts the desktop services for the window, parented to it (they end with it).
    static VynDesktop *start(QQuickWindow *window);

    // What a media or volume key does, wherever the focus is; whether it was one.
    static bool handleKey(int key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit VynDesktop(QQuickWindow *window);
    ~VynDesktop() override;

    QPointer<QQuickWindow> m_window;
    VynIdleInhibitor *m_inhibitor = nullptr;
    VynMpris *m_mpris = nullptr;
};
