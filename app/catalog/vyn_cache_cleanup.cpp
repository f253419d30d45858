#include "vyn_cache_cleanup.h"

#include "vyn_catalog_env.h"
#include "vyn_content_cache.h"
#include "vyn_error.h"
#include "vyn_file_turn.h"
#include "vyn_library.h"
#include "vyn_picture_cache.h"

#include <filesystem>
#include <vector>

QCoro::Task<> vynClearCache()
{
    vynClearCatalogMemory();

    // Listed with std::filesystem: QDir cannot tell an unreadable folder from an empty one.
    const std::filesystem::path dir(VynCatalogEnv::dataDir().toStdU16String());
    std::error_code error;
    std::filesystem::directory_iterator entries(dir, error);
    if (error == std::errc::no_such_file_or_directory) {
        error.clear(); // no folder yet: nothing cached
        entries = std::filesystem::directory_iterator();
    }
    std::vector<std::filesystem::path> doomed;
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        // Files directly in the folder only; a folder of that name is no cache file.
        if (entries->is_directory(error) || error)
            continue;
        const QString name = QString::fromStdU16String(entries->path().filename().u16string());
        // Temporary files of a write that never finished (a crash, a full disk) go too; the
        // programme guide's cache is the one binary file ("_cache.bin").
        const auto isCache = [&name](QLatin1StringView end) {
            return name.endsWith(end) || name.endsWith(end + vyn::cachefile::kTempSuffix);
        };
        if (name.startsWith(QLatin1String("vyn_")) && (isCache(QLatin1StringView("_cache.json")) || isCache(QLatin1StringView("_cache.bin"))))
            doomed.push_back(entries->path());
    }
    if (error)
        throw VynError(QStringLiteral("Lecture du dossier de données impossible"));
    for (const auto &path : doomed) {
        std::filesystem::remove(path, error);
        if (error)
            throw VynError(QStringLiteral("Suppression du cache impossible"));
    }

    VynLibrary *library = VynCatalogEnv::library();
    if (library && library->isOpen()) {
        co_await library->removeValue(QStringLiteral("vyn_live_categories"));
        co_await library->removeValue(QStringLiteral("vyn_live_channels"));
        co_await library->removeValue(QStringLiteral("vyn_refresh_at"));
    }
    // Downloaded pictures; decoded ones live in Qt Quick's own memory cache, which drops unused
    // pictures by itself.
    vynClearPictureCache();
}
