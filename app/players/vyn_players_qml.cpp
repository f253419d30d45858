#include "vyn_players_qml.h"

#include "vyn_live_zap.h"

#include <QQmlEngine>

void vynRegisterPlayersQmlTypes()
{
    qmlRegisterTypesAndRevisions<VynLiveZap>("Vyn", 1);
}
