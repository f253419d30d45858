#include "vyn_tv_migration.h"

#include "vyn_translations.h"

#include <QHash>
#include <QSet>

namespace {
QString sourceUrl(const QJsonObject &source)
{
    const QJsonValue v = source.value(u"url");
    return v.isString() ? v.toString() : vynText(v);
}
} // namespace

VynTvRecords vynMigrateTvRecords(const QList<VynMedia> &favorites, const QList<VynMedia> &history,
                                 const QList<VynMedia> &channels)
{
    // Only the texts the stored channel records look for are indexed: a catalog of 50,000 channels
    // then costs one pass of set look-ups, not a table of every id and address.
    QSet<QString> wanted;
    for (const QList<VynMedia> *list : {&favorites, &history})
        for (const auto &record : *list) {
            if (record.kind != QLatin1String("TV"))
                continue;
            wanted.insert(record.id);
            wanted.insert(record.url);
            for (const auto &source : record.liveSources)
                wanted.insert(sourceUrl(source));
        }
    QHash<QString, qsizetype> lookup; // text → index into channels; a later entry replaces an earlier one
    for (qsizetype i = 0; i < channels.size() && !wanted.isEmpty(); ++i) {
        const auto &c = channels[i];
        if (wanted.contains(c.id))
            lookup.insert(c.id, i);
        for (const auto &alt : c.alternativeIds)
            if (!alt.isEmpty() && wanted.contains(alt))
                lookup.insert(alt, i);
        for (const auto &source : c.liveSources) {
            const QJsonValue url = source.value(u"url");
            if (url.isString() ? wanted.contains(url.toString()) : wanted.contains(vynText(url)))
                lookup.insert(sourceUrl(source), i);
        }
    }
    const auto migrate = [&](const QList<VynMedia> &list) {
        QSet<QString> taken;
        QList<VynMedia> out;
        for (const auto &record : list) {
            const VynMedia *candidate = &record;
            if (record.kind == QLatin1String("TV")) {
                auto it = lookup.constFind(record.id);
                if (it == lookup.cend())
                    it = lookup.constFind(record.url);
                if (it != lookup.cend()) {
                    candidate = &channels[*it];
                } else {
                    for (const auto &source : record.liveSources) {
                        const auto hit = lookup.constFind(sourceUrl(source));
                        if (hit != lookup.cend()) {
                            candidate = &channels[*hit];
                            break;
                        }
                    }
                }
            }
            const QString identity = candidate->identity();
            if (!taken.contains(identity)) {
                taken.insert(identity);
                out << *candidate;
            }
        }
        return out;
    };
    return {migrate(favorites), migrate(history)};
}
