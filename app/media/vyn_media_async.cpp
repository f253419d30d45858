/*
 * Wraps a controller's start-up in a task that yields true.
 */
#include "vyn_media_async.h"

#include "vyn_player_controller.h"

QCoro::Task<bool> vynInitialized(QPointer<PlayerController> controller)
{
    if (controller)
        co_await controller->initialize();
    co_return true;
}
