#include "vyn_guide_qml.h"

#include "vyn_guide.h"
#include "vyn_guide_now_next.h"

#include <QQmlEngine>

void vynRegisterGuideQmlTypes()
{
    // The one guide of the process, as the singleton "VynGuide" (the engine does not own it).
    qmlRegisterSingletonInstance("Vyn", 1, 0, "VynGuide", VynGuide::instance());
    qmlRegisterTypesAndRevisions<VynGuideNowNext>("Vyn", 1);
}
