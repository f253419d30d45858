#include "vyn_qml_types.h"

#include "vyn_launcher_bridge.h"
#include "vyn_media_opener.h"
#include "vyn_library.h"
#include "vyn_player_app_state.h"
#include "vyn_splash_state.h"
#include "vyn_startup_state.h"

#include <QQmlEngine>

// Each subsystem with QML-facing C++ types provides vyn_<subsystem>_qml.h with one registration function.
#if __has_include("vyn_media_qml.h")
#include "vyn_media_qml.h"
#define VYN_HAS_MEDIA_QML 1
#endif
#if __has_include("vyn_catalog_qml.h")
#include "vyn_catalog_qml.h"
#define VYN_HAS_CATALOG_QML 1
#endif
#if __has_include("vyn_live_qml.h")
#include "vyn_live_qml.h"
#define VYN_HAS_LIVE_QML 1
#endif
#if __has_include("vyn_guide_qml.h")
#include "vyn_guide_qml.h"
#define VYN_HAS_GUIDE_QML 1
#endif
#if __has_include("vyn_design_qml.h")
#include "vyn_design_qml.h"
#define VYN_HAS_DESIGN_QML 1
#endif
#if __has_include("vyn_desktop_qml.h")
#include "vyn_desktop_qml.h"
#define VYN_HAS_DESKTOP_QML 1
#endif
#if __has_include("vyn_players_qml.h")
#include "vyn_players_qml.h"
#define VYN_HAS_PLAYERS_QML 1
#endif
#if __has_include("vyn_screens_qml.h")
#include "vyn_screens_qml.h"
#define VYN_HAS_SCREENS_QML 1
#endif

void vynRegisterQmlTypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qmlRegisterSingletonInstance("Vyn", 1, 0, "VynLibrary", VynLibrary::instance());
    qmlRegisterTypesAndRevisions<VynStartupState, VynPlayerAppState, VynSplashState, VynLauncherBridge, VynMediaOpener>("Vyn", 1);
#ifdef VYN_HAS_MEDIA_QML
    vynRegisterMediaQmlTypes();
#endif
#ifdef VYN_HAS_CATALOG_QML
    vynRegisterCatalogQmlTypes();
#endif
#ifdef VYN_HAS_LIVE_QML
    vynRegisterLiveQmlTypes();
#endif
#ifdef VYN_HAS_GUIDE_QML
    vynRegisterGuideQmlTypes();
#endif
#ifdef VYN_HAS_DESIGN_QML
    vynRegisterDesignQmlTypes();
#endif
#ifdef VYN_HAS_DESKTOP_QML
    vynRegisterDesktopQmlTypes();
#endif
#ifdef VYN_HAS_PLAYERS_QML
    vynRegisterPlayersQmlTypes();
#endif
#ifdef VYN_HAS_SCREENS_QML
    vynRegisterScreensQmlTypes();
#endif
}
