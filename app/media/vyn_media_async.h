#pragma once
// Coroutine helpers of the media layer: the start step of a page's controller, and a bare signal to
// await.

#include <QCoroSignal>
#include <QCoroTask>
#include <QObject>
#include <QPointer>

class PlayerController;

// Completes once `controller` has initialized, at once when it is gone: the start step a page races
// against its time limit through vynWithin. Fails as the controller's initialize() does.
QCoro::Task<> vynInitialized(QPointer<PlayerController> controller);

// A signal to connect others to and await with qCoro.
class VynRaceSignal : public QObject
{
    Q_OBJECT
signals:
    void done();
};
