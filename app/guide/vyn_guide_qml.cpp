#include "vyn_guide_qml.h"

#include "vyn_guide.h"
#include "vyn_guide_now_next.h"

#include <QQmlEngine>

void vynRegisterGuideQmlTypes()
{
    qmlRegisterTypesAndRevisions<VynGuide, VynGuideNowNext>("Vyn", 1);
}
