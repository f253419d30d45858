#include "vyn_content_cache.h"
#include "vyn_content_cache_text.h"

#include "vyn_async.h"
#include "vyn_catalog_env.h"
#include "vyn_clock.h"
#include "vyn_file_turn.h"
#include "vyn_http.h"
#include "vyn_json_writer.h"
#include "vyn_library.h"
#include "vyn_shared_task.h"
#include "vyn_stored_address.h"
#include "vyn_xtream.h"

#include <QCoroFuture>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtConcurrent>
#include <cstring>
#include <filesystem>
#include <thread>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
struct Tables
{
    QHash<QString, QJsonValue> memory;   // source key + "|" + file
    QHash<QString, qint64> dates;        // file -> ms
    QHash<QString, qint64> attempts;     // file -> ms
    QHash<QString, VynSharedTask<QJsonValue>> requests; // source key + "|" + action
};

Tables &tables()
{
    static Tables t;
    return t;
}

QString currentKey()
{
    const VynLibrary *library = VynCatalogEnv::library();
    return library ? library->sourceKey() : QString();
}

QString isoLocal(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toLocalTime().toString(Qt::ISODateWithMs);
}

struct FileRead
{
    bool ok = false;
    QJsonObject object;
};

// The file in the program's own form is read from two private mappings (see
// vynDecodeOwnContentCache): no copy of it sits on the heap.
std::optional<QJsonObject> readOwnForm(QFile &file, qint64 size)
{
    uchar *first = file.map(0, size, QFileDevice::MapPrivateOption);
    uchar *second = first ? file.map(0, size, QFileDevice::MapPrivateOption) : nullptr;
    if (!second)
        return std::nullopt;
    return vynDecodeOwnContentCache(reinterpret_cast<char *>(first), reinterpret_cast<char *>(second), size);
}

FileRead readCacheFile(const QString &path)
{
    FileRead out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    if (auto own = readOwnForm(file, file.size())) {
        out.ok = true;
        out.object = std::move(*own);
        return out;
    }
    // Mapped, not copied: the parser copies what it keeps, so the file never sits on the heap.
    const qint64 size = file.size();
    uchar *mapped = size > 0 ? file.map(0, size) : nullptr;
    const QByteArray text = mapped ? QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), size) : file.readAll();
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return out;
    out.ok = true;
    out.object = doc.object();
    return out;
}

QByteArray encodeCache(const QString &source, const QString &savedAt, const QJsonValue &data, const QByteArray &dataUtf8)
{
    QByteArray dataText = dataUtf8;
    if (dataText.isEmpty()) {
        if (data.isArray())
            dataText = QJsonDocument(data.toArray()).toJson(QJsonDocument::Compact);
        else if (data.isObject())
            dataText = QJsonDocument(data.toObject()).toJson(QJsonDocument::Compact);
        else
            dataText = VynJsonWriter().value(data).take();
    }
    // A server may put stream addresses with the credentials in its lists: the file never keeps them.
    dataText = vynStoredJsonText(dataText);
    VynJsonWriter head(dataText.size() + 128);
    head.beginObject().member(u"source", source).member(u"saved_at", savedAt).key(u"data");
    QByteArray out = head.take();
    out.reserve(out.size() + dataText.size() + 2);
    out += dataText;
    out += '}';
    return out;
}

} // namespace

QString vynContentCacheFile(const QString &file)
{
    return VynCatalogEnv::filePath(file);
}

QCoro::Task<std::optional<QJsonValue>> vynReadFreshContentCache(QString file)
{
    const QString key = currentKey();
    const QString memoryKey = key + u'|' + file;
    {
        const auto it = tables().memory.constFind(memoryKey);
        if (it != tables().memory.cend())
            co_return *it;
    }
    const QString path = vynContentCacheFile(file);
    if (!QFileInfo::exists(path))
        co_return std::nullopt;
    const FileRead read = co_await QtConcurrent::run(readCacheFile, path);
    if (!read.ok)
        co_return std::nullopt;
    const QJsonValue source = read.object.value(u"source");
    if (!source.isString() || source.toString() != currentKey())
        co_return std::nullopt;
    const QJsonValue savedAtValue = read.object.value(u"saved_at");
    const QString savedAtText = savedAtValue.isUndefined() ? QString() : savedAtValue.toVariant().toString();
    const QDateTime savedAt = QDateTime::fromString(savedAtText, Qt::ISODateWithMs);
    if (!savedAt.isValid())
        co_return std::nullopt;
    if (currentKey() != key)
        co_return std::nullopt;
    const QJsonValue data = read.object.value(u"data");
    tables().dates.insert(file, savedAt.toMSecsSinceEpoch());
    tables().memory.insert(memoryKey, data);
    co_return data;
}

QCoro::Task<> vynWriteContentCache(QString file, QJsonValue data, QByteArray dataUtf8)
{
    const QString key = currentKey();
    const qint64 now = VynClock::nowMs();
    QByteArray text = co_await QtConcurrent::run(encodeCache, key, isoLocal(now), data, std::move(dataUtf8));
    if (currentKey() != key)
        co_return;
    const QString path = vynContentCacheFile(file);
    const auto turn = co_await VynFileTurn::take(path);
    if (currentKey() != key)
        co_return;
    const bool written = co_await QtConcurrent::run(vyn::cachefile::writeTemp, path, std::move(text));
    if (!written)
        throw VynError(QStringLiteral("Écriture du cache impossible"));
    if (currentKey() != key) { // the playlist changed meanwhile: this catalog is no longer wanted
        vyn::cachefile::dropTemp(path);
        co_return;
    }
    if (!vyn::cachefile::publishTemp(path))
        throw VynError(QStringLiteral("Écriture du cache impossible"));
    tables().memory.insert(key + u'|' + file, data);
    tables().dates.insert(file, now);
}

QCoro::Task<QJsonValue> vynFetchAndSaveCatalog(QString action, QString file)
{
    const QString key = currentKey();
    VynJsonPayload payload = co_await vynXtreamActionPayload(action);
    if (currentKey() != key)
        throw VynStateError(QStringLiteral("Playlist modifiée"));
    if (!payload.value.isArray())
        throw VynFormatError(QStringLiteral("Catalogue invalide"));
    if (payload.value.toArray().isEmpty()) {
        const auto cached = co_await vynReadFreshContentCache(file);
        if (cached && cached->isArray() && !cached->toArray().isEmpty())
            co_return *cached;
    }
    co_await vynWriteContentCache(file, payload.value, std::move(payload.utf8));
    co_return payload.value;
}

QCoro::Task<QJsonValue> vynXtreamActionCached(QString action, QString file, bool forceRefresh)
{
    if (!forceRefresh) {
        const auto cached = co_await vynReadFreshContentCache(file);
        if (cached) {
            const qint64 now = VynClock::nowMs();
            const auto date = tables().dates.constFind(file);
            const auto attempt = tables().attempts.constFind(file);
            if (date != tables().dates.cend() && now - *date >= kVynCacheStaleMs
                && (attempt == tables().attempts.cend() || now - *attempt >= kVynCacheRenewSpacingMs)) {
                tables().attempts.insert(file, now);
                vynDetach(vynXtreamActionCached(action, file, true));
            }
            co_return *cached;
        }
    }
    const QString requestKey = currentKey() + u'|' + action;
    auto running = tables().requests.constFind(requestKey);
    if (running != tables().requests.cend()) {
        const VynSharedTask<QJsonValue> shared = *running;
        co_return co_await shared;
    }
    const auto shared = VynSharedTask<QJsonValue>::start(vynFetchAndSaveCatalog(action, file));
    tables().requests.insert(requestKey, shared);
    try {
        QJsonValue result = co_await shared;
        tables().requests.remove(requestKey);
        co_return result;
    } catch (...) {
        tables().requests.remove(requestKey);
        throw;
    }
}

void vynClearCatalogMemory()
{
    tables().memory.clear();
    tables().dates.clear();
}

std::optional<qint64> vynCacheDate(const QString &file)
{
    const auto it = tables().dates.constFind(file);
    return it == tables().dates.cend() ? std::nullopt : std::optional<qint64>(*it);
}

std::optional<qint64> vynCacheAttempt(const QString &file)
{
    const auto it = tables().attempts.constFind(file);
    return it == tables().attempts.cend() ? std::nullopt : std::optional<qint64>(*it);
}

void vynResetContentCacheTables()
{
    tables() = Tables();
}
