#pragma once
// Windows-only pieces of the host: console under a debugger, COM, DPI scaling, the title bar colour.

#include <windows.h>

// Attaches to the parent's console; started under a debugger without one, opens a new console.
void vynAttachConsole();

// COM for the UI thread (apartment-threaded) for the lifetime of the scope.
class VynComScope
{
public:
    VynComScope();
    ~VynComScope();
    VynComScope(const VynComScope &) = delete;
    VynComScope &operator=(const VynComScope &) = delete;

private:
    bool m_initialised;
};

// Logical position and size scaled to the DPI of the monitor nearest to the origin.
struct VynScaledRect { int x, y, width, height; };
VynScaledRect vynScaleToMonitor(int x, int y, int width, int height);
int vynScaleForDpi(int logical, UINT dpi);

// Reads "AppsUseLightTheme"; -1 when it cannot be read.
int vynAppsUseLightTheme();
// Dark title bar exactly when the user's apps use the dark theme; unchanged when unknown.
void vynApplyTitleBarTheme(HWND window);
// Whether a window message means the system theme may have changed.
bool vynIsThemeChangeMessage(UINT message);

#ifdef QT_GUI_LIB
class QWindow;
// Applies the title bar theme now and again at every colourisation change.
void vynFollowSystemTitleBarTheme(QWindow *window);
#endif
