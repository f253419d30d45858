// The short-EPG reader on any JSON: an answer that is not an object fails with its error, any other
// gives programmes sorted by start, one per start, each with a title and an end after its start, with
// times inside the calendar (no overflow from a server's numbers).
#include "vyn_error.h"
#include "vyn_guide_data.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    const QJsonValue answer = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
    QList<VynProgramme> list;
    try {
        list = vynParseShortEpg(answer);
    } catch (const VynFormatError &) {
        return 0;
    }
    constexpr qint64 kLastMs = 253'402'300'799'000 + 3'600'000; // the calendar's end, plus a default hour
    for (qsizetype i = 0; i < list.size(); ++i) {
        const VynProgramme &p = list[i];
        if (p.startMs <= 0 || p.stopMs <= p.startMs || p.stopMs > kLastMs || p.title.isEmpty())
            std::abort();
        if (i > 0 && list[i - 1].startMs >= p.startMs)
            std::abort();
    }
    return 0;
}
