// The stored favourites and history on any text: moving the secrets out keeps a readable list
// readable with as many records, and what is read writes back to a text that reads to the same list
// (the write is then a fixed point). No secret equal to a whole text value survives the move.
#include "vyn_media.h"
#include "vyn_stored_address.h"

#include <QJsonDocument>
#include <cstdlib>

namespace {
const QString kUser = QStringLiteral("ana");
const QString kPass = QStringLiteral("p@ss w/é");

bool holdsWhole(const QJsonValue &v, const QString &secret, int depth = 0)
{
    if (depth > 2000)
        std::abort(); // Qt's parser stops far below this
    if (v.isString())
        return v.toString() == secret;
    if (v.isArray()) {
        for (const QJsonValue &e : v.toArray())
            if (holdsWhole(e, secret, depth + 1))
                return true;
    } else if (v.isObject()) {
        for (const QJsonValue &e : v.toObject())
            if (holdsWhole(e, secret, depth + 1))
                return true;
    }
    return false;
}

QJsonValue root(const QByteArray &text, bool *ok)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    *ok = error.error == QJsonParseError::NoError;
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<VynMedia> read = vynReadMediaList(QString::fromUtf8(bytes));
    for (const bool shape : {false, true}) {
        const QByteArray stored = vynStoredJsonText(bytes, kUser, kPass, shape);
        bool before = false, after = false;
        const QJsonValue a = root(bytes, &before);
        const QJsonValue b = root(stored, &after);
        if (before != after)
            std::abort();
        if (before && (holdsWhole(b, kUser) || holdsWhole(b, kPass)))
            std::abort();
        if (before && a.isArray() != b.isArray())
            std::abort();
        // The move is done once: its result has nothing left to move.
        if (vynStoredJsonText(stored, kUser, kPass, shape) != stored)
            std::abort();
        if (vynReadMediaList(QString::fromUtf8(stored)).size() != read.size())
            std::abort();
    }
    const QString written = vynWriteMediaList(read);
    const QList<VynMedia> again = vynReadMediaList(written);
    if (again.size() != read.size() || vynWriteMediaList(again) != written)
        std::abort();
    for (qsizetype i = 0; i < read.size(); ++i)
        if (again[i].identity() != read[i].identity() || again[i].toJson() != read[i].toJson())
            std::abort();
    return 0;
}
