// The parts of the series info that need the rest of the program: the two texts whose fallback is
// in the interface language, and the requests. The answer's reader (vyn_series_info.cpp) stays pure,
// so the fuzzers build it alone.
#include "vyn_series_info.h"

#include "vyn_catalog_log.h"
#include "vyn_error.h"
#include "vyn_redact.h"
#include "vyn_translations.h"
#include "vyn_xtream.h"

Q_LOGGING_CATEGORY(lcCatalog, "vyn.catalog", QtWarningMsg)

namespace {
QString firstText(const QJsonObject &o)
{
    for (const auto key : {u"plot", u"description", u"overview"}) {
        const QString t = vynText(o.value(QStringView(key)));
        if (!t.isEmpty())
            return t;
    }
    return {};
}
} // namespace

QString vynEpisodeTitle(const QJsonObject &episode, int index)
{
    const QString title = vynText(episode.value(u"title"));
    if (!title.isEmpty())
        return title;
    return vynTranslate(QT_TRANSLATE_NOOP("Vyn", "Épisode"), QStringLiteral("Episode")) + u' '
           + QString::number(index + 1);
}

QString vynEpisodeDescription(const QJsonObject *episode, const QJsonObject &seriesInfo)
{
    if (episode) {
        const QJsonValue info = episode->value(u"info");
        if (info.isObject()) {
            const QString t = firstText(info.toObject());
            if (!t.isEmpty())
                return t;
        }
    }
    const QString t = firstText(seriesInfo);
    if (!t.isEmpty())
        return t;
    return vynTranslate(QT_TRANSLATE_NOOP("Vyn", "Aucun résumé disponible."), QStringLiteral("No summary available."));
}

QCoro::Task<QJsonValue> vynAskSeriesInfo(QString seriesId)
{
    VynXtreamParams params;
    params.append(qMakePair(QString::fromLatin1("series_id"), seriesId));
    const QString action = QString::fromLatin1("get_series_info"); // a named value, never a temporary in a co_await
    co_return co_await vynXtreamAction(action, params);
}

QCoro::Task<std::pair<QString, QJsonValue>> vynFirstSeriesInfo(QStringList candidates, VynSeriesInfoAsk ask)
{
    std::optional<QString> lastError;
    for (const QString &id : candidates) {
        try {
            QJsonValue answer = co_await ask(id);
            if (vynSeriesInfoHasEpisodes(answer))
                co_return std::pair{id, answer};
            qCInfo(lcCatalog) << "series" << id << "answered without episodes";
        } catch (const std::exception &e) {
            lastError = vynErrorText(e);
            qCWarning(lcCatalog).noquote() << "series" << id << "failed:" << vynRedact(*lastError);
        }
    }
    if (lastError)
        throw VynError(*lastError);
    throw VynFormatError(QString::fromUtf8("Épisodes indisponibles"));
}
