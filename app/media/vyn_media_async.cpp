#include "vyn_media_async.h"

#include "vyn_player_controller.h"

QCoro::Task<> vynInitialized(QPointer<PlayerController> controller)
{
    if (controller)
        co_await controller->initialize();
}
