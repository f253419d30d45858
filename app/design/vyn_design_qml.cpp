#include "vyn_design_qml.h"

#include "vyn_backgrounds.h"
#include "vyn_colors.h"
#include "vyn_dialogs.h"
#include "vyn_focus_navigator.h"
#include "vyn_keys.h"
#include "vyn_play_pause_key.h"

#include <QQmlEngine>

void vynRegisterDesignQmlTypes()
{
    qmlRegisterTypesAndRevisions<VynColors, VynFocusNavigator, VynKeys, VynPlayPauseKey, VynPremiumBackground,
                                 VynCinemaBeams, VynDialogs, VynDialogAnswer>("Vyn", 1);
}
