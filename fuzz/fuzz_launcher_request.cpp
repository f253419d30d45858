// A launcher request on any input (the request as JSON, a NUL byte, a stored history list): what
// it asks for is a record whose token is the request's, the first such of the history and then of
// the favourites, or nothing; the section is one of the five known or none; no request fails.
#include "vyn_launcher_request.h"

#include <QJsonDocument>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *text = reinterpret_cast<const char *>(data);
    const char *cut = static_cast<const char *>(std::memchr(text, 0, size));
    const QByteArray requestText = cut ? QByteArray(text, cut - text) : QByteArray(text, qsizetype(size));
    const QByteArray listText = cut ? QByteArray(cut + 1, qsizetype(size) - (cut + 1 - text)) : QByteArray();
    const QString key = QStringLiteral("0123456789abcdef0123");
    const QList<VynMedia> history = vynReadMediaList(QString::fromUtf8(listText));
    QList<VynMedia> reversed = history;
    std::reverse(reversed.begin(), reversed.end());
    const QList<VynMedia> &favorites = reversed;
    QVariantMap request = QJsonDocument::fromJson(requestText).toVariant().toMap();
    // A token of a record the lists hold, when the request names one by its place.
    if (const QVariant at = request.value(QStringLiteral("at")); at.typeId() == QMetaType::Double && !history.isEmpty()) {
        const qsizetype i = qsizetype(std::abs(std::fmod(at.toDouble(), double(history.size()))));
        request.insert(QStringLiteral("token"), vynLauncherToken(key, history[i].kind, history[i].id));
    }
    const VynLauncherTarget target = vynResolveLauncherRequest(request, key, history, favorites);
    static const QStringList sections{QStringLiteral("films"), QStringLiteral("series"), QStringLiteral("tv"),
                                      QStringLiteral("favorites"), QStringLiteral("history")};
    if (!target.section.isEmpty() && (!sections.contains(target.section) || request.value(QStringLiteral("section")) != target.section))
        std::abort();
    const QVariant token = request.value(QStringLiteral("token"));
    const QString wanted = token.typeId() == QMetaType::QString ? token.toString() : QString();
    const VynMedia *first = nullptr;
    for (const auto *list : {&history, &favorites}) {
        for (const VynMedia &m : *list)
            if (!first && !wanted.isEmpty() && vynLauncherToken(key, m.kind, m.id) == wanted)
                first = &m;
    }
    if (bool(first) != target.media.has_value())
        std::abort();
    if (first && target.media->toJson() != first->toJson())
        std::abort();
    if (target.isEmpty() != (!target.media && target.section.isEmpty()))
        std::abort();
    return 0;
}
