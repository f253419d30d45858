#include "vyn_content_cache.h"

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

// A file in the form this program writes, {"source":"…","saved_at":"…","data":[…]}: its catalog is
// parsed as two halves on two threads, in place in two private mappings of the file (one closes
// the first half with "]", the other opens the second with "["). Anything else gives nothing and
// goes through the whole-document parser.
std::optional<QJsonObject> readOwnForm(QFile &file, qint64 size)
{
    uchar *first = file.map(0, size, QFileDevice::MapPrivateOption);
    uchar *second = first ? file.map(0, size, QFileDevice::MapPrivateOption) : nullptr;
    if (!second)
        return std::nullopt;
    const char *p = reinterpret_cast<const char *>(first);
    qsizetype i = 0;
    auto expect = [&](const char *literal) {
        const qsizetype n = qsizetype(std::strlen(literal));
        if (i + n > size || std::memcmp(p + i, literal, size_t(n)) != 0)
            return false;
        i += n;
        return true;
    };
    // The two header texts are plain: no escapes, no controls, ASCII.
    auto plainString = [&](QString &out) {
        if (i >= size || p[i] != '"')
            return false;
        qsizetype j = i + 1;
        while (j < size && p[j] != '"') {
            const uchar c = uchar(p[j]);
            if (c == '\\' || c < 0x20 || c >= 0x80)
                return false;
            ++j;
        }
        if (j >= size)
            return false;
        out = QString::fromLatin1(p + i + 1, j - i - 1);
        i = j + 1;
        return true;
    };
    QString source, savedAt;
    if (!expect("{\"source\":") || !plainString(source) || !expect(",\"saved_at\":") || !plainString(savedAt)
        || !expect(",\"data\":["))
        return std::nullopt;
    const qsizetype open = i - 1;
    qsizetype end = size;
    while (end > open && (p[end - 1] == ' ' || p[end - 1] == '\n' || p[end - 1] == '\r' || p[end - 1] == '\t'))
        --end;
    if (end - open < 3 || p[end - 1] != '}' || p[end - 2] != ']')
        return std::nullopt;
    const qsizetype close = end - 2;
    const qsizetype middle = open + (close - open) / 2;
    qsizetype split = -1;
    int depth = 0;
    bool inString = false;
    for (qsizetype k = open + 1; k < close; ++k) {
        const char c = p[k];
        if (inString) {
            if (c == '\\')
                ++k;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 0 && k >= middle) {
            split = k;
            break;
        }
    }
    if (split < 0)
        return std::nullopt;
    first[split] = ']';
    second[split] = '[';
    const QByteArray firstHalf = QByteArray::fromRawData(p + open, split - open + 1);
    const QByteArray secondHalf = QByteArray::fromRawData(reinterpret_cast<const char *>(second) + split, close - split + 1);
    auto parse = [](const QByteArray &text, QJsonArray &out) {
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
        if (error.error != QJsonParseError::NoError || !doc.isArray())
            return false;
        out = doc.array();
        return true;
    };
    QJsonArray a, b;
    bool okB = false;
    std::thread worker([&]() { okB = parse(secondHalf, b); });
    const bool okA = parse(firstHalf, a);
    worker.join();
    if (!okA || !okB)
        return std::nullopt;
    for (const QJsonValue &v : std::as_const(b))
        a.append(v);
    b = QJsonArray();
    return QJsonObject{{QStringLiteral("source"), source}, {QStringLiteral("saved_at"), savedAt}, {QStringLiteral("data"), a}};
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
