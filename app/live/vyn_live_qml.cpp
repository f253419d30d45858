/*
 * Exposes VynLiveSession to QML as uncreatable; must run before any QML importing it loads.
 */
#include "vyn_live_qml.h"

#include "vyn_live_session.h"

#include <QQmlEngine>

void vynRegisterLiveQmlTypes()
{
    qmlRegisterUncreatableType<VynLiveSession>("Vyn", 1, 0, "VynLiveSession",
                                               QStringLiteral("Sessions are owned by the live pages' state objects"));
}
