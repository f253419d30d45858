#pragma once
// The application window as a desktop window: the interface drawn in proportion to the window's size,
// full screen on F11, F or a double click on a picture (and back to the size it had), a minimum size,
// and the size, place and full-screen state remembered for the next start.

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QRect>
#include <QTimer>
#include <qqmlintegration.h>

class QKeyEvent;
class VynPreferenceStore;

class VynWindowFrame : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool fullScreen READ fullScreen NOTIFY fullScreenChanged)
    Q_PROPERTY(double interfaceScale READ interfaceScale NOTIFY interfaceScaleChanged)
    Q_PROPERTY(QRect normalGeometry READ normalGeometry)

public:
    // Takes charge of `window` (and is owned by it): its pages go into content(), which is laid out at
    // the logical size of the interface and scaled to the window.
    explicit VynWindowFrame(QQuickWindow *window);
    ~VynWindowFrame() override;

    // The frame of a window, or null when nobody made one (tests that load a page on its own).
    static VynWindowFrame *of(const QQuickWindow *window);
    // Where pages and dialogs of `window` go: the frame's content, else the window's own content item.
    static QQuickItem *contentOf(QQuickWindow *window);

    QQuickItem *content() const { return m_content; }
    double interfaceScale() const { return m_scale; }
    bool fullScreen() const;
    // The geometry the window comes back to when it leaves full screen.
    QRect normalGeometry() const { return m_normal; }

    void toggleFullScreen();
    void setFullScreen(bool on);

    // Reads the remembered placement from `store` and applies it, once; later changes are written there.
    void restore(VynPreferenceStore &store);
    // Writes the placement now (a pending write included); nothing before restore().
    void save();

    // Whether a key asks for full screen: F11, or F while no text field has the focus.
    static bool isFullScreenKey(const QKeyEvent &event, const QQuickItem *focus);

signals:
    void fullScreenChanged();
    void interfaceScaleChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layout();
    void onGeometry();
    void onState(Qt::WindowState state);

    QPointer<QQuickWindow> m_window;
    QQuickItem *m_content = nullptr;
    double m_scale = 1.0;
    QRect m_normal;                 // the last geometry of the window neither full screen nor maximised
    QRect m_leavingTo;              // while leaving full screen: the geometry asked for, until it arrives
    bool m_maximizedBefore = false; // full screen was entered from a maximised window
    Qt::WindowState m_state = Qt::WindowNoState;
    VynPreferenceStore *m_store = nullptr;
    QTimer m_saveLater;
    QTimer m_leaveSettle;
};

// The QML face: VynWindow.toggleFullScreen(item) from a double click on a picture.
class VynWindow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE static void toggleFullScreen(QQuickItem *from);
    Q_INVOKABLE static bool isFullScreen(QQuickItem *from);
};
