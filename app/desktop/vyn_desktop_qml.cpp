#include "vyn_desktop_qml.h"

#include "vyn_volume.h"

#include <QQmlEngine>

void vynRegisterDesktopQmlTypes() { qmlRegisterSingletonInstance("Vyn", 1, 0, "VynVolume", VynVolume::instance()); }
