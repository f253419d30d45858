// The live lists made from any Xtream answers (categories text, a NUL byte, streams text): both are
// JSON lists, with one category per object of the answer and one channel per stream object that has
// an id and a name; a category is {id, name} as texts, a channel is its stream object with the stored
// live address in "url", and the live cache made of them reads to one source per channel with no
// credential in it.
#include "vyn_live_sources.h"
#include "vyn_stored_address.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cstdlib>
#include <cstring>

namespace {
QJsonArray listOf(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).array();
}

qsizetype objectsIn(const QJsonArray &list)
{
    qsizetype n = 0;
    for (const QJsonValue &v : list)
        n += v.isObject() ? 1 : 0;
    return n;
}

// A stream object the lists keep: one with an id and a name that is not blank.
bool watchable(const QJsonValue &v)
{
    const QJsonObject s = v.toObject();
    return v.isObject() && !vynJsonText(s.value(u"stream_id")).isEmpty()
           && !vynJsonText(s.value(u"name")).trimmed().isEmpty();
}

qsizetype watchableIn(const QJsonArray &list)
{
    qsizetype n = 0;
    for (const QJsonValue &v : list)
        n += watchable(v) ? 1 : 0;
    return n;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *text = reinterpret_cast<const char *>(data);
    const char *cut = static_cast<const char *>(std::memchr(text, 0, size));
    const QByteArray first = cut ? QByteArray(text, cut - text) : QByteArray();
    const QByteArray second = cut ? QByteArray(cut + 1, qsizetype(size) - (cut + 1 - text)) : QByteArray(text, qsizetype(size));
    const QJsonArray categories = listOf(first);
    const QJsonArray streams = listOf(second);
    const VynXtreamCredentials credentials{QStringLiteral("http://127.0.0.1:8080"), QStringLiteral("ana"), QStringLiteral("pw")};
    const VynLiveLists lists = vynXtreamLiveLists(categories, streams, credentials);

    QJsonParseError error{};
    const QJsonDocument cats = QJsonDocument::fromJson(lists.categories, &error);
    if (error.error != QJsonParseError::NoError || !cats.isArray() || cats.array().size() != objectsIn(categories))
        std::abort();
    for (const QJsonValue &c : cats.array())
        if (c.toObject().size() != 2 || !c.toObject().value(u"id").isString() || !c.toObject().value(u"name").isString())
            std::abort();
    const QJsonDocument chans = QJsonDocument::fromJson(lists.channels, &error);
    if (error.error != QJsonParseError::NoError || !chans.isArray() || chans.array().size() != watchableIn(streams)
        || lists.channelCount != chans.array().size() || lists.categoryCount != cats.array().size())
        std::abort();
    qsizetype k = 0;
    for (const QJsonValue &v : streams) {
        if (!watchable(v))
            continue;
        QJsonObject expected = v.toObject();
        const QJsonObject made = chans.array().at(k++).toObject();
        const QString url = made.value(u"url").toString();
        if (!url.startsWith(QLatin1String("http://127.0.0.1:8080/live/%7Bu%7D/%7Bp%7D/")) || !url.endsWith(QLatin1String(".ts")))
            std::abort();
        expected.insert(QStringLiteral("url"), url);
        if (made != expected) // the writer keeps every value QJsonDocument reads back the same
            std::abort();
    }
    // The cache text the refresh writes: the reader keeps one source per channel object.
    const QByteArray cache = "{\"source\":\"k\",\"categories\":" + lists.categories + ",\"channels\":" + lists.channels + '}';
    const auto read = vynLiveSourcesFromText(cache);
    if (!read || read->sources.size() != watchableIn(streams) || read->categories.size() != objectsIn(categories))
        std::abort();
    if (vynHoldsSecret(lists.channels, credentials.pass) && !second.contains("pw"))
        std::abort();
    return 0;
}
