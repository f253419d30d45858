// vyn_player_lite: opens the window and hands it to the application module data/app.so.
#include <QGuiApplication>
#include <QLibrary>
#include <QQuickWindow>

#ifdef Q_OS_WIN
#include "windows/vyn_windows_host.h"
#else
#include <sys/stat.h>
#endif

namespace {
using AppStart = int (*)(QQuickWindow *);
}

int main(int argc, char **argv)
{
#ifdef Q_OS_WIN
    vynAttachConsole();
    VynComScope com;
#else
    ::umask(077); // before anything is written: every file of the program is the user's alone
#endif
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("VYN Player"));
    QGuiApplication::setOrganizationName(QStringLiteral("VYN"));
    QGuiApplication::setApplicationVersion(QStringLiteral(VYN_VERSION_TEXT));

    // Declared before the window: the module's code must stay loaded until the window is gone.
    QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/data/app.so"));
    QQuickWindow window;
    window.setTitle(QStringLiteral("VYN Player Zora"));
    window.setColor(QColor(0x08, 0x08, 0x08));
    window.setFramePosition(QPoint(10, 10));
    window.resize(1280, 720); // logical pixels; Qt applies the screen's scale

    if (!module.load())
        return 1;
    const auto start = reinterpret_cast<AppStart>(module.resolve("vynAppStart"));
    if (!start || start(&window) != 0)
        return 1;

#ifdef Q_OS_WIN
    vynFollowSystemTitleBarTheme(&window);
#endif
    // Shown only now: the start-up view is already in place, so the first frame is the application's.
    window.show();
    return app.exec();
}
