#pragma once
// Compact JSON text written member by member, so objects keep the member order the cache files
// have always had (QJsonObject sorts its keys). UTF-8 output; strings
// escaped as vyn::text::appendJsonString does (only what JSON requires, lone surrogates as \uxxxx).

#include <QByteArray>
#include <QJsonValue>
#include <QStringView>

class VynJsonWriter
{
public:
    explicit VynJsonWriter(qsizetype reserve = 0) { m_out.reserve(reserve); }

    VynJsonWriter &beginObject() { separate(); m_out.append('{'); m_first = true; return *this; }
    VynJsonWriter &endObject() { m_out.append('}'); m_first = false; return *this; }
    VynJsonWriter &beginArray() { separate(); m_out.append('['); m_first = true; return *this; }
    VynJsonWriter &endArray() { m_out.append(']'); m_first = false; return *this; }
    // A member name; the next value written is its value.
    VynJsonWriter &key(QStringView name);
    VynJsonWriter &value(QStringView text);
    // Text given as valid UTF-8 or as ISO-8859-1 bytes, written without a detour through UTF-16.
    VynJsonWriter &valueUtf8(QByteArrayView utf8);
    VynJsonWriter &valueLatin1(QByteArrayView latin1);
    VynJsonWriter &value(qint64 number);
    VynJsonWriter &value(double number);
    VynJsonWriter &value(bool flag);
    VynJsonWriter &null();
    // Any JSON value (objects in QJsonObject's key order).
    VynJsonWriter &value(const QJsonValue &json);
    // Shorthands for a member.
    VynJsonWriter &member(QStringView name, QStringView text) { return key(name).value(text); }

    const QByteArray &bytes() const { return m_out; }
    QByteArray take() { return std::move(m_out); }

private:
    void separate()
    {
        if (m_afterKey) {
            m_afterKey = false;
            return;
        }
        if (!m_first)
            m_out.append(',');
        m_first = false;
    }

    QByteArray m_out;
    bool m_first = true;
    bool m_afterKey = false;
};
