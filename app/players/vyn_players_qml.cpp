#include "vyn_players_qml.h"

#include "vyn_fullscreen_player_state.h"
#include "vyn_live_zap.h"

#include <QQmlEngine>

void vynRegisterPlayersQmlTypes()
{
    qmlRegisterTypesAndRevisions<VynLiveZap, VynFullscreenPlayerState>("Vyn", 1);
}
