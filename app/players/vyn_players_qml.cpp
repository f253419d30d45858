/*
 * Puts four player classes into the QML module Vyn; call it before loading QML that imports their
 * names.
 */
#include "vyn_players_qml.h"

#include "vyn_fullscreen_player_state.h"
#include "vyn_library_live_player_state.h"
#include "vyn_live_zap.h"
#include "vyn_vod_player_state.h"

#include <QQmlEngine>

void vynRegisterPlayersQmlTypes()
{
    qmlRegisterTypesAndRevisions<VynLiveZap, VynFullscreenPlayerState, VynVodPlayerState>("Vyn", 1);
    qmlRegisterTypesAndRevisions<VynLibraryLivePlayerState>("Vyn", 1);
}
