#include "vyn_cache_cleanup.h"

#include "vyn_catalog_env.h"
#include "vyn_catalog_log.h"
#include "vyn_content_cache.h"
#include "vyn_error.h"
#include "vyn_file_turn.h"
#include "vyn_json_writer.h"
#include "vyn_library.h"
#include "vyn_live_cache.h"
#include "vyn_picture_cache.h"
#include "vyn_stored_address.h"

#include <QCoroFuture>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtConcurrent>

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

namespace {
enum class Protected { Kept, Rewritten, Removed, Failed };

// The "source" of a cache file: read from its first bytes in the form this program writes
// ({"source":"KEY",…}), else from the whole document.
QString sourceOf(const QByteArray &text)
{
    static const QByteArray head = QByteArrayLiteral("{\"source\":\"");
    if (text.startsWith(head)) {
        const qsizetype end = text.indexOf('"', head.size());
        const QByteArray key = end < 0 ? QByteArray() : text.mid(head.size(), end - head.size());
        if (!key.contains('\\'))
            return QString::fromLatin1(key);
    }
    const QJsonDocument doc = QJsonDocument::fromJson(text);
    return doc.isObject() ? doc.object().value(u"source").toString() : QString();
}

// A rewritten cache file keeps the layout the readers look for first: "source", "saved_at" and
// "data" in this order, then the other members.
QByteArray inReadersOrder(const QByteArray &json)
{
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    VynJsonWriter out(json.size() + 64);
    out.beginObject();
    const QStringList first = {QStringLiteral("source"), QStringLiteral("saved_at"), QStringLiteral("data")};
    for (const QString &key : first)
        if (object.contains(key))
            out.key(key).value(object.value(key));
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!first.contains(it.key()))
            out.key(it.key()).value(it.value());
    out.endObject();
    return out.take();
}

Protected protectFile(const QString &path, const QString &sourceKey)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Protected::Kept;
    // Mapped, not copied: a film catalog is tens of megabytes and is only searched here.
    const qint64 size = file.size();
    uchar *mapped = size > 0 ? file.map(0, size) : nullptr;
    const QByteArray text = mapped ? QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), size) : file.readAll();
    const QString source = sourceOf(text);
    const bool foreign = !source.isEmpty() && source != sourceKey;
    QByteArray stored = foreign ? QByteArray() : vynStoredJsonText(text);
    const bool changed = !foreign && stored.constData() != text.constData() && stored != text;
    if (mapped)
        file.unmap(mapped);
    file.close(); // before the file is replaced or removed (some systems refuse an open one)
    if (foreign)
        return QFile::remove(path) ? Protected::Removed : Protected::Failed;
    if (!changed)
        return Protected::Kept;
    return vyn::cachefile::replace(path, inReadersOrder(stored)) ? Protected::Rewritten : Protected::Failed;
}
} // namespace

QCoro::Task<> vynProtectCacheFiles()
{
    VynLibrary *library = VynCatalogEnv::library();
    // Without the password the source key is not the configuration's: its caches would look foreign.
    if (!library || !library->isOpen() || library->passwordUnreadable())
        co_return;
    const QString key = library->sourceKey();
    for (const QString &name : {kVynLiveCacheFile, kVynVodCategoriesCache, kVynVodStreamsCache,
                                kVynSeriesCategoriesCache, kVynSeriesCache}) {
        const QString path = VynCatalogEnv::filePath(name);
        const auto turn = co_await VynFileTurn::take(path);
        const Protected result = co_await QtConcurrent::run(protectFile, path, key);
        if (result == Protected::Failed)
            qCWarning(lcCatalog) << "cache file could not be rewritten without credentials:" << name;
        else if (result != Protected::Kept)
            qCInfo(lcCatalog) << "cache file" << name << (result == Protected::Removed ? "removed" : "rewritten");
    }
}
