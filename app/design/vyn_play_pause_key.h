#pragma once
// Space plays or pauses a page's player whatever has the focus on the page, as on every desktop player.
// The key is taken at the window before the focused item sees it (a button or a row would take Space
// as OK), unless a text field has the focus (it types a space) or the focus is outside the page (a
// dialog over it keeps Space as OK on its own buttons).

#include <QObject>
#include <QPointer>
#include <qqmlintegration.h>

class QQuickItem;
class QQuickWindow;

class VynPlayPauseKey : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The page whose player it drives; the focus must be on it or inside it.
    Q_PROPERTY(QQuickItem *page READ page WRITE setPage NOTIFY pageChanged)
    // Whether the page's player is the one on screen.
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    using QObject::QObject;

    QQuickItem *page() const { return m_page; }
    void setPage(QQuickItem *page);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // Whether Space, with `focus` holding the window's focus, plays or pauses `page`'s player.
    static bool takes(const QQuickItem *page, const QQuickItem *focus);

signals:
    void pageChanged();
    void enabledChanged();
    // Space was pressed (once per press: held, it does not repeat).
    void activated();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QQuickWindow *window);

    QPointer<QQuickItem> m_page;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_windowConnection;
    bool m_enabled = true;
};
