#include "vyn_play_pause_key.h"

#include "vyn_keys.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

void VynPlayPauseKey::setPage(QQuickItem *page)
{
    if (m_page == page)
        return;
    if (m_page)
        disconnect(m_windowConnection);
    m_page = page;
    watch(page ? page->window() : nullptr);
    if (page)
        m_windowConnection = connect(page, &QQuickItem::windowChanged, this, &VynPlayPauseKey::watch);
    emit pageChanged();
}

void VynPlayPauseKey::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}

void VynPlayPauseKey::watch(QQuickWindow *window)
{
    if (m_window == window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window)
        window->installEventFilter(this);
}

bool VynPlayPauseKey::takes(const QQuickItem *page, const QQuickItem *focus)
{
    if (!page || !focus || !page->isVisible())
        return false;
    if (vynTextFieldHasFocus(focus))
        return false;
    for (const QQuickItem *item = focus; item; item = item->parentItem())
        if (item == page)
            return true;
    return false;
}

bool VynPlayPauseKey::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || watched != m_window || !m_enabled)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Space || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (!takes(m_page, m_window->activeFocusItem()))
        return false;
    if (!key->isAutoRepeat())
        emit activated();
    return true; // held, it still goes to no button
}
