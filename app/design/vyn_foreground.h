#pragma once
// Whether the application is in the foreground, for everything that pauses with it (the root's
// lifecycle reactions, the home's beams). Desktop Qt never reports the application hidden, so the
// window stands in for it: minimised, or hidden after it was shown, is the background too.

#include <QObject>
#include <QPointer>
#include <QWindow>

class VynForeground : public QObject
{
    Q_OBJECT

public:
    explicit VynForeground(QObject *parent = nullptr);

    // The window to follow (null follows none); its state before this call does not count as a change.
    void setWindow(QWindow *window);
    QWindow *window() const { return m_window; }
    bool inForeground() const { return !m_applicationAway && !m_windowAway; }

    // The rules, apart from any object: what a lifecycle state or a window visibility says.
    static bool applicationAway(Qt::ApplicationState state, bool wasAway);
    static bool windowAway(QWindow::Visibility visibility, bool shownBefore);

signals:
    void foregroundChanged(bool foreground);

private:
    void setAway(bool applicationAway, bool windowAway);
    void onVisibility(QWindow::Visibility visibility);

    QPointer<QWindow> m_window;
    QMetaObject::Connection m_visibility;
    bool m_applicationAway = false;
    bool m_windowAway = false;
    bool m_shown = false; // the window was on screen once: hidden before its first show is not a pause
};
