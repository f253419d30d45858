#include "vyn_qml_types.h"

#include "vyn_library.h"
#include "vyn_player_app_state.h"
#include "vyn_splash_state.h"
#include "vyn_startup_state.h"

#include <QQmlEngine>

#if __has_include("vyn_media_qml.h")
#include "vyn_media_qml.h"
#define VYN_HAS_MEDIA_QML 1
#endif

void vynRegisterQmlTypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qmlRegisterSingletonInstance("Vyn", 1, 0, "VynLibrary", VynLibrary::instance());
    qmlRegisterTypesAndRevisions<VynStartupState, VynPlayerAppState, VynSplashState>("Vyn", 1);
#ifdef VYN_HAS_MEDIA_QML
    vynRegisterMediaQmlTypes();
#endif
}
