/*
 * Connects the process to a console, holds COM open for a scope, scales sizes to a monitor's DPI
 * and makes the title bar follow the user's theme. The theme path reads the registry value, turns
 * it into a dark or light flag and hands that to DWM; an unreadable value stops it before the
 * window is touched.
 */
#include "vyn_windows_host.h"

#include <cstdio>
#include <dwmapi.h>
#include <objbase.h>

#ifndef DWMWA_USE_IMMERSIVE_DARK_MODE
#define DWMWA_USE_IMMERSIVE_DARK_MODE 20
#endif

void vynAttachConsole()
{
    if (AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    // Without a parent console one is opened under a debugger, and stdout and stderr are then
    // reopened on it, since the C streams do not follow a new console by themselves.
    if (IsDebuggerPresent() && AllocConsole()) {
        FILE *unused = nullptr;
        freopen_s(&unused, "CONOUT$", "w", stdout);
        freopen_s(&unused, "CONOUT$", "w", stderr);
    }
}

VynComScope::VynComScope()
    : m_initialised(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
{
}

VynComScope::~VynComScope()
{
    // CoUninitialize must balance a successful CoInitializeEx, and a failed one must not be
    // balanced.
    if (m_initialised)
        CoUninitialize();
}

int vynScaleForDpi(int logical, UINT dpi)
{
    // 96 DPI is a scale of 100 %, so 1280 at 144 DPI gives 1920; MulDiv rounds to nearest.
    return MulDiv(logical, int(dpi), 96);
}

VynScaledRect vynScaleToMonitor(int x, int y, int width, int height)
{
    UINT dpi = 96;
    // GetDpiForMonitor lives in shcore.dll, which older systems lack: looked up at run time.
    const POINT origin{x, y};
    HMONITOR monitor = MonitorFromPoint(origin, MONITOR_DEFAULTTONEAREST);
    if (HMODULE shcore = LoadLibraryW(L"shcore.dll")) {
        using GetDpiForMonitorFn = HRESULT(WINAPI *)(HMONITOR, int, UINT *, UINT *);
        auto fn = reinterpret_cast<GetDpiForMonitorFn>(
            reinterpret_cast<void *>(GetProcAddress(shcore, "GetDpiForMonitor")));
        UINT dpiX = 96, dpiY = 96;
        if (fn && SUCCEEDED(fn(monitor, 0 /* MDT_EFFECTIVE_DPI */, &dpiX, &dpiY)))
            dpi = dpiX;
        FreeLibrary(shcore);
    }
    return {vynScaleForDpi(x, dpi), vynScaleForDpi(y, dpi), vynScaleForDpi(width, dpi),
            vynScaleForDpi(height, dpi)};
}

int vynAppsUseLightTheme()
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER,
                                        L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                                        L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size);
    return status == ERROR_SUCCESS ? int(value) : -1;
}

void vynApplyTitleBarTheme(HWND window)
{
    const int light = vynAppsUseLightTheme();
    if (light < 0)
        return;
    const BOOL dark = light == 0 ? TRUE : FALSE;
    DwmSetWindowAttribute(window, DWMWA_USE_IMMERSIVE_DARK_MODE, &dark, sizeof(dark));
}

bool vynIsThemeChangeMessage(UINT message)
{
    return message == WM_DWMCOLORIZATIONCOLORCHANGED || message == WM_SETTINGCHANGE;
}
