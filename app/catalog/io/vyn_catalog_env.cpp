#include "vyn_catalog_env.h"

#include "vyn_library.h"

#include <QDir>
#include <QPointer>
#include <QStandardPaths>

namespace {
QPointer<VynLibrary> g_library;
bool g_libraryOverride = false;
QString g_dataDir;
} // namespace

VynLibrary *VynCatalogEnv::library()
{
    if (g_libraryOverride)
        return g_library.data();
    return VynLibrary::instance();
}

QString VynCatalogEnv::dataDir()
{
    if (!g_dataDir.isEmpty())
        return g_dataDir;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void VynCatalogEnv::use(VynLibrary *library, const QString &dataDir)
{
    g_library = library;
    g_libraryOverride = library != nullptr;
    QString dir = dataDir;
    while (dir.size() > 1 && dir.endsWith(u'/'))
        dir.chop(1);
    g_dataDir = dir;
}

QString VynCatalogEnv::filePath(const QString &name)
{
    return dataDir() + u'/' + name;
}
