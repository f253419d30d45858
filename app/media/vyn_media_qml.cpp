/*
 * Lets QML create the video view and name the controller type without creating one, and makes the
 * status a known metatype.
 */
#include "vyn_media_qml.h"
#include "vyn_player_controller.h"
#include "vyn_video_item.h"

#include <QQmlEngine>

void vynRegisterMediaQmlTypes()
{
    qmlRegisterType<VynVideoItem>("Vyn", 1, 0, "VynVideoView");
    qmlRegisterUncreatableType<PlayerController>("Vyn", 1, 0, "PlayerController",
                                                 QStringLiteral("Controllers are made by the screens' state objects"));
    qRegisterMetaType<PlayerStatus>();
}
