// vyn_player_lite: opens the window and hands it to the application module data/app.so.
#include "vyn_single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLibrary>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QStandardPaths>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_WIN
#include "windows/vyn_windows_host.h"
#else
#include <sys/stat.h>
#endif

Q_LOGGING_CATEGORY(lcHost, "vyn.host", QtWarningMsg)

namespace {
using AppStart = int (*)(QQuickWindow *);

// The launcher entry, the metadata and the icons are named after it; Wayland takes it as the app id.
constexpr auto kDesktopId = "tv.vyn.Player";

const char *programName(const char *argv0)
{
    const char *slash = std::strrchr(argv0, '/');
    return slash ? slash + 1 : argv0;
}

// --help and --version are answered before anything needs a display.
enum class Early { Run, Help, Version, Unknown };
Early earlyOption(int argc, char **argv, const char **unknown)
{
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (!std::strcmp(arg, "--help") || !std::strcmp(arg, "-h"))
            return Early::Help;
        if (!std::strcmp(arg, "--version") || !std::strcmp(arg, "-v"))
            return Early::Version;
        // Qt's own options (-platform, -display, …) take one dash; the player has no other.
        if (!std::strncmp(arg, "--", 2)) {
            *unknown = arg;
            return Early::Unknown;
        }
    }
    return Early::Run;
}

void printHelp(const char *program)
{
    std::printf("Usage: %s [--help] [--version]\n"
                "VYN Player: internet television driven like a TV set (arrows, OK, Back) or with the mouse.\n"
                "\n"
                "  -h, --help     print this help and exit\n"
                "  -v, --version  print the version and exit\n"
                "\n"
                "One player runs per data folder ($XDG_DATA_HOME/VYN/VYN Player, by default\n"
                "~/.local/share/VYN/VYN Player): a second start raises the open window and exits.\n",
                program);
}

// The application module: data/app.so beside the executable as built, or the installed module
// directory relative to the installed executable.
QString modulePath()
{
    const QString dir = QCoreApplication::applicationDirPath();
    const QString beside = dir + QStringLiteral("/data/app.so");
#ifdef VYN_MODULE_FROM_BIN
    if (!QFileInfo::exists(beside))
        return QDir::cleanPath(dir + QStringLiteral("/" VYN_MODULE_FROM_BIN "/app.so"));
#endif
    return beside;
}
} // namespace

int main(int argc, char **argv)
{
    const char *unknown = nullptr;
    switch (earlyOption(argc, argv, &unknown)) {
    case Early::Help:
        printHelp(programName(argv[0]));
        return 0;
    case Early::Version:
        std::printf("VYN Player %s\n", VYN_VERSION_TEXT);
        return 0;
    case Early::Unknown:
        std::fprintf(stderr, "%s: unknown option %s (see --help)\n", programName(argv[0]), unknown);
        return 2;
    case Early::Run:
        break;
    }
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
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));

    // Before the module opens the preference file: a player already on this data folder keeps it.
    VynSingleInstance instance(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    switch (instance.claim()) {
    case VynSingleInstance::Claim::First:
        break;
    case VynSingleInstance::Claim::RaisedOther:
        qCInfo(lcHost) << "a player already runs on this data folder; its window was raised";
        return 0;
    case VynSingleInstance::Claim::Unreachable:
        std::fprintf(stderr, "VYN Player already runs on this data folder but does not answer; "
                             "close it (or end its process) and start again.\n");
        return 1;
    case VynSingleInstance::Claim::NoRuntimeDir:
        std::fprintf(stderr,
                     "VYN Player cannot write its lock %s; the runtime folder must be the user's "
                     "and writable.\n",
                     qPrintable(instance.lockPath()));
        return 1;
    }

    // Declared before the window: the module's code must stay loaded until the window is gone.
    QLibrary module(modulePath());
    QQuickWindow window;
    window.setTitle(QStringLiteral("VYN Player Zora"));
    QIcon icon; // the sizes of the launcher's icon, so the task bar and the title bar pick a sharp one
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/vyn/icon/%1.png").arg(size), QSize(size, size));
    window.setIcon(icon);
    window.setColor(QColor(0x08, 0x08, 0x08));
    window.setFramePosition(QPoint(10, 10));
    window.resize(1280, 720); // logical pixels; Qt applies the screen's scale

    QObject::connect(&instance, &VynSingleInstance::raiseRequested, &window, [&window] {
        // Out of the task bar if minimised; full screen and maximised stay as they are.
        window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
        window.show();
        window.raise();
        window.requestActivate();
        qCInfo(lcHost) << "window raised for a second start";
    });

    if (!module.load()) {
        std::fprintf(stderr, "VYN Player cannot load its module %s: %s\n", qPrintable(module.fileName()),
                     qPrintable(module.errorString()));
        return 1;
    }
    const auto start = reinterpret_cast<AppStart>(module.resolve("vynAppStart"));
    if (!start || start(&window) != 0)
        return 1;
    qCInfo(lcHost) << "module started from" << module.fileName();

#ifdef Q_OS_WIN
    vynFollowSystemTitleBarTheme(&window);
#endif
    // Shown only now: the start-up view is already in place, so the first frame is the application's.
    window.show();
    return app.exec();
}
