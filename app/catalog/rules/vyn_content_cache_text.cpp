#include "vyn_content_cache_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cstring>
#include <thread>

std::optional<VynOwnCacheHead> vynOwnContentCacheHead(const char *p, qsizetype size)
{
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
    VynOwnCacheHead head;
    if (!expect("{\"source\":") || !plainString(head.source) || !expect(",\"saved_at\":") || !plainString(head.savedAt)
        || !expect(",\"data\":["))
        return std::nullopt;
    const qsizetype open = i - 1;
    qsizetype end = size;
    while (end > open && (p[end - 1] == ' ' || p[end - 1] == '\n' || p[end - 1] == '\r' || p[end - 1] == '\t'))
        --end;
    if (end - open < 3 || p[end - 1] != '}' || p[end - 2] != ']')
        return std::nullopt;
    head.dataBegin = open;
    head.dataEnd = end - 1;
    return head;
}

std::optional<QJsonObject> vynDecodeOwnContentCache(char *first, char *second, qsizetype size)
{
    const char *p = first;
    const auto head = vynOwnContentCacheHead(first, size);
    if (!head)
        return std::nullopt;
    const QString &source = head->source;
    const QString &savedAt = head->savedAt;
    const qsizetype open = head->dataBegin;
    const qsizetype end = head->dataEnd + 1;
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
    const QByteArray secondHalf = QByteArray::fromRawData(second + split, close - split + 1);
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
    // An empty half means nothing stood on one side of the comma ("[a,]", "[,b]"): not JSON, and the
    // whole-document parser must say so.
    if (!okA || !okB || a.isEmpty() || b.isEmpty())
        return std::nullopt;
    for (const QJsonValue &v : std::as_const(b))
        a.append(v);
    b = QJsonArray();
    return QJsonObject{{QStringLiteral("source"), source}, {QStringLiteral("saved_at"), savedAt}, {QStringLiteral("data"), a}};
}

std::optional<QJsonObject> vynDecodeContentCache(const QByteArray &text)
{
    QByteArray first = text;
    QByteArray second = text;
    if (auto own = vynDecodeOwnContentCache(first.data(), second.data(), text.size()))
        return own;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}
