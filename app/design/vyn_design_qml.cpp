#include "vyn_design_qml.h"

#include "vyn_backgrounds.h"
#include "vyn_colors.h"
#include "vyn_dialogs.h"
#include "vyn_focus_navigator.h"
#include "vyn_keys.h"
#include "vyn_list_behaviour.h"
#include "vyn_motion.h"
#include "vyn_play_pause_key.h"
#include "vyn_window_frame.h"

#include <QQmlEngine>

void vynRegisterDesignQmlTypes()
{
    qmlRegisterTypesAndRevisions<VynColors, VynFocusNavigator, VynKeys, VynListBehaviour, VynPlayPauseKey,
                                 VynPremiumBackground, VynCinemaBeams, VynDialogs, VynDialogAnswer, VynWindow,
                                 VynMotion>("Vyn", 1);
}
