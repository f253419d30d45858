#include "vyn_media.h"

#include "vyn_clock.h"
#include "vyn_error.h"

#include <QJsonDocument>
#include <cmath>

namespace {
// Missing and null give the fallback; everything else becomes text, so an id stored as the number
// 42 reads the same as the string "42". Arrays and objects become compact JSON.
QString text(const QJsonValue &v, const QString &fallback = {})
{
    switch (v.type()) {
    case QJsonValue::Undefined:
    case QJsonValue::Null: return fallback;
    case QJsonValue::String: return v.toString();
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double d = v.toDouble();
        // Below 1e15 a whole double is exact and fits qint64, so it prints without exponent or
        // decimals. Anything else takes 17 significant digits, enough to read the same double
        // back.
        if (std::trunc(d) == d && std::abs(d) < 1e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 17);
    }
    default:
        return QString::fromUtf8(v.isArray() ? QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact)
                                             : QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    }
}

qint64 integer(const QJsonValue &v, QStringView name)
{
    if (v.isUndefined() || v.isNull())
        return 0;
    if (!v.isDouble())
        throw VynFormatError(QStringLiteral("Champ %1 invalide").arg(name));
    const double d = std::trunc(v.toDouble());
    // A number no 64-bit integer holds (infinite, or past ±2^63) is no position, duration or date:
    // 0, as when the field is missing. Converting it would be undefined.
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    if (!std::isfinite(d) || d >= kLimit || d < -kLimit)
        return 0;
    return qint64(d);
}

QJsonArray array(const QJsonValue &v, QStringView name)
{
    if (v.isUndefined() || v.isNull())
        return {};
    if (!v.isArray())
        throw VynFormatError(QStringLiteral("Champ %1 invalide").arg(name));
    return v.toArray();
}

// The record's fields once, read and written by the same table; the two lists follow.
struct TextField
{
    QStringView key;
    QString VynMedia::*member;
};
// A text field added here is both read and written, with no change to fromJson or toJson.
constexpr TextField kTextFields[] = {
    {u"id", &VynMedia::id},       {u"title", &VynMedia::title}, {u"kind", &VynMedia::kind},
    {u"url", &VynMedia::url},     {u"image", &VynMedia::image}, {u"category", &VynMedia::category},
};
struct NumberField
{
    QStringView key;
    qint64 VynMedia::*member;
};
constexpr NumberField kNumberFields[] = {
    {u"position", &VynMedia::position},
    {u"duration", &VynMedia::duration},
    {u"updated", &VynMedia::updated},
};
constexpr QStringView kAlternativeIds = u"alternativeIds";
constexpr QStringView kLiveSources = u"liveSources";
} // namespace

VynMedia VynMedia::fromJson(const QJsonObject &o)
{
    VynMedia m;
    for (const TextField &f : kTextFields)
        m.*f.member = text(o.value(f.key), m.*f.member); // a missing field keeps the default
    for (const NumberField &f : kNumberFields)
        m.*f.member = integer(o.value(f.key), f.key);
    for (const auto &v : array(o.value(kAlternativeIds), kAlternativeIds))
        m.alternativeIds << text(v);
    // Entries that are not objects are skipped without an error, unlike a liveSources value that
    // is not an array.
    for (const auto &v : array(o.value(kLiveSources), kLiveSources))
        if (v.isObject())
            m.liveSources << v.toObject();
    return m;
}

QJsonObject VynMedia::toJson() const
{
    QJsonObject o;
    for (const TextField &f : kTextFields)
        o.insert(f.key, this->*f.member);
    for (const NumberField &f : kNumberFields)
        o.insert(f.key, this->*f.member);
    o.insert(kAlternativeIds, QJsonArray::fromStringList(alternativeIds));
    QJsonArray sources;
    for (const auto &s : liveSources)
        sources.append(s);
    o.insert(kLiveSources, sources);
    return o;
}

// Works on a copy, so the record it is called on keeps its old position and timestamp.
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
    // The catch sits outside the loop: records already read are dropped too, so callers never get
    // part of a list.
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
