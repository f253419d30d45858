#include "vyn_media.h"

#include "vyn_clock.h"
#include "vyn_error.h"

#include <QJsonDocument>
#include <cmath>

namespace {
QString text(const QJsonValue &v, const QString &fallback = {})
{
    switch (v.type()) {
    case QJsonValue::Undefined:
    case QJsonValue::Null: return fallback;
    case QJsonValue::String: return v.toString();
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double d = v.toDouble();
        if (std::trunc(d) == d && std::abs(d) < 1e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 17);
    }
    default:
        return QString::fromUtf8(v.isArray() ? QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact)
                                             : QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    }
}

qint64 integer(const QJsonValue &v, const char *name)
{
    if (v.isUndefined() || v.isNull())
        return 0;
    if (!v.isDouble())
        throw VynFormatError(QStringLiteral("Champ %1 invalide").arg(QLatin1String(name)));
    const double d = v.toDouble();
    if (!std::isfinite(d))
        return 0;
    return qint64(std::trunc(d));
}

QJsonArray array(const QJsonValue &v, const char *name)
{
    if (v.isUndefined() || v.isNull())
        return {};
    if (!v.isArray())
        throw VynFormatError(QStringLiteral("Champ %1 invalide").arg(QLatin1String(name)));
    return v.toArray();
}
} // namespace

VynMedia VynMedia::fromJson(const QJsonObject &o)
{
    VynMedia m;
    m.id = text(o.value(u"id"));
    m.title = text(o.value(u"title"));
    m.kind = text(o.value(u"kind"), QStringLiteral("TV"));
    m.url = text(o.value(u"url"));
    m.image = text(o.value(u"image"));
    m.category = text(o.value(u"category"));
    m.position = integer(o.value(u"position"), "position");
    m.duration = integer(o.value(u"duration"), "duration");
    m.updated = integer(o.value(u"updated"), "updated");
    for (const auto &v : array(o.value(u"alternativeIds"), "alternativeIds"))
        m.alternativeIds << text(v);
    for (const auto &v : array(o.value(u"liveSources"), "liveSources"))
        if (v.isObject())
            m.liveSources << v.toObject();
    return m;
}

QJsonObject VynMedia::toJson() const
{
    QJsonArray sources;
    for (const auto &s : liveSources)
        sources.append(s);
    return QJsonObject{
        {QStringLiteral("id"), id},
        {QStringLiteral("title"), title},
        {QStringLiteral("kind"), kind},
        {QStringLiteral("url"), url},
        {QStringLiteral("image"), image},
        {QStringLiteral("category"), category},
        {QStringLiteral("position"), position},
        {QStringLiteral("duration"), duration},
        {QStringLiteral("updated"), updated},
        {QStringLiteral("alternativeIds"), QJsonArray::fromStringList(alternativeIds)},
        {QStringLiteral("liveSources"), sources},
    };
}

VynMedia VynMedia::progress(qint64 positionMs, qint64 durationMs) const
{
    VynMedia copy = *this;
    copy.position = positionMs;
    copy.duration = durationMs;
    copy.updated = VynClock::nowMs();
    return copy;
}

QList<VynMedia> vynReadMediaList(const QString &json)
{
    QJsonParseError error{};
    const auto doc = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return {};
    QList<VynMedia> out;
    try {
        for (const auto &v : doc.array())
            if (v.isObject())
                out << VynMedia::fromJson(v.toObject());
    } catch (const VynError &) {
        return {};
    }
    return out;
}

QString vynWriteMediaList(const QList<VynMedia> &list)
{
    QJsonArray array;
    for (const auto &m : list)
        array.append(m.toJson());
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}
