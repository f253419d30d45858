#include "vyn_json_writer.h"

#include "vyn_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

VynJsonWriter &VynJsonWriter::key(QStringView name)
{
    separate();
    vyn::text::appendJsonStringUtf8(m_out, name);
    m_out.append(':');
    m_afterKey = true;
    return *this;
}

VynJsonWriter &VynJsonWriter::value(QStringView text)
{
    separate();
    vyn::text::appendJsonStringUtf8(m_out, text);
    return *this;
}

VynJsonWriter &VynJsonWriter::valueUtf8(QByteArrayView utf8)
{
    separate();
    vyn::text::appendJsonUtf8Bytes(m_out, utf8);
    return *this;
}

VynJsonWriter &VynJsonWriter::valueLatin1(QByteArrayView latin1)
{
    separate();
    vyn::text::appendJsonLatin1Bytes(m_out, latin1);
    return *this;
}

VynJsonWriter &VynJsonWriter::value(qint64 number)
{
    separate();
    m_out.append(QByteArray::number(number));
    return *this;
}

VynJsonWriter &VynJsonWriter::value(double number)
{
    separate();
    if (!std::isfinite(number))
        m_out.append("null");
    else
        m_out.append(QByteArray::number(number, 'g', QLocale::FloatingPointShortest));
    return *this;
}

VynJsonWriter &VynJsonWriter::value(bool flag)
{
    separate();
    m_out.append(flag ? "true" : "false");
    return *this;
}

VynJsonWriter &VynJsonWriter::null()
{
    separate();
    m_out.append("null");
    return *this;
}

VynJsonWriter &VynJsonWriter::value(const QJsonValue &json)
{
    switch (json.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return null();
    case QJsonValue::Bool:
        return value(json.toBool());
    case QJsonValue::Double: {
        // An integer the value holds as one (QJsonDocument keeps those exactly up to 64 bits) is
        // written as it is: through a double, 1212345678234567890 would come back as ...568000.
        if (json.toVariant().metaType() == QMetaType::fromType<qlonglong>())
            return value(json.toInteger());
        const double d = json.toDouble();
        if (std::trunc(d) == d && std::fabs(d) < 9.0e15)
            return value(qint64(d));
        return value(d);
    }
    case QJsonValue::String:
        return value(QStringView(json.toString()));
    case QJsonValue::Array: {
        beginArray();
        for (const QJsonValue &v : json.toArray())
            value(v);
        return endArray();
    }
    case QJsonValue::Object: {
        beginObject();
        const QJsonObject o = json.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            key(it.key());
            value(it.value());
        }
        return endObject();
    }
    }
    return *this;
}
