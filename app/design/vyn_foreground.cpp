/*
 * Combines the application state and the followed window's visibility into one foreground flag.
 * Each handler recomputes its own half, keeps the other half as it was and hands both to setAway,
 * which stores them and emits a signal when the combined answer differs. The static rules hold no
 * state, so the handlers pass in the remembered value they depend on.
 */
#include "vyn_foreground.h"

#include <QGuiApplication>

VynForeground::VynForeground(QObject *parent) : QObject(parent)
{
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            setAway(applicationAway(state, m_applicationAway), m_windowAway);
        });
}

bool VynForeground::applicationAway(Qt::ApplicationState state, bool wasAway)
{
    switch (state) {
    case Qt::ApplicationHidden:
    case Qt::ApplicationSuspended:
        return true;
    case Qt::ApplicationActive:
        return false;
    case Qt::ApplicationInactive:
        return wasAway; // a desktop window losing the keyboard focus is still in the foreground
    }
    return wasAway;
}

bool VynForeground::windowAway(QWindow::Visibility visibility, bool shownBefore)
{
    switch (visibility) {
    case QWindow::Minimized:
        return true;
    case QWindow::Hidden:
        return shownBefore;
    case QWindow::Windowed:
    case QWindow::Maximized:
    case QWindow::FullScreen:
    case QWindow::AutomaticVisibility:
        return false;
    }
    return false;
}

void VynForeground::setWindow(QWindow *window)
{
    if (m_window == window)
        return;
    // The old connection goes first, so a window that is no longer followed cannot change the
    // state. A new window that is already minimised counts as present until its next visibility
    // change.
    QObject::disconnect(m_visibility);
    m_window = window;
    m_shown = window && window->isVisible();
    if (window)
        m_visibility = connect(window, &QWindow::visibilityChanged, this, &VynForeground::onVisibility);
    setAway(m_applicationAway, false);
}

void VynForeground::onVisibility(QWindow::Visibility visibility)
{
    const bool away = windowAway(visibility, m_shown);
    if (visibility != QWindow::Hidden)
        m_shown = true;
    setAway(m_applicationAway, away);
}

void VynForeground::setAway(bool applicationAway, bool windowAway)
{
    // Taken before the fields change: a minimise while the application is already away leaves the
    // answer false and emits nothing.
    const bool was = inForeground();
    m_applicationAway = applicationAway;
    m_windowAway = windowAway;
    if (inForeground() != was)
        emit foregroundChanged(inForeground());
}
