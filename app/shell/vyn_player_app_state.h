#pragma once
// State of the application root: the periodic catalog check and the reactions to the application lifecycle.

#include "vyn_foreground.h"

#include <QCoroTask>
#include <QObject>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <qqmlintegration.h>

class VynLibrary;

class VynPlayerAppState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int refreshRuns READ refreshRuns NOTIFY refreshRunsChanged)
    // The application's window: minimised or hidden counts as paused, shown again as resumed.
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool paused READ paused NOTIFY pausedChanged)

public:
    explicit VynPlayerAppState(QObject *parent = nullptr);
    // Tests give their own library and refresh function.
    VynPlayerAppState(VynLibrary *library, std::function<QCoro::Task<>()> refresh, QObject *parent = nullptr);

    static constexpr int kPeriodMs = 900 * 1000;

    // The check behind the timer, the start and the resume hook; errors are swallowed.
    QCoro::Task<> autoRefresh();
    // Lifecycle reactions: resumed runs the check, paused locks the parental control again.
    void onResumed();
    // What each 900-second tick does.
    void onTimer();
    void onPaused();
    // The page stack came to rest with `depth` pages: after a page was left, what it held is given
    // back (see releaseMemory).
    Q_INVOKABLE void pageSettled(int depth);
    // Collects the QML engine's garbage, drops the compiled pages nobody uses any more and returns
    // the freed heap pages to the system (that last step off the UI thread).
    void releaseMemory();

    int refreshRuns() const { return m_refreshRuns; }
    QTimer &timer() { return m_timer; }
    QWindow *window() const { return m_foreground.window(); }
    void setWindow(QWindow *window);
    bool paused() const { return !m_foreground.inForeground(); }

signals:
    void refreshRunsChanged();
    void windowChanged();
    void pausedChanged();

private:
    void start();

    VynLibrary *m_library;
    std::function<QCoro::Task<>()> m_refresh;
    QTimer m_timer;
    QTimer m_release; // a moment after a page was left, once it has been destroyed
    int m_depth = 0;
    int m_refreshRuns = 0; // refreshes started by this root
    VynForeground m_foreground;
};
