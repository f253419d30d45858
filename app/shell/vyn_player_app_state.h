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
    int m_refreshRuns = 0; // refreshes started by this root
    VynForeground m_foreground;
};
