// Qt glue of the title bar theme: re-applied when the system reports a colourisation change.
#include "vyn_windows_host.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWindow>

namespace {
// Holds the one window handle it serves and compares it with the target of each native message, so
// a theme change sent to another window is ignored.
class ThemeFilter : public QAbstractNativeEventFilter
{
public:
    explicit ThemeFilter(HWND window) : m_window(window) {}
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        const MSG *msg = static_cast<const MSG *>(message);
        // The type is tested first: the message is read as a MSG only when it is one.
        if (type == "windows_generic_MSG" && msg->hwnd == m_window && vynIsThemeChangeMessage(msg->message))
            vynApplyTitleBarTheme(m_window);
        // False lets Qt go on handling the message.
        return false;
    }

private:
    HWND m_window;
};
} // namespace

void vynFollowSystemTitleBarTheme(QWindow *window)
{
    // winId() creates the native window if there is none yet.
    const HWND hwnd = reinterpret_cast<HWND>(window->winId());
    vynApplyTitleBarTheme(hwnd);
    QCoreApplication::instance()->installNativeEventFilter(new ThemeFilter(hwnd));
}
