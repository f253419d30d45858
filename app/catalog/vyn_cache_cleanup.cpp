#include "vyn_cache_cleanup.h"

#include "vyn_catalog_env.h"
#include "vyn_content_cache.h"
#include "vyn_error.h"
#include "vyn_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QCoro::Task<> vynClearCache()
{
    vynClearCatalogMemory();

    const QDir dir(VynCatalogEnv::dataDir());
    if (dir.exists()) {
        // Files only, no sub-directories, hidden ones included: a cache file is a cache file.
        const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QFileInfo &entry : entries) {
            const QString name = entry.fileName();
            if (!name.startsWith(QLatin1String("vyn_")) || !name.endsWith(QLatin1String("_cache.json")))
                continue;
            QFile file(entry.absoluteFilePath());
            if (!file.remove() && file.exists())
                throw VynError(QStringLiteral("Suppression du cache impossible"));
        }
    }

    VynLibrary *library = VynCatalogEnv::library();
    if (library && library->isOpen()) {
        co_await library->removeValue(QStringLiteral("vyn_live_categories"));
        co_await library->removeValue(QStringLiteral("vyn_live_channels"));
        co_await library->removeValue(QStringLiteral("vyn_refresh_at"));
    }
    // Decoded pictures live in Qt Quick's own cache, which has no public way to be emptied and
    // drops unused pictures by itself.
}
