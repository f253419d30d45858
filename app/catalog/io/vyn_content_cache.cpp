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
    QHash<QString, VynContentListPtr> lists; // source key + "|" + file, the compact form of memory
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

VynListKind listKindOf(const QString &file)
{
    return file == kVynSeriesCache ? VynListKind::Series : VynListKind::Films;
}

// A renewal in the background when the cached catalog is older than 96 h, at most one per 5 min.
void renewIfStale(const QString &action, const QString &file)
{
    const qint64 now = VynClock::nowMs();
    const auto date = tables().dates.constFind(file);
    const auto attempt = tables().attempts.constFind(file);
    if (date != tables().dates.cend() && now - *date >= kVynCacheStaleMs
        && (attempt == tables().attempts.cend() || now - *attempt >= kVynCacheRenewSpacingMs)) {
        tables().attempts.insert(file, now);
        vynDetach(vynXtreamActionCached(action, file, true));
    }
}

VynContentListPtr shareList(VynContentList list)
{
    return std::make_shared<const VynContentList>(std::move(list));
}

// Made and shared on a worker: awaiting a future copies its result, and a pointer is cheap to copy.
VynContentListPtr shareDecoded(const QJsonValue &data, VynListKind kind)
{
    return shareList(VynContentList::fromJson(data, kind));
}

// The compact list of a decoded catalog, made on a worker and kept for the source it was asked for.
QCoro::Task<VynContentListPtr> listFromDecoded(QJsonValue data, VynListKind kind, QString key, QString memoryKey)
{
    // Named values only around co_await: GCC 12 mishandles temporaries made inside its expression.
    QFuture<VynContentListPtr> making = QtConcurrent::run(shareDecoded, data, kind);
    VynContentListPtr list = co_await making;
    if (currentKey() != key)
        co_return VynContentListPtr();
    tables().lists.insert(memoryKey, list);
    co_return list;
}

// The list of the current source: memory (compact, then decoded), then the file with the SIMD
// reader, then the file with the whole-document reader. Null when there is none.
QCoro::Task<VynContentListPtr> readFreshList(QString file)
{
    const VynListKind kind = listKindOf(file);
    const QString key = currentKey();
    const QString memoryKey = key + u'|' + file;
    if (const auto it = tables().lists.constFind(memoryKey); it != tables().lists.cend())
        co_return *it;
    // Named values only around co_await: GCC 12 mishandles temporaries made inside its expression.
    if (const auto it = tables().memory.constFind(memoryKey); it != tables().memory.cend()) {
        QCoro::Task<VynContentListPtr> making = listFromDecoded(*it, kind, key, memoryKey);
        co_return co_await std::move(making);
    }
    const QString path = vynContentCacheFile(file);
    if (!QFileInfo::exists(path))
        co_return VynContentListPtr();
    // The list is shared on the worker: the UI thread takes a pointer, not a copy of 150,000 entries
    // (awaiting a future copies its result).
    struct Read
    {
        VynContentListPtr list;
        QString source, savedAt;
    };
    const auto readFile = [path, kind] {
        Read r;
        if (auto list = vynReadContentListFile(path, kind, &r.source, &r.savedAt))
            r.list = shareList(std::move(*list));
        return r;
    };
    QFuture<Read> reading = QtConcurrent::run(readFile);
    Read read = co_await reading;
    if (!read.list) { // not the own form, or values the SIMD reader leaves to the whole-document one
        QCoro::Task<std::optional<QJsonValue>> decoding = vynReadFreshContentCache(file);
        const std::optional<QJsonValue> data = co_await std::move(decoding);
        if (!data || currentKey() != key)
            co_return VynContentListPtr();
        QCoro::Task<VynContentListPtr> making = listFromDecoded(*data, kind, key, memoryKey);
        co_return co_await std::move(making);
    }
    const QDateTime savedAt = QDateTime::fromString(read.savedAt, Qt::ISODateWithMs);
    if (read.source != currentKey() || !savedAt.isValid() || currentKey() != key)
        co_return VynContentListPtr();
    const VynContentListPtr list = read.list;
    tables().dates.insert(file, savedAt.toMSecsSinceEpoch());
    tables().lists.insert(memoryKey, list);
    co_return list;
}

} // namespace

std::optional<VynContentList> vynReadContentListFile(const QString &path, VynListKind kind, QString *source, QString *savedAt)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = file.size();
    // Mapped, not copied: the reader copies each piece it parses.
    const uchar *mapped = size > 0 ? file.map(0, size) : nullptr;
    if (!mapped)
        return std::nullopt;
    const char *text = reinterpret_cast<const char *>(mapped);
    const auto head = vynOwnContentCacheHead(text, size);
    if (!head)
        return std::nullopt;
    auto list = VynContentList::fromJsonText(QByteArrayView(text + head->dataBegin, head->dataEnd - head->dataBegin), kind);
    if (list) {
        if (source)
            *source = head->source;
        if (savedAt)
            *savedAt = head->savedAt;
    }
    return list;
}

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
    tables().lists.remove(key + u'|' + file); // made again from the new data when asked for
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
            renewIfStale(action, file);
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

QCoro::Task<VynContentListPtr> vynXtreamListCached(QString action, QString file)
{
    VynContentListPtr list = co_await readFreshList(file);
    if (list) {
        renewIfStale(action, file);
        co_return list;
    }
    const QJsonValue data = co_await vynXtreamActionCached(action, file);
    QFuture<VynContentListPtr> making = QtConcurrent::run(shareDecoded, data, listKindOf(file));
    VynContentListPtr made = co_await making;
    co_return made;
}

void vynClearCatalogMemory()
{
    tables().memory.clear();
    tables().lists.clear();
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
